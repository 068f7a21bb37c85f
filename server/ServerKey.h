// The key a game server proves itself with when it saves tournament scores. It is a long random secret the
// operator hands to the game server, so a fast keyed hash (BLAKE2b) keeps it; only the hash is stored.
#pragma once

#include <string>
#include <string_view>

namespace corvane::server {

constexpr std::size_t kServerKeyMin = 16;
constexpr std::size_t kServerKeyMax = 128;

bool ServerKeyAllowed(std::string_view key);
// The hash in hexadecimal.
std::string ServerKeyHash(std::string_view key);
// Compared in constant time; an empty hash (no key set) matches nothing.
bool ServerKeyMatches(std::string_view hash, std::string_view key);

} // namespace corvane::server
