/*
 * Holds the fixed table of the radio window's countries. A row's index is what ChooseCountry
 * stores in KakStations and what the settings file reads back within 0 to kCountryCount - 1, so
 * reordering the rows changes the meaning of stored indexes.
 */
#include "presentation/radio/rules/RadioCountries.h"

namespace corvane::radio {

const std::array<RadioCountry, kCountryCount>& RadioCountries()
{
    // Each code has three characters, since StationsOf compares it with characters 1 to 3 of a
    // station line.
    static constexpr std::array<RadioCountry, kCountryCount> table {{
        {"RUS", "Russian Federation"},
        {"UA0", "Ukraine"},
        {"BEL", "Belarus"},
        {"MOL", "Moldova"},
        {"EST", "Estonia"},
        {"LAT", "Latvia"},
        {"LIT", "Lithuania"},
        {"ARM", "Armenia"},
        {"GEO", "Georgia"},
        {"AZE", "Azerbaijan"},
        {"KZ0", "Kazakhstan"},
        {"UZ0", "Uzbekistan"},
        {"USA", "USA"},
        {"CAN", "Canada"},
        {"UK0", "United Kingdom"},
        {"AUS", "Australia"},
        {"DE0", "Deutschland"},
        {"FRA", "France"},
        {"ITA", "Italy"},
        {"NED", "Netherlands"},
        {"SWE", "Sweden"},
        {"CZ0", "Czech Republic"},
        {"ESP", "Spain"},
        {"BRA", "Brazil"},
        {"IND", "India"},
        {"CHI", "China"},
        {"JAP", "Japan"},
        {"SK0", "South Korea"},
    }};
    return table;
}

std::optional<RadioCountry> CountryAt(int index)
{
    // A negative index, or 28 and above, gives none, so an index outside the table selects
    // nothing.
    if (index < 0 || index >= kCountryCount) return std::nullopt;
    return RadioCountries()[static_cast<std::size_t>(index)];
}

} // namespace corvane::radio
