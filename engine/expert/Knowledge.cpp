#include "Knowledge.h"

namespace corvane::expert {

namespace {

constexpr int kTries = 20;

CardMask MaskOf(const Slots6& slots)
{
    CardMask m = 0;
    for (const Slot& s : slots) {
        const int c = IndexOfCard(s.card);
        if (c != kNoCardIndex) m |= Bit(c);
    }
    return m;
}

// One draw: the unseen cards in random order, each to a free place of a hand that may hold it or
// of the kitty, chosen in proportion to the free places. False when a hand is left short.
bool TryDraw(const Knowledge& k, Rng& rng, bool keepVoids, std::array<CardMask, 3>& hands)
{
    std::array<std::int8_t, kCards> order;
    int n = 0;
    CardMask loose = k.unseen;
    for (int q = 0; q < 3; ++q)
        loose &= ~k.pinned[q];
    for (CardMask m = loose; m != 0; m &= m - 1)
        order[n++] = static_cast<std::int8_t>(LowestIndex(m));
    for (int i = n - 1; i > 0; --i) {
        const int j = rng.Uniform(static_cast<std::uint32_t>(i + 1)) - 1;
        const std::int8_t t = order[i];
        order[i] = order[j];
        order[j] = t;
    }
    std::array<int, 3> room {};
    int kittyRoom = n;
    for (int q = 0; q < 3; ++q) {
        hands[q] = q + 1 == k.self ? k.own : k.pinned[q];
        room[q] = q + 1 == k.self ? 0 : k.counts[q] - CountOf(k.pinned[q]);
        if (room[q] < 0) room[q] = 0;
        kittyRoom -= room[q];
    }
    if (kittyRoom < 0) return false;
    for (int i = 0; i < n; ++i) {
        const int c = order[i];
        std::array<int, 4> free {};
        int total = 0;
        for (int q = 0; q < 3; ++q) {
            const bool allowed = !keepVoids || (k.barred[q] & Bit(c)) == 0;
            free[q] = allowed ? room[q] : 0;
            total += free[q];
        }
        free[3] = kittyRoom;
        total += kittyRoom;
        if (total == 0) return false;
        int pick = rng.Uniform(static_cast<std::uint32_t>(total)) - 1;
        int to = 0;
        while (pick >= free[to]) {
            pick -= free[to];
            ++to;
        }
        if (to == 3) {
            --kittyRoom;
        } else {
            hands[to] |= Bit(c);
            --room[to];
        }
    }
    return room[0] == 0 && room[1] == 0 && room[2] == 0;
}

// Who played each card: the played list holds the collected tricks in the order of their places,
// the first led by the first bidder and each next one by the winner of the one before.
std::array<CardMask, 3> PlayedByPosition(const GameRecord& rec)
{
    std::array<CardMask, 3> by {};
    const int trump = codes::SuitIndexOf(rec.trump);
    if (trump == 0 || rec.firstBidder < 1 || rec.firstBidder > 3) return by;
    const TrumpTables& tt = kTrumpTables[trump];
    int leader = rec.firstBidder;
    for (int first = 1; first + 2 <= rec.playedCount && first + 2 <= 15; first += 3) {
        std::array<int, 3> trick {};
        for (int k = 0; k < 3; ++k)
            trick[k] = IndexOfCard(rec.played[first + k]);
        if (trick[0] == kNoCardIndex || trick[1] == kNoCardIndex || trick[2] == kNoCardIndex) return by;
        const int led = tt.suitOf[trick[0]];
        int best = 0;
        for (int k = 0; k < 3; ++k) {
            by[(leader + k - 1) % 3] |= Bit(trick[k]);
            if (PowerOf(tt, trump, led, trick[k]) > PowerOf(tt, trump, led, trick[best])) best = k;
        }
        leader = (leader + best - 1) % 3 + 1;
    }
    for (int k = 1; k <= 3; ++k) {
        const int c = IndexOfCard(rec.table[k].card);
        if (c != kNoCardIndex && rec.leader >= 1 && rec.leader <= 3) by[(rec.leader + k - 2) % 3] |= Bit(c);
    }
    return by;
}

} // namespace

Knowledge KnowledgeOf(const GameRecord& rec, const DealWitness& seen, int p)
{
    Knowledge k;
    k.self = p;
    k.own = MaskOf(rec.hands[p].slots);
    CardMask known = k.own;
    for (int i = 1; i <= rec.playedCount && i <= 15; ++i) {
        const int c = IndexOfCard(rec.played[i]);
        if (c != kNoCardIndex) known |= Bit(c);
    }
    for (const Slot& s : rec.table) {
        const int c = IndexOfCard(s.card);
        if (c != kNoCardIndex) known |= Bit(c);
    }
    const int putOut = IndexOfCard(seen.ownPutOut);
    if (putOut != kNoCardIndex) known |= Bit(putOut);

    // The up-card still on the deck is seen by all; a taken one is in the dealer's hand until
    // he plays or puts it out, and only he knows which.
    const int onDeck = IndexOfCard(rec.deck[24].card);
    k.upCard = onDeck != kNoCardIndex ? onDeck : IndexOfCard(seen.upCard);
    if (onDeck != kNoCardIndex) known |= Bit(onDeck);
    k.unseen = ((CardMask {1} << kCards) - 1) & ~known;
    const int d = rec.dealer;
    if (onDeck == kNoCardIndex && k.upCard != kNoCardIndex && d >= 1 && d <= 3 && d != p
        && (k.unseen & Bit(k.upCard)) != 0)
        k.pinned[d - 1] = Bit(k.upCard);

    k.played = PlayedByPosition(rec);
    const int trump = codes::SuitIndexOf(rec.trump);
    for (int q = 1; q <= 3; ++q) {
        k.counts[q - 1] = rec.hands[q].count;
        if (trump == 0 || q == p) continue;
        for (int suit = 1; suit <= 4; ++suit)
            if (rec.voids[q][suit]) k.barred[q - 1] |= kTrumpTables[trump].suitCards[suit];
    }
    return k;
}

std::array<CardMask, 3> SampleHands(const Knowledge& k, Rng& rng)
{
    std::array<CardMask, 3> hands {};
    for (int i = 0; i < kTries; ++i)
        if (TryDraw(k, rng, true, hands)) return hands;
    // Voids that no deal agrees with can only come from a record we were handed damaged.
    for (int i = 0; i < kTries; ++i)
        if (TryDraw(k, rng, false, hands)) return hands;
    return hands;
}

} // namespace corvane::expert
