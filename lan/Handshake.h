// The byte forms of the LAN table's set-up and chat messages: the join request, the host's replies,
// "abort" and the fixed-length chat line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "LanSide.h"

namespace corvane::lan {

constexpr std::string_view kGameCode = "81";
constexpr std::string_view kProtocol = "25";
constexpr std::string_view kAbort = "abort";
inline const std::string kComputerName = "PC    ";

// The first six bytes of a name, padded with spaces.
std::string SixCharacters(std::string_view name);
std::string TrimmedRight(std::string_view text);

std::string JoinRequest(std::string_view name6);
// Whether a join request carries this game's code and protocol.
bool JoinMatches(std::string_view request);
std::string JoinName(std::string_view request);

std::string Reply(int seat, const SeatNames& names); // "connect2+" + seat + names
std::string ThirdJoined(const SeatNames& names); // "connect3+" + names
// The three names that follow the first `offset` bytes of a reply.
SeatNames NamesAt(std::string_view message, std::size_t offset);

// "s" + seat digit + text cut or padded to 15 bytes.
std::string Chat(int seat, std::string_view text);
int ChatSeat(std::string_view message);
std::string ChatText(std::string_view message);

// A message as a log line shows it: suits as letters, other bytes outside ASCII as "?", cut after
// `limit` bytes with "...".
std::string Printable(std::string_view bytes, std::size_t limit = 24);

} // namespace corvane::lan
