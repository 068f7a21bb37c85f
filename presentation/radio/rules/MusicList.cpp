/*
 * Turns the playlist page into tracks, one per line and at most kMaxTracks, each with its full
 * address and its artist and title shown with spaces.
 */
#include "presentation/radio/rules/MusicList.h"

#include <algorithm>

#include "storage/TextLines.h"

namespace corvane::radio {

namespace {

std::string Spaced(std::string text)
{
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

} // namespace

std::vector<MusicTrack> ParsePlaylist(std::string_view page, std::string_view site)
{
    std::vector<std::string> lines = storage::SplitLines(page);
    if (lines.size() > kMaxTracks) lines.resize(kMaxTracks);
    std::vector<MusicTrack> tracks;
    tracks.reserve(lines.size());
    for (const std::string& line : lines) {
        const std::size_t tilde = line.find('~');
        // Only the first tilde splits the line: "A~B~C.mp3" gives artist "A" and title "B~C". A
        // line with no tilde is all title, with an empty artist.
        std::string artist = tilde == std::string::npos ? std::string() : line.substr(0, tilde);
        std::string title = tilde == std::string::npos ? line : line.substr(tilde + 1);
        // Everything from the first ".mp3" on is dropped from the title only; the address keeps
        // the whole line.
        if (const std::size_t mp3 = title.find(".mp3"); mp3 != std::string::npos) title.resize(mp3);
        tracks.push_back({std::string(site) + std::string(kMusicFolder) + line, Spaced(std::move(title)),
            Spaced(std::move(artist))});
    }
    return tracks;
}

} // namespace corvane::radio
