// The music page: one line per track in the downloads folder's "musik" folder, named "Artist~Title.mp3"
// ("_" for a space), which the game streams from "/musik/" followed by the line as it stands. Only names
// that travel unchanged in an address are listed or served.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::server {

std::filesystem::path MusicFolder(const std::filesystem::path& files);

// An ".mp3" or ".ogg" name of printable characters without a space, a separator or an address's
// special characters; UTF-8 letters pass.
bool TrackNameAllowed(std::string_view name);

// The tracks' names in order, each ended by a line break; empty without a folder.
std::string MusicList(const std::filesystem::path& files);

// The track's file, or nothing for a name not allowed or not there.
std::optional<std::filesystem::path> TrackFile(const std::filesystem::path& files, std::string_view name);

// "audio/mpeg" or "audio/ogg" by the name's ending.
const char* TrackType(std::string_view name);

} // namespace corvane::server
