/*
 * Tests the layout helpers: half-to-even rounding, the table geometry and card cell of each
 * display mode, narrow-deck offsets, button and menu placement, hand spreading, the card under the
 * pointer and font heights. Each table case builds a ScaleState from a mode (with the screen size
 * for full screen), derives the CardCell from it, and passes both with the deck offset to
 * LayoutTable. Expected rectangles are written as left, top, width, height.
 */
#include <gtest/gtest.h>

#include "presentation/Layout.h"

namespace corvane {
namespace {

TEST(Layout, RoundingHalvesGoToEven)
{
    EXPECT_EQ(RoundEven(513.5), 514);
    EXPECT_EQ(RoundEven(512.5), 512);
    EXPECT_EQ(RoundEven(-2.5), -2);
    // Mode 3 scales by 1.3, so 5 becomes 6.5.
    EXPECT_EQ(ScaleState::ForMode(3).Scaled(5), 6); // 6.5 goes to 6
}

struct ModeCase {
    int mode, fullW, fullH;
    PixelRect strip3, centre;
    int cardW, cardH;
    ImageClass cls;
};

TEST(Layout, ElementsAndCardCellForEachMode)
{
    // Modes 1, 3 and 5 scale positions by 1, 1.3 and 2: strip 3's left 190 becomes 247 and 380,
    // and its top 395 becomes 513.5, rounded to the even 514, and 790; the image class grows from
    // small to large.
    const ModeCase cases[] = {
        {1, 0, 0, {190, 395, 380, 96}, {200, 170, 360, 200}, 71, 96, ImageClass::Small},
        {3, 0, 0, {247, 514, 494, 125}, {260, 221, 468, 260}, 92, 125, ImageClass::Medium},
        {5, 0, 0, {380, 790, 760, 198}, {400, 340, 720, 400}, 146, 198, ImageClass::Large},
        // Full screen: the strip is centred on the stretched x axis, sized by s = 2.08.
        {2, 1920, 1040, {565, 822, 790, 198}, {585, 354, 749, 416}, 146, 198, ImageClass::Large},
    };
    for (const ModeCase& c : cases) {
        const ScaleState sc = ScaleState::ForMode(c.mode, c.fullW, c.fullH);
        const CardCell cell = CardCell::For(sc, true);
        const TableGeometry g = LayoutTable(sc, cell, DeckOffset(sc, true));
        EXPECT_EQ(g.strips[2], c.strip3) << "mode " << c.mode;
        EXPECT_EQ(g.tableCentre, c.centre) << "mode " << c.mode;
        EXPECT_EQ(cell.width, c.cardW);
        EXPECT_EQ(cell.height, c.cardH);
        EXPECT_EQ(cell.imageClass, c.cls);
    }
}

TEST(Layout, NarrowDecksAreNarrowerAndShiftedOutsideModeOne)
{
    const ScaleState m1 = ScaleState::ForMode(1), m4 = ScaleState::ForMode(4), m5 = ScaleState::ForMode(5);
    EXPECT_EQ(CardCell::For(m5, false).width, 126);
    EXPECT_EQ(CardCell::For(m4, false).width, RoundEven(61 * 1.7));
    // A narrow deck is offset 5 outside mode one and 0 in mode one; a full deck is never offset.
    EXPECT_EQ(DeckOffset(m1, false), 0);
    EXPECT_EQ(DeckOffset(m4, false), 5);
    EXPECT_EQ(DeckOffset(m4, true), 0);
    const TableGeometry g = LayoutTable(m5, CardCell::For(m5, false), 5);
    // With the offset of 5 in mode 5, the first played spot moves 10 pixels right of its place at
    // 170.
    EXPECT_EQ(g.playedSpots[0].left, 170 + 10);
}

TEST(Layout, ActionButtonsFollowTheStretchedAxes)
{
    const ScaleState sc = ScaleState::ForMode(1);
    const TableGeometry g = LayoutTable(sc, CardCell::For(sc, true), 0);
    // The second button sits directly below the main one: its top 360 is 330 plus the height 30.
    EXPECT_EQ(g.mainButton, (PixelRect {551, 330, 180, 30}));
    EXPECT_EQ(g.secondButton, (PixelRect {551, 360, 180, 30}));
    EXPECT_EQ(g.sendButton, (PixelRect {150, 464, 35, 35}));
}

TEST(Layout, MenuPlacement)
{
    const MenuGeometry m = LayoutMenu(ScaleState::ForMode(1));
    EXPECT_EQ(m.players[0], (PixelRect {180, 265, 400, 30}));
    EXPECT_EQ(m.players[4], (PixelRect {180, 385, 400, 30}));
    EXPECT_EQ(m.newPlayer, (PixelRect {280, 425, 200, 30}));
    EXPECT_EQ(m.listHeading, (PixelRect {180, 225, 400, 30}));
    EXPECT_EQ(m.exit, (PixelRect {330, 465, 100, 30}));
    const MenuGeometry big = LayoutMenu(ScaleState::ForMode(5));
    EXPECT_EQ(big.sidePictures[0], (PixelRect {94, 680, 160, 200})); // natural size, centred
}

struct SpreadCase {
    int width, count, cardWidth;
    std::array<int, 5> xs;
};

TEST(Layout, SpreadHandSideBySideOrOverlapping)
{
    const SpreadCase cases[] = {
        {380, 5, 71, {5, 79, 153, 227, 301}}, // fits: centred, 3 pixels apart
        // Overlapping: the last card ends 3 pixels before the right edge.
        {290, 5, 71, {0, 54, 108, 162, 216}}, {290, 1, 300, {0, 0, 0, 0, 0}}, // one card wider than the strip
    };
    for (const SpreadCase& c : cases) {
        const HandPositions xs = SpreadHand(0, c.width, c.count, c.cardWidth);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(xs[i], c.xs[i]) << c.width << " card " << i + 1;
    }
    // With no cards the positions stay 0.
    const HandPositions none = SpreadHand(0, 290, 0, 71);
    EXPECT_EQ(none[0], 0);
}

TEST(Layout, CardUnderThePointer)
{
    const HandPositions xs = SpreadHand(0, 380, 5, 71); // 5, 79, 153, 227, 301
    const std::array<bool, 6> all {true, true, true, true, true, false};
    struct {
        int x, card;
    } const cases[] = {{4, 0}, {5, 1}, {77, 1}, {78, 1}, {79, 2}, {301, 5}, {371, 5}, {372, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CardAtX(xs, 5, all, c.x, 71), c.card) << "x " << c.x;
    const std::array<bool, 6> gap {true, false, true, true, true, false};
    EXPECT_EQ(CardAtX(xs, 5, gap, 80, 71), 0) << "an empty slot answers nothing";

    const HandPositions over = SpreadHand(0, 290, 5, 71); // 0, 54, 108, ...
    // At x 60 cards 1 (0..70) and 2 (54..124) overlap; the later card lies on top and answers.
    EXPECT_EQ(CardAtX(over, 5, all, 60, 71), 2) << "an overlapped card answers over its visible strip";
}

TEST(Layout, FontHeightsFollowTheStylePercentage)
{
    // The height scales by the percentage: 20 at 125 gives 25, and mode 3 turns 18 into 23.4,
    // which rounds to 23.
    EXPECT_EQ(FontHeight(20, 100), 20);
    EXPECT_EQ(FontHeight(20, 125), 25);
    EXPECT_EQ(FontHeight(ScaleState::ForMode(3).Scaled(18), 100), 23);
}

} // namespace
} // namespace corvane
