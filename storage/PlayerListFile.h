// The player list files "Corvix.clb" and "Corvix.net": the check, and the changes written at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "PlayerList.h"

namespace corvane::storage {

enum class ListCheck {
    Ok,
    Missing,
    Damaged, // wrong lines, marker, sums or fields
    Attributes, // read-only or hidden: usable, but nothing may be written this run
};

// The start-up check of one list file.
ListCheck CheckPlayerList(const std::filesystem::path& file);

// The list a file holds; nullopt when it is missing, unreadable or damaged.
std::optional<PlayerList> LoadPlayerList(const std::filesystem::path& file);

enum class ListWrite {
    Written,
    NotWritten, // the no-write flag is set
    Damaged, // the file is missing or damaged now: it is left alone
    Failed, // the disk write failed: the file keeps its old content
};

// Rewrites the file from `list` unless `noWrite`.
ListWrite SaveList(const std::filesystem::path& file, const PlayerList& list, bool noWrite);

// Deletes the member of slot 1-5 from the file; slot 6 (a new player) does nothing.
ListWrite RemoveMember(const std::filesystem::path& file, int slot, bool noWrite);

struct RenameOutcome {
    int slot = 0; // where the member stands after the change (the list keeps its order)
    ListWrite write = ListWrite::Damaged;
};

// Gives the member of slot 1-5 a new name and password (code page 1251, padded to 20 and to the
// stored password's width), keeping his counters; the file is written once.
RenameOutcome RenameMember(const std::filesystem::path& file, int slot, const std::string& name20,
    const std::string& storedPassword, bool noWrite);

struct InsertOutcome {
    int place = 0; // top-ten place 1-10, 0 when none
    ListWrite write = ListWrite::Damaged;
};

// Enters the record line into the file (and its top ten when the cycle is completed). A malformed
// record changes nothing and reports Damaged.
InsertOutcome InsertRecord(
    const std::filesystem::path& file, const std::string& record, bool cycleCompleted, bool noWrite);

// Writes a fresh, valid list with no members.
bool WriteFreshList(const std::filesystem::path& file, std::string_view label);

} // namespace corvane::storage
