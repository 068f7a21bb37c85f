/*
 * Table tests for the naming functions: face and symbol names from suit, rank, deck and size,
 * which pack holds each deck and whether it is wide, back names and set sizes, the back of the
 * day, and background names and window colours. Each row is checked in turn, and its inputs are
 * streamed with any failure.
 */
#include "presentation/packs/BackNames.h"
#include "presentation/packs/BackgroundNames.h"
#include "presentation/packs/FaceNames.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct FaceCase {
    int suit, rank, deck;
    bool large;
    const char* name;
};

// An out-of-range suit (0) or rank (7) gives an empty name. Decks 10 and 13 produce the same ace
// name.
TEST(FaceNames, SuitRankCodeAndSize)
{
    const FaceCase cases[] = {
        {1, 1, 0, false, "Ch09"},
        {1, 1, 0, true, "Ch09B"},
        {4, 6, 0, false, "Pi5A"},
        {4, 4, 1, false, "Pi3QMed"},
        {2, 6, 6, true, "Bu5ACorB"},
        // Deck 6: pips from "Mod", courts and aces from "Cor".
        {1, 1, 6, true, "Ch09ModB"},
        {1, 3, 6, true, "Ch2JCorB"},
        {1, 6, 6, true, "Ch5ACorB"},
        {3, 2, 7, false, "Kr10Mod"},
        {3, 5, 7, false, "Kr4KCro"},
        {3, 6, 10, false, "Kr5AMod"},
        {3, 6, 13, false, "Kr5AMod"},
        {2, 1, 19, false, "Bu09Sea"},
        {2, 4, 19, false, "Bu3QCl2"},
        {2, 6, 20, false, "Bu5ASea"},
        {1, 2, 25, false, "Ch10Rhi"},
        {1, 6, 25, false, "Ch5ABoy"},
        {1, 3, 25, false, "Ch2JBoy"},
        {1, 1, 27, false, "Ch09Big"},
        {1, 6, 27, false, "Ch5AUSR"},
        {1, 4, 27, false, "Ch3QUSR"},
        {4, 1, 40, true, "Pi09FraB"},
        {4, 5, 47, false, "Pi4KCze"},
        {0, 1, 1, false, ""},
        {1, 7, 1, false, ""},
    };
    for (const FaceCase& c : cases)
        EXPECT_EQ(FaceName(c.suit, c.rank, c.deck, c.large), QString::fromLatin1(c.name))
            << c.suit << " " << c.rank << " deck " << c.deck;
}

// A symbol uses its deck's pip code, except deck 11, which uses "Mod" instead of its own code.
// Suit 5 gives an empty name.
TEST(FaceNames, SymbolsFollowThePipCodeExceptDeckEleven)
{
    EXPECT_EQ(SymbolName(1, 0, false), "Cher");
    EXPECT_EQ(SymbolName(4, 0, true), "PikiB");
    EXPECT_EQ(SymbolName(2, 11, false), "BubiMod"); // deck 11 is "Nat"
    EXPECT_EQ(SymbolName(3, 6, false), "KresMod");
    EXPECT_EQ(SymbolName(4, 25, true), "PikiRhiB");
    EXPECT_EQ(SymbolName(3, 30, false), "KresSkT");
    EXPECT_EQ(SymbolName(5, 1, false), "");
}

// Pack by deck: 1 to 31 the first face pack, 32 to 39 the second, 40 to 47 the third, and none for
// 0 or out of range. Width does not follow the pack: 28 to 31 are narrow inside the first, and the
// third mixes wide and narrow decks.
TEST(FaceNames, PackAndWidthByDeck)
{
    const struct {
        int deck;
        const char* pack;
        bool wide;
    } cases[] = {
        {0, "", true},
        {1, "QelCards06A.dll", true},
        {27, "QelCards06A.dll", true},
        {28, "QelCards06A.dll", false},
        {31, "QelCards06A.dll", false},
        {32, "QelCards06B.dll", false},
        {39, "QelCards06B.dll", false},
        {40, "QelCards06C.dll", true},
        {41, "QelCards06C.dll", false},
        {45, "QelCards06C.dll", true},
        {47, "QelCards06C.dll", false},
        {48, "", false},
        {-1, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FacePackFile(c.deck), QString::fromLatin1(c.pack)) << c.deck;
        EXPECT_EQ(IsWideDeck(c.deck), c.wide) << c.deck;
    }
    // Deck 40 shares deck 9's code.
    EXPECT_EQ(DeckCode(40), DeckCode(9));
}

