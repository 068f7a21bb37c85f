#include "TInfoX.h"

namespace corvane::calendar {

namespace {

std::string_view Field(std::string_view entry, std::size_t from, std::size_t length)
{
    return from < entry.size() ? entry.substr(from, length) : std::string_view{};
}

bool IsFixedDate(std::string_view entry)
{
    return !entry.empty() && entry[0] >= '0' && entry[0] <= '3';
}

// The entry's texts are Russian first, English second; the interface counts English first.
constexpr std::array<std::size_t, 10> kLanguageOfText{1, 0, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

TInfoX TInfoX::Parse(std::string_view entry)
{
    TInfoX info;
    info.Year = IsFixedDate(entry) ? std::string(Field(entry, 6, 4)) : "0000";
    info.Who = Field(entry, 11, 3);
    info.Res = Field(entry, 15, 9);
    std::string_view rest = Field(entry, 25, std::string_view::npos);
    for (const std::size_t language : kLanguageOfText) {
        const std::size_t end = rest.find('#');
        if (end == std::string_view::npos) break; // a text counts only when its "#" ends it
        info.Str[language] = rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
    return info;
}

} // namespace corvane::calendar
