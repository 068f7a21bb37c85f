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
        static const char* const kValued[] = {"--join", "--online", "--port", "--name", "--players", "--seed",
            "--seat", "--service", "--pw", "--step-delay", "--timeout", "--comeback", "--drop-after"};
        if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued)) return Error("unknown option " + a);
        if (i + 1 >= args.size()) return Error(a + " needs a value");
        values[a] = args[++i];
    }
    SeatOptions o;
    const bool online = values.contains("--online");
    if (int(host) + int(values.contains("--join")) + int(online) != 1)
        return Error("give one of --host, --join <address> or --online <address>");
    o.role = host ? Role::Host : online ? Role::Online : Role::Client;
    if (!host) o.address = values[online ? "--online" : "--join"];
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
    if (online) {
        const auto seat = values.contains("--seat") ? Number<int>(values["--seat"], 1, 3) : std::nullopt;
        if (!seat) return Error("--seat must be 1, 2 or 3");
        o.seat = *seat;
        o.service = values["--service"];
        o.pw = values["--pw"];
        if (!o.pw.empty() && o.service.empty()) return Error("--pw goes with --service");
        if (values.contains("--comeback")) {
            const auto seconds = Number<int>(values["--comeback"], 0, 99);
            if (!seconds) return Error("bad --comeback");
            o.comebackS = *seconds;
        }
        if (values.contains("--drop-after")) {
            const auto frames = Number<int>(values["--drop-after"], 1, 100000);
            if (!frames) return Error("bad --drop-after");
            o.dropAfter = *frames;
        }
    } else if (values.contains("--seat") || values.contains("--service") || values.contains("--pw")
        || values.contains("--comeback") || values.contains("--drop-after")) {
        return Error("--seat, --service, --pw, --comeback and --drop-after are an online seat's");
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
