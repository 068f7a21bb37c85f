// Trick play: the start of play, one card, the follow-suit rule, the winner, the collection.
#pragma once

#include "Effects.h"
#include "Table.h"

namespace corvane {

// Trick play begins with the first bidder's lead; the start hands are copied.
void StartPlay(Table& t, Effects& out, Origin origin);

// Position p plays the card at hand index i. Refused (false, nothing changes) when the index holds
// no card or the trick is already complete.
bool PlayCard(Table& t, Effects& out, int p, int i, Origin origin);

// The follow-suit test of hand index i for position p's hand against the led card on the table.
bool IsLegalPlay(const GameRecord& rec, int p, int i);

// Finds the winner of the complete trick, counts it, and records its cards; returns the winner.
int TrickWinner(Table& t, Effects& out);

// The winner takes the complete trick; after the last one the deal is scored.
// Refused (false) while the trick is not complete.
bool CollectTrick(Table& t, Effects& out, Origin origin);

// Position that plays place k of a trick led by leader.
constexpr int PositionOfPlace(int leader, int k)
{
    return (leader + k - 2) % 3 + 1;
}

// Place in a trick led by leader of position p; 3 for anything but the leader and the next.
constexpr int PlaceOfPosition(int leader, int p)
{
    if (p == leader) return 1;
    return p == Next(leader) ? 2 : 3;
}

} // namespace corvane
