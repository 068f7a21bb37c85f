// The frames' byte forms and the server's frame cutter: a read that splits or merges frames changes nothing.
#include <gtest/gtest.h>

#include "server/gameserver/FrameAssembler.h"
#include "server/gameserver/OnlineFrame.h"

namespace corvane::gameserver {
namespace {

// The expected stream is built with the same frame writers that are under test, so these cases
// check only how the bytes are cut, not how the frames are spelled.
const std::string kPlay = GameFrame(Message::PlayCard, 3, 2); // "hhods3#############2"
const std::string kChat = Frame("shello", 1);

// Each case feeds the same three-frame stream, 60 bytes, to a fresh assembler in reads of the
// listed sizes. Every case's sizes add up to 60, so every case must end with exactly the three
// frames and nothing pending.
TEST(FrameAssembler, CutsReadsOfAnySizeIntoWholeFrames)
{
    const std::string stream = kPlay + kChat + kPlay;
    struct Case {
        const char* name;
        std::vector<std::size_t> reads; // sizes of the reads, in order
    };
    // Trace of the split case: after 7 and 26 bytes (33 in all) kPlay is whole and 13 bytes of
    // kChat are kept. One more byte makes 14. The last 26 bytes finish kChat at 40 and kPlay at
    // 60.
    const Case cases[] = {
        {"one read", {60}},
        {"frame by frame", {20, 20, 20}},
        {"byte by byte", std::vector<std::size_t>(60, 1)},
        {"split inside frames", {7, 26, 1, 26}},
        {"one and a half, then the rest", {30, 30}},
    };
    for (const Case& c : cases) {
        FrameAssembler assembler;
        std::vector<std::string> frames;
        std::size_t at = 0;
        for (const std::size_t size : c.reads) {
            // A string_view substring avoids copying, and `at` moves forward by each read's size,
            // so the reads never overlap or skip a byte.
            for (std::string& f : assembler.Take(std::string_view(stream).substr(at, size)))
                frames.push_back(std::move(f));
            at += size;
        }
        EXPECT_EQ(frames, (std::vector<std::string> {kPlay, kChat, kPlay})) << c.name;
        EXPECT_EQ(assembler.pending(), 0u) << c.name;
    }
}

TEST(FrameAssembler, KeepsAnUnfinishedFrameUntilItsRestComes)
{
    FrameAssembler assembler;
    // 19 bytes is one short of a whole frame, so nothing comes out and all 19 bytes are kept.
    EXPECT_TRUE(assembler.Take(kPlay.substr(0, 19)).empty());
    EXPECT_EQ(assembler.pending(), 19u);
    // The missing byte plus the first byte of a next frame completes kPlay. The extra 'h' stays
    // behind as the start of the following frame, so pending is 1 and not 0.
    EXPECT_EQ(assembler.Take(kPlay.substr(19) + "h"), std::vector<std::string> {kPlay});
    EXPECT_EQ(assembler.pending(), 1u);
}

// Each writer pads with '#' up to kFrameLength and ends with the seat digit. The last case shows
// that a text that is too long keeps only its first 19 characters and still ends in the digit.
TEST(OnlineFrame, WritesTheFramesOfTheTable)
{
    const struct {
        std::string frame;
        const char* expected;
    } cases[] = {
        {Frame("shello", 3), "shello#############3"},
        {GameFrame(Message::Pass, 0, 1), "hpasso#############1"},
        {ResultFrame(SeatResults {250, -130, -120}, 1), "o  250 -130 -120###1"},
        {AbortFrame(2), "abort2#############2"},
        {TimeOutFrame(3), "TOut###############3"},
        {WaitFrame(1, 20), "wait120############1"},
        {ConnectFrame(1), "connect1###########1"},
        {Frame("a text longer than nineteen characters", 2), "a text longer than 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.frame, c.expected);
        EXPECT_EQ(c.frame.size(), kFrameLength);
    }
    // For Name the parameter is the suit's raw byte at index 5, not a digit character, so it is
    // compared as a Byte.
    const std::string named = GameFrame(Message::Name, Suit::Diamonds, 2);
    EXPECT_EQ(named.substr(0, 5), "higra");
    EXPECT_EQ(static_cast<Byte>(named[5]), Suit::Diamonds);
    EXPECT_EQ(named.back(), '2');
}

TEST(OnlineFrame, ReadsWhatASeatSendsAndRefusesWhatIsBent)
{
    const auto played = ParseGameFrame("hhods4#############3");
    ASSERT_TRUE(played);
    EXPECT_EQ(played->message, Message::PlayCard);
    EXPECT_EQ(played->param, 4);
    EXPECT_EQ(played->origin, 3);
    // Each bent frame differs from a well-formed one in one place: a parameter value the reader
    // does not take, a non-'#' pad character, a wrong character after the message text, a seat
    // digit outside 1..3, or a frame cut short.
    for (const char* bent : {"hhods7#############3", "hhods4############x3", "hpassx#############1",
             "hbegin#############4", "hbegin"}) {
        EXPECT_FALSE(ParseGameFrame(bent)) << bent;
    }
    // A result frame carries three signed numbers. A bad character inside a number, a missing
    // number, or broken padding each make the parse fail.
    EXPECT_EQ(ParseResultFrame("o  250 -130 -120###1"), (SeatResults {250, -130, -120}));
    for (const char* bent : {"o  250 -130 -12x###1", "o  250 -130      ###1", "o  250 -130 -120#x#1"})
        EXPECT_FALSE(ParseResultFrame(bent)) << bent;
    // The seat named in the text and the trailing digit must agree and lie in 1..3. Otherwise the
    // result is 0, as with seat 4 naming itself.
    EXPECT_EQ(ParseConnectFrame("connect2###########2"), 2);
    EXPECT_EQ(ParseConnectFrame("connect2###########3"), 0);
    EXPECT_EQ(ParseConnectFrame("connect4###########4"), 0);
    EXPECT_EQ(KindOf("bnext##############1"), FrameKind::NextDeal);
    EXPECT_EQ(KindOf("disA###############2"), FrameKind::Leave);
}

} // namespace
} // namespace corvane::gameserver
