// The command line of the headless seat:
//   corvane-seat --host --port <p> --name <name> --players <2|3> [--seed <s>]
//   corvane-seat --join <address> --port <p> --name <name>
//   corvane-seat --online <address> --port <p> --seat <1|2|3> --name <nick> [--service <base> --pw <pw>]
//                [--comeback <s>] (how long to try to get back after the connection broke; 0: not at all)
// and for tests [--step-delay <ms>] (a pause before each own decision) [--timeout <s>], online
// [--drop-after <n>] (the seat breaks its own connection once, after n deals and decisions received).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lan/OnlineSeat.h"

namespace corvane::seat {

enum class Role { Host, Client, Online };

struct SeatOptions {
    Role role = Role::Host;
    std::string address; // the host's, for a client; the game server's online
    std::uint16_t port = 0; // 0: the host lets the system choose and prints it
    std::string name; // as typed (UTF-8)
    int players = 3;
    int seat = 1; // online: the place taken at the table
    std::string service; // online: the tournament service's base address, empty for none
    std::string pw; // online: the nick's password, to take the place at the service
    int comebackS = lan::kComebackSeconds; // online: 0 when a broken connection ends the game at once
    int dropAfter = 0; // online: 0 never
    std::uint64_t seed = 1;
    int stepDelayMs = 0;
    int timeoutS = 120;
};

struct ParsedOptions {
    std::optional<SeatOptions> options;
    std::string error; // when options is empty
};

ParsedOptions ParseSeatOptions(const std::vector<std::string>& args);

} // namespace corvane::seat
