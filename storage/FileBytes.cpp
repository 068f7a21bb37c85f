#include "FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::storage {

namespace fs = std::filesystem;

namespace {

// An open descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now and tells whether the close succeeded (it can report a late write error).
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Opens a plain file for reading; -1 with the status set when it is missing or not a readable file.
int OpenRegularFile(const fs::path& path, ReadStatus& status)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        return -1;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        status = ReadStatus::Unreadable;
        return -1;
    }
    return fd;
}

// A name for the new copy beside the target that no other writer is using.
fs::path TemporaryBeside(const fs::path& target, std::mt19937_64& random)
{
    fs::path name = target;
    name += ".tmp" + std::to_string(random() % 1'000'000'000);
    return name;
}

} // namespace

FileRead ReadFileBytes(const fs::path& path, std::size_t limit)
{
    FileRead result;
    const Descriptor file(OpenRegularFile(path, result.status));
    if (file.Get() < 0) return result;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadStatus::Unreadable;
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        if (result.bytes.size() + static_cast<std::size_t>(n) > limit) {
            result.status = ReadStatus::TooLarge;
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    result.status = ReadStatus::Read;
    return result;
}

FileRead ReadFirstLines(const fs::path& path, std::size_t count, std::size_t longestLine)
{
    FileRead result;
    const Descriptor file(OpenRegularFile(path, result.status));
    if (file.Get() < 0) return result;
    result.status = ReadStatus::Read;
    std::size_t lines = 0;
    std::size_t lineLength = 0;
    bool afterCr = false; // an LF right after a CR belongs to the same line end
    char buffer[4096];
    while (lines < count || afterCr) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadStatus::Unreadable;
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            const char ch = buffer[i];
            if (afterCr && ch == '\n') {
                afterCr = false;
                result.bytes += ch;
                continue;
            }
            afterCr = false;
            if (lines == count) return result;
            if (ch == '\r' || ch == '\n') {
                afterCr = ch == '\r';
                ++lines;
                lineLength = 0;
            } else if (++lineLength > longestLine) {
                return result;
            }
            result.bytes += ch;
        }
    }
    return result;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes)
{
    // Write beside the real file, so that a link to it stays a link.
    struct stat link { };
    fs::path target = path;
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code error;
        target = fs::canonical(path, error);
        if (error) return false;
    }

    mode_t mode = 0666; // narrowed by the umask when the file is new
    struct stat old { };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0) return false;
        mode = old.st_mode & 07777;
    }

    std::random_device seed;
    std::mt19937_64 random(seed());
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = TemporaryBeside(target, random);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    Descriptor file(fd);
    const bool written = WriteAll(file.Get(), bytes) && (!exists || ::fchmod(file.Get(), mode) == 0)
        && ::fsync(file.Get()) == 0 && file.Close();
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable; the new content is complete either way.
    const Descriptor folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
    return true;
}

} // namespace corvane::storage
