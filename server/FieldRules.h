// The account field rules the game applies while typing, applied again by the service: a client that skips
// them cannot store a nick or city that breaks the record split.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvane::server {

enum class Letters { Latin, LatinAndCyrillic };

// Length in characters of UTF-8 text within [min, max], every character allowed: Latin letters, digits,
// "!", "(", ")", ",", "-", ".", "@", "_", and Cyrillic letters when asked.
bool FieldAllowed(std::string_view utf8, std::size_t min, std::size_t max, Letters letters);

bool ValidNick(std::string_view nick);
bool ValidPassword(std::string_view password);
bool ValidCity(std::string_view city);
bool ValidEmail(std::string_view email);
bool ValidSex(std::string_view sex);
// A five-character country code: continent digit 1-6, "-", three digits.
bool ValidCountryCode(std::string_view code);

} // namespace corvane::server
