/*
 * Builds the resource names of card faces and suit symbols for the face decks, and maps a deck to
 * its pack file and width class. A face name joins a two-letter suit prefix, a two-character rank,
 * a three-letter code and an optional "B" for large. Nines and tens use PipCode, aces use AceCode
 * and the other ranks use DeckCode. For some decks these override codes point to another deck's
 * images. IsFaceName reads the same layout back out of a name.
 */
#include "presentation/packs/FaceNames.h"

#include "presentation/packs/PackFiles.h"

#include <QStringList>
#include <array>

namespace corvane {

namespace {

// Indexed by deck number; deck 0, the built-in deck, has the empty code.
constexpr std::array<const char*, kFaceDeckCount> kCodes {"", "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro",
    "Eng", "Fra", "His", "Nat", "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi",
    "Me2", "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas", "Rus", "Sla",
    "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

// Suits 1..4 map to two-letter prefixes, which IsFaceName relies on when it reads the rank at
// offset 2.
constexpr std::array<const char*, 5> kSuitPrefixes {"", "Ch", "Bu", "Kr", "Pi"};
constexpr std::array<const char*, 5> kSymbolPrefixes {"", "Cher", "Bubi", "Kres", "Piki"};
// Ranks 1..6 run nine, ten, jack, queen, king, ace; the digit before each court letter keeps the
// names in rank order.
constexpr std::array<const char*, 7> kRanks {"", "09", "10", "2J", "3Q", "4K", "5A"};

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

} // namespace

QString DeckCode(int deck)
{
    return InRange(deck, 0, kFaceDeckCount - 1) ? QLatin1String(kCodes[deck]) : QString();
}

QString PipCode(int deck)
{
    // Listed decks borrow another deck's nine and ten images; all others use their own code.
    switch (deck) {
    case 6:
    case 7:
    case 10:
    case 13:
        return QStringLiteral("Mod");
    case 19:
    case 20:
        return QStringLiteral("Sea");
    case 25:
        return QStringLiteral("Rhi");
    case 27:
        return QStringLiteral("Big");
    default:
        return DeckCode(deck);
    }
}

QString AceCode(int deck)
{
    // Decks 6, 25 and 27 take their aces from a deck other than the one their nines come from.
    switch (deck) {
    case 6:
        return QStringLiteral("Cor");
    case 7:
    case 10:
    case 13:
        return QStringLiteral("Mod");
    case 19:
    case 20:
        return QStringLiteral("Sea");
    case 25:
        return QStringLiteral("Boy");
    case 27:
        return QStringLiteral("USR");
    default:
        return DeckCode(deck);
    }
}

QString SymbolCode(int deck)
{
    return deck == 11 ? QStringLiteral("Mod") : PipCode(deck);
}

QString FaceName(int suit, int rank, int deck, bool large)
{
    if (!InRange(suit, 1, 4) || !InRange(rank, 1, 6)) return {};
    // For example, suit 4, rank 3, deck 1 gives "Pi3QMed", and suit 2, rank 6, deck 6, large gives
    // "Bu5ACorB".
    const QString code = rank <= 2 ? PipCode(deck) : rank == 6 ? AceCode(deck) : DeckCode(deck);
    return QLatin1String(kSuitPrefixes[suit]) + QLatin1String(kRanks[rank]) + code
        + (large ? QStringLiteral("B") : QString());
}

QString SymbolName(int suit, int deck, bool large)
{
    if (!InRange(suit, 1, 4)) return {};
    return QLatin1String(kSymbolPrefixes[suit]) + SymbolCode(deck)
        + (large ? QStringLiteral("B") : QString());
}

QString FacePackFile(int deck)
{
    // Decks 1 to 31, 32 to 39 and 40 to 47 each sit in their own pack; deck 0 and out-of-range
    // numbers get no pack.
    if (InRange(deck, 1, 31)) return packs::kCardsA;
    if (InRange(deck, 32, 39)) return packs::kCardsB;
    if (InRange(deck, 40, 47)) return packs::kCardsC;
    return {};
}

bool IsWideDeck(int deck)
{
    // Every deck from 0 to 27 is wide; beyond that, only 40 and 45 are.
    return InRange(deck, 0, 27) || deck == 40 || deck == 45;
}

bool IsFaceName(const QString& name)
{
    static const QStringList kAllRanks {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"),
        QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("2J"), QStringLiteral("3Q"),
        QStringLiteral("4K"), QStringLiteral("5A")};
    if (name.size() < 4) return false;
    bool suit = false;
    for (int s = 1; s <= 4; ++s)
        suit = suit || name.startsWith(QLatin1String(kSuitPrefixes[s]));
    // The rank list runs from "02" to "5A", wider than the six ranks FaceName uses, so any such
    // face name is recognised.
    return suit && kAllRanks.contains(name.mid(2, 2));
}

} // namespace corvane
