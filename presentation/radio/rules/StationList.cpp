/*
 * Splits a station list into StationLine records and answers two look-ups over them: by country
 * code and by identity. The code and identity come from fixed character positions in the raw line.
 * The name, country, address and logo come from fields 2 to 5 of the line split at "#".
 */
#include "presentation/radio/rules/StationList.h"

#include "presentation/radio/rules/TRadio.h"
#include "storage/Cp1251.h"
#include "storage/TextLines.h"

namespace corvane::radio {

namespace {

// Characters `first`-`last` of the line (1-based), as far as the line reaches.
std::string Characters(const std::string& line, std::size_t first, std::size_t last)
{
    // A line shorter than first gives an empty string, and substr clips a range that runs past the
    // line's end.
    if (line.size() < first) return {};
    return line.substr(first - 1, last - first + 1);
}

std::vector<std::string> Fields(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The <= keeps a final empty field: "a#" gives "a" and "".
    while (start <= line.size()) {
        const std::size_t end = line.find('#', start);
        if (end == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            break;
        }
        fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

} // namespace

std::vector<StationLine> ParseStationList(std::string_view cp1251)
{
    std::vector<StationLine> stations;
    for (const std::string& line : storage::SplitLines(cp1251)) {
        // Only a "#" in the first character makes a comment; a line with leading spaces is read as
        // a station.
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> fields = Fields(line);
        const auto field = [&](std::size_t i) { return i < fields.size() ? storage::Utf8FromCp1251(fields[i]) : ""; };
        StationLine s;
        s.code = Characters(line, 1, 3);
        s.identity = Characters(line, 5, 11);
        s.name = field(2);
        s.country = field(3);
        // The address stays in its raw bytes, unlike the converted texts.
        s.url = fields.size() > 4 ? fields[4] : std::string();
        s.logo = field(5);
        stations.push_back(std::move(s));
    }
    return stations;
}

std::vector<StationLine> StationsOf(const std::vector<StationLine>& lines, std::string_view code)
{
    std::vector<StationLine> of;
    for (const StationLine& s : lines)
        if (s.code == code) of.push_back(s);
    return of;
}

std::optional<StationLine> StationWithIdentity(const std::vector<StationLine>& lines, std::string_view identity)
{
    std::optional<StationLine> found;
    for (const StationLine& s : lines)
        if (s.identity == identity) found = s;
    // The unknown logo is set on the returned copy only, so the list itself is unchanged.
    if (found && found->logo.empty()) found->logo = std::string(kUnknownLogo);
    return found;
}

} // namespace corvane::radio
