#include "CardQueries.h"

#include "HandScan.h"

namespace corvane {

bool HasCard(int n, const Slots6& hand, Card code)
{
    return scan::HasCard(n, hand, code);
}

bool HasSuit(int n, const Slots6& hand, Byte suit)
{
    return scan::HasSuit(n, hand, suit);
}

int CountSuit(int n, const Slots6& hand, Byte suit)
{
    return scan::CountSuit(n, hand, suit);
}

Byte HighestValueOfSuit(const Slots6& hand, Byte suit)
{
    return scan::HighestValueOfSuit(hand, suit);
}

int IndexOfHighestOfSuit(const Slots6& hand, Byte suit)
{
    return scan::IndexOfHighestOfSuit(hand, suit);
}

int IndexOfLowestOfSuit(const Slots6& hand, Byte suit)
{
    return scan::IndexOfLowestOfSuit(hand, suit);
}

int IndexOfLowestOfSuitAbove(const Slots6& hand, Byte suit, Byte v)
{
    return scan::IndexOfLowestOfSuitAbove(hand, suit, v);
}

int IndexOfHighestOutsideSuit(const Slots6& hand, Byte suit)
{
    return scan::IndexOfHighestOutsideSuit(hand, suit);
}

int IndexOfLowestOutsideSuit(const Slots6& hand, Byte suit)
{
    return scan::IndexOfLowestOutsideSuit(hand, suit);
}

Slot TrumpViewOf(Slot s, Byte trump)
{
    return codes::ViewUnderTrump(s, trump);
}

namespace {

struct SortOrder {
    Byte trump;
    std::array<Byte, 4> first;
    std::array<Byte, 4> second;
};

using namespace Suit;
// Side suits alternate in colour, trump last; then the left bower and the right bower.
constexpr std::array<SortOrder, 4> kSortOrders {{
    {Spades, {Hearts, Clubs, Diamonds, Spades}, {Diamonds, Hearts, Clubs, Spades}},
    {Clubs, {Hearts, Spades, Diamonds, Clubs}, {Diamonds, Hearts, Spades, Clubs}},
    {Diamonds, {Clubs, Hearts, Spades, Diamonds}, {Spades, Clubs, Hearts, Diamonds}},
    {Hearts, {Clubs, Diamonds, Spades, Hearts}, {Spades, Clubs, Diamonds, Hearts}},
}};

// Sort keys: pass (the two bowers in the second), the suit's place in that pass's order,
// value, hand index. Bit 15 marks a slot that holds no card: no suit, or a value outside 1..8.
constexpr unsigned kNoCardBit = 1u << 15;

// The first two parts of the key by trump index, jack or not, and suit byte.
constexpr auto kKeyBase = [] {
    std::array<std::array<std::array<std::uint16_t, 256>, 2>, 5> t {};
    for (auto& byJack : t)
        for (auto& bySuit : byJack)
            bySuit.fill(kNoCardBit);
    for (const SortOrder& o : kSortOrders) {
        const int trump = SuitIndex(o.trump);
        for (int jack = 0; jack < 2; ++jack)
            for (int pos = 0; pos < 4; ++pos) {
                const auto bower = [&](Byte suit) {
                    const int q = SuitIndex(suit);
                    return jack && (q == trump || q == codes::PartnerIndex(trump));
                };
                if (!bower(o.first[pos])) t[trump][jack][o.first[pos]] = static_cast<std::uint16_t>(pos << 7);
                if (bower(o.second[pos]))
                    t[trump][jack][o.second[pos]] = static_cast<std::uint16_t>((4 + pos) << 7);
            }
    }
    return t;
}();

// The value part of the key by value byte.
constexpr auto kKeyValue = [] {
    std::array<std::uint16_t, 256> t {};
    for (int v = 0; v < 256; ++v)
        t[v] = static_cast<std::uint16_t>(v >= 1 && v <= 8 ? v << 3 : kNoCardBit);
    return t;
}();

// Swaps two keys into order.
inline void Order(unsigned& a, unsigned& b)
{
    const unsigned low = a < b ? a : b;
    b = a < b ? b : a;
    a = low;
}

} // namespace

void SortHand(Hand& hand, Byte trump)
{
    const int t = codes::SuitIndexOf(trump);
    if (t == 0) return;

    // Slots without a card sort last, in any order, as they all come out empty. The keys read the
    // slots a byte at a time because a hand has usually just had one slot written that way.
    const Slots6 before = hand.slots;
    std::array<unsigned, 6> keys;
    int count = 0;
    // Loops over the six slots are unrolled at any optimisation level, as -O2 leaves them rolled.
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i) {
        const Slot& s = hand.slots.items[i];
        keys[i] = kKeyBase[t][s.card.rank == Rank::Jack][s.card.suit] | kKeyValue[s.value] | unsigned(i);
        count += keys[i] < kNoCardBit;
    }
    // An optimal sorting network for six.
    Order(keys[0], keys[5]);
    Order(keys[1], keys[3]);
    Order(keys[2], keys[4]);
    Order(keys[1], keys[2]);
    Order(keys[3], keys[4]);
    Order(keys[0], keys[3]);
    Order(keys[2], keys[5]);
    Order(keys[0], keys[1]);
    Order(keys[2], keys[3]);
    Order(keys[4], keys[5]);
    Order(keys[1], keys[2]);
    Order(keys[3], keys[4]);
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i)
        hand.slots.items[i] = i < count ? before.items[keys[i] & 7] : Slot {kNoCard, Value::Sorted};
    hand.count = count;
}

} // namespace corvane
