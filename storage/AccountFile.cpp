/*
 * Keeps the remembered login as a three-line file. Read takes at most three lines of at most
 * kLongestLine bytes each, checks the header and that a nick is present, and converts the nick
 * from code page 1251 to UTF-8. Write builds the same three lines in the other direction and
 * replaces the whole file.
 */
#include "AccountFile.h"

#include "Cp1251.h"
#include "FileBytes.h"
#include "TextLines.h"

namespace corvane::storage {

namespace {

constexpr std::string_view kHeader = "Qel User File";
// Three short lines; anything longer is not ours.
constexpr std::size_t kLongestLine = 256;

} // namespace

AccountFile AccountFile::Beside(const std::filesystem::path& programFolder)
{
    // For example, a program folder of /games/Corvix gives /games/QelUser.qel.
    return AccountFile(programFolder.parent_path() / "QelUser.qel");
}

std::optional<StoredLogin> AccountFile::Read() const
{
    const FileRead read = ReadFirstLines(path_, 3, kLongestLine);
    if (read.status != ReadStatus::Read) return std::nullopt;
    const std::vector<std::string> lines = SplitLines(read.bytes);
    // Only the nick must be non-empty; an empty third line is taken as an empty cipher.
    if (lines.size() < 3 || lines[0] != kHeader || lines[1].empty()) return std::nullopt;
    return StoredLogin{Utf8FromCp1251(lines[1]), lines[2]};
}

bool AccountFile::Write(const StoredLogin& login) const
{
    const std::vector<std::string> lines = {std::string(kHeader), OnOneLine(Cp1251FromUtf8(login.nick)),
                                            OnOneLine(login.passwordCipher)};
    return ReplaceFile(path_, JoinLines(lines));
}

bool AccountFile::Remove() const
{
    std::error_code error;
    std::filesystem::remove(path_, error);
    // Success is judged by whether the file still exists, so removing a file that was already
    // missing also gives true.
    return !std::filesystem::exists(path_, error);
}

} // namespace corvane::storage
