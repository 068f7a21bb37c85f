// The countries of the radio window's list, in their order: a station list line names its country by code.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace corvane::radio {

struct RadioCountry {
    std::string_view code; // three characters, the first field of a station line
    std::string_view name;
};

inline constexpr int kCountryCount = 28;

const std::array<RadioCountry, kCountryCount>& RadioCountries();

// The row of the table; none outside 0-27.
std::optional<RadioCountry> CountryAt(int index);

} // namespace corvane::radio
