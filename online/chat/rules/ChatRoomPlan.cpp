#include "ChatRoomPlan.h"

#include <algorithm>

#include "ChatText.h"

namespace corvane::online::chat {

std::vector<ChatLine> PlanChatLines(const std::vector<TQelRecord>& rows, int lastSeen, MessageOrder order)
{
    std::vector<ChatLine> lines;
    lines.reserve(rows.size());
    for (const TQelRecord& row : rows)
        lines.push_back({std::to_string(row.Score) + ".", row.Nick, ChatShown(row.City), row.Country,
            ChatShown(row.R09), row.Score > lastSeen ? Seen::New : Seen::Before});
    if (order == MessageOrder::LastAtBottom) std::reverse(lines.begin(), lines.end());
    return lines;
}

std::optional<int> NewestNumber(const std::vector<TQelRecord>& rows)
{
    if (rows.empty()) return std::nullopt;
    return rows.front().Score;
}

} // namespace corvane::online::chat
