// The account window's rules: the field checks, what the state and the typed fields enable, and the
// texts of the transfer.
#include "windows/AccountPlan.h"
#include "windows/WordText.h"

#include <gtest/gtest.h>

namespace corvane::windows {
namespace {

using online::AccountState;
using words::W;

// Per these cases, a nick has 2 to 12 characters with no Cyrillic, no space and no "$". A password
// needs at least four characters. A Cyrillic city checks as ValidCyrillic rather than Valid, and a
// city of one letter or with a space fails. An e-mail needs text on both sides of the "@" and may
// run to 30 characters: 28 a's plus "@b" pass, while 29 a's plus "@b" (31 characters) fail.
TEST(AccountFieldCheck, LengthsLettersAndTheAtSign)
{
    const struct {
        AccountField field;
        QString text;
        FieldCheck check;
    } cases[] = {
        {AccountField::Nick, "a", FieldCheck::Invalid},
        {AccountField::Nick, "ab", FieldCheck::Valid},
        {AccountField::Nick, "abcdefghijkl", FieldCheck::Valid},
        {AccountField::Nick, "abcdefghijklm", FieldCheck::Invalid},
        {AccountField::Nick, "Иван", FieldCheck::Invalid},
        {AccountField::Nick, "a b", FieldCheck::Invalid},
        {AccountField::Nick, "(x)!,-._@", FieldCheck::Valid},
        {AccountField::Nick, "a$b", FieldCheck::Invalid},
        {AccountField::Password, "abc", FieldCheck::Invalid},
        {AccountField::Password, "abcd", FieldCheck::Valid},
        {AccountField::Password, "пароль1", FieldCheck::Invalid},
        {AccountField::Password, "a#bc", FieldCheck::Invalid},
        {AccountField::City, "Москва", FieldCheck::ValidCyrillic},
        {AccountField::City, "Ёлки", FieldCheck::ValidCyrillic},
        {AccountField::City, "Reno", FieldCheck::Valid},
        {AccountField::City, "R", FieldCheck::Invalid},
        {AccountField::City, "Санкт-Петербург", FieldCheck::ValidCyrillic},
        {AccountField::City, "Санкт-Петербургъ", FieldCheck::Invalid},
        {AccountField::City, "New York", FieldCheck::Invalid},
        {AccountField::City, "Київ", FieldCheck::Invalid}, // "ї" is no letter of the allowed set
        {AccountField::EMail, "a@b", FieldCheck::Valid},
        {AccountField::EMail, "@ab", FieldCheck::Invalid},
        {AccountField::EMail, "ab@", FieldCheck::Invalid},
        {AccountField::EMail, "abc", FieldCheck::Invalid},
        {AccountField::EMail, "иван@mail.ru", FieldCheck::Invalid},
        {AccountField::EMail, QString(29, 'a') + "@", FieldCheck::Invalid},
        {AccountField::EMail, QString(28, 'a') + "@b", FieldCheck::Valid},
        {AccountField::EMail, QString(29, 'a') + "@b", FieldCheck::Invalid},
    };
    // The streamed text names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(CheckAccountField(c.field, c.text), c.check) << c.text.toStdString();
}

// These are the per-keystroke filters, separate from the whole-field checks above. Among the four
// account fields, only City takes Cyrillic, and every field refuses each of the characters space,
// $, #, &, ~, %, +, " and '.
TEST(AccountFieldCheck, WhichTypedCharactersAreTaken)
{
    EXPECT_TRUE(AccountCharAllowed(AccountField::City, u'ж'));
    EXPECT_FALSE(AccountCharAllowed(AccountField::Nick, u'ж'));
    for (const AccountField field : {AccountField::Nick, AccountField::Password, AccountField::City, AccountField::EMail}) {
        for (const QChar ch : QStringLiteral(" $#&~%+\"'"))
            EXPECT_FALSE(AccountCharAllowed(field, ch)) << int(ch.unicode());
        for (const QChar ch : QStringLiteral("aZ09!(),-.@_")) EXPECT_TRUE(AccountCharAllowed(field, ch)) << int(ch.unicode());
    }
    // The profile filter is looser than the account one: it takes a space and Cyrillic but still
    // refuses &, ~, $ and a newline.
    EXPECT_TRUE(ProfileCharAllowed(u' '));
    EXPECT_TRUE(ProfileCharAllowed(u'ж'));
    for (const QChar ch : QStringLiteral("&~$\n")) EXPECT_FALSE(ProfileCharAllowed(ch)) << int(ch.unicode());
}

TEST(AccountTabPlan, StateAndFieldsDecideTheButtons)
{
    // Every field passes, with the city given as ValidCyrillic. The two copies below each break
    // one field, so every case differs from this one by at most a single field.
    const AccountEntries all{FieldCheck::Valid, FieldCheck::Valid, FieldCheck::ValidCyrillic, FieldCheck::Valid};
    AccountEntries shortNick = all;
    shortNick.nick = FieldCheck::Invalid;
    AccountEntries noMail = all;
    noMail.email = FieldCheck::Invalid;
    // When signed out, creating an account needs every field but logging in does not need the
    // e-mail. In either signed-in state, create is off, login stays on with the SignOut caption,
    // and the star picture changes with the state.
    const struct {
        AccountState state;
        AccountEntries entries;
        bool create;
        bool login;
        W caption;
        const char* star;
    } cases[] = {
        {AccountState::SignedOut, all, true, true, W::LoginToAccount, "StarR0"},
        {AccountState::SignedOut, shortNick, false, false, W::LoginToAccount, "StarR0"},
        {AccountState::SignedOut, noMail, false, true, W::LoginToAccount, "StarR0"},
        {AccountState::LocalResults, shortNick, false, true, W::SignOut, "StarY0"},
        {AccountState::GlobalRating, all, false, true, W::SignOut, "StarG0"},
    };
    for (const auto& c : cases) {
        const AccountTabPlan plan = PlanAccountTab(c.state, c.entries);
        EXPECT_EQ(plan.createEnabled, c.create) << c.star;
        EXPECT_EQ(plan.loginEnabled, c.login) << c.star;
        EXPECT_EQ(plan.loginCaption, c.caption) << c.star;
        EXPECT_EQ(plan.star, QString::fromLatin1(c.star));
        // The fields can only be edited while signed out, and saving is only possible once signed
        // in.
        EXPECT_EQ(plan.editsEnabled, c.state == AccountState::SignedOut) << c.star;
        EXPECT_EQ(plan.saveEnabled, c.state != AccountState::SignedOut) << c.star;
    }
}

// An amount of zero or less is an empty transfer, and one above the balance is refused. An amount
// equal to the balance (10 of 10) is allowed.
TEST(AccountTabPlan, TransferTexts)
{
    const struct {
        int amount;
        long long balance;
        std::optional<W> refusal;
    } cases[] = {{0, 10, W::EmptyTransfer}, {-3, 10, W::EmptyTransfer}, {11, 10, W::NotEnoughQels},
                 {10, 10, std::nullopt}, {1, 0, W::NotEnoughQels}};
    for (const auto& c : cases) EXPECT_EQ(TransferRefusal(c.amount, c.balance), c.refusal) << c.amount;
    // The amount is trimmed before parsing. An empty text, and an eleven-digit number too large to
    // take, both give 0.
    EXPECT_EQ(TransferAmount(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(TransferAmount(QString()), 0);
    EXPECT_EQ(TransferAmount(QStringLiteral("99999999999")), 0);
    // Language 0 gives the English texts, with the nick and the amount put into the question.
    EXPECT_EQ(TransferQuestion(0, QStringLiteral("bob"), 5),
              QStringLiteral("Do you really want to transfer to a club member bob 5 Qels?"));
    EXPECT_EQ(TransferMessage(online::TransferOutcome::NoConnect), W::NoConnectAlert);
    EXPECT_EQ(WordText(TransferMessage(online::TransferOutcome::NoConnect), 0), QStringLiteral("No Connect!"));
    EXPECT_EQ(TransferMessage(online::TransferOutcome::NoMember), W::NoSuchClubMember);
    EXPECT_EQ(CreateMessage(online::CreateOutcome::NickTaken), W::NickTaken);
    EXPECT_EQ(MembersText(0, 12), QStringLiteral("Club members: 12"));
    // A negative member count is shown as No Connect instead of a number.
    EXPECT_EQ(MembersText(0, -1), QStringLiteral("Club members: No Connect"));
}

} // namespace
} // namespace corvane::windows
