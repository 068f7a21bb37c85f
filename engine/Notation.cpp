/*
 * Converts between the two-letter card notation and cards or slots. One switch per direction maps
 * each rank or suit letter, and ParseSlot and CardText join them. The strings "--" and "xx" are
 * handled before the two-letter form. Unknown letters make parsing give nullopt and printing give
 * '#' or '?', so CardText still returns two characters.
 */
#include "Notation.h"

namespace corvane {

std::optional<Byte> ParseSuit(char letter)
{
    switch (letter) {
    case 'H':
        return Suit::Hearts;
    case 'D':
        return Suit::Diamonds;
    case 'C':
        return Suit::Clubs;
    case 'S':
        return Suit::Spades;
    default:
        return std::nullopt;
    }
}

char SuitLetter(Byte suit)
{
    switch (suit) {
    case Suit::Hearts:
        return 'H';
    case Suit::Diamonds:
        return 'D';
    case Suit::Clubs:
        return 'C';
    case Suit::Spades:
        return 'S';
    default:
        return '#';
    }
}

namespace {

std::optional<Byte> ParseRank(char letter)
{
    switch (letter) {
    case '9':
        return Rank::Nine;
    case 'T':
        return Rank::Ten;
    case 'J':
        return Rank::Jack;
    case 'Q':
        return Rank::Queen;
    case 'K':
        return Rank::King;
    case 'A':
        return Rank::Ace;
    case 'L':
        return Rank::LeftBower;
    default:
        return std::nullopt;
    }
}

char RankLetter(Byte rank)
{
    switch (rank) {
    case Rank::Nine:
        return '9';
    case Rank::Ten:
        return 'T';
    case Rank::Jack:
        return 'J';
    case Rank::Queen:
        return 'Q';
    case Rank::King:
        return 'K';
    case Rank::Ace:
        return 'A';
    case Rank::LeftBower:
        return 'L';
    default:
        return '?';
    }
}

} // namespace

std::optional<Slot> ParseSlot(std::string_view text)
{
    // The special strings come first, as '-' and 'x' are no rank letters and would fail the
    // two-letter parse.
    if (text == "--") return kEmptySlot;
    if (text == "xx") return Slot {kSetAside, 0};
    if (text.size() != 2) return std::nullopt;
    const auto rank = ParseRank(text[0]);
    const auto suit = ParseSuit(text[1]);
    if (!rank || !suit) return std::nullopt;
    const Card c {*rank, *suit};
    // A left bower takes Value::LeftBower instead of its rank's value, so "LH" gives a slot that
    // ranks as a left bower.
    return Slot {c, *rank == Rank::LeftBower ? Value::LeftBower : RankValue(*rank)};
}

std::string CardText(Card c)
{
    // Only the card is written. The slot value is lost, and ParseSlot works it out again from the
    // rank.
    if (c == kNoCard) return "--";
    if (c == kSetAside) return "xx";
    return std::string {RankLetter(c.rank), SuitLetter(c.suit)};
}

} // namespace corvane
