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
    if (text.empty() || ec != std::errc {} || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::optional<SimOptions> ParseOptions(int argc, const char* const* argv)
{
    SimOptions options;
    bool haveGames = false, haveSeed = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::optional<std::uint64_t> value = ParseNumber(argv[i + 1]);
        if (!value) return std::nullopt;
        if (name == "--games" && !haveGames) {
            if (*value == 0) return std::nullopt;
            options.games = *value;
            haveGames = true;
        } else if (name == "--seed" && !haveSeed) {
            options.seed = *value;
            haveSeed = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveGames) return std::nullopt;
    return options;
}

} // namespace corvane::sim
