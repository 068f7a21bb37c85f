/*
 * Tests WelcomeCheck, which decides what the welcome window starts with and how it judges a
 * submit. Slots with a list member are checked against that member's stored name and password;
 * slot 6, with no member, is a new player whose name and password are typed and repeated. Start
 * gives the shown name, whether name and repeat can be edited and where the focus goes. Submit
 * gives either a refusal, with a message, a focus and perhaps the name to remember, or a
 * WelcomeResult with the name and password padded in code page 1251 and the counters to play with.
 * ListMember sends each member through the list's own line format, so the tests see the padding
 * the list stores.
 */
#include <gtest/gtest.h>

#include "storage/Cp1251.h"
#include "storage/MemberLine.h"
#include "windows/WelcomeCheck.h"

namespace corvane::windows {
namespace {

using words::W;
// Language numbers passed to WelcomeCheck; 1 gives the Russian words, such as "Инкогнито".
constexpr int kEnglish = 0;
constexpr int kRussian = 1;

// A member as the player list gives it back: name padded to 20, password padded to 5.
storage::Member ListMember(std::string_view utf8Name, std::string_view password, int games, int cycleScore)
{
    // Fields in order: the name in code page 1251, 1.25, the games, the cycle score and the
    // password.
    const storage::Member m {
        storage::Cp1251FromUtf8(utf8Name), 1.25, games, cycleScore, std::string(password)};
    // Writing the line and parsing it back adds the list's padding to name and password; the parse
    // is assumed to succeed.
    return *storage::ParseMemberLine(storage::MemberLineText(m));
}

TEST(WelcomeStart, MemberSlotShowsTheListNameLockedAndAsksForThePassword)
{
    // Slot 2 with a member: the last name entered is ignored and the list name shows as stored,
    // "Иван" plus 16 spaces to make 20.
    const WelcomeCheck check(2, ListMember("Иван", "abcd", 7, 30), kEnglish);
    const WelcomeStart start = check.Start(QStringLiteral("Somebody"), std::nullopt);
    EXPECT_EQ(start.name, QStringLiteral("Иван                "));
    EXPECT_FALSE(start.nameEditable);
    EXPECT_FALSE(start.repeatEnabled);
    EXPECT_EQ(start.focus, WelcomeFocus::Password);
}

TEST(WelcomeStart, NewPlayerNameComesFromTheLastNameEntered)
{
    struct Case {
        QString lastName;
        std::optional<QString> rename;
        int language;
        QString shown;
    };
    // Twenty characters is the most a name may have; one more and the start name becomes
    // "Incognito", or "Инкогнито" in Russian.
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const Case cases[] = {
        {QStringLiteral("Mr.X"), std::nullopt, kEnglish, QStringLiteral("Mr.X")},
        {QStringLiteral("  Bob  "), std::nullopt, kEnglish, QStringLiteral("Bob")},
        {twenty, std::nullopt, kEnglish, twenty},
        {twenty + QStringLiteral("U"), std::nullopt, kEnglish, QStringLiteral("Incognito")},
        // The length is judged before trimming.
        {QStringLiteral("  ABCDEFGHIJKLMNOPQ  "), std::nullopt, kEnglish, QStringLiteral("Incognito")},
        {twenty + QStringLiteral("U"), std::nullopt, kRussian, QStringLiteral("Инкогнито")},
        {QString(), std::nullopt, kEnglish, QString()},
        {QStringLiteral("Mr.X"), QStringLiteral("Carol               "), kEnglish, QStringLiteral("Carol")},
    };
    for (const Case& c : cases) {
        // Slot 6 with no member: the name is always editable, the repeat field enabled and the
        // focus on the name.
        const WelcomeStart start = WelcomeCheck(6, std::nullopt, c.language).Start(c.lastName, c.rename);
        EXPECT_EQ(start.name, c.shown) << c.lastName.toStdString();
        EXPECT_TRUE(start.nameEditable);
        EXPECT_TRUE(start.repeatEnabled);
        EXPECT_EQ(start.focus, WelcomeFocus::Name);
    }
}

TEST(WelcomeSubmit, RefusalsGiveTheirMessageFocusAndLastName)
{
    struct Case {
        const char* what;
        int slot;
        QString name, password, repeat;
        W message;
        WelcomeFocus focus;
        bool nameRemembered;
    };
    const QString bob = QStringLiteral("Bob");
    // The name is judged first and a name refusal remembers no name; any later refusal remembers
    // the name as typed.
    const Case cases[] = {
        {"empty name", 6, QString(), QString(), QString(), W::IncorrectName, WelcomeFocus::Name, false},
        {"spaces only", 6, QStringLiteral("   "), QString(), QString(), W::IncorrectName, WelcomeFocus::Name,
            false},
        {"name the list cannot store", 6, QStringLiteral("Bob\u2713"), QString(), QString(), W::IncorrectName,
            WelcomeFocus::Name, false},
        {"name too long", 6, QString(21, u'a'), QString(), QString(), W::IncorrectName, WelcomeFocus::Name,
            false},
        {"twenty units, two of them one character outside the code page", 6,
            QString(18, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80"), QString(), QString(), W::IncorrectName,
            WelcomeFocus::Name, false},
        {"name checked before passwords", 6, QString(), QStringLiteral("a"), QStringLiteral("b"),
            W::IncorrectName, WelcomeFocus::Name, false},
        {"repeat differs", 6, bob, QStringLiteral("abc"), QStringLiteral("abd"), W::PasswordsDiffer,
            WelcomeFocus::Password, true},
        {"repeat differs in a trailing space", 6, bob, QStringLiteral("abc "), QStringLiteral("abc"),
            W::PasswordsDiffer, WelcomeFocus::Password, true},
        {"new password the list cannot store", 6, bob, QStringLiteral("\u03c0"), QStringLiteral("\u03c0"),
            W::IncorrectPassword, WelcomeFocus::Password, true},
        {"member, wrong password", 3, bob, QStringLiteral("abce"), QString(), W::IncorrectPassword,
            WelcomeFocus::Password, true},
        {"member, empty password", 3, bob, QString(), QString(), W::IncorrectPassword, WelcomeFocus::Password,
            true},
        {"member, password with a leading space", 3, bob, QStringLiteral(" abcd"), QString(),
            W::IncorrectPassword, WelcomeFocus::Password, true},
        {"member, empty name", 3, QString(), QStringLiteral("abcd"), QString(), W::IncorrectName,
            WelcomeFocus::Name, false},
    };
    for (const Case& c : cases) {
        // Slots up to 5 carry the member Bob with password "abcd"; slot 6 carries none.
        const auto member = c.slot <= 5 ? std::optional(ListMember("Bob", "abcd", 1, 2)) : std::nullopt;
        const WelcomeVerdict v = WelcomeCheck(c.slot, member, kEnglish).Submit(c.name, c.password, c.repeat);
        EXPECT_EQ(v.message, c.message) << c.what;
        EXPECT_EQ(v.focus, c.focus) << c.what;
        EXPECT_FALSE(v.result.has_value()) << c.what;
        EXPECT_EQ(v.lastName.has_value(), c.nameRemembered) << c.what;
        if (c.nameRemembered) {
            EXPECT_EQ(v.lastName.value_or(QString()), c.name) << c.what;
        }
    }
}

TEST(WelcomeSubmit, UnencodableCharacterDoesNotMatchAStoredQuestionMark)
{
    // The stored password holds a real question mark; the unencodable check mark typed in its
    // place must not match it, while a typed "?" does.
    const WelcomeCheck check(1, ListMember("Bob", "ab?", 1, 2), kEnglish);
    EXPECT_EQ(check.Submit(QStringLiteral("Bob"), QStringLiteral("ab\u2713"), QString()).message,
        W::IncorrectPassword);
    EXPECT_TRUE(check.Submit(QStringLiteral("Bob"), QStringLiteral("ab?"), QString()).result.has_value());
}

TEST(WelcomeSubmit, MemberWithMatchingPasswordStartsWithTheCountersOfHisLine)
{
    struct Case {
        const char* what;
        std::string_view stored;
        QString typed;
        int games;
        int expectedGames;
    };
    // "abcd" is stored padded to "abcd " and still matches the typed "abcd"; 1234 games come back
    // as 234, only the last three digits of the line's field.
    const Case cases[] = {
        {"four characters match once padded", "abcd", QStringLiteral("abcd"), 40, 40},
        {"five characters", "abcde", QStringLiteral("abcde"), 0, 0},
        {"empty password", "", QString(), 5, 5},
        {"Cyrillic password", "пароль", QStringLiteral("пароль").left(5), 12, 12},
        {"games read from the last three places", "x", QStringLiteral("x"), 1234, 234},
    };
    for (const Case& c : cases) {
        // Cyrillic letters take one byte each in code page 1251, so five bytes keep "парол",
        // matching the typed left(5).
        const std::string stored = storage::Cp1251FromUtf8(c.stored).substr(0, 5);
        // The cycle score -150 becomes the result's total.
        const storage::Member member = ListMember("Иван", stored, c.games, -150);
        const WelcomeVerdict v
            = WelcomeCheck(4, member, kEnglish).Submit(QStringLiteral("Иван"), c.typed, {});
        ASSERT_TRUE(v.result.has_value()) << c.what;
        const WelcomeResult& r = *v.result;
        EXPECT_TRUE(r.start) << c.what;
        // The result keeps the member's stored 20-byte name, not the name as typed.
        EXPECT_EQ(r.name20, member.name) << c.what;
        EXPECT_EQ(r.name20.size(), 20u) << c.what;
        EXPECT_EQ(r.password5, member.password) << c.what;
        EXPECT_EQ(r.storedPassword, storage::StoredPassword(member.password)) << c.what;
        EXPECT_EQ(r.games, c.expectedGames) << c.what;
        EXPECT_EQ(r.total, -150) << c.what;
        EXPECT_FALSE(v.message.has_value()) << c.what;
    }
}

TEST(WelcomeSubmit, NewPlayerStartsWithPaddedNameAndPasswordAndNoGames)
{
    struct Case {
        QString name;
        QString password;
        std::string name20; // code page 1251
        std::string password5;
    };
    // A new player's name is padded with spaces to 20 bytes and the password to 5; "Пётр" is 4
    // bytes in code page 1251 plus 16 spaces.
    const Case cases[] = {
        {QStringLiteral("Incognito"), QString(), "Incognito           ", "     "},
        {QStringLiteral("Bob"), QStringLiteral("pw"), "Bob                 ", "pw   "},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QStringLiteral("12345"), "ABCDEFGHIJKLMNOPQRST", "12345"},
        {QStringLiteral("Пётр"), QStringLiteral("ёж"), storage::Cp1251FromUtf8("Пётр                "),
            storage::Cp1251FromUtf8("ёж   ")},
        // The typed name is kept as typed, inner and outer spaces included.
        {QStringLiteral(" Ann Lee"), QString(), " Ann Lee            ", "     "},
    };
    for (const Case& c : cases) {
        const WelcomeVerdict v
            = WelcomeCheck(6, std::nullopt, kEnglish).Submit(c.name, c.password, c.password);
        ASSERT_TRUE(v.result.has_value()) << c.name.toStdString();
        const WelcomeResult& r = *v.result;
        EXPECT_TRUE(r.start);
        EXPECT_EQ(r.name20, c.name20);
        EXPECT_EQ(r.password5, c.password5);
        EXPECT_EQ(r.storedPassword, storage::StoredPassword(c.password5));
        EXPECT_EQ(r.games, 0);
        EXPECT_EQ(r.total, 0);
        // The typed name is remembered both in the result and in the verdict.
        EXPECT_EQ(r.lastName, c.name);
        EXPECT_EQ(v.lastName, c.name);
    }
}

} // namespace
} // namespace corvane::windows
