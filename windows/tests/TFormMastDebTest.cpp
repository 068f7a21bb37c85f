/*
 * Checks TFormMastDeb, the trump-choice dialog. It shows four SuitButtons in the order hearts,
 * diamonds, clubs, spades, with a Pass button. The up-card's suit is disabled. Clicking an enabled
 * suit or Pass stores that choice in Chosen and hides the window, while Escape, Enter and a close
 * request leave it open and unchanged. Ask runs the dialog modally and returns the chosen suit.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "windows/SuitButton.h"
#include "windows/TFormMastDeb.h"

namespace corvane::windows {
namespace {

// The expected suit of buttons 0 to 3, used both for comparison and to pick the up-card in turn.
const std::array<Byte, 4> kSuits {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

TEST(TFormMastDeb, ShowsCaptionPromptAndSuitsInOrderWithTheirSymbols)
{
    const TFormMastDeb window(Suit::Spades, DialogLook {});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Choice trump"));
    EXPECT_EQ(window.PromptLabel()->text(), QStringLiteral("Select trump:"));
    EXPECT_EQ(window.PassButton()->text(), QStringLiteral("Pass"));
    // One symbol per button in the same order; mid(i, 1) takes the i-th.
    const QString symbols = QStringLiteral("♥♦♣♠");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window.SuitButtonAt(i)->suit(), kSuits[static_cast<std::size_t>(i)]);
        EXPECT_EQ(window.SuitButtonAt(i)->text(), symbols.mid(i, 1));
    }
}

TEST(TFormMastDeb, OnlyTheUpCardSuitIsDisabledAndClickingItDoesNothing)
{
    for (const Byte up : kSuits) {
        TFormMastDeb window(up, DialogLook {});
        window.show();
        for (int i = 0; i < 4; ++i) {
            SuitButton* button = window.SuitButtonAt(i);
            EXPECT_EQ(button->isEnabled(), button->suit() != up) << int(up) << " " << i;
            // A click on the disabled button is not delivered, so the window stays open and
            // nothing is chosen.
            if (button->suit() == up) QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Chosen(), Suit::None);
    }
}

TEST(TFormMastDeb, EverySuitButtonAndPassCloseTheWindowWithTheirChoice)
{
    // The up-card is a spade, so the spade button is not among the choices.
    for (int i = 0; i < 3; ++i) {
        TFormMastDeb window(Suit::Spades, DialogLook {});
        window.show();
        // Buttons 0 to 2 are hearts, diamonds and clubs; each ends the window with its own suit.
        QTest::mouseClick(window.SuitButtonAt(i), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.Chosen(), kSuits[static_cast<std::size_t>(i)]);
    }
    TFormMastDeb window(Suit::Spades, DialogLook {});
    window.show();
    QTest::mouseClick(window.PassButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Pass ends the window with no suit chosen.
    EXPECT_EQ(window.Chosen(), Suit::None);
}

TEST(TFormMastDeb, NeitherEscapeNorClosingTheWindowEndsIt)
{
    TFormMastDeb window(Suit::Hearts, DialogLook {});
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    // close() returns false when the window refuses its close event, and the title bar's close
    // button is removed as well.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Enter must not pick anything either.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Chosen(), Suit::None);
}

TEST(TFormMastDeb, AskReturnsTheSuitClickedInTheModalWindow)
{
    // Ask blocks in a modal loop, so the click is queued on a zero-delay timer that fires once the
    // loop runs. It finds the dialog as the active modal widget and clicks button 2, clubs.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<TFormMastDeb*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->SuitButtonAt(2), Qt::LeftButton);
    });
    EXPECT_EQ(TFormMastDeb::Ask(nullptr, Suit::Hearts, DialogLook {}), Suit::Clubs);
}

} // namespace
} // namespace corvane::windows
