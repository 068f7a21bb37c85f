/*
 * Drives the welcome dialog through real key and mouse events and checks what it shows and what
 * Result() returns. A member slot (1 here) opens with the name locked and waits for one password.
 * A new-player slot (6 here) takes a name and the password twice, in Edit2 and Edit3. Each test
 * builds its own window and calls show() before typing, since the focus and visibility checks need
 * a shown widget. Open() runs the dialog modally, so its test answers it from a zero-delay timer.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "storage/Cp1251.h"
#include "storage/MemberLine.h"
#include "windows/TFormPassword.h"

namespace corvane::windows {
namespace {

// Language index handed to every window below; the English texts checked, such as "Welcome!",
// follow from it.
constexpr int kEnglish = 0;

// Builds the member by writing it as a list line and parsing it back, so the window gets the
// stored form with its padding, not the bare struct.
storage::Member Alice()
{
    // Three of these come back through Result() later: 41 games, 120 total, and "abcd", which
    // returns padded as "abcd ".
    const storage::Member m {"Alice", 0.5, 41, 120, "abcd"};
    return *storage::ParseMemberLine(storage::MemberLineText(m));
}

// Types any text, one key event a character: QTest's key clicks know only ASCII keys.
void TypeText(QLineEdit* edit, const QString& text)
{
    for (const QChar ch : text) {
        // Key_unknown with the character as the event text makes the edit insert that text.
        // Cyrillic and two-unit characters therefore meet the edit's own length and character
        // rules one keystroke at a time, as real typing would.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &release);
    }
}

void Retype(QLineEdit* edit, const QString& text)
{
    // Cleared first because keyClicks appends at the cursor. Without the clear, typing "abcd"
    // after "abc" would stop at the five-character limit as "abcab".
    edit->clear();
    QTest::keyClicks(edit, text);
}

TEST(TFormPassword, MemberSlotOpensWithLockedNameAndFocusOnThePassword)
{
    TFormPassword window(1, Alice(), QStringLiteral("Mr.X"), kEnglish);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Welcome!"));
    // trimmed() because the parsed name carries the list's padding.
    EXPECT_EQ(window.Edit1()->text().trimmed(), QStringLiteral("Alice"));
    EXPECT_TRUE(window.Edit1()->isReadOnly());
    EXPECT_TRUE(window.Edit2()->text().isEmpty());
    EXPECT_FALSE(window.Edit3()->isEnabled());
    EXPECT_FALSE(window.Label4()->isVisible());
    // The name cannot change, so the focus starts on the password.
    EXPECT_EQ(window.focusWidget(), window.Edit2());
}

TEST(TFormPassword, NewPlayerSlotOpensWithTheLastNameAndFocusOnTheName)
{
    // The last name is passed with spaces around it; the edit shows it trimmed.
    TFormPassword window(6, std::nullopt, QStringLiteral(" Mr.X "), kEnglish);
    window.show();
    EXPECT_EQ(window.Edit1()->text(), QStringLiteral("Mr.X"));
    EXPECT_FALSE(window.Edit1()->isReadOnly());
    EXPECT_TRUE(window.Edit3()->isEnabled());
    EXPECT_EQ(window.focusWidget(), window.Edit1());
}

TEST(TFormPassword, EditsLimitTheirLengthAndPasswordsShowHashes)
{
    TFormPassword window(6, std::nullopt, QString(), kEnglish);
    window.show();
    // Twenty-six letters typed, twenty kept.
    QTest::keyClicks(window.Edit1(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(window.Edit1()->text(), QStringLiteral("abcdefghijklmnopqrst"));
    for (QLineEdit* edit : {window.Edit2(), window.Edit3()}) {
        QTest::keyClicks(edit, QStringLiteral("secret"));
        // Six typed, five kept, and each character echoes as '#'.
        EXPECT_EQ(edit->text(), QStringLiteral("secre"));
        EXPECT_EQ(edit->displayText(), QStringLiteral("#####"));
    }
}

// A name longer than the list holds stops at its 20th character as it is typed or pasted, and what OK
// then stores is exactly what the edit shows; a character the list cannot hold is refused, never cut.
TEST(TFormPassword, TheNameEditHoldsWhatTheListStores)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units, not in code page 1251
    const struct {
        const char* what;
        QString typed;
        bool paste;
        QString shown;
        bool accepted;
    } cases[] = {
        {"a long Latin name typed", QStringLiteral("Maximilian Wolfgang von Habsburg"), false,
            QStringLiteral("Maximilian Wolfgang "), true},
        {"a long Cyrillic name typed", QStringLiteral("Александр Сергеевич Пушкин"), false,
            QStringLiteral("Александр Сергеевич "), true},
        {"a long name pasted", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), true,
            QStringLiteral("ABCDEFGHIJKLMNOPQRST"), true},
        {"twenty characters, one outside the code page", QStringLiteral("Maximilian Wolfgang\u2713"), true,
            QStringLiteral("Maximilian Wolfgang\u2713"), false},
        {"characters of two units each", QStringLiteral("a") + smile.repeated(10), true, QString(), false},
    };
    // A fresh window per case, so one case's message or text cannot carry into the next.
    for (const auto& c : cases) {
        TFormPassword window(6, std::nullopt, QString(), kEnglish);
        window.show();
        window.Edit1()->clear();
        // One insert() hands the edit the whole string at once, while typing adds one character
        // per event; the table checks the limit on both paths.
        if (c.paste)
            window.Edit1()->insert(c.typed);
        else
            TypeText(window.Edit1(), c.typed);
        // size() counts UTF-16 units. The bound therefore holds for the smile case too, where "a"
        // plus ten two-unit characters would make 21 units.
        EXPECT_LE(window.Edit1()->text().size(), kNameLength) << c.what;
        // An empty expected text leaves what the edit shows unchecked; only the length and the
        // outcome are checked.
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(window.Edit1()->text(), c.shown) << c.what;
        }

        // Return in the name edit runs the same checks as OK.
        QTest::keyClick(window.Edit1(), Qt::Key_Return);
        const WelcomeResult r = window.Result();
        EXPECT_EQ(r.start, c.accepted) << c.what;
        if (c.accepted) {
            // name20 is the code page 1251 bytes of the shown text. Every accepted shown text is
            // exactly 20 characters, e.g. "Maximilian Wolfgang " is 10 + 1 + 8 + 1, so no padding
            // is added.
            EXPECT_EQ(r.name20, storage::Cp1251FromUtf8(c.shown.toStdString())) << c.what;
            EXPECT_EQ(r.lastName, c.shown) << c.what;
        } else {
            // A refused name keeps the dialog open and leaves name20 empty. The fourth case is
            // refused whole for one character outside code page 1251; it is not shortened to fit.
            EXPECT_TRUE(window.isVisible()) << c.what;
            EXPECT_EQ(window.Label4()->text(), QStringLiteral("Incorrect name!")) << c.what;
            EXPECT_TRUE(r.name20.empty()) << c.what;
        }
    }
}

TEST(TFormPassword, ThePasswordEditsHoldWhatTheListStores)
{
    TFormPassword window(6, std::nullopt, QStringLiteral("Bob"), kEnglish);
    window.show();
    for (QLineEdit* edit : {window.Edit2(), window.Edit3()}) {
        // Seven characters typed and five kept, each Cyrillic letter counting as one.
        TypeText(edit, QStringLiteral("пароль1"));
        EXPECT_EQ(edit->text(), QStringLiteral("парол"));
    }
    QTest::keyClick(window.Edit3(), Qt::Key_Return);
    const WelcomeResult r = window.Result();
    ASSERT_TRUE(r.start);
    // Five 1251 bytes fill password5 exactly, so no padding is added, unlike "abcd " below.
    EXPECT_EQ(r.password5, storage::Cp1251FromUtf8("парол"));
    EXPECT_EQ(r.password5.size(), static_cast<std::size_t>(kPasswordLength));
}

TEST(TFormPassword, EnterInAnyEditRunsTheChecks)
{
    // Each edit is found by object name, so the edits must carry the names Edit1 to Edit3.
    for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
        TFormPassword window(6, std::nullopt, QStringLiteral("Bob"), kEnglish);
        window.show();
        // The two passwords differ, so Enter in any edit ends on the mismatch message.
        QTest::keyClicks(window.Edit2(), QStringLiteral("one"));
        QTest::keyClicks(window.Edit3(), QStringLiteral("two"));
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible()) << name;
        EXPECT_TRUE(window.Label4()->isVisible()) << name;
        EXPECT_EQ(window.Label4()->text(), QStringLiteral("The passwords do not coincide!")) << name;
        // After a mismatch the focus goes back to the first password edit.
        EXPECT_EQ(window.focusWidget(), window.Edit2()) << name;
    }
}

TEST(TFormPassword, EmptyNameIsRefusedAndTheNameGetsTheFocus)
{
    TFormPassword window(6, std::nullopt, QStringLiteral("Bob"), kEnglish);
    window.show();
    window.Edit1()->clear();
    // The focus is moved away first, so the check proves that the refusal itself moves it to the
    // name.
    window.Edit2()->setFocus();
    QTest::mouseClick(window.Button1(), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Label4()->text(), QStringLiteral("Incorrect name!"));
    EXPECT_EQ(window.focusWidget(), window.Edit1());
    // A refused OK leaves lastName at the value the window opened with.
    EXPECT_EQ(window.Result().lastName, QStringLiteral("Bob"));
}

TEST(TFormPassword, WrongPasswordKeepsTheWindowAndTheRightOneStartsTheGame)
{
    TFormPassword window(1, Alice(), QStringLiteral("Mr.X"), kEnglish);
    window.show();
    // Three of the four password characters are typed, so OK fails.
    QTest::keyClicks(window.Edit2(), QStringLiteral("abc"));
    QTest::mouseClick(window.Button1(), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Label4()->text(), QStringLiteral("The incorrect password!"));
    EXPECT_FALSE(window.Result().start);

    Retype(window.Edit2(), QStringLiteral("abcd"));
    QTest::keyClick(window.Edit2(), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const WelcomeResult r = window.Result();
    EXPECT_TRUE(r.start);
    // The name comes back padded to 20 characters and the password to 5.
    EXPECT_EQ(r.name20, "Alice               ");
    EXPECT_EQ(r.password5, "abcd ");
    // The stored form is computed from the padded password, not from "abcd".
    EXPECT_EQ(r.storedPassword, storage::StoredPassword("abcd "));
    EXPECT_EQ(r.games, 41);
    EXPECT_EQ(r.total, 120);
    EXPECT_EQ(r.lastName.trimmed(), QStringLiteral("Alice"));
}

TEST(TFormPassword, MessageLabelIsHiddenAgainWhenTheWindowIsShownAgain)
{
    TFormPassword window(1, Alice(), QString(), kEnglish);
    window.show();
    // The password edit is empty, which does not match "abcd", so the message label appears.
    QTest::mouseClick(window.Button1(), Qt::LeftButton);
    ASSERT_TRUE(window.Label4()->isVisible());
    window.hide();
    window.show();
    // Showing the window again hides the old message.
    EXPECT_FALSE(window.Label4()->isVisible());
}

TEST(TFormPassword, CancelAndEscapeLeaveTheStartClearButKeepTheNameTyped)
{
    for (const bool escape : {false, true}) {
        TFormPassword window(6, std::nullopt, QStringLiteral("Mr.X"), kEnglish);
        window.show();
        Retype(window.Edit1(), QStringLiteral("Dave"));
        QTest::keyClicks(window.Edit2(), QStringLiteral("x"));
        // Edit3 is still empty and differs from "x", so Return must leave the window open before
        // Cancel or Escape is tried.
        QTest::keyClick(window.Edit1(), Qt::Key_Return);
        ASSERT_TRUE(window.isVisible());
        if (escape)
            QTest::keyClick(window.Edit2(), Qt::Key_Escape);
        else
            QTest::mouseClick(window.Button2(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible()) << escape;
        EXPECT_EQ(window.result(), QDialog::Rejected) << escape;
        const WelcomeResult r = window.Result();
        EXPECT_FALSE(r.start) << escape;
        // A rejected dialog gives no name20, yet lastName keeps the name typed last.
        EXPECT_TRUE(r.name20.empty()) << escape;
        EXPECT_EQ(r.lastName, QStringLiteral("Dave")) << escape;
    }
}

TEST(TFormPassword, OpenWithoutAMemberForAMemberSlotShowsNothing)
{
    // Slot 3 with no member returns at once, with no modal window, with start false and the given
    // last name passed through.
    const WelcomeResult r = TFormPassword::Open(nullptr, 3, std::nullopt, QStringLiteral("Zoe"), DialogLook {});
    EXPECT_FALSE(r.start);
    EXPECT_EQ(r.lastName, QStringLiteral("Zoe"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(TFormPassword, OpenRenamesWithTheCurrentNameAndReturnsTheResult)
{
    // Open blocks in the dialog's own event loop, so the answers are queued on a zero-delay timer
    // that fires inside it.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Edit1()->text(), QStringLiteral("Carol"));
        // Entering the edit selects its text, as the name is usually retyped whole.
        QTest::keyClick(window->Edit1(), Qt::Key_End);
        QTest::keyClicks(window->Edit1(), QStringLiteral("ine"));
        QTest::keyClick(window->Edit3(), Qt::Key_Return);
    });
    // The last argument is the name to rename, padded as in the list. The edit shows it trimmed,
    // and it takes the place of "Mr.X".
    const WelcomeResult r = TFormPassword::Open(
        nullptr, 6, std::nullopt, QStringLiteral("Mr.X"), DialogLook {}, QStringLiteral("Carol               "));
    EXPECT_TRUE(r.start);
    // "Caroline" is padded to 20. No passwords were typed, and two empty passwords match, so
    // password5 is five spaces.
    EXPECT_EQ(r.name20, "Caroline            ");
    EXPECT_EQ(r.password5, "     ");
    EXPECT_EQ(r.lastName, QStringLiteral("Caroline"));
}

} // namespace
} // namespace corvane::windows
