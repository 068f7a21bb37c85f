// Fuzzes the settings reader: no input may crash it, and what the writer makes of any record it
// reads must read back completely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane::storage;
    Settings settings;
    ReadSettingsText(std::string_view(reinterpret_cast<const char*>(data), size), settings);
    Settings back;
    if (!ReadSettingsText(SettingsText(settings), back)) __builtin_trap();
    return 0;
}
