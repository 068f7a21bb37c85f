// The expert's compact cards: card c (0..23) is shuffle number c + 1, so its rank value is
// c / 4 + 1 and its suit index c % 4 + 1; a set of cards is one 32-bit mask.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/CardCodes.h"

namespace corvane::expert {

using CardMask = std::uint32_t;

inline constexpr int kCards = 24;
inline constexpr int kNoCardIndex = -1;

constexpr CardMask Bit(int c)
{
    return CardMask {1} << c;
}
constexpr int RankValueOfIndex(int c)
{
    return c / 4 + 1;
}
constexpr int SuitOfIndex(int c)
{
    return c % 4 + 1;
}
constexpr int IndexOf(int rankValue, int suitIndex)
{
    return (rankValue - 1) * 4 + suitIndex - 1;
}

// The index of a printed card as held; the left bower of a played list ("S" + trump) is the jack
// of trump's partner suit. kNoCardIndex for anything that is no card.
inline int IndexOfCard(Card c)
{
    const int suit = codes::SuitIndexOf(c.suit);
    const int rank = codes::RankClassOf(c.rank);
    if (suit == 0 || rank == 0) return kNoCardIndex;
    if (rank == codes::kLeftBowerClass) return IndexOf(Value::Jack, codes::PartnerIndex(suit));
    return IndexOf(rank, suit);
}

inline Card CardOfIndex(int c)
{
    return CardOfNumber(c + 1);
}

// What trump index t (1..4) makes of every card: its suit for following, and its power in a
// trick (trump above everything, then the led suit; other cards take nothing).
struct TrumpTables {
    std::array<CardMask, 5> suitCards {}; // the cards that follow each suit index
    std::array<Byte, kCards> suitOf {};
    std::array<Byte, kCards> rank {}; // 1..6, the left bower 7 and the right bower 8
    std::array<std::array<std::int8_t, 8>, 5> highToLow {}; // each suit's cards, kNoCardIndex after
};

inline constexpr auto kTrumpTables = [] {
    std::array<TrumpTables, 5> all {};
    for (int t = 1; t <= 4; ++t) {
        TrumpTables& tt = all[t];
        for (int c = 0; c < kCards; ++c) {
            int suit = SuitOfIndex(c);
            int rank = RankValueOfIndex(c);
            if (rank == Value::Jack && suit == t) rank = Value::RightBower;
            if (rank == Value::Jack && suit == codes::PartnerIndex(t)) {
                rank = Value::LeftBower;
                suit = t;
            }
            tt.suitOf[c] = static_cast<Byte>(suit);
            tt.rank[c] = static_cast<Byte>(rank);
            tt.suitCards[suit] |= Bit(c);
        }
        for (int suit = 1; suit <= 4; ++suit) {
            int n = 0;
            for (int rank = Value::RightBower; rank >= 1; --rank)
                for (int c = 0; c < kCards; ++c)
                    if (tt.suitOf[c] == suit && tt.rank[c] == rank) tt.highToLow[suit][n++] = static_cast<std::int8_t>(c);
            for (; n < 8; ++n)
                tt.highToLow[suit][n] = kNoCardIndex;
        }
    }
    return all;
}();

// The power of card c in a trick of led suit `led` under trump t.
inline int PowerOf(const TrumpTables& tt, int t, int led, int c)
{
    const int suit = tt.suitOf[c];
    return suit == t ? 16 + tt.rank[c] : suit == led ? tt.rank[c] : 0;
}

inline int CountOf(CardMask m)
{
    return std::popcount(m);
}
inline int LowestIndex(CardMask m)
{
    return std::countr_zero(m);
}

} // namespace corvane::expert
