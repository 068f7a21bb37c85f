#include "SettingsFile.h"

#include <optional>

#include "BuiltInAddresses.h"
#include "Countries.h"
#include "Cp1251.h"
#include "FixedFields.h"
#include "FlagLine.h"
#include "TextLines.h"

namespace corvane::storage {

namespace {

// A decimal value within low..high; out of range gives `fallback`, not a number gives nullopt
// (read as a short line, so the reading stops there).
std::optional<int> Ranged(std::string_view text, int low, int high, int fallback)
{
    const std::optional<int> value = ParseDecimal(text);
    if (!value) return std::nullopt;
    // Ranged("200", 50, 150, 100) gives 100, while "abc" gives nullopt and ends the reading.
    return *value >= low && *value <= high ? *value : fallback;
}

// Reads lines 4-35 in order; false at the first line that stops the reading.
class Reader {
public:
    Reader(const std::vector<std::string>& lines, Settings& s)
        : lines_(lines)
        , s_(s)
    {
    }

    bool Run()
    {
        if (!ReadFlagLine(Line(2), s_)) return false;
        if (!Number(Line(4), 0, 47, s_.faceDeck)) return false;
        if (!Decks() || !Individual() || !Fonts() || !Network() || !Background()) return false;
        if (Line(23).empty() || Line(24).empty()) return false;
        s_.lastLanName = Utf8FromCp1251(Line(24));
        WorldTopTenDefaults();
        return WorldTopTen() && Recording();
    }

private:
    std::string_view Line(int n) const { return lines_[n - 1]; }

    static bool Number(std::string_view text, int low, int high, int& field)
    {
        // The fallback is the field's current value, so an out-of-range number keeps the default
        // and the reading goes on.
        const auto value = Ranged(text, low, high, field);
        if (value) field = *value;
        return value.has_value();
    }

    bool Decks()
    {
        const std::string_view line = Line(6);
        // The first two characters are the back set 0-12, and a third character of '1' means
        // always one back.
        if (line.size() < 3 || !Number(line.substr(0, 2), 0, 12, s_.backSet)) return false;
        s_.alwaysOneBack = line[2] == '1';
        return true;
    }

    bool Individual()
    {
        // An empty line 8 is read as a short line.
        if (Line(8).empty()) return false;
        // Any first character but '0' means open cards.
        s_.openCards = Line(8)[0] != '0';
        return true;
    }

    bool Fonts()
    {
        std::string* const names[] = {&s_.fontDecor, &s_.fontSerif, &s_.fontFixed, &s_.fontConew};
        int* const sizes[] = {&s_.sizeDecor, &s_.sizeSerif, &s_.sizeFixed, &s_.sizeConew};
        for (int i = 0; i < 4; ++i) {
            // Each name needs at least 2 characters. All four names are stored before any size is
            // checked, so a stop at a size line keeps the names.
            if (Line(10 + i).size() < 2) return false;
            *names[i] = Utf8FromCp1251(Line(10 + i));
        }
        for (int i = 0; i < 4; ++i)
            if (Line(14 + i).empty() || !Number(Line(14 + i), 50, 150, *sizes[i])) return false;
        return true;
    }

    bool Network()
    {
        if (Line(18).empty()) return false;
        s_.hostAddress = Utf8FromCp1251(Line(19));
        if (Line(20).empty()) return false;
        s_.port = Utf8FromCp1251(Line(20));
        return true;
    }

    bool Background()
    {
        const std::string_view line = Line(22);
        // Every value the program writes has three characters; fewer is a short line.
        if (Line(21).empty() || line.size() < 3) return false;
        // The picture is characters 1-2 and the variant character 3, so "103" gives picture 10 and
        // variant 3.
        return Number(line.substr(0, 2), 0, 10, s_.backgroundPicture)
            && Number(line.substr(2, 1), 0, 6, s_.backgroundVariant);
    }

    void WorldTopTenDefaults()
    {
        s_.worldTopTenAddress = kBuiltInWorldTopTenAddress;
        s_.nick = "Incognito";
        s_.country = "1-001";
        s_.city = "Moscow";
        s_.sex = "M";
        s_.statisticsAddress = kBuiltInStatisticsAddress;
    }

    bool WorldTopTen()
    {
        if (Line(26).empty()) return false;
        s_.worldTopTenAddress = Utf8FromCp1251(Line(26));
        if (Line(27).empty()) return false;
        // Code page 1251 has one byte per character, so cutting before conversion keeps at most 12
        // characters.
        s_.nick = Utf8FromCp1251(Line(27).substr(0, 12));
        const std::string_view country = Line(28);
        if (country.size() != 5) return false;
        // A five-character country that Countries::Parse rejects keeps the default, and the
        // reading goes on.
        if (Countries::Parse(country)) s_.country = country;
        if (Line(29).empty()) return false;
        s_.city = Utf8FromCp1251(Line(29).substr(0, 15));
        if (Line(30).empty()) return false;
        const char sex = Line(30)[0];
        // Anything but 'W' is read as "M".
        s_.sex = sex == 'W' ? "W" : "M";
        s_.statisticsAddress = Utf8FromCp1251(Line(31));
        return true;
    }

    bool Recording()
    {
        // Only the single byte 0xE8 turns saving on; any other line, empty included, turns it off.
        s_.saveGif = Line(33) == "\xE8";
        return Number(Line(34), 1, 2, s_.captureArea) && Number(Line(35), 10, 5000, s_.frameDelay);
    }

    const std::vector<std::string>& lines_;
    Settings& s_;
};

} // namespace

bool ReadSettingsText(std::string_view bytes, Settings& settings)
{
    const std::vector<std::string> lines = SplitLines(bytes);
    // Fewer than 35 lines return false before any field changes; extra lines are ignored, since
    // only the first 35 are indexed.
    if (lines.size() < static_cast<std::size_t>(kSettingsLineCount)) return false;
    return Reader(lines, settings).Run();
}

} // namespace corvane::storage
