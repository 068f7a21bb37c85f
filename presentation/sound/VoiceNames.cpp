/*
 * Builds the voice-pack resource name of a card or joker by joining a suit part, a rank part, the
 * word Voice and a language code. The two lookups return null for any value they do not list, and
 * a null part makes the card's name empty.
 */
#include "presentation/sound/VoiceNames.h"

namespace corvane::voice {

namespace {

// As in the names of the face pictures.
const char* SuitPart(Byte suit)
{
    switch (suit) {
    case Suit::Hearts:
        return "Ch";
    case Suit::Diamonds:
        return "Bu";
    case Suit::Clubs:
        return "Kr";
    case Suit::Spades:
        return "Pi";
    default:
        return nullptr;
    }
}

const char* RankPart(Byte rank)
{
    switch (rank) {
    case Rank::Nine:
        return "09";
    case Rank::Ten:
        return "10";
    case Rank::Jack:
        return "2J";
    case Rank::Queen:
        return "3Q";
    case Rank::King:
        return "4K";
    case Rank::Ace:
        return "5A";
    default:
        return nullptr;
    }
}

} // namespace

const char* LanguageCode(int language)
{
    // An index outside the array, such as 10 or -1, falls back to the first code, so the lookup
    // never reads past either end.
    return language >= 0 && language < kLanguageCount ? kLanguageCodes[static_cast<std::size_t>(language)]
                                                        : kLanguageCodes[0];
}

std::string VoiceName(Card card, int language)
{
    const char* suit = SuitPart(card.suit);
    const char* rank = RankPart(card.rank);
    // An empty slot or a rank outside nine to ace yields the empty string, which VoiceReader takes
    // as nothing to say.
    if (!suit || !rank) return {};
    return std::string(suit) + rank + "Voice" + LanguageCode(language);
}

std::string JokerVoiceName(Joker joker, int language)
{
    // Any joker that is neither Blue nor Red takes the third part.
    const char* part = joker == Joker::Blue ? "XJBl" : joker == Joker::Red ? "XJRd" : "XJBk";
    return std::string(part) + "Voice" + LanguageCode(language);
}

} // namespace corvane::voice
