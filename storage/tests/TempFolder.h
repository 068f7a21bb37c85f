// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace corvane::storage::test {

// Creates a uniquely named folder under the system temporary directory on construction and deletes
// it with all its contents on destruction, so each test gets a folder of its own. ReadAll and
// WriteAll move whole files as raw bytes, with no newline translation.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-storage-XXXXXX").string();
        // mkdtemp rewrites the X's of the buffer in place, so on success pattern holds the created
        // name; on failure path_ is left empty.
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps remove_all from throwing out of a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that two objects never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The trunc flag drops whatever an earlier write left, so one file can be reused across test
    // cases.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace corvane::storage::test
