#include "PlayerListFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "FileBytes.h"
#include "MemberLine.h"

namespace corvane::storage {

namespace {

// A list is about 1 KB; anything much larger is not a list.
constexpr std::size_t kLargestListFile = 64 * 1024;

// The nearest thing to the read-only, hidden and system attributes here: no owner write
// permission, or a name that starts with a dot.
bool HasBlockingAttributes(const std::filesystem::path& file)
{
    struct stat info { };
    if (::stat(file.c_str(), &info) != 0) return false;
    const std::string name = file.filename().string();
    if ((info.st_mode & S_IWUSR) == 0 || (!name.empty() && name[0] == '.')) return true;
    // A rewrite replaces the file from its folder: both must be writable for this user.
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    return ::access(file.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0;
}

} // namespace

std::optional<PlayerList> LoadPlayerList(const std::filesystem::path& file)
{
    const FileRead read = ReadFileBytes(file, kLargestListFile);
    if (read.status != ReadStatus::Read) return std::nullopt;
    return PlayerList::Read(read.bytes);
}

ListCheck CheckPlayerList(const std::filesystem::path& file)
{
    const FileRead read = ReadFileBytes(file, kLargestListFile);
    if (read.status == ReadStatus::Missing) return ListCheck::Missing;
    if (read.status != ReadStatus::Read || !PlayerList::Read(read.bytes)) return ListCheck::Damaged;
    return HasBlockingAttributes(file) ? ListCheck::Attributes : ListCheck::Ok;
}

ListWrite SaveList(const std::filesystem::path& file, const PlayerList& list, bool noWrite)
{
    if (noWrite) return ListWrite::NotWritten;
    return ReplaceFile(file, list.Text()) ? ListWrite::Written : ListWrite::Failed;
}

ListWrite RemoveMember(const std::filesystem::path& file, int slot, bool noWrite)
{
    std::optional<PlayerList> list = LoadPlayerList(file);
    if (!list) return ListWrite::Damaged;
    list->RemoveMember(slot);
    return SaveList(file, *list, noWrite);
}

RenameOutcome RenameMember(const std::filesystem::path& file, int slot, const std::string& name20,
    const std::string& storedPassword, bool noWrite)
{
    std::optional<PlayerList> list = LoadPlayerList(file);
    if (!list || slot < 1 || slot > 5) return {};
    const std::optional<Member> member = ParseMemberLine(list->MemberLine(slot));
    if (!member || name20.size() != kNameField.width || !PasswordOf(storedPassword)) return {};
    std::string line(list->MemberLine(slot));
    line.replace(kNameField.offset, kNameField.width, name20);
    line.replace(kPasswordField.offset, kPasswordField.width, storedPassword);
    // Removed and inserted in memory and written once, so a failed write never loses the member.
    list->RemoveMember(slot);
    if (!list->InsertRecord(line, false)) return {};
    RenameOutcome outcome;
    outcome.write = SaveList(file, *list, noWrite);
    // The member may have moved: find the new slot by his line.
    for (int s = 1; s <= 5; ++s)
        if (list->MemberLine(s) == line) outcome.slot = s;
    return outcome;
}

InsertOutcome InsertRecord(
    const std::filesystem::path& file, const std::string& record, bool cycleCompleted, bool noWrite)
{
    std::optional<PlayerList> list = LoadPlayerList(file);
    if (!list) return {};
    const std::optional<int> place = list->InsertRecord(record, cycleCompleted);
    if (!place) return {};
    // One write for the top ten and the member: either both reach the file or neither.
    return {*place, SaveList(file, *list, noWrite)};
}

bool WriteFreshList(const std::filesystem::path& file, std::string_view label)
{
    return ReplaceFile(file, PlayerList::Fresh(label).Text());
}

} // namespace corvane::storage
