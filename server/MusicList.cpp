/*
 * Lists and finds music tracks in the "musik" subfolder of the downloads folder. A name is listed
 * or served only if it passes TrackNameAllowed and FileInFolder, so the list and the download path
 * accept the same files.
 */
#include "MusicList.h"

#include "FilePath.h"

#include <algorithm>
#include <vector>

namespace corvane::server {

namespace {

constexpr std::size_t kTracksMax = 999; // the game keeps no more
constexpr std::string_view kForbidden = " /\\?#%&+\"'<>`;:*|";

} // namespace

std::filesystem::path MusicFolder(const std::filesystem::path& files)
{
    return files.empty() ? files : files / "musik";
}

bool TrackNameAllowed(std::string_view name)
{
    // Five bytes is the shortest name with one character before the four-byte extension.
    if (name.size() < 5 || name.size() > 200 || name.front() == '.') return false;
    if (!name.ends_with(".mp3") && !name.ends_with(".ogg")) return false;
    for (const char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        // Control bytes, DEL and the characters in kForbidden are refused.
        if (byte < 0x20 || byte == 0x7f || kForbidden.find(ch) != std::string_view::npos) return false;
    }
    return true;
}

std::string MusicList(const std::filesystem::path& files)
{
    const std::filesystem::path folder = MusicFolder(files);
    std::vector<std::string> names;
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return {};
    // A directory read error ends the loop quietly, and the tracks gathered so far are still
    // listed.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Listed only when it could be served: a link pointing out of the folder is neither.
        if (TrackFile(files, name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // Sorting comes before the cut, so the first 999 names in byte order are kept.
    if (names.size() > kTracksMax) names.resize(kTracksMax);
    std::string list;
    for (const std::string& name : names) list += name + "\n";
    return list;
}

std::optional<std::filesystem::path> TrackFile(const std::filesystem::path& files, std::string_view name)
{
    if (!TrackNameAllowed(name)) return std::nullopt;
    return FileInFolder(MusicFolder(files), name);
}

const char* TrackType(std::string_view name)
{
    // Any name not ending in ".ogg" gets audio/mpeg.
    return name.ends_with(".ogg") ? "audio/ogg" : "audio/mpeg";
}

} // namespace corvane::server
