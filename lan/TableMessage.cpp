/*
 * Converts the table's game messages to their byte form and back through one table pairing each
 * message with its tag and whether a parameter character follows. Deals travel apart, as one
 * message of card characters followed by rank digits.
 */
#include "TableMessage.h"

#include <array>

namespace corvane {

namespace {

struct TagEntry {
    Message message;
    const char* tag;
    bool param;
};

constexpr std::array<TagEntry, 10> kTags {{
    {Message::Begin, "hbegin", false},
    {Message::Play, "hplayo", false},
    {Message::Pass, "hpasso", false},
    {Message::Name, "higra", true},
    {Message::PassSecond, "hpassz", false},
    {Message::Take, "htakev", false},
    {Message::PutOut, "houtc", true},
    {Message::BeginPlay, "hbegho", false},
    {Message::PlayCard, "hhods", true},
    {Message::Collect, "hslits", false},
}};

const TagEntry* Find(Message m)
{
    for (const TagEntry& e : kTags)
        if (e.message == m) return &e;
    return nullptr;
}

} // namespace

const char* MessageTag(Message m)
{
    const TagEntry* e = Find(m);
    return e ? e->tag : "";
}

bool HasParameter(Message m)
{
    const TagEntry* e = Find(m);
    return e && e->param;
}

// A Name parameter is written as its own byte, any other as a digit, then the origin seat digit:
// PlayCard with 3 from seat 2 gives "hhods32"; a message missing from kTags gets no tag.
std::string LanMessage(Message m, Byte param, int originSeat)
{
    std::string text = MessageTag(m);
    if (HasParameter(m))
        text += m == Message::Name ? static_cast<char>(param) : static_cast<char>('0' + param);
    text += static_cast<char>('0' + originSeat);
    return text;
}

// All slots' rank and suit characters come first, then each slot's value as one digit, in the same
// slot order.
std::string LanDealMessage(const Deck& deck)
{
    std::string text = "b";
    for (const Slot& s : deck) {
        text += static_cast<char>(s.card.rank);
        text += static_cast<char>(s.card.suit);
    }
    for (const Slot& s : deck)
        text += static_cast<char>('0' + s.value);
    return text;
}

// Only bytes 0 to 6 count: the first tag that prefixes them decides the message, byte 5 holds any
// parameter (a suit for Name, else a digit 1 to 6 kept as a number) and byte 6 the origin digit.
std::optional<ParsedMessage> ParseLanMessage(std::string_view bytes)
{
    if (bytes.size() < 7) return std::nullopt;
    const char origin = bytes[6];
    if (origin < '0' || origin > '9') return std::nullopt;
    for (const TagEntry& e : kTags) {
        const std::string_view tag = e.tag;
        if (bytes.substr(0, tag.size()) != tag) continue;
        ParsedMessage parsed {e.message, 0, origin - '0'};
        if (e.param) {
            const Byte p = static_cast<Byte>(bytes[5]);
            if (e.message == Message::Name) {
                if (!IsSuit(p)) return std::nullopt;
                parsed.param = p;
            } else {
                if (p < '1' || p > '6') return std::nullopt;
                parsed.param = static_cast<Byte>(p - '0');
            }
        }
        return parsed;
    }
    return std::nullopt;
}

std::optional<Deck> ParseDealMessage(std::string_view bytes)
{
    // 73 is "b", 24 two-character cards and 24 digits: card i sits at bytes 2i-1 and 2i and its
    // digit at 48 + i, which must equal the card's rank value; a repeated card fails.
    if (bytes.size() < 73 || bytes[0] != 'b') return std::nullopt;
    Deck deck;
    bool seen[25] = {};
    for (int i = 1; i <= 24; ++i) {
        const Card c {static_cast<Byte>(bytes[2 * i - 1]), static_cast<Byte>(bytes[2 * i])};
        if (!IsRealCard(c)) return std::nullopt;
        // Card number of c: rank index * 4 + suit index.
        const int number = (RankValue(c.rank) - 1) * 4 + SuitIndex(c.suit);
        if (seen[number]) return std::nullopt;
        seen[number] = true;
        const char digit = bytes[48 + i];
        if (digit - '0' != RankValue(c.rank)) return std::nullopt;
        deck[i] = SlotOf(c);
    }
    return deck;
}

} // namespace corvane
