/*
 * Turns the argument list into GameServerOptions by reading name and value pairs and checking each
 * number against its range. It stops at the first bad, unknown or valueless option. Finally it
 * requires the port base and table count, and that the tables' ports fit.
 */
#include "GameServerOptions.h"

#include "ProgramStart.h"

namespace corvane::gameserver {

std::string_view GameServerUsage()
{
    return "usage: corvane-gameserver --port-base <p> --tables <n> [--service <base address>] [--seed <s>]\n"
           "                          [--address <address players reach>] [--gid <game id>] [--key-file <file>]\n"
           "                          [--turn-seconds <s>] [--clock-grace <s>] [--away-seconds <s>] [--connect-seconds <s>]\n"
           "                          [--chat-per-second <n> (0: no limit)]\n"
           "       (the game server's key comes from --key-file or CORVANE_GAMESERVER_KEY)\n";
}

std::variant<GameServerOptions, GameServerOptionsError> ParseGameServerOptions(const std::vector<std::string>& arguments)
{
    GameServerOptions options;
    // Arguments come in pairs, so i steps by two; an option given twice keeps its last value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) return GameServerOptionsError {name + " needs a value"};
        const std::string& value = arguments[i + 1];
        bool good = true;
        // Stores a value only when it is a whole number within [min, max]; otherwise good turns
        // false and the option is refused below.
        auto number = [&](int& into, int min, int max) {
            const auto parsed = Whole<int>(value, min, max);
            good = parsed.has_value();
            if (good) into = *parsed;
        };
        if (name == "--port-base") {
            number(options.portBase, 1, 65535);
        } else if (name == "--tables") {
            number(options.tables, 1, 10000);
        } else if (name == "--service") {
            options.service = value;
        } else if (name == "--seed") {
            options.seed = Whole<std::uint64_t>(value, 0, UINT64_MAX);
            good = options.seed.has_value();
        } else if (name == "--key-file") {
            options.keyFile = value;
        } else if (name == "--gid") {
            number(options.gid, 0, 1000000);
        } else if (name == "--address") {
            options.address = value;
            // The address must be non-empty and contain no '&', '=' or space.
            good = !value.empty() && value.find_first_of("&= ") == std::string::npos;
        } else if (name == "--turn-seconds") {
            number(options.times.turnSeconds, 1, 3600);
        } else if (name == "--clock-grace") {
            number(options.times.clockGraceSeconds, 0, 3600);
        } else if (name == "--away-seconds") {
            number(options.times.awaySeconds, 0, 99);
        } else if (name == "--connect-seconds") {
            number(options.times.connectSeconds, 1, 3600);
        } else if (name == "--chat-per-second") {
            number(options.times.chatPerSecond, 0, 1000);
        } else {
            return GameServerOptionsError {"unknown option " + name};
        }
        if (!good) return GameServerOptionsError {"bad value for " + name + ": " + value};
    }
    // Zero is the default of both fields and lies below both minimums, so it means the option was
    // never given.
    if (!options.portBase || !options.tables) return GameServerOptionsError {"--port-base and --tables are needed"};
    // Table n listens on portBase + n - 1. E.g. base 65530 with 10 tables would reach 65539 and is
    // refused, while base 5000 with 10 tables ends at 5009.
    if (options.portBase + options.tables - 1 > 65535)
        return GameServerOptionsError {"the tables' ports must end at 65535 or below"};
    return options;
}

} // namespace corvane::gameserver
