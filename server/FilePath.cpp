/*
 * Resolves a plain file name inside a folder. It refuses names that could step out of the folder,
 * and any result that is not a regular file lying directly in the folder once links are resolved.
 */
#include "FilePath.h"

namespace corvane::server {

std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder, std::string_view name)
{
    if (folder.empty() || name.empty() || name.size() > 255 || name.front() == '.') return std::nullopt;
    for (const char ch : name)
        if (ch == '/' || ch == '\\' || ch == '\0' || ch == ':') return std::nullopt;
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    const std::filesystem::path file = std::filesystem::weakly_canonical(root / std::string(name), error);
    if (error) return std::nullopt;
    // weakly_canonical has followed links, so a link leading elsewhere gives a different parent
    // and is refused.
    if (file.parent_path() != root) return std::nullopt;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::filesystem::path PicturesFolder(const std::filesystem::path& files)
{
    return files.empty() ? files : files / "pictures";
}

} // namespace corvane::server
