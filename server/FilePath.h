// A downloadable file's place in the operator's folder: a plain name only, so no request reaches outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace corvane::server {

// The file inside `folder`, or nothing for an empty name, "..", ".", a separator, a NUL, a name starting
// with "." or a resolved path outside the folder (a symbolic link pointing away).
std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder, std::string_view name);

// Where the account pictures lie: "pictures" in the downloads folder (nothing when there is none).
std::filesystem::path PicturesFolder(const std::filesystem::path& files);

} // namespace corvane::server
