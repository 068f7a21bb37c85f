/*
 * Checks the pure rules behind the options window, each a function from plain values to a value,
 * so no window is built. The cases cover the back-modification choice for each back set and the
 * ranges that font percents and frame delays must fit. They also cover how design choices fall
 * back when the graphics pack is absent, which window modes a screen size offers, and which
 * download pack a face deck needs. The window test builds on these same results.
 */
#include <gtest/gtest.h>

#include "windows/OptionsRules.h"

namespace corvane::windows {
namespace {

using M = BackModification;

// ModificationFor takes a back set and the wanted modification. It returns the chosen item, which
// of the three items are enabled, and whether the always-one flag holds. Sets 8, 9 and 11 allow
// only Random. Sets 0, 3, 7 and 12 allow ChangeDecks and AlwaysOne, and a wanted Random falls back
// to ChangeDecks there.
TEST(OptionsRules, BackModificationFollowsTheSet)
{
    struct Case {
        int set;
        M wanted;
        M chosen;
        // One flag per radio item, in the order ChangeDecks, AlwaysOne, Random, as the rows below
        // show.
        std::array<bool, 3> enabled;
        // True only when AlwaysOne is the chosen item.
        bool alwaysOne;
    };
    const Case cases[] = {
        {0, M::ChangeDecks, M::ChangeDecks, {true, true, false}, false},
        {0, M::AlwaysOne, M::AlwaysOne, {true, true, false}, true},
        {3, M::Random, M::ChangeDecks, {true, true, false}, false}, // after set 9's random choice
        {7, M::AlwaysOne, M::AlwaysOne, {true, true, false}, true},
        {12, M::Random, M::ChangeDecks, {true, true, false}, false},
        {8, M::ChangeDecks, M::Random, {false, false, true}, false},
        {9, M::AlwaysOne, M::Random, {false, false, true}, false},
        {11, M::Random, M::Random, {false, false, true}, false},
    };
    for (const Case& c : cases) {
        const ModificationChoice got = ModificationFor(c.set, c.wanted);
        EXPECT_EQ(got.chosen, c.chosen) << "set " << c.set;
        EXPECT_EQ(got.enabled, c.enabled) << "set " << c.set;
        EXPECT_EQ(got.alwaysOne, c.alwaysOne) << "set " << c.set;
    }
}

// ModificationOf maps a stored set and the stored always-one flag back to the item to show. Set 10
// gives Random even with the flag set.
TEST(OptionsRules, TheSettingsShowAsTheirItem)
{
    EXPECT_EQ(ModificationOf(0, false), M::ChangeDecks);
    EXPECT_EQ(ModificationOf(12, true), M::AlwaysOne);
    EXPECT_EQ(ModificationOf(10, true), M::Random);
}

// Percents from 50 to 150 inclusive are kept; 49 and 151 are the first values refused.
TEST(OptionsRules, FontPercentOutsideItsRangeIsIgnored)
{
    const std::pair<int, std::optional<int>> cases[]
        = {{200, std::nullopt}, {151, std::nullopt}, {150, 150}, {100, 100}, {50, 50}, {49, std::nullopt}, {-5, std::nullopt}};
    for (const auto& [typed, kept] : cases) EXPECT_EQ(UsableFontPercent(typed), kept) << typed;
}

TEST(OptionsRules, DefaultFontsCoverAllFourStyles)
{
    // The array is indexed by FontStyle cast to int, and every style starts at 100 percent.
    const std::array<StyleFont, 4> fonts = DefaultFonts();
    EXPECT_EQ(fonts[int(FontStyle::Decor)], (StyleFont {"Comic Sans MS", 100}));
    EXPECT_EQ(fonts[int(FontStyle::Serif)], (StyleFont {"Comic Sans MS", 100}));
    EXPECT_EQ(fonts[int(FontStyle::Fixed)], (StyleFont {"FixedSys", 100}));
    EXPECT_EQ(fonts[int(FontStyle::Conew)], (StyleFont {"Courier New", 100}));
}

TEST(OptionsRules, BackgroundListsOffOnlyWhenBothDesignsArePurple)
{
    // The two arguments are the two designs; only both at 1 turn the background lists off.
    EXPECT_FALSE(BackgroundListsEnabled(1, 1));
    EXPECT_TRUE(BackgroundListsEnabled(1, 0));
    EXPECT_TRUE(BackgroundListsEnabled(0, 1));
    EXPECT_TRUE(BackgroundListsEnabled(0, 0));
}

TEST(OptionsRules, DesignChoicesFallBackWithoutTheGraphicsPack)
{
    // Designs holds menu, table and dialog design, then a flag that the pack must be named. The
    // reset case puts menu and table at 0, dialog at 1, and sets the flag.
    const Designs start {1, 0, 3, false};
    const Designs reset {0, 0, 1, true};
    // The menu design goes back quietly and alone.
    EXPECT_EQ(ChooseMenuDesign(start, 1, false), (Designs {0, 0, 3, false}));
    // With the pack present, menu design 1 is taken and the other two designs are left as they
    // were.
    EXPECT_EQ(ChooseMenuDesign({0, 0, 1}, 1, true), (Designs {1, 0, 1, false}));
    // Purple tables and the pack's dialog designs take all three lists back and name the pack.
    EXPECT_EQ(ChooseTableDesign(start, 1, false), reset);
    EXPECT_EQ(ChooseTableDesign(start, 1, true), (Designs {1, 1, 3, false}));
    // Dialog items 1, 2 and 3 all need the pack, and each gives the same full reset without it.
    for (int item : {1, 2, 3}) EXPECT_EQ(ChooseDialogDesign(start, item, false), reset) << item;
    // Item 3 becomes dialog design 4, one above its item, as DialogDesignOfItem states below.
    EXPECT_EQ(ChooseDialogDesign(start, 3, true), (Designs {1, 0, 4, false}));
    // Choices that need no pack are taken as they are.
    EXPECT_EQ(ChooseTableDesign({1, 1, 2}, 0, false), (Designs {1, 0, 2, false}));
    EXPECT_EQ(ChooseDialogDesign({0, 1, 4}, 0, false), (Designs {0, 1, 1, false}));
}

// Items 0 to 3 map to designs 1 to 4 and back. A design beyond the list, such as 7, maps to the
// last item, 3.
TEST(OptionsRules, DialogDesignItemsInListOrder)
{
    for (int item = 0; item < 4; ++item) {
        EXPECT_EQ(DialogDesignOfItem(item), item + 1);
        EXPECT_EQ(ItemOfDialogDesign(item + 1), item);
    }
    EXPECT_EQ(ItemOfDialogDesign(7), 3);
}

// Without the pack, both boxes are off and disabled whatever was asked. With the pack, each box
// follows its own flag.
TEST(OptionsRules, SaluteBoxesNeedTheGraphicsPack)
{
    const SaluteBoxes without = SaluteFor(false, true, true);
    EXPECT_FALSE(without.enabled);
    EXPECT_FALSE(without.buttons);
    EXPECT_FALSE(without.cards);
    const SaluteBoxes with = SaluteFor(true, true, false);
    EXPECT_TRUE(with.enabled);
    EXPECT_TRUE(with.buttons);
    EXPECT_FALSE(with.cards);
}

// Modes come back in ascending order. 800x600 offers 1 and 2, 1024x738 and 1366x728 add 3,
// 1600x900 adds 4, and 1920x1040 adds 5. The current mode is added when it would not fit, as the
// last row shows.
TEST(OptionsRules, LargerWindowsOfferedOnlyWhereTheyFit)
{
    struct Case {
        int w, h, current;
        std::vector<int> modes;
    };
    const Case cases[] = {
        {1024, 738, 1, {1, 2, 3}},
        {1366, 728, 1, {1, 2, 3}},
        {1920, 1040, 2, {1, 2, 3, 4, 5}},
        {1600, 900, 1, {1, 2, 3, 4}},
        {800, 600, 1, {1, 2}},
        {800, 600, 4, {1, 2, 4}}, // the mode in use is not taken away
    };
    for (const Case& c : cases) EXPECT_EQ(OfferedWindowModes(c.w, c.h, c.current), c.modes) << c.w << "x" << c.h;
}

// RememberedPage starts at page 0. Closed keeps a valid page index; 9 and -1 are ignored, so the
// Fonts page, 4, stays.
TEST(OptionsRules, ThePageOpenAtClosingReopens)
{
    RememberedPage page;
    EXPECT_EQ(page.Page(), 0);
    page.Closed(int(OptionsPage::Fonts));
    EXPECT_EQ(page.Page(), 4);
    page.Closed(9);
    page.Closed(-1);
    EXPECT_EQ(page.Page(), 4);
}

// Deck 0 needs no pack. Decks 1 to 31 come from pack 1, 32 to 39 from pack 2, and 40 to 47 from
// pack 8; 48 falls back to 0. Pack numbers count from 1, hence the minus one when indexing
// kDownloadPacks.
TEST(OptionsRules, FaceDecksComeFromTheirPacks)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {31, 1}, {32, 2}, {39, 2}, {40, 8}, {47, 8}, {48, 0}};
    for (const auto& [deck, pack] : cases) EXPECT_EQ(PackOfFaceDeck(deck), pack) << deck;
    EXPECT_STREQ(kDownloadPacks[PackOfFaceDeck(45) - 1], "QelCards06C.dll");
}

// Delays from 10 to 5000 milliseconds inclusive are kept; 9 and 5001 are refused.
TEST(OptionsRules, FrameDelayWithinItsRange)
{
    EXPECT_EQ(UsableFrameDelay(10), 10);
    EXPECT_EQ(UsableFrameDelay(5000), 5000);
    EXPECT_EQ(UsableFrameDelay(9), std::nullopt);
    EXPECT_EQ(UsableFrameDelay(5001), std::nullopt);
}

} // namespace
} // namespace corvane::windows
