/*
 * Turns the room's rows into display lines: each row's fields are formatted in turn, the unseen
 * ones are marked, and the list is reversed for the bottom order.
 */
#include "ChatRoomPlan.h"

#include <algorithm>

#include "ChatText.h"
#include "storage/Countries.h"

namespace corvane::online::chat {

std::string CountryName(const std::string& code, CountryNames names)
{
    const std::optional<storage::Country> country = storage::Countries::Find(code);
    if (!country) return code;
    return std::string(names == CountryNames::Russian ? country->russian : country->english);
}

std::vector<ChatLine> PlanChatLines(
    const std::vector<TQelRecord>& rows, int lastSeen, MessageOrder order, CountryNames names)
{
    std::vector<ChatLine> lines;
    lines.reserve(rows.size());
    // A row is New only when its number is above lastSeen: with 10, rows 12 and 11 are New and 10
    // is Before.
    for (const TQelRecord& row : rows)
        lines.push_back({std::to_string(row.Score) + ".", row.Nick, ChatShown(row.City), CountryName(row.Country, names),
            ChatShown(row.R09), row.Score > lastSeen ? Seen::New : Seen::Before});
    if (order == MessageOrder::LastAtBottom) std::reverse(lines.begin(), lines.end());
    return lines;
}

std::optional<int> NewestNumber(const std::vector<TQelRecord>& rows)
{
    if (rows.empty()) return std::nullopt;
    // Relies on the service's newest-first order rather than scanning for the highest number.
    return rows.front().Score;
}

} // namespace corvane::online::chat
