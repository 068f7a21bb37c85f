// Passwords are kept only as Argon2id hashes (libsodium's own string form, which carries its parameters).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::server {

// Nothing when the hash cannot be made (out of memory).
std::optional<std::string> HashPassword(std::string_view password);
bool VerifyPassword(std::string_view hash, std::string_view password);

// Calls sodium_init once; false when libsodium cannot start.
bool StartSodium();

} // namespace corvane::server
