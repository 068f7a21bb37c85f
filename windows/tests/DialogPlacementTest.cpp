/*
 * Checks the placement functions that give each dialog its header height, client height and
 * control tops for a design. Five lambdas reduce each function's result to a pair of header height
 * and a vector holding the client height and then the tops, so one table can hold windows with
 * different sets of fields. The second test checks rules instead of fixed numbers, for every
 * design: the first row sits below the header, the button ends inside the window, the suits and
 * the body header are centred.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "windows/BodyPlacement.h"
#include "windows/CountPlacement.h"
#include "windows/RadioPlacement.h"
#include "windows/TrumpPlacement.h"

namespace corvane::windows {
namespace {

using D = DialogDesign;

// Each design's header height, client height and control tops, one row a window in a design.
TEST(DialogPlacement, EachWindowPlacesItsRowsUnderTheHeaderOfItsDesign)
{
    // Each lambda calls its placement function once and orders the fields as the want vectors
    // expect: client height first, then tops from top to bottom.
    const auto count = [](D d) {
        const CountPlacement at = CountPlacementFor(d);
        return std::pair {
            at.headerHeight, std::vector {at.clientHeight, at.headingTop, at.rowsTop, at.buttonTop}};
    };
    const auto trump = [](D d) {
        const TrumpPlacement at = TrumpPlacementFor(d);
        return std::pair {
            at.headerHeight, std::vector {at.clientHeight, at.promptTop, at.suitsTop, at.passTop}};
    };
    const auto radio = [](D d) {
        const RadioPlacement at = RadioPlacementFor(d);
        return std::pair {at.headerHeight,
            std::vector {
                at.clientHeight, at.picturesTop, at.countriesTop, at.stationsTop, at.volumeTop, at.okTop}};
    };
    const auto about = [](D d) {
        // About and history both use BodyPlacementFor and differ only in the three numbers passed
        // in.
        const BodyPlacement at = BodyPlacementFor(d, 520, 340, 40);
        return std::pair {at.headerHeight, std::vector {at.clientHeight, at.bodyTop, at.buttonTop}};
    };
    const auto history = [](D d) {
        const BodyPlacement at = BodyPlacementFor(d, 593, 414, 36);
        return std::pair {at.headerHeight, std::vector {at.clientHeight, at.bodyTop, at.buttonTop}};
    };
    struct Row {
        const char* window;
        D design;
        std::pair<int, std::vector<int>> got;
        int header;
        std::vector<int> want; // client height, then the tops
    };
    // Worked: each Concise number is the Aristocratic one minus 16, the header difference 64 − 48.
    // Ribbons adds 26 (90 − 64) in count, trump and about, but 30 in radio. Purple, with no
    // header, keeps the Ribbons tops; only radio's client height differs, 320 against 325.
    const Row rows[] = {
        {"radio", D::Aristocratic, radio(D::Aristocratic), 64, {295, 75, 175, 200, 225, 260}},
        {"radio", D::Concise, radio(D::Concise), 48, {279, 59, 159, 184, 209, 244}},
        {"radio", D::Ribbons, radio(D::Ribbons), 90, {325, 105, 205, 230, 255, 290}},
        {"radio", D::Purple, radio(D::Purple), 0, {320, 105, 205, 230, 255, 290}},
        {"count", D::Aristocratic, count(D::Aristocratic), 64, {364, 72, 100, 318}},
        {"count", D::Concise, count(D::Concise), 48, {348, 56, 84, 302}},
        {"count", D::Ribbons, count(D::Ribbons), 90, {390, 98, 126, 344}},
        {"count", D::Purple, count(D::Purple), 0, {390, 98, 126, 344}},
        {"trump", D::Aristocratic, trump(D::Aristocratic), 64, {248, 74, 108, 202}},
        {"trump", D::Concise, trump(D::Concise), 48, {232, 58, 92, 186}},
        {"trump", D::Ribbons, trump(D::Ribbons), 90, {274, 100, 134, 228}},
        {"trump", D::Purple, trump(D::Purple), 0, {274, 100, 134, 228}},
        {"about", D::Aristocratic, about(D::Aristocratic), 64, {468, 72, 420}},
        {"about", D::Concise, about(D::Concise), 48, {452, 56, 404}},
        {"about", D::Ribbons, about(D::Ribbons), 90, {494, 98, 446}},
        {"about", D::Purple, about(D::Purple), 0, {494, 98, 446}},
        {"history", D::Aristocratic, history(D::Aristocratic), 64, {538, 72, 494}},
        {"history", D::Purple, history(D::Purple), 0, {564, 98, 520}},
    };
    // The trace names window and design, so a failing row can be found among the eighteen.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.window << " design " << static_cast<int>(r.design));
        EXPECT_EQ(r.got.first, r.header);
        EXPECT_EQ(r.got.second, r.want);
    }
}

// Nothing of a window may run into the header above it or out of the window below.
TEST(DialogPlacement, RowsStartBelowTheHeaderAndTheButtonEndsInsideTheWindow)
{
    for (const D d : {D::Aristocratic, D::Concise, D::Ribbons, D::Purple}) {
        SCOPED_TRACE(static_cast<int>(d));
        const CountPlacement count = CountPlacementFor(d);
        EXPECT_GT(count.headingTop, count.headerHeight);
        // Seven rows of kCountRowHeight must fit between rowsTop and the button, and the test
        // allows the button 36 pixels of height (28 for radio's OK) inside the client area.
        EXPECT_LE(count.rowsTop + 7 * kCountRowHeight, count.buttonTop);
        EXPECT_LE(count.buttonTop + 36, count.clientHeight);
        const TrumpPlacement trump = TrumpPlacementFor(d);
        EXPECT_GT(trump.promptTop, trump.headerHeight);
        EXPECT_LE(trump.suitsTop + kSuitButtonHeight, trump.passTop);
        EXPECT_LE(trump.passTop + 36, trump.clientHeight);
        EXPECT_GE(SuitButtonLeft(trump, 0), 0);
        // Centred means suit 0's left margin equals the margin right of suit 3, the last of the
        // four.
        EXPECT_EQ(SuitButtonLeft(trump, 0), trump.clientWidth - SuitButtonLeft(trump, 3) - kSuitButtonWidth)
            << "the four suits stand in the middle";
        const BodyPlacement body = BodyPlacementFor(d, 593, 414, 36);
        // The body header is centred in the 593-pixel width passed to BodyPlacementFor.
        EXPECT_EQ(body.headerLeft, (593 - kBodyHeaderWidth) / 2) << "the header stands in the middle";
        const RadioPlacement radio = RadioPlacementFor(d);
        EXPECT_GT(radio.picturesTop, radio.headerHeight);
        EXPECT_LE(radio.okTop + 28, radio.clientHeight);
    }
}

} // namespace
} // namespace corvane::windows
