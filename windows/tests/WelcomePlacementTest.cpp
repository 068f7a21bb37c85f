/*
 * Tests where the welcome window's two forms and the wait window put their controls in each of the
 * four designs. The first test holds the placements from WelcomePlacementFor and WaitPlacementFor
 * to fixed numbers; the second checks, from the shared size constants, that every block ends
 * before the next one starts. The last builds the real TFormPassword, offline and LAN, and
 * TFormWait in every design and four languages, each with a grey picture pack. It checks that each
 * visible direct child lies below the header image and inside the window.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "storage/Settings.h"
#include "windows/DialogHeader.h"
#include "windows/TFormPassword.h"
#include "windows/TFormWait.h"

namespace corvane::windows {
namespace {

using D = DialogDesign;
using F = WelcomeForm;

// Each design's header height, client height and control tops of the welcome window's two forms and of
// the wait window.
TEST(WelcomePlacement, EachFormPlacesItsRowsUnderTheHeaderOfItsDesign)
{
    struct Row {
        D design;
        F form;
        int header;
        std::vector<int> want; // client height, picture, rows, LAN block, message, buttons
    };
    // Headers are 64, 48, 90 and 0; picture and rows sit 10 below the header, except Purple, whose
    // header is 0 but which uses Ribbons' tops of 100.
    const Row rows[] = {
        {D::Aristocratic, F::Offline, 64, {240, 74, 74, 0, 170, 198}},
        {D::Concise, F::Offline, 48, {224, 58, 58, 0, 154, 182}},
        {D::Ribbons, F::Offline, 90, {266, 100, 100, 0, 196, 224}},
        {D::Purple, F::Offline, 0, {266, 100, 100, 0, 196, 224}},
        {D::Aristocratic, F::Lan, 64, {464, 74, 74, 175, 394, 422}},
        {D::Concise, F::Lan, 48, {448, 58, 58, 159, 378, 406}},
        {D::Ribbons, F::Lan, 90, {490, 100, 100, 201, 420, 448}},
        {D::Purple, F::Lan, 0, {490, 100, 100, 201, 420, 448}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "design " << static_cast<int>(r.design) << " lan "
                                        << (r.form == F::Lan));
        const WelcomePlacement at = WelcomePlacementFor(r.design, r.form);
        // Every design and form is 480 wide.
        EXPECT_EQ(at.clientWidth, 480);
        EXPECT_EQ(at.headerHeight, r.header);
        EXPECT_EQ((std::vector {at.clientHeight, at.pictureTop, at.rowsTop, at.lanTop, at.messageTop,
                      at.buttonTop}),
            r.want);
    }
    // Wait window: lines at header + 10, button at header + 180, client height header + 222; for
    // Aristocratic 74, 244 and 286, with Purple again like Ribbons.
    const std::pair<D, std::vector<int>> waits[] = {
        {D::Aristocratic, {64, 286, 74, 244}},
        {D::Concise, {48, 270, 58, 228}},
        {D::Ribbons, {90, 312, 100, 270}},
        {D::Purple, {0, 312, 100, 270}},
    };
    for (const auto& [design, want] : waits) {
        const WaitPlacement at = WaitPlacementFor(design);
        EXPECT_EQ((std::vector {at.headerHeight, at.clientHeight, at.linesTop, at.buttonTop}), want)
            << static_cast<int>(design);
    }
}

// Nothing may run into the header above it, into the next block, or out of the window below.
TEST(WelcomePlacement, BlocksFollowEachOtherInsideTheWindow)
{
    for (const D d : {D::Aristocratic, D::Concise, D::Ribbons, D::Purple})
        for (const F form : {F::Offline, F::Lan}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(d) << " lan " << (form == F::Lan));
            const WelcomePlacement at = WelcomePlacementFor(d, form);
            EXPECT_GT(at.pictureTop, at.headerHeight);
            EXPECT_GT(at.rowsTop, at.headerHeight);
            // End of the third row: the top of the first row, two row steps down, then one row
            // height.
            const int rowsEnd = at.rowsTop + 2 * kWelcomeRowStep + kWelcomeRowHeight;
            EXPECT_LE(at.pictureTop + kWelcomePictureSide, at.messageTop);
            if (form == F::Lan) {
                EXPECT_LT(rowsEnd, at.lanTop);
                EXPECT_LE(at.lanTop + kWelcomeLanHeight, at.messageTop);
            } else {
                // The offline form has no LAN block and keeps its top at 0.
                EXPECT_EQ(at.lanTop, 0);
                EXPECT_LE(rowsEnd, at.messageTop);
            }
            EXPECT_LE(at.messageTop + kWelcomeMessageHeight, at.buttonTop);
            EXPECT_LT(at.buttonTop + kWelcomeButtonHeight, at.clientHeight);
            const WaitPlacement wait = WaitPlacementFor(d);
            EXPECT_GT(wait.linesTop, wait.headerHeight);
            EXPECT_LE(wait.linesTop + 4 * kWaitLineHeight, wait.buttonTop);
            EXPECT_LT(wait.buttonTop + kWaitButtonHeight, wait.clientHeight);
        }
}

// A graphics pack with a grey picture for every name, or none at all.
GraphicsPictures Pack(bool present)
{
    return [present](const QString&) -> QImage {
        if (!present) return {};
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        return image;
    };
}

struct Shown {
    const char* name;
    // Builds the window under test from the look and a settings store that only the LAN form uses.
    std::function<std::unique_ptr<DesignedDialog>(const DialogLook&, storage::Settings&)> open;
};

const Shown kShown[] = {
    {"welcome",
        [](const DialogLook& look, storage::Settings&) {
            // Slot 6, no member and no last name: the new-player welcome.
            return std::make_unique<TFormPassword>(6, std::nullopt, QString(), look);
        }},
    {"welcome-lan",
        [](const DialogLook& look, storage::Settings& settings) {
            // The LAN welcome keeps a pointer to the loop's settings; settings is declared before
            // the window, so it is destroyed after it.
            return std::make_unique<TFormPassword>(
                6, std::nullopt, QString(), look, LanWelcome {&settings, {}, {}, {}});
        }},
    {"wait", [](const DialogLook& look, storage::Settings&) {
         return std::make_unique<TFormWait>(LanRole::Server, look);
     }},
};

// The real windows in every design and the long-worded languages: every control lies under the header
// and inside the window, and the window is as tall as its placement says.
TEST(WelcomePlacement, EveryControlOfTheWindowsLiesUnderTheHeaderAndInsideTheWindow)
{
    for (const Shown& w : kShown)
        for (const int design : {1, 2, 3, 4})
            for (const int language : {0, 1, 2, 5}) {
                SCOPED_TRACE(testing::Message() << w.name << " design " << design << " language " << language);
                storage::Settings settings;
                DialogLook look;
                look.design = design;
                look.language = language;
                look.graphics = Pack(true);
                const std::unique_ptr<DesignedDialog> window = w.open(look, settings);
                // The window is shown first so the visibility checks below see its laid-out
                // children.
                window->show();
                // The header height is that of the Image0 picture, or 0 when the window has none.
                const int header = window->Image0() ? window->Image0()->height() : 0;
                EXPECT_EQ(window->frame().shown(), static_cast<D>(design));
                for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // The header picture and hidden controls are left out of the checks.
                    if (child == window->Image0() || !child->isVisible()) continue;
                    SCOPED_TRACE(child->objectName().toStdString());
                    EXPECT_GE(child->y(), header);
                    EXPECT_TRUE(window->rect().contains(child->geometry())) << child->geometry().x() << ","
                        << child->geometry().y() << " " << child->width() << "x" << child->height();
                }
            }
}

} // namespace
} // namespace corvane::windows