// Symbol names, back and background names, and rank forms such as "Ch1" or "Ch01" or the prefix
// "Xx" must not be taken for faces.
TEST(FaceNames, FacesAreToldFromSymbolsAndBacks)
{
    for (const char* face : {"Ch09", "Pi02Med", "Bu5ACorB", "Kr10"})
        EXPECT_TRUE(IsFaceName(QString::fromLatin1(face))) << face;
    for (const char* other : {"Cher", "CherB", "BubiMod", "Ob01Mo", "Ch1", "Ch01", "Xx09", "FonG"})
        EXPECT_FALSE(IsFaceName(QString::fromLatin1(other))) << other;
}

// Back numbers 0 and 11 give empty names, even for the 10-back set 9. The size suffix is empty for
// the first flag, "B" for the second and "U" when neither is set.
TEST(BackNames, DayPartTurnSetAndSize)
{
    const struct {
        int back;
        bool turned;
        int set;
        const char* suffix;
        const char* name;
    } cases[] = {
        {1, false, 0, "", "Ob01Mo"},
        {1, true, 0, "", "Ob01MoR"},
        {1, true, 0, "B", "Ob01MoRB"},
        {7, false, 0, "U", "Ob07SuU"},
        {6, false, 3, "", "Ob06SuCar"},
        {10, true, 9, "B", "Ob10XXRFloB"},
        {8, false, 11, "U", "Ob08XXOthU"},
        {2, false, 12, "", "Ob02TuRus"},
        {0, false, 1, "", ""},
        {11, false, 9, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            BackName(c.back, c.turned, c.set, QString::fromLatin1(c.suffix)), QString::fromLatin1(c.name));
    EXPECT_EQ(BackSizeSuffix(true, false), "");
    EXPECT_EQ(BackSizeSuffix(false, true), "B");
    EXPECT_EQ(BackSizeSuffix(false, false), "U");
}

TEST(BackNames, OnlySetsEightToElevenHoldTenAndDrawAtRandom)
{
    for (int set = 0; set < kBackSetCount; ++set) {
        const bool random = set >= 8 && set <= 11;
        EXPECT_EQ(BackCount(set), random ? 10 : 7) << set;
        EXPECT_EQ(DrawsRandomBack(set), random) << set;
    }
}

// Without drawing, day offset d from the first date gives back d + 1. Set 12 with the flag true
// still follows the day. Only sets 8 to 11 with the flag true draw, with bound 10, and return the
// drawn value. After these calls the draw has been called exactly 4 times.
TEST(BackNames, BackOfDayByWeekdayOptionOrDraw)
{
    int draws = 0;
    const DrawNumber draw = [&](int n) {
        ++draws;
        EXPECT_EQ(n, 10);
        return 9;
    };
    // 2024-01-01 was a Monday.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(BackOfDay(0, false, QDate(2024, 1, 1).addDays(day), draw), day + 1);
    EXPECT_EQ(BackOfDay(12, true, QDate(2024, 1, 1), draw), 7);
    EXPECT_EQ(draws, 0);
    for (const int set : {8, 9, 10, 11})
        EXPECT_EQ(BackOfDay(set, true, QDate(2024, 1, 3), draw), 9) << set;
    EXPECT_EQ(draws, 4);
}

// Picture 0 or 11, or variant 7, gives an empty name. Mode 1 uses the unsuffixed picture and the
// other modes the "B" one. Picture 2, variant 0 has its own name.
TEST(BackgroundNames, PictureVariantAndMode)
{
    const struct {
        int picture, variant, mode;
        const char* name;
    } cases[] = {
        {7, 4, 1, "Fon07B1"},
        {7, 4, 3, "Fon07B1B"},
        {2, 0, 1, "FonG"},
        {2, 0, 5, "FonGB"},
        {2, 1, 1, "Fon02Re"},
        {10, 6, 2, "Fon10FiB"},
        {1, 2, 4, "Fon01OrB"},
        {3, 3, 1, "Fon03Ye"},
        {4, 5, 1, "Fon04B2"},
        {0, 0, 1, ""},
        {11, 0, 1, ""},
        {5, 7, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackgroundName(c.picture, c.variant, c.mode), QString::fromLatin1(c.name));
}

// Picture 0 gives green whatever the variant, and the graphics flag gives (120, 0, 200) whatever
// the variant.
TEST(BackgroundNames, WindowColourByVariant)
{
    const QColor byVariant[]
        = {{0, 128, 0}, {128, 0, 0}, {128, 64, 0}, {128, 128, 0}, {0, 128, 128}, {0, 0, 128}, {128, 0, 128}};
    for (int v = 0; v < 7; ++v)
        EXPECT_EQ(WindowColour(5, v, false), byVariant[v]) << v;
    EXPECT_EQ(WindowColour(0, 3, false), QColor(0, 128, 0));
    EXPECT_EQ(WindowColour(5, 3, true), QColor(120, 0, 200));
}

} // namespace
} // namespace corvane
