// The club's country lists: six continents, each list starting with "Unknown". A country is kept as a
// five-character code, the continent digit, "-" and its three-digit number in the list ("1-001" Russia).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvane::storage {

// In the order of the lists and of their digits in a code.
enum class Continent : std::uint8_t { Europe = 1, Asia, NorthAmerica, SouthAmerica, Oceania, Africa };

struct Country {
    std::string_view english;
    std::string_view russian; // UTF-8
    std::string_view shortName; // no spaces: it travels in the service's space-separated records
};

struct CountryCode {
    Continent continent = Continent::Europe;
    int number = 0;

    friend bool operator==(const CountryCode&, const CountryCode&) = default;
};

class Countries {
public:
    static constexpr int kContinents = 6;
    static constexpr std::string_view kDefaultCode = "1-001";

    // The list of a continent, entry 0 "Unknown".
    static std::span<const Country> Of(Continent continent);
    // The continent's English name.
    static std::string_view ContinentName(Continent continent);

    // A code of five characters whose continent and number lie within the lists; nullopt otherwise.
    static std::optional<CountryCode> Parse(std::string_view code);
    // "c-nnn".
    static std::string Code(CountryCode code);
    // The entry a code names; nullopt for a code outside the lists.
    static std::optional<Country> Find(std::string_view code);
    // The short name of a code, "Unknown" for a code outside the lists.
    static std::string_view ShortName(std::string_view code);
    // The built-in picture of a country's flag ("Flag1-001"); drawn only when the picture exists.
    static std::string FlagName(CountryCode code);
};

} // namespace corvane::storage
