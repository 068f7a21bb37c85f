/*
 * Reads the simulator's arguments strictly as name–value pairs, each name at most once. --expert
 * takes a comma list of positions; the other names take one decimal number. Any unknown, repeated,
 * valueless or malformed argument gives nullopt.
 */
#include "SimOptions.h"

#include <charconv>
#include <string_view>

namespace corvane::sim {

namespace {

// A whole decimal number filling the whole text, or nothing.
std::optional<std::uint64_t> ParseNumber(std::string_view text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes no sign and no leading space for an unsigned type, and a number too big for
    // 64 bits is out of range; all of these are refused.
    if (text.empty() || ec != std::errc {} || ptr != end) return std::nullopt;
    return value;
}

// "1", "1,3", "3,2,1": each position once.
std::optional<std::array<bool, 3>> ParseSeats(std::string_view text)
{
    std::array<bool, 3> seats {};
    for (;;) {
        // Without a comma, substr takes the rest. An empty part, as in "1,,3" or a trailing "1,",
        // fails the number parse.
        const std::size_t comma = text.find(',');
        const std::optional<std::uint64_t> p = ParseNumber(text.substr(0, comma));
        // A repeated position, as in "1,1", is refused.
        if (!p || *p < 1 || *p > 3 || seats[*p - 1]) return std::nullopt;
        seats[*p - 1] = true;
        if (comma == std::string_view::npos) return seats;
        text.remove_prefix(comma + 1);
    }
}

} // namespace

std::optional<SimOptions> ParseOptions(int argc, const char* const* argv)
{
    SimOptions options;
    bool haveGames = false, haveSeed = false, haveExpert = false, haveSamples = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        // A second --expert falls through to the number branch and ends in nullopt either way.
        if (name == "--expert" && !haveExpert) {
            const auto seats = ParseSeats(argv[i + 1]);
            if (!seats) return std::nullopt;
            options.expert = *seats;
            haveExpert = true;
            continue;
        }
        const std::optional<std::uint64_t> value = ParseNumber(argv[i + 1]);
        if (!value) return std::nullopt;
        if (name == "--games" && !haveGames) {
            if (*value == 0) return std::nullopt;
            options.games = *value;
            haveGames = true;
        } else if (name == "--seed" && !haveSeed) {
            options.seed = *value;
            haveSeed = true;
        } else if (name == "--samples" && !haveSamples) {
            if (*value < 1 || *value > 10000) return std::nullopt;
            options.samples = static_cast<int>(*value);
            haveSamples = true;
        } else {
            return std::nullopt;
        }
    }
    // --games is required, and --samples only counts with --expert.
    if (!haveGames || (haveSamples && !haveExpert)) return std::nullopt;
    return options;
}

} // namespace corvane::sim
