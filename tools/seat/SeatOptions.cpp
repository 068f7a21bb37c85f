/*
 * Turns the seat's argument list into SeatOptions, or into the reason it is refused. It reads in
 * two passes. The first collects every option but --host into a map of name to value, so a
 * repeated option keeps its last value. The second checks the map against the role, parsing
 * numbers against their ranges and refusing options that belong to another role. The first failed
 * check returns through Error, so only one reason is ever reported.
 */
#include "SeatOptions.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <type_traits>

namespace corvane::seat {

namespace {

// Parses the whole text as a T within lowest..highest. Leftover characters (as in "8080x"), a
// value too big for T, or a value out of range all give nullopt.
template <typename T>
std::optional<T> Number(const std::string& text, T lowest, T highest)
{
    T value {};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc {} || end != text.data() + text.size() || value < lowest || value > highest) return std::nullopt;
    return value;
}

// An option that may be left out: absent, `into` keeps its default; present, it must be a number in range.
template <typename T>
bool OptionalNumber(const std::map<std::string, std::string>& values, const std::string& name, T& into,
    std::type_identity_t<T> lowest, std::type_identity_t<T> highest)
{
    // The bounds are std::type_identity_t, so T is deduced from `into` alone and literals such as
    // 0 and 99 convert to T. When the value is bad, `into` keeps what it had.
    const auto given = values.find(name);
    if (given == values.end()) return true;
    const auto number = Number<T>(given->second, lowest, highest);
    if (number) into = *number;
    return number.has_value();
}

// A result with no options, carrying only the reason.
ParsedOptions Error(std::string why)
{
    return {std::nullopt, std::move(why)};
}

} // namespace

ParsedOptions ParseSeatOptions(const std::vector<std::string>& args)
{
    std::map<std::string, std::string> values;
    bool host = false;
    // --host is the only option without a value; every other option takes the next argument whole,
    // even one that starts with "--".
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--host") {
            host = true;
            continue;
        }
        static const char* const kValued[] = {"--join", "--online", "--port", "--name", "--players", "--seed",
            "--seat", "--service", "--pw", "--step-delay", "--timeout", "--comeback", "--drop-after"};
        // A stray value that was not taken by an option lands here and is reported as an unknown
        // option.
        if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued)) return Error("unknown option " + a);
        if (i + 1 >= args.size()) return Error(a + " needs a value");
        values[a] = args[++i];
    }
    SeatOptions o;
    const bool online = values.contains("--online");
    // Exactly one role must be given; --host together with --join sums to 2 and is refused.
    if (int(host) + int(values.contains("--join")) + int(online) != 1)
        return Error("give one of --host, --join <address> or --online <address>");
    o.role = host ? Role::Host : online ? Role::Online : Role::Client;
    if (!host) o.address = values[online ? "--online" : "--join"];
    if (!values.contains("--port") || !values.contains("--name")) return Error("--port and --name are needed");
    // Only the host may give port 0, which lets the system choose; a client or online seat needs 1
    // to 65535.
    const auto port = Number<std::uint16_t>(values["--port"], host ? 0 : 1, 65535);
    if (!port) return Error("bad port " + values["--port"]);
    o.port = *port;
    o.name = values["--name"];
    if (o.name.empty()) return Error("the name is empty");
    if (host) {
        // An absent --players is refused the same way as a bad one.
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
        // values[] on a missing key yields an empty string, so leaving out --service or --pw means
        // none.
        o.service = values["--service"];
        o.pw = values["--pw"];
        if (!o.pw.empty() && o.service.empty()) return Error("--pw goes with --service");
        if (!OptionalNumber(values, "--comeback", o.comebackS, 0, 99)) return Error("bad --comeback");
        if (!OptionalNumber(values, "--drop-after", o.dropAfter, 1, 100000)) return Error("bad --drop-after");
    } else if (values.contains("--seat") || values.contains("--service") || values.contains("--pw")
        || values.contains("--comeback") || values.contains("--drop-after")) {
        return Error("--seat, --service, --pw, --comeback and --drop-after are an online seat's");
    }
    // Other roles were already refused for --seed, so only a host gets here with one; the range
    // covers every 64-bit value.
    if (!OptionalNumber(values, "--seed", o.seed, 0, UINT64_MAX)) return Error("bad seed");
    if (!OptionalNumber(values, "--step-delay", o.stepDelayMs, 0, 60000)) return Error("bad step delay");
    if (!OptionalNumber(values, "--timeout", o.timeoutS, 1, 3600)) return Error("bad timeout");
    // On success the error stays empty.
    return {o, {}};
}

} // namespace corvane::seat
