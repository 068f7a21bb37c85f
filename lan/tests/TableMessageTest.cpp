/*
 * Checks the LAN table messages by round trip: each one is written with LanMessage or
 * LanDealMessage and must parse back to the same values, while damaged texts must be refused.
 */
#include <gtest/gtest.h>

#include "engine/Dealing.h"
#include "lan/TableMessage.h"

namespace corvane {
namespace {

TEST(TableMessage, SevenCharactersWithTheOriginDigit)
{
    // Each text has seven characters: 'h', five characters naming the message (for Name, PutOut
    // and PlayCard the fifth carries the param), then the origin digit.
    struct Case {
        Message message;
        Byte param;
        int origin;
        std::string text;
    } const cases[] = {
        {Message::Begin, 0, 1, "hbegin1"},
        {Message::Play, 0, 2, "hplayo2"},
        {Message::Pass, 0, 3, "hpasso3"},
        {Message::Name, Suit::Diamonds, 1, std::string("higra") + char(0xE1) + "1"},
        {Message::PassSecond, 0, 1, "hpassz1"},
        {Message::Take, 0, 1, "htakev1"},
        {Message::PutOut, 6, 2, "houtc62"},
        {Message::BeginPlay, 0, 1, "hbegho1"},
        {Message::PlayCard, 3, 3, "hhods33"},
        {Message::Collect, 0, 1, "hslits1"},
    };
    for (const Case& c : cases) {
        const std::string text = LanMessage(c.message, c.param, c.origin);
        EXPECT_EQ(text, c.text);
        const auto parsed = ParseLanMessage(text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->message, c.message);
        EXPECT_EQ(parsed->param, c.param);
        EXPECT_EQ(parsed->origin, c.origin);
    }
}

TEST(TableMessage, GarbledMessagesAreRefused)
{
    // Each bad text fails one check: empty, no origin, an unknown word, a card param of 7 or 0, a
    // non-digit param, a Name character that is not accepted, a non-digit origin.
    for (const std::string_view bad :
        {"", "hbegin", "hxxxxx1", "hhods71", "hhods01", "houtcX1", "higraA1", "hbeginx", "higra#1"}) {
        EXPECT_FALSE(ParseLanMessage(bad).has_value()) << bad;
    }
}

TEST(TableMessage, TheDealTravelsAsCardsThenRankDigits)
{
    // A fixed seed gives the same shuffled deck on every run.
    Rng rng(3);
    const Deck deck = Shuffle(rng);
    const std::string text = LanDealMessage(deck);
    // The 73 characters are 'b', two bytes for each of the 24 cards with the rank first, then one
    // digit per slot's value; slot 1's card starts at text[1] and its digit is text[49].
    ASSERT_EQ(text.size(), 73u);
    EXPECT_EQ(text[0], 'b');
    EXPECT_EQ(static_cast<Byte>(text[1]), deck[1].card.rank);
    EXPECT_EQ(text[49], char('0' + deck[1].value));
    const auto back = ParseDealMessage(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, deck);

    std::string twice = text;
    // Copying bytes 1 and 2 over bytes 3 and 4 makes slot 2 repeat slot 1's card.
    twice[3] = text[1]; // the second card becomes a copy of the first
    twice[4] = text[2];
    EXPECT_FALSE(ParseDealMessage(twice).has_value()) << "a deck with a card twice";
    std::string wrongDigit = text;
    // Either branch yields a digit that differs from the original, so the text always changes.
    wrongDigit[49] = wrongDigit[49] == '1' ? '2' : '1';
    EXPECT_FALSE(ParseDealMessage(wrongDigit).has_value()) << "a rank digit that is not the card's";
    EXPECT_FALSE(ParseDealMessage(text.substr(0, 72)).has_value()) << "a short deal";
}

} // namespace
} // namespace corvane
