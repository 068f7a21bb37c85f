// The account file's password cipher: our own reversible scheme with a fixed key, written as hex digits
// so the enciphered text fits on one line of any code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::storage {

std::string EncipherPassword(std::string_view plain);
// nullopt for a text this scheme did not write (odd length, a character that is not a hex digit).
std::optional<std::string> DecipherPassword(std::string_view enciphered);

// The password a stored one logs in with: " ", "#" and "$" would break the service's records, so each
// becomes "-".
std::string LoginPassword(std::string_view stored);

} // namespace corvane::storage
