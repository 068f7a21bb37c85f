/*
 * Parses the command line into a server configuration, an admin command or an error message. A
 * first argument "admin" switches to the admin form: the second and third arguments give the
 * database or the files folder, and the fourth names the command. Otherwise the arguments are read
 * as option-value pairs, and --port and --db must both appear. Each admin command must use its own
 * kind of location and take an exact number of arguments.
 */
#include "ServiceOptions.h"

#include "ServiceExchange.h"

namespace corvane::server {

namespace {

ParsedOptions ParseAdmin(const std::vector<std::string>& arguments)
{
    // admin (--db <url> | --files <folder>) <command> <arguments…>
    if (arguments.size() < 4) return OptionsError{"admin needs --db <url> or --files <folder> and a command"};
    AdminCommand command;
    const std::string& where = arguments[1];
    if (where == "--db") {
        const std::optional<DbUrl> db = ParseDbUrl(arguments[2]);
        if (!db) return OptionsError{"--db must be sqlite:<file> or postgresql://..."};
        command.db = *db;
    } else if (where == "--files") {
        command.files = arguments[2];
    } else {
        return OptionsError{"admin needs --db <url> or --files <folder>"};
    }
    const std::string& name = arguments[3];
    // Everything after the command name belongs to the command and is counted against the table
    // below.
    command.arguments.assign(arguments.begin() + 4, arguments.end());
    // Each command names the location flag it needs and its exact argument count. tour-server
    // needs --db and five arguments: gid, Y or N, address, base port and name.
    const struct {
        const char* name;
        AdminAction action;
        const char* where;
        std::size_t count;
    } commands[] = {
        {"config", AdminAction::Config, "--db", 2},
        {"news", AdminAction::News, "--db", 2},
        {"backup", AdminAction::Backup, "--db", 1},
        {"picture", AdminAction::Picture, "--files", 2},
        {"tour-server", AdminAction::TourServer, "--db", 5},
    };
    for (const auto& known : commands) {
        if (name != known.name) continue;
        // A known name with the wrong flag or count gets an error naming that command, not the
        // list of all commands.
        if (where != known.where || command.arguments.size() != known.count)
            return OptionsError{"wrong arguments for admin " + name};
        command.action = known.action;
        return command;
    }
    // A name matching no entry falls through to the list of known commands.
    return OptionsError{"admin commands: config, news, backup, picture, tour-server"};
}

} // namespace

std::string_view Usage()
{
    return "usage: corvane-service --port <p> --db <sqlite:<file>|postgresql://...> [--files <folder>]\n"
           "                       [--host <address>] [--threads <n>] [--connections <n>]\n"
           "                       [--write-rate <per second per address, 0: no limit>]\n"
           "       corvane-service admin --db <url> config <name> <value>\n"
           "       corvane-service admin --db <url> news <title> <text>\n"
           "       corvane-service admin --db sqlite:<file> backup <new file>\n"
           "       corvane-service admin --files <folder> picture <nick> <jpeg file>\n"
           "       corvane-service admin --db <url> tour-server <gid> <Y|N> <address> <base port> <name>\n"
           "                       (the game server's key, 16 to 128 characters, on standard input)\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments)
{
    if (!arguments.empty() && arguments.front() == "admin") return ParseAdmin(arguments);
    ServiceConfig config;
    bool hasPort = false;
    bool hasDb = false;
    // Options are read in pairs, and a later repeat of an option overwrites the earlier value. A
    // name left without a value ends parsing with an error.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) return OptionsError{name + " needs a value"};
        const std::string& value = arguments[i + 1];
        if (name == "--port") {
            // Port 0 is accepted; Bind then takes any free port.
            const auto port = ParseInteger(value, 0, 65535);
            if (!port) return OptionsError{"--port must be 0 to 65535"};
            config.port = static_cast<int>(*port);
            hasPort = true;
        } else if (name == "--db") {
            const std::optional<DbUrl> db = ParseDbUrl(value);
            if (!db) return OptionsError{"--db must be sqlite:<file> or postgresql://..."};
            config.db = *db;
            hasDb = true;
        } else if (name == "--files") {
            config.files = value;
        } else if (name == "--host") {
            config.host = value;
        } else if (name == "--threads") {
            const auto threads = ParseInteger(value, 1, 256);
            if (!threads) return OptionsError{"--threads must be 1 to 256"};
            config.threads = static_cast<std::size_t>(*threads);
        } else if (name == "--write-rate") {
            // Writes per second per caller address, with a burst of twelve seconds' worth; 0 switches it off.
            const auto rate = ParseInteger(value, 0, 1000000);
            if (!rate) return OptionsError{"--write-rate must be 0 to 1000000"};
            config.writesPerSecond = static_cast<double>(*rate);
            // "--write-rate 5" gives 5 writes per second with a burst of 60.
            config.writeBurst = static_cast<double>(*rate) * 12;
        } else if (name == "--connections") {
            const auto connections = ParseInteger(value, 1, 256);
            if (!connections) return OptionsError{"--connections must be 1 to 256"};
            config.connections = static_cast<std::size_t>(*connections);
        } else {
            return OptionsError{"unknown option " + name};
        }
    }
    // Only these two are required; every other field keeps its ServiceConfig default.
    if (!hasPort || !hasDb) return OptionsError{"--port and --db are required"};
    return config;
}

} // namespace corvane::server
