// Fuzzes the player list reader: no input may crash it, and a list it accepts stays valid through
// the list operations.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/MemberLine.h"
#include "storage/PlayerList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane::storage;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<PlayerList> list = PlayerList::Read(bytes);
    if (!list) return 0;
    const int slot = size % 7;
    list->RemoveMember(slot);
    list->InsertRecord(
        MemberLineText({"Fuzz", size % 2 ? -1.0 : 1.0, static_cast<int>(size), 50, "pw"}), slot % 2);
    if (!PlayerList::Read(list->Text())) __builtin_trap();
    return 0;
}
