// A station list ("QelRadio.rad" on disk, "QelRadio.ser" from the server): one station a line in code
// page 1251, "#" starting a comment line, otherwise fields ended by "#": country code (characters 1-3),
// station identity (characters 5-11), name, country name, stream address, logo. Later fields are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::radio {

inline constexpr std::string_view kDiskListName = "QelRadio.rad";
inline constexpr std::string_view kServerListName = "QelRadio.ser";
inline constexpr std::string_view kRadioPackName = "QelRadio02.dll";

// One line of a list; texts in UTF-8, fields a short line lacks are empty.
struct StationLine {
    std::string code; // characters 1-3
    std::string identity; // characters 5-11
    std::string name;
    std::string country;
    std::string url;
    std::string logo;

    bool operator==(const StationLine&) const = default;
};

// Every line that is not a comment and not empty, in file order.
std::vector<StationLine> ParseStationList(std::string_view cp1251);

// The lines of one country code, in file order.
std::vector<StationLine> StationsOf(const std::vector<StationLine>& lines, std::string_view code);

// The station of an identity: the last matching line wins, its logo defaulting to the unknown one.
// None when no line has that identity.
std::optional<StationLine> StationWithIdentity(const std::vector<StationLine>& lines, std::string_view identity);

} // namespace corvane::radio
