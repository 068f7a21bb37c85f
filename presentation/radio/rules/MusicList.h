// The music list: the publisher's playlist page, one track a line, "artist~title.mp3".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::radio {

inline constexpr std::string_view kPlaylistPath = "/musik/_playlist.html";
inline constexpr std::string_view kMusicFolder = "/musik/";
// A list of more lines is cut there.
inline constexpr std::size_t kMaxTracks = 999;
// The music player appears only for a list of more lines than this.
inline constexpr std::size_t kFewestLinesShown = 4;

struct MusicTrack {
    std::string url;
    std::string title;
    std::string artist;

    bool operator==(const MusicTrack&) const = default;
};

// The tracks of the page text (UTF-8); `site` is the scheme and host the page came from
// ("https://host"), the folder "/musik/" and the line unchanged make a track's address.
std::vector<MusicTrack> ParsePlaylist(std::string_view page, std::string_view site);

} // namespace corvane::radio
