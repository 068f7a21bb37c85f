/*
 * Turns a Settings record into the text of the settings file. The file is a fixed sequence of
 * lines: a header line for each section, then one line per value, so a line's position is what
 * gives it meaning. Text values are converted to code page 1251 and kept on one line. Any value
 * the reader would refuse is replaced before writing, either by the default or by a fixed
 * fallback. The lines are collected in order and joined with CR LF at the end.
 */
#include "SettingsFile.h"

#include <vector>

#include "BuiltInAddresses.h"
#include "Cp1251.h"
#include "FlagLine.h"
#include "TextLines.h"

namespace corvane::storage {

namespace {

// The text in code page 1251 on one line.
std::string OneLine(std::string_view utf8)
{
    return OnOneLine(Cp1251FromUtf8(utf8));
}

// The text, or `fallback` when it is shorter than the reading requires.
std::string Required(std::string_view utf8, std::size_t shortest, std::string_view fallback)
{
    // Length is measured after the conversion, so it counts code page 1251 bytes. With shortest 2,
    // a one-letter font name gives the fallback.
    std::string text = OneLine(utf8);
    return text.size() >= shortest ? text : std::string(fallback);
}

// The value in decimal, or `fallback` when the reading would refuse it.
std::string Ranged(int value, int low, int high, int fallback)
{
    // Example: Ranged(200, 50, 150, 100) gives "100", while Ranged(75, 50, 150, 100) gives "75".
    return std::to_string(value >= low && value <= high ? value : fallback);
}

} // namespace

std::string SettingsText(const Settings& s)
{
    // A default-constructed Settings supplies the fallback for most values that are out of range
    // or too short.
    const Settings defaults;
    std::vector<std::string> lines;
    lines.reserve(kSettingsLineCount);
    lines.push_back("<# General>");
    lines.push_back(FlagLineText(s));
    lines.push_back("<# Cards>");
    lines.push_back(Ranged(s.faceDeck, 0, 47, defaults.faceDeck));
    lines.push_back("<# Decks>");
    const int back = s.backSet >= 0 && s.backSet <= 12 ? s.backSet : defaults.backSet;
    // Two zero-padded digits for the set, then one flag digit. Set 7 with alwaysOneBack gives
    // "071".
    lines.push_back((back < 10 ? "0" : "") + std::to_string(back) + (s.alwaysOneBack ? "1" : "0"));
    lines.push_back("<# Individual>");
    lines.push_back(std::string(s.openCards ? "1" : "0") + "#####");
    lines.push_back("<# Fonts>");
    lines.push_back(Required(s.fontDecor, 2, defaults.fontDecor));
    lines.push_back(Required(s.fontSerif, 2, defaults.fontSerif));
    lines.push_back(Required(s.fontFixed, 2, defaults.fontFixed));
    lines.push_back(Required(s.fontConew, 2, defaults.fontConew));
    // An out-of-range font size falls back to the fixed 100, not to the defaults' size.
    for (const int size : {s.sizeDecor, s.sizeSerif, s.sizeFixed, s.sizeConew})
        lines.push_back(Ranged(size, 50, 150, 100));
    lines.push_back("<# IP & Port>");
    // The host address has no fallback and may be written empty.
    lines.push_back(OneLine(s.hostAddress));
    lines.push_back(Required(s.port, 1, defaults.port));
    lines.push_back("<# Background>");
    std::string background = Ranged(s.backgroundPicture, 0, 10, defaults.backgroundPicture)
        + Ranged(s.backgroundVariant, 0, 6, defaults.backgroundVariant);
    // A one-digit picture leaves only two characters. Picture 3 with variant 5 gives "35", padded
    // to "035". Picture 10 gives "105", which is not padded.
    if (background.size() == 2) background.insert(0, 1, '0');
    lines.push_back(background);
    lines.push_back("<# Name Of Player>");
    lines.push_back(Required(s.lastLanName, 1, defaults.lastLanName));
    lines.push_back("<# World Top Ten>");
    lines.push_back(Required(s.worldTopTenAddress, 1, kBuiltInWorldTopTenAddress));
    lines.push_back(Required(s.nick, 1, "Incognito"));
    const std::string country = OneLine(s.country);
    // The country code is kept only when it is exactly five characters long.
    lines.push_back(country.size() == 5 ? country : "1-001");
    lines.push_back(Required(s.city, 1, "Moscow"));
    lines.push_back(Required(s.sex, 1, "M"));
    lines.push_back(Required(s.statisticsAddress, 1, kBuiltInStatisticsAddress));
    lines.push_back("<# Save Games as GIF>");
    lines.push_back(s.saveGif ? "\xE8" : "\xEB");
    lines.push_back(Ranged(s.captureArea, 1, 2, defaults.captureArea));
    lines.push_back(Ranged(s.frameDelay, 10, 5000, defaults.frameDelay));
    return JoinLines(lines);
}

} // namespace corvane::storage
