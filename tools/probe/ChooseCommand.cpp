#include "ChooseCommand.h"

#include <array>

#include "engine/CardPlay.h"
#include "engine/CardQueries.h"
#include "engine/Notation.h"
#include "engine/TrickPlay.h"

namespace corvane::probe {

namespace {

constexpr std::array<std::string_view, 8> kKeys {
    "p", "leader", "maker", "trump", "hand", "table", "played", "voids"};

// Fills the table places from "c,c,c"; returns how many places hold a card.
int ParseTable(std::string_view text, GameRecord& rec)
{
    const auto places = SplitList(text, ',');
    if (places.size() != 3) Fail("table needs three places");
    int filled = 0;
    for (int k = 1; k <= 3; ++k) {
        rec.table[k] = ParseTablePlace(places[k - 1]);
        if (rec.table[k].card == kNoCard) continue;
        // Cards take the places in turn, so a card after an empty place is no trick.
        if (filled != k - 1) Fail("table place " + std::to_string(k) + " follows an empty place");
        ++filled;
    }
    return filled;
}

// The played-cards list of collected tricks, at most 15 entries.
void ParsePlayed(std::string_view text, GameRecord& rec)
{
    const auto cards = SplitList(text, ',');
    if (static_cast<int>(cards.size()) > rec.played.size()) Fail("played holds at most 15 cards");
    for (const std::string_view word : cards)
        rec.played[++rec.playedCount] = ParsePlayedCard(word, rec.trump);
}

// Void flags from "1:CS;3:H": a position, a colon and the suit letters.
void ParseVoids(std::string_view text, GameRecord& rec)
{
    for (const std::string_view entry : SplitList(text, ';')) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos || colon + 1 == entry.size())
            Fail("bad voids entry " + Quoted(entry));
        const int p = ParsePosition(entry.substr(0, colon));
        for (const char letter : entry.substr(colon + 1)) {
            const auto suit = ParseSuit(letter);
            if (!suit) Fail("bad voids entry " + Quoted(entry));
            rec.voids[p][SuitIndex(*suit)] = true;
        }
    }
}

// Every card of the hand, the table and the played list may occur once only.
void RequireDistinctCards(const GameRecord& rec, const Hand& hand)
{
    std::vector<Card> all = CardsOf(hand.slots);
    for (const Slot& s : rec.table)
        all.push_back(s.card);
    for (int i = 1; i <= rec.playedCount; ++i)
        all.push_back(rec.played[i]);
    RequireDistinct(all, rec.trump);
}

} // namespace

std::string ChooseCommand(Words words)
{
    const auto values = ParseKeyValues(words.subspan(1), kKeys);
    const int p = ParsePosition(values.at("p"));
    GameRecord rec = EmptyRecord();
    rec.leader = ParsePosition(values.at("leader"));
    rec.maker = ParsePosition(values.at("maker"));
    rec.trump = ParseTrump(values.at("trump"));
    const auto handWords = SplitList(values.at("hand"), ',');
    Hand hand = ParseHand(handWords);
    const int filled = ParseTable(values.at("table"), rec);
    ParsePlayed(values.at("played"), rec);
    ParseVoids(values.at("voids"), rec);
    RequireDistinctCards(rec, hand);

    rec.nextPlace = filled + 1;
    if (rec.nextPlace == 4) Fail("the trick is complete");
    if (PositionOfPlace(rec.leader, rec.nextPlace) != p)
        Fail("position " + std::to_string(p) + " is not on turn");

    // The game keeps every hand in hand order, and the index answered refers to that order.
    SortHand(hand, rec.trump);
    rec.hands[p] = hand;
    const int i = ChooseCard(rec, p);
    if (i < 1 || i > hand.count) Fail("the engine chose hand index " + std::to_string(i));
    return std::to_string(i) + " " + CardText(hand.slots[i].card);
}

} // namespace corvane::probe
