// Fuzzes the history reader: no input may crash it, and the game lines of a file it accepts make a
// valid file again when the program rewrites them with one more game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/HistoryFile.h"
#include "storage/HistoryLine.h"
#include "storage/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane::storage;
    HistoryContent content = ReadHistoryText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!content.valid) return 0;
    std::vector<std::string> lines = std::move(content.gameLines);
    const std::size_t games = lines.size() + 1;
    lines.push_back(GameLineText({"Fuzz", 1, -35, 1.5, GameKind::Net}, {"12:00", "01.01.2025"}));
    lines.push_back(EndLineText());
    ByteSums totals;
    for (const std::string& line : lines)
        totals += LineSums(line);
    lines.push_back(SumsLineText(totals));
    lines.emplace_back();
    const HistoryContent again = ReadHistoryText(JoinLines(lines));
    if (!again.valid || again.gameLines.size() != games) __builtin_trap();
    return 0;
}
