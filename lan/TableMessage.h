// The byte form of the table's game messages: seven characters on the LAN (tag, parameter, origin
// seat digit), the 73-character deal message, and the 20-character frames of the game server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Effects.h"
#include "engine/GameRecord.h"

namespace corvane {

// The tag of a game message: six letters, or five followed by a parameter character.
const char* MessageTag(Message m);
bool HasParameter(Message m);

// "hhods3" + origin and the like; the deal is "b" + 48 card characters + 24 rank digits.
std::string LanMessage(Message m, Byte param, int originSeat);
std::string LanDealMessage(const Deck& deck);

// A received seven-character game message.
struct ParsedMessage {
    Message message;
    Byte param = 0;
    int origin = 0;
};
std::optional<ParsedMessage> ParseLanMessage(std::string_view bytes);

// A received deal message; nullopt when it is short, or its cards or digits are not a deck.
std::optional<Deck> ParseDealMessage(std::string_view bytes);

} // namespace corvane
