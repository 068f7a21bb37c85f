/*
 * Builds empty records, shuffles a deck, hands out its first fifteen cards, and starts each deal.
 * Deal and DealReceived all go through DealWith. It resets the trick state, picks the first
 * bidder, takes trump from the last deck card, and sorts the hands. It then emits the effects that
 * show the deal and, when the sink listens, one flight for each dealt card.
 */
#include "Dealing.h"

#include "CardCodes.h"
#include "CardQueries.h"
#include "Effects.h"

namespace corvane {

GameRecord EmptyRecord()
{
    GameRecord rec;
    rec.deck.fill(kEmptySlot);
    for (Hand& h : rec.hands) {
        h.slots.fill(kEmptySlot);
        h.count = 0;
    }
    for (Slots6& h : rec.startHands)
        h.fill(kEmptySlot);
    rec.table.fill(kEmptySlot);
    rec.played.fill(kNoCard);
    return rec;
}

Deck Shuffle(Rng& rng)
{
    // Every draw is written to the next place, which only a number not drawn before keeps: the
    // same draws and the same order as skipping the repeats, without a branch that cannot be
    // foreseen.
    std::array<Byte, 25> numbers;
    std::uint32_t drawn = 0;
    // The loop ends only once 24 different numbers are kept; a repeat leaves i unchanged, so its
    // number is overwritten by the next draw.
    for (int i = 0; i < 24;) {
        const int v = rng.Uniform(24);
        const std::uint32_t bit = 1u << v;
        numbers[i] = static_cast<Byte>(v);
        i += (drawn & bit) == 0;
        drawn |= bit;
    }
    Deck deck;
    for (int i = 0; i < 24; ++i)
        deck.items[i] = codes::kSlotOfNumber[numbers[i]];
    return deck;
}

// Slot 6 of each hand stays empty; position 2, for example, gets deck indices 6 to 10.
void FillHandsFromDeck(GameRecord& rec)
{
    for (int p = 1; p <= 3; ++p) {
        Hand& h = rec.hands[p];
        h.slots.fill(kEmptySlot);
        for (int i = 1; i <= 5; ++i)
            h.slots[i] = rec.deck[(p - 1) * 5 + i];
        h.count = 5;
    }
}

void FillHandsBySeat(GameRecord& rec, DealLayout layout, int localSeat)
{
    for (int p = 1; p <= 3; ++p) {
        // Position 1 is the next seat after the local one, position 2 the one before.
        const int seat = p == 3 ? localSeat : p == 1 ? Next(localSeat) : Previous(localSeat);
        // Server: seat 1 takes block 0, which is deck 1-5. LAN: (seat+1)%3 gives seat 2 block 0,
        // seat 3 block 1 and seat 1 block 2.
        const int block = layout == DealLayout::Server ? seat - 1 : (seat + 1) % 3;
        Hand& h = rec.hands[p];
        h.slots.fill(kEmptySlot);
        for (int i = 1; i <= 5; ++i)
            h.slots[i] = rec.deck[block * 5 + i];
        h.count = 5;
    }
}

int FirstBidderOffline(int gameNumber, int dealCounter)
{
    // The double modulo keeps r in 0..2 even for a negative sum, and 0 maps to position 3. For
    // example, game 1 and deal 1 give r = 2.
    const int r = ((gameNumber + dealCounter) % 3 + 3) % 3;
    return r == 0 ? 3 : r;
}

int FirstBidderSeat(int dealCounter)
{
    // Deal 1 gives seat 2, deal 2 seat 3, and deal 3 seat 1.
    return (dealCounter % 3 + 3) % 3 + 1;
}

namespace {

// Declared ahead so that the public Deal overloads above its body can call it.
void DealWith(Table& t, Effects& out, DealKind kind, const Deck* dealt);

}

void Deal(Table& t, Effects& out, DealKind kind, Rng& rng)
{
    const Deck deck = Shuffle(rng);
    DealWith(t, out, kind, &deck);
}

void Deal(Table& t, Effects& out, DealKind kind, const Deck& deck)
{
    DealWith(t, out, kind, &deck);
}

void DealReceived(Table& t, Effects& out, DealKind kind)
{
    // With no deck, the record's deck and hands are kept as received and are not dealt again.
    DealWith(t, out, kind, nullptr);
}

namespace {

// from is the last deck index 1..15 holding the card, or 0 if none does. Only position 3, the
// local hand, flies face up.
void EmitDealFlights(const GameRecord& rec, Effects& out)
{
    for (int p = 1; p <= 3; ++p) {
        const Hand& hand = rec.hands[p];
        for (int k = 1; k <= 6; ++k) {
            const Card card = hand.slots[k].card;
            if (!IsRealCard(card)) continue;
            int from = 0;
            for (int i = 1; i <= 15; ++i)
                if (rec.deck[i].card == card) from = i;
            out.Emit(effect::FlyCard {card, Spot::Deck, 0, from, Spot::Hand, p, p == 3 ? Face::Up : Face::Down});
        }
        out.Emit(effect::RedrawHand {p});
    }
}

void DealWith(Table& t, Effects& out, DealKind kind, const Deck* dealt)
{
    GameRecord& rec = t.rec;
    // Only an opening deal clears the game-wide scores and results and restarts the deal counter.
    if (kind == DealKind::Opening) {
        rec.scores.fill(0);
        rec.results.fill(0);
        rec.dealPoints.fill(0);
        rec.localResult = 0;
        rec.totalAfter = rec.totalBefore;
        rec.gameOver = false;
        rec.dealCounter = 0;
    }
    // Counted before the first bidder is picked, so the first deal of a game uses counter 1.
    ++rec.dealCounter;

    if (dealt) {
        rec.deck = *dealt;
        FillHandsFromDeck(rec);
        if (IsNetworked(t.setup.mode)) out.Emit(effect::Announce {Message::DealDeck});
    }

    rec.table.fill(kEmptySlot);
    rec.ledSuit = Suit::None;
    rec.maker = 0;
    rec.nextPlace = 1;
    rec.trickNumber = 1;
    // A received deal clears the memory of the last deal too, so every computer plays from the same list.
    rec.played.fill(kNoCard);
    rec.playedCount = 0;
    rec.tricksWon.fill(0);
    for (auto& v : rec.voids)
        v.fill(false);
    rec.targetScore = kTargetScore;

    rec.firstBidder = t.setup.mode == TableMode::Offline
        ? FirstBidderOffline(rec.gameNumber, rec.dealCounter)
        : SeatToPosition(FirstBidderSeat(rec.dealCounter), t.setup.seat);
    rec.leader = rec.firstBidder;
    rec.dealer = Previous(rec.firstBidder);
    // Trump is the suit of the last deck card, and every hand is sorted under it.
    rec.trump = rec.deck[24].card.suit;
    for (Hand& h : rec.hands)
        SortHand(h, rec.trump);
    // TurnState of the first round for position p is p itself, so this is the first bidder's
    // first-round turn.
    rec.state = static_cast<Byte>(rec.firstBidder);
    rec.dealPhase = 1;

    out.Emit(effect::DealShown {});
    for (int p = 1; p <= 3; ++p)
        out.Emit(effect::BidBar {p, BarText::Name, BarColour::Yellow});
    out.Emit(effect::RedrawDeck {});
    out.Emit(effect::ClearTable {});
    out.Emit(effect::PlaySound {Sound::Shuffle});
    // The cards fly from the deck to their places, face up only to the local player.
    if (!out.Drops()) EmitDealFlights(rec, out);
    out.Emit(effect::MainButton {Caption::ToBegin, BeginsHere(t)});
    out.Emit(effect::SecondButton {Caption::Pass, false});
}

} // namespace

} // namespace corvane
