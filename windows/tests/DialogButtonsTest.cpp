/*
 * Checks that each dialog window builds its buttons from the DialogButtons look it is given. A
 * table of factories opens one window of each kind, returns its buttons and moves the window into
 * a vector owned by the caller, so the button pointers stay valid while that vector lives. The
 * first test opens every window with both values of the look's first field and checks each
 * button's colours and flags. The second checks that design 4 with a window picture gives the
 * speed button the card style. The third clicks a button with and without a touch-effect strip and
 * counts the clicked signals.
 */
#include <functional>
#include <memory>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation/button/TouchEffect.h"
#include "windows/TFormCount.h"
#include "windows/TFormLink.h"
#include "windows/TFormMastDeb.h"
#include "windows/TFormPassword.h"
#include "windows/TFormSpeed.h"

namespace corvane::windows {
namespace {

// One fixed language index, passed to every window built here.
constexpr int kEnglish = 0;

// Every dialog builds its buttons for the look it is given; each case lists the buttons of one window.
struct Dialog {
    const char* name;
    // open builds a window with the given look, moves it into keep and returns pointers to the
    // buttons under test; those pointers are valid only while keep still holds the window.
    std::function<std::vector<TQelCardsButton*>(const DialogButtons&, std::vector<std::unique_ptr<QWidget>>&)> open;
};

// A function-local static, built on the first call, so every loop walks the same five cases in the
// same order.
const std::vector<Dialog>& Dialogs()
{
    static const std::vector<Dialog> dialogs {
        {"password",
            [](const DialogButtons& look, std::vector<std::unique_ptr<QWidget>>& keep) {
                auto w = std::make_unique<TFormPassword>(6, std::nullopt, QString(), kEnglish,
                    std::optional<QString> {}, nullptr, look);
                std::vector<TQelCardsButton*> b {w->Button1(), w->Button2()};
                // The buttons are read before the move; moving the unique_ptr leaves the widget
                // where it is, so the returned pointers still point at live buttons.
                keep.push_back(std::move(w));
                return b;
            }},
        {"trump",
            [](const DialogButtons& look, std::vector<std::unique_ptr<QWidget>>& keep) {
                // The trump, count and speed windows take the button look as the fifth field of a
                // DialogLook; the password and attention windows take it as a separate last
                // argument.
                auto w = std::make_unique<TFormMastDeb>(Suit::Hearts, DialogLook {1, kEnglish, {}, {}, look, {}});
                std::vector<TQelCardsButton*> b {w->PassButton()};
                keep.push_back(std::move(w));
                return b;
            }},
        {"count",
            [](const DialogButtons& look, std::vector<std::unique_ptr<QWidget>>& keep) {
                auto w = std::make_unique<TFormCount>(
                    QStringLiteral("Ann"), storage::TCount {}, DialogLook {1, kEnglish, {}, {}, look, {}});
                std::vector<TQelCardsButton*> b {w->OkButton()};
                keep.push_back(std::move(w));
                return b;
            }},
        {"attention",
            [](const DialogButtons& look, std::vector<std::unique_ptr<QWidget>>& keep) {
                auto w = std::make_unique<TFormLink>(
                    QStringLiteral("line"), QString(), QString(), kEnglish, nullptr, TextMeasure {}, look);
                std::vector<TQelCardsButton*> b {w->Button1()};
                keep.push_back(std::move(w));
                return b;
            }},
        {"speed",
            [](const DialogButtons& look, std::vector<std::unique_ptr<QWidget>>& keep) {
                auto w = std::make_unique<TFormSpeed>(4, DialogLook {1, kEnglish, {}, {}, look, {}});
                std::vector<TQelCardsButton*> b {w->Button1()};
                keep.push_back(std::move(w));
                return b;
            }},
    };
    return dialogs;
}

TEST(DialogButtons, EveryDialogButtonIsRedWithAWhiteCaptionInTheStyleOfTheOption)
{
    // Each dialog is opened once per style, and keep is declared inside the inner loop, so each
    // window is destroyed before the next case opens.
    for (const bool vela : {false, true}) {
        for (const Dialog& d : Dialogs()) {
            std::vector<std::unique_ptr<QWidget>> keep;
            // The second DialogButtons field is null here, so no touch effect is attached and the
            // click path plays no part in these checks.
            for (TQelCardsButton* b : d.open(DialogButtons {vela, nullptr}, keep)) {
                SCOPED_TRACE(std::string(d.name) + (vela ? " new" : " classic"));
                // ASSERT returns from the whole test body, so one null button ends every remaining
                // case.
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->Vela(), vela);
                EXPECT_EQ(b->ColorSB(), TColorSB::DRed);
                EXPECT_EQ(b->FontColour(), QColor(Qt::white));
                EXPECT_TRUE(b->LightFont());
                EXPECT_EQ(b->ColorMouse(), QColor(255, 255, 0));
                EXPECT_TRUE(b->GrayDis());
            }
        }
    }
}

TEST(DialogButtons, TheSpeedWindowOfDesignFourTakesTheCardStyle)
{
    // Setting 4 with the other DialogLook fields defaulted; DialogDesignTest shows setting 4 falls
    // back to Aristocratic unless the window picture has loaded.
    DialogLook look {4, kEnglish};
    // Design 4 is shown only with the graphics pack's window picture.
    look.graphics = [](const QString&) {
        // Any name the reader is asked for returns this black picture, so the picture counts as
        // loaded.
        QImage picture(310, 275, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        return picture;
    };
    const TFormSpeed window(4, look);
    EXPECT_EQ(window.Button1()->ColorSB(), TColorSB::DCards);
}

QImage Strip()
{
    // kTouchFrames squares of side kTouchSquare stand side by side in one row, all
    // half-transparent white.
    QImage strip(kTouchSquare * kTouchFrames, kTouchSquare, QImage::Format_ARGB32);
    strip.fill(QColor(255, 255, 255, 128));
    return strip;
}

// With a strip the click waits for the effect; without one (no graphics pack) it goes on at once.
TEST(DialogButtons, ATouchEffectPlaysBeforeTheClickGoesOn)
{
    struct Case {
        const char* name;
        TouchEffect::StripSource source;
        bool waits;
    };
    // The "no pack" source returns a null QImage, which the effect takes as having no strip.
    const std::vector<Case> cases {
        {"strip", [] { return Strip(); }, true},
        {"no pack", [] { return QImage(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormLink window(QStringLiteral("line"), QString(), QString(), kEnglish, nullptr, TextMeasure {},
            DialogButtons {false, std::make_shared<const TouchEffect>(c.source)});
        window.show();
        QSignalSpy clicked(window.Button1(), &QAbstractButton::clicked);
        QTest::mouseClick(window.Button1(), Qt::LeftButton);
        // Straight after the click, with a strip the signal has not fired yet (0); without one it
        // has already fired (1).
        EXPECT_EQ(clicked.count(), c.waits ? 0 : 1);
        // wait runs an event loop for up to 5000 ms and returns true once clicked is emitted; the
        // next check then makes sure the effect emitted exactly once in total.
        if (c.waits) EXPECT_TRUE(clicked.wait(5000));
        EXPECT_EQ(clicked.count(), 1);
    }
}

} // namespace
} // namespace corvane::windows
