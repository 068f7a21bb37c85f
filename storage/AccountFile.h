// "QelUser.qel": the remembered club login, shared by the games of the family installed side by side in
// one folder. Header "Qel User File", the nick, the enciphered password, one a line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane::storage {

struct StoredLogin {
    std::string nick; // UTF-8
    std::string passwordCipher; // as EncipherPassword wrote it
};

class AccountFile {
public:
    // The file in the parent of the program's folder.
    static AccountFile Beside(const std::filesystem::path& programFolder);
    explicit AccountFile(std::filesystem::path path) : path_(std::move(path)) { }

    const std::filesystem::path& Path() const { return path_; }
    // nullopt for a missing, unreadable or foreign file (another first line, no nick).
    std::optional<StoredLogin> Read() const;
    // Whole or not at all; false when it could not be written.
    bool Write(const StoredLogin& login) const;
    // False when a file is still there afterwards.
    bool Remove() const;

private:
    std::filesystem::path path_;
};

} // namespace corvane::storage
