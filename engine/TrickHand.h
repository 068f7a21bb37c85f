// A hand read once in trump view for the card choice: per slot its suit index and a key that
// orders its cards by value, so that the choice asks its many questions without redoing the view.
#pragma once

#include <algorithm>
#include <cstdint>

#include "CardCodes.h"
#include "GameRecord.h"

namespace corvane {

// Answers as the queries of CardQueries.h on the hand in trump view, for the led suit, for
// trump, and for the cards outside trump. The scans use masks rather than branches, as no
// branch on a card could be foreseen.
class TrickHand {
public:
    // Reads a hand as held; only the two bowers change in trump view, and both go to trump.
    TrickHand(const Slots6& hand, Byte trump, Byte led)
        : trump_(codes::SuitIndexOf(trump))
        , led_(codes::SuitIndexOf(led))
    {
        const auto& view = kView[trump_];
        for (int i = 0; i < 6; ++i) {
            const Slot& s = hand.items[i];
            const unsigned v
                = view[s.card.rank == Rank::Jack][codes::SuitIndexOf(s.card.suit)][kValueClass[s.value]];
            suits_[i] = static_cast<Byte>(v);
            keys_[i] = static_cast<Byte>(v >> 8 | unsigned(i + 1));
        }
    }

    bool HoldsTrump() const { return Holds(trump_); }
    bool HoldsLed() const { return Holds(led_); }
    int LowestTrump() const { return LowIndex(Lowest(trump_)); }
    int HighestTrump() const { return HighIndex(Highest(trump_)); }
    int HighestTrumpValue() const { return int(Highest(trump_) >> 3); }
    int LowestLed() const { return LowIndex(Lowest(led_)); }
    int HighestLed() const { return HighIndex(Highest(led_)); }
    int HighestLedValue() const { return int(Highest(led_) >> 3); }
    int LowestTrumpAbove(int v) const { return LowIndex(Lowest(trump_, v + 1)); }
    int LowestLedAbove(int v) const { return LowIndex(Lowest(led_, v + 1)); }

    // Outside trump, falling back to trump when every card is trump.
    int LowestSide() const
    {
        unsigned best = kNoLow;
        for (int i = 0; i < 6; ++i)
            best = std::min(best, keys_[i] | ~All(IsSide(i)));
        return best != kNoLow ? LowIndex(best) : LowestTrump();
    }
    int HighestSide() const
    {
        unsigned best = kNoHigh;
        for (int i = 0; i < 6; ++i)
            best = std::max(best, HighKey(i) & All(IsSide(i)));
        return best != kNoHigh ? HighIndex(best) : HighestTrump();
    }

private:
    // A slot's key is value << 3 | index, so the least key is the lowest card and, among equal
    // values, the smallest index. Turning the index round (HighKey) makes the greatest key the
    // highest card, again the smallest index among equals. A slot without a value of 1..8 has
    // kNoLow, and HighKey kNoHigh.
    static constexpr unsigned kNoLow = 0xFF;
    static constexpr unsigned kNoHigh = 0;

    // Values 1..8 are themselves; any other value byte is class 0, a slot without a card.
    static constexpr auto kValueClass = [] {
        std::array<Byte, 256> t {};
        for (int v = 1; v <= 8; ++v)
            t[v] = static_cast<Byte>(v);
        return t;
    }();

    // A slot in trump view by trump index, jack or not, suit index and value class: its suit
    // index in the low byte, the value part of its key (kNoLow without a value) in the high byte.
    static constexpr auto kView = [] {
        std::array<std::array<std::array<std::array<std::uint16_t, 9>, 5>, 2>, 5> t {};
        for (int trump = 0; trump <= 4; ++trump)
            for (int jack = 0; jack < 2; ++jack)
                for (int q = 0; q <= 4; ++q)
                    for (int value = 0; value <= 8; ++value) {
                        const bool right = jack && trump != 0 && q == trump;
                        const bool left = jack && trump != 0 && q == codes::PartnerIndex(trump);
                        const int suit = left ? trump : q;
                        const int v = right ? Value::RightBower : left ? Value::LeftBower : value;
                        const unsigned key = v == 0 ? kNoLow : unsigned(v) << 3;
                        t[trump][jack][q][value] = static_cast<std::uint16_t>(suit | key << 8);
                    }
        return t;
    }();

    static int LowIndex(unsigned key) { return key == kNoLow ? 0 : int(key & 7); }
    static int HighIndex(unsigned key) { return key == kNoHigh ? 0 : 7 - int(key & 7); }
    // Every bit set when b holds.
    static unsigned All(bool b) { return 0u - unsigned(b); }

    unsigned HighKey(int i) const { return keys_[i] == kNoLow ? kNoHigh : unsigned(keys_[i] ^ 7); }
    bool IsSide(int i) const { return suits_[i] != 0 && suits_[i] != trump_; }

    // Suit index 0 holds no cards: a byte that is no suit is never held.
    bool Holds(unsigned q) const
    {
        bool found = false;
        for (int i = 0; i < 6; ++i)
            found |= suits_[i] == q;
        return found && q != 0;
    }
    // The least key of suit q among values of at least `from`.
    unsigned Lowest(unsigned q, int from = 1) const
    {
        const unsigned fromKey = from <= 1 ? 0u : unsigned(from) << 3;
        unsigned best = kNoLow;
        for (int i = 0; i < 6; ++i)
            best = std::min(best, keys_[i] | ~All(suits_[i] == q && q != 0 && keys_[i] >= fromKey));
        return best & kNoLow;
    }
    unsigned Highest(unsigned q) const
    {
        unsigned best = kNoHigh;
        for (int i = 0; i < 6; ++i)
            best = std::max(best, HighKey(i) & All(suits_[i] == q && q != 0));
        return best;
    }

    unsigned trump_, led_;
    std::array<Byte, 6> suits_, keys_;
};

} // namespace corvane
