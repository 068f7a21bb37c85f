/*
 * Reads and writes the radio's settings as seven lines. The texts pass through code page 1251
 * conversion, and the two numbers are checked against their ranges on reading. Reading only
 * overwrites what the file holds, so the caller fills the TRadio first, as CheckRadio does with
 * DefaultRadio. Writing falls back to the default station when any text is empty.
 */
#include "presentation/radio/rules/RadioSettingsFile.h"

#include <charconv>

#include "presentation/radio/rules/RadioCountries.h"
#include "storage/Cp1251.h"
#include "storage/FileBytes.h"
#include "storage/TextLines.h"

namespace corvane::radio {

namespace {

constexpr std::size_t kLineCount = 7;
// A line of the file is a name or an address; nothing longer is legitimate.
constexpr std::size_t kLongestLine = 4096;

std::optional<int> NumberIn(std::string_view text, int lowest, int highest)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" is read, but " 12", "12x" and an empty line are not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

} // namespace

bool ReadRadioSettings(const std::filesystem::path& path, TRadio& radio)
{
    const storage::FileRead read = storage::ReadFirstLines(path, kLineCount, kLongestLine);
    if (read.status != storage::ReadStatus::Read) return false;
    const std::vector<std::string> lines = storage::SplitLines(read.bytes);
    const auto line = [&](std::size_t i) -> const std::string* { return i < lines.size() ? &lines[i] : nullptr; };
    if (const auto* l = line(0)) radio.Name = storage::Utf8FromCp1251(*l);
    // The address is kept as raw bytes, without code page conversion, and is written back the same
    // way.
    if (const auto* l = line(1)) radio.URL = *l;
    if (const auto* l = line(2)) radio.Country = storage::Utf8FromCp1251(*l);
    if (const auto* l = line(3)) radio.Resurs = storage::Utf8FromCp1251(*l);
    // Only exactly "1" switches the radio on; anything else, "true" included, leaves it off.
    if (const auto* l = line(4)) radio.Enabled = *l == "1";
    // An unreadable or out-of-range volume keeps the value the TRadio already had, not zero.
    if (const auto* l = line(5)) radio.Volume = NumberIn(*l, 0, kMaxVolume).value_or(radio.Volume);
    if (const auto* l = line(6)) radio.KakStations = NumberIn(*l, 0, kCountryCount - 1).value_or(radio.KakStations);
    return true;
}

std::string RadioSettingsText(const TRadio& radio)
{
    const bool complete
        = !radio.Name.empty() && !radio.URL.empty() && !radio.Country.empty() && !radio.Resurs.empty();
    // When any of the four texts is missing, the whole default station is written, so a
    // half-filled station is never saved.
    const TRadio r = complete ? radio : DefaultRadio();
    return storage::JoinLines({
        storage::OnOneLine(storage::Cp1251FromUtf8(r.Name)),
        storage::OnOneLine(r.URL),
        storage::OnOneLine(storage::Cp1251FromUtf8(r.Country)),
        storage::OnOneLine(storage::Cp1251FromUtf8(r.Resurs)),
        r.Enabled ? "1" : "0",
        std::to_string(r.Volume),
        std::to_string(r.KakStations),
    });
}

bool SaveRadioSettings(const std::filesystem::path& path, const TRadio& radio)
{
    // All seven lines are built before anything is written, so a failed write leaves the old file
    // as it was.
    return storage::ReplaceFile(path, RadioSettingsText(radio));
}

} // namespace corvane::radio
