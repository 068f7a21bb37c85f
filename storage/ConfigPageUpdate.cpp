#include "ConfigPageUpdate.h"

#include <string_view>

#include "BuiltInAddresses.h"

namespace corvane::storage {

namespace {

// The text `skip` characters after the start of `word` up to the next "#"; nullopt when the word
// is absent or the value is empty or unterminated, so that a broken page never blanks an address.
std::optional<std::string> EntryAfter(std::string_view page, std::string_view word, std::size_t skip)
{
    const std::size_t at = page.find(word);
    if (at == std::string_view::npos || at + skip > page.size()) return std::nullopt;
    const std::size_t start = at + skip;
    const std::size_t end = page.find('#', start);
    if (end == std::string_view::npos || end == start) return std::nullopt;
    return std::string(page.substr(start, end - start));
}

} // namespace

ConfigPageUpdate::ConfigPageUpdate(Fetch fetch)
    : fetch_(std::move(fetch))
{
}

void ConfigPageUpdate::Run(Settings& settings)
{
    const std::optional<std::string> first = fetch_();
    settings.chatAvailable = !first || first->find("CTGamesPause") == std::string::npos;
    if (first && first->find("WTGamesPause") != std::string::npos) {
        settings.worldTopTenAvailable = false;
    } else {
        settings.worldTopTenAvailable = true;
        if (first)
            if (auto address = EntryAfter(*first, "WTGamesPatt", 12)) settings.worldTopTenAddress = *address;
    }

    if (const auto page = fetch_())
        if (auto address = EntryAfter(*page, "StatPath", 9)) settings.statisticsAddress = *address;

    settings.accountAddress = kBuiltInAccountAddress;
    if (const auto page = fetch_())
        if (auto address = EntryAfter(*page, "AccPath", 8)) settings.accountAddress = *address;
}

} // namespace corvane::storage
