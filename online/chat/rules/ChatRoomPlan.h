// What the chat window shows of the room: one line a message, newest first or the last at the bottom,
// the messages the player has not seen marked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ChatFiles.h"
#include "online/rules/ServiceRecords.h"

namespace corvane::online::chat {

enum class Seen { Before, New };
// Which of a country's names a line shows.
enum class CountryNames { English, Russian };

struct ChatLine {
    std::string number; // "12."
    std::string nick;
    std::string city; // as shown: "_" a space
    std::string country; // the country's name, or the code as stored when the lists lack it
    std::string message; // as shown
    Seen seen = Seen::Before;
};

// The room's rows as the service lists them (newest first), against the number last seen.
std::vector<ChatLine> PlanChatLines(
    const std::vector<TQelRecord>& rows, int lastSeen, MessageOrder order, CountryNames names = CountryNames::English);

// The name of a country code in the chosen language; the code itself when the lists lack it.
std::string CountryName(const std::string& code, CountryNames names);

// The newest message's number: the first row's; none in an empty room.
std::optional<int> NewestNumber(const std::vector<TQelRecord>& rows);

} // namespace corvane::online::chat
