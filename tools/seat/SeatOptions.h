// The command line of the headless seat:
//   corvane-seat --host --port <p> --name <name> --players <2|3> [--seed <s>]
//   corvane-seat --join <address> --port <p> --name <name>
// and for tests [--step-delay <ms>] (a pause before each own decision) [--timeout <s>].
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane::seat {

enum class Role { Host, Client };

struct SeatOptions {
    Role role = Role::Host;
    std::string address; // the host's, for a client
    std::uint16_t port = 0; // 0: the host lets the system choose and prints it
    std::string name; // as typed (UTF-8)
    int players = 3;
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
