#include "SeatOptions.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace corvane::seat {

namespace {

template <typename T>
std::optional<T> Number(const std::string& text, T lowest, T highest)
{
    T value {};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc {} || end != text.data() + text.size() || value < lowest || value > highest) return std::nullopt;
    return value;
}

ParsedOptions Error(std::string why)
{
    return {std::nullopt, std::move(why)};
}

} // namespace

ParsedOptions ParseSeatOptions(const std::vector<std::string>& args)
{
    std::map<std::string, std::string> values;
    bool host = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--host") {
            host = true;
            continue;
        }
        static const char* const kValued[] = {"--join", "--port", "--name", "--players", "--seed", "--step-delay", "--timeout"};
        if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued)) return Error("unknown option " + a);
        if (i + 1 >= args.size()) return Error(a + " needs a value");
        values[a] = args[++i];
    }
    SeatOptions o;
    if (host == values.contains("--join")) return Error("give either --host or --join <address>");
    o.role = host ? Role::Host : Role::Client;
    if (!host) o.address = values["--join"];
    if (!values.contains("--port") || !values.contains("--name")) return Error("--port and --name are needed");
    const auto port = Number<std::uint16_t>(values["--port"], host ? 0 : 1, 65535);
    if (!port) return Error("bad port " + values["--port"]);
    o.port = *port;
    o.name = values["--name"];
    if (o.name.empty()) return Error("the name is empty");
    if (host) {
        const auto players = values.contains("--players") ? Number<int>(values["--players"], 2, 3) : std::nullopt;
        if (!players) return Error("--players must be 2 or 3");
        o.players = *players;
    } else if (values.contains("--players") || values.contains("--seed")) {
        return Error("--players and --seed are the host's");
    }
    if (values.contains("--seed")) {
        const auto seed = Number<std::uint64_t>(values["--seed"], 0, UINT64_MAX);
        if (!seed) return Error("bad seed");
        o.seed = *seed;
    }
    if (values.contains("--step-delay")) {
        const auto delay = Number<int>(values["--step-delay"], 0, 60000);
        if (!delay) return Error("bad step delay");
        o.stepDelayMs = *delay;
    }
    if (values.contains("--timeout")) {
        const auto timeout = Number<int>(values["--timeout"], 1, 3600);
        if (!timeout) return Error("bad timeout");
        o.timeoutS = *timeout;
    }
    return {o, {}};
}

} // namespace corvane::seat
