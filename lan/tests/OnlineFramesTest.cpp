/*
 * Tests the online frame format. Each frame sent is twenty bytes, padded with '#' and ending with
 * the sender's seat digit. Frames from the server are read into a kind plus a seat, text, seconds
 * or game message, and garbled frames are dropped whole. OnlineStream cuts frames and deals out of
 * a byte stream, giving the same result however the bytes are split.
 */
#include "lan/OnlineFrames.h"

#include <gtest/gtest.h>

#include "OrderedDeck.h"

#include "lan/TableMessage.h"

namespace corvane::lan {
namespace {

using test::OrderedDeck;

TEST(OnlineFrames, SentFramesArePaddedToTwentyWithTheSeatLast)
{
    struct Case {
        std::string frame;
        std::string expected;
    };
    // Lengths at work: 's', fifteen text bytes, three '#' and the seat digit make twenty, so a
    // twenty-letter chat keeps "abcdefghijklmno". A '#' in chat text is removed, as "a#b" becomes
    // "ab". Results are three five-wide numbers.
    const Case cases[] = {
        {OnlineChatFrame("hello", 2), "shello#############2"},
        {OnlineChatFrame("a#b", 3), "sab################3"},
        {OnlineChatFrame("abcdefghijklmnopqrst", 1), "sabcdefghijklmno###1"},
        {OnlineResultFrame({250, -130, -120}, 1), "o  250 -130 -120###1"},
        {OnlineGameFrame(Message::PlayCard, 4, 3), "hhods4#############3"},
        {OnlineGameFrame(Message::Name, Suit::Diamonds, 2), std::string("higra") + char(Suit::Diamonds) + "#############2"},
        {OnlineGameFrame(Message::Begin, 0, 1), "hbegin#############1"},
        {OnlineFrame("connect2", 2), "connect2###########2"},
        {OnlineFrame("TOut", 3), "TOut###############3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.frame, c.expected);
        EXPECT_EQ(c.frame.size(), kOnlineFrameLength);
    }
}

TEST(OnlineFrames, ServerFramesAreReadByKind)
{
    struct Case {
        std::string frame;
        ServerFrameKind kind;
        int seat;
    };
    // The seat is usually the last byte. For abort, wait and ready it is the digit right after the
    // word instead, with the last byte ignored: "wait230…0" gives seat 2 and 30 seconds, and the
    // all-padding end frame gives seat 0.
    const Case cases[] = {
        {"hhods4#############3", ServerFrameKind::Game, 3},
        {"shello#############2", ServerFrameKind::Chat, 2},
        {"o  250 -130 -120###1", ServerFrameKind::Results, 1},
        {"e###################", ServerFrameKind::End, 0},
        {"abort2##############", ServerFrameKind::Abort, 2},
        {"TOut###############3", ServerFrameKind::TimeOut, 3},
        {"refused############1", ServerFrameKind::Refused, 1},
        {"wait230############0", ServerFrameKind::Away, 2},
        {"ready2#############0", ServerFrameKind::Back, 2},
    };
    for (const auto& c : cases) {
        const auto piece = ReadServerFrame(c.frame);
        ASSERT_TRUE(std::holds_alternative<ServerFrame>(piece)) << c.frame;
        EXPECT_EQ(std::get<ServerFrame>(piece).kind, c.kind) << c.frame;
        EXPECT_EQ(std::get<ServerFrame>(piece).seat, c.seat) << c.frame;
    }
    EXPECT_EQ(std::get<ServerFrame>(ReadServerFrame("shello#############2")).text, "hello");
    EXPECT_EQ(std::get<ServerFrame>(ReadServerFrame("wait230############0")).seconds, 30);
    const auto game = std::get<ServerFrame>(ReadServerFrame("hhods4#############3"));
    EXPECT_EQ(game.message, Message::PlayCard);
    EXPECT_EQ(game.param, 4);
}

TEST(OnlineFrames, GarbledFramesAreDroppedWhole)
{
    const char* const frames[] = {
        "hhods9#############3", // no such hand index
        "hhods4#############7", // no such seat
        "hhods4x############3", // not padded
        "hxxxxx#############3", // no such tag
        "abort7##############", // no such seat left
        "zzzzzzzzzzzzzzzzzzzz",
        "s###################", // chat without a seat digit
        "short",
    };
    // Every one of these comes back as a single Dropped piece, never as a partial frame.
    for (const char* f : frames) EXPECT_TRUE(std::holds_alternative<Dropped>(ReadServerFrame(f))) << f;
}

TEST(OnlineStream, AGameFrameAndADealInOneReadAreTakenInOrder)
{
    const std::string deal = LanDealMessage(OrderedDeck());
    // The deal must be exactly kOnlineDealLength bytes for the stream to cut it as one piece
    // beside twenty-byte frames.
    ASSERT_EQ(deal.size(), kOnlineDealLength);
    OnlineStream stream;
    const auto pieces = stream.Take("hpasso#############2" + deal);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(std::get<ServerFrame>(pieces[0]).kind, ServerFrameKind::Game);
    EXPECT_EQ(std::get<ServerFrame>(pieces[1]).kind, ServerFrameKind::Deal);
    EXPECT_EQ(std::get<ServerFrame>(pieces[1]).deck, OrderedDeck());
    EXPECT_EQ(stream.pending(), 0u);
}

TEST(OnlineStream, SplitReadsGiveTheSameFramesAsOneRead)
{
    const std::string bytes = LanDealMessage(OrderedDeck()) + "hplayo#############3" + OnlineChatFrame("test", 1) + OnlineFrame("e", 0);
    OnlineStream whole;
    const auto expected = whole.Take(bytes);
    ASSERT_EQ(expected.size(), 4u);
    // 19 and 21 stop just short of and just past a frame boundary; 1 and 72 cut through the deal
    // itself.
    for (const std::size_t chunk : {1u, 7u, 19u, 21u, 72u}) {
        OnlineStream split;
        std::vector<OnlinePiece> got;
        for (std::size_t at = 0; at < bytes.size(); at += chunk)
            for (auto& p : split.Take(std::string_view(bytes).substr(at, chunk))) got.push_back(std::move(p));
        ASSERT_EQ(got.size(), expected.size()) << chunk;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(std::get<ServerFrame>(got[i]).bytes, std::get<ServerFrame>(expected[i]).bytes) << chunk;
    }
}

TEST(OnlineStream, ADamagedDealIsDroppedAndTheFramesBehindItStillCount)
{
    std::string deal = LanDealMessage(OrderedDeck());
    deal[4] = deal[2]; // the nine of hearts twice
    OnlineStream stream;
    const auto pieces = stream.Take(deal + "e###################");
    ASSERT_EQ(pieces.size(), 2u);
    // Dropping the damaged deal consumes only its own bytes, so the end frame behind it is still
    // read.
    EXPECT_TRUE(std::holds_alternative<Dropped>(pieces[0]));
    EXPECT_EQ(std::get<ServerFrame>(pieces[1]).kind, ServerFrameKind::End);
}

} // namespace
} // namespace corvane::lan
