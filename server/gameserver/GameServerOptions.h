// The command line: "--port-base <p> --tables <n> [--service <base address>] [--seed <s>]" and the
// operator's settings: where players reach the server, the game's id, the key's file, the clock's times.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "TableGame.h"

namespace corvane::gameserver {

struct GameServerOptions {
    int portBase = 0;
    int tables = 0;
    std::string service; // empty: no tournament service is told anything
    std::optional<std::uint64_t> seed;
    std::string keyFile; // empty: the key comes from CORVANE_GAMESERVER_KEY
    int gid = 81;
    std::string address = "127.0.0.1";
    TableTimes times;
};

struct GameServerOptionsError {
    std::string message;
};

std::variant<GameServerOptions, GameServerOptionsError> ParseGameServerOptions(const std::vector<std::string>& arguments);

std::string_view GameServerUsage();

} // namespace corvane::gameserver
