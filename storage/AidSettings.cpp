/*
 * Reads and writes the aid settings as key=value lines. kFlags ties each key to a bool field
 * through a member pointer, so reading and writing share one list and one order. ReadAidSettings
 * starts from the defaults and lets each recognised line change one field. AidSettingsText writes
 * every setting out, and Load and Save add the file handling.
 */
#include "AidSettings.h"

#include <array>

#include "FileBytes.h"
#include "TextLines.h"

namespace corvane::storage {

namespace {

// No real file comes near this; a larger one is not read.
constexpr std::size_t kLargestAidFile = 4096;

// A key paired with a pointer to the AidSettings field it sets.
struct Flag {
    std::string_view key;
    bool AidSettings::*field;
};
constexpr std::array<Flag, 5> kFlags {{
    {"hints", &AidSettings::hints},
    {"lastTrick", &AidSettings::lastTrick},
    {"legalCards", &AidSettings::legalCards},
    {"dealSummary", &AidSettings::dealSummary},
    {"fewerClicks", &AidSettings::fewerClicks},
}};
constexpr std::string_view kPlayers = "players";
constexpr std::string_view kRules = "rules";
constexpr std::string_view kExpert = "expert";

// Only exact values count: "Expert" or "true" leaves the field unchanged. When a key appears
// twice, the last valid value wins.
void Apply(std::string_view key, std::string_view value, AidSettings& aids)
{
    if (key == kPlayers) {
        if (value == kRules) aids.players = ComputerPlayers::Rules;
        if (value == kExpert) aids.players = ComputerPlayers::Expert;
        return;
    }
    for (const Flag& flag : kFlags) {
        if (key != flag.key) continue;
        if (value == "1") aids.*flag.field = true;
        if (value == "0") aids.*flag.field = false;
    }
}

} // namespace

AidSettings ReadAidSettings(std::string_view bytes)
{
    AidSettings aids;
    for (const std::string& line : SplitLines(bytes)) {
        // The line is split at the first "=", so "hints=1=2" has the value "1=2" and is ignored.
        // Keys are not trimmed, so " hints=1" matches nothing.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        Apply(std::string_view(line).substr(0, eq), std::string_view(line).substr(eq + 1), aids);
    }
    return aids;
}

std::string AidSettingsText(const AidSettings& aids)
{
    // The players line comes first, then the flags in table order, each ending in CRLF. The
    // defaults give "players=rules\r\nhints=0\r\n" and so on.
    std::string text = std::string(kPlayers) + "="
        + std::string(aids.players == ComputerPlayers::Expert ? kExpert : kRules) + "\r\n";
    for (const Flag& flag : kFlags)
        text += std::string(flag.key) + "=" + (aids.*flag.field ? "1" : "0") + "\r\n";
    return text;
}

AidSettings LoadAidSettings(const std::filesystem::path& file)
{
    const FileRead read = ReadFileBytes(file, kLargestAidFile);
    // Any status but Read gives the defaults, with no partial parse.
    if (read.status != ReadStatus::Read) return {};
    return ReadAidSettings(read.bytes);
}

bool SaveAidSettings(const std::filesystem::path& file, const AidSettings& aids)
{
    return ReplaceFile(file, AidSettingsText(aids));
}

} // namespace corvane::storage
