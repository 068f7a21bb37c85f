// What a seat coming back to its table takes from the server's replay of the game.
#include "lan/ResumeLog.h"

#include <gtest/gtest.h>

namespace corvane::lan {
namespace {

// Both deal frames are 'b' plus 72 characters, the length of a deal message, and differ only in
// their filler.
const std::string kDeal1 = "b" + std::string(72, '1');
const std::string kDeal2 = "b" + std::string(72, '2');
const std::string kSeat1Pass = "hpasso#############1";
const std::string kSeat3Pass = "hpasso#############3";
const std::string kOwnPlay = "hhods5#############2";
const std::string kOwnNext = "hhods9#############2";
const std::string kAskDeal = "bnext##############2";

// Short names keep the case table readable: K for a frame the seat already recorded at that point,
// N for one it had not seen, X for one that does not fit what it recorded.
constexpr auto K = Replayed::Known;
constexpr auto N = Replayed::New;
constexpr auto X = Replayed::OutOfStep;

TEST(ResumeLogTest, ReplayAgainstWhatTheSeatKnew)
{
    // Each case records `known` and may ask for a deal, replays `replay` through Take, and checks
    // the verdicts and what EndReplay reports.
    struct Case {
        const char* what;
        std::vector<std::string> known; // recorded in play, in order
        bool askedForDeal;
        std::vector<std::string> replay;
        std::vector<Replayed> verdicts;
        bool inStep;
        std::vector<std::string> resend;
    };
    const Case cases[] = {
        {"the same game", {kDeal1, kSeat1Pass, kOwnPlay}, false, {kDeal1, kSeat1Pass, kOwnPlay}, {K, K, K}, true, {}},
        {"missed decisions and a deal", {kDeal1, kSeat1Pass}, false, {kDeal1, kSeat1Pass, kSeat3Pass, kDeal2},
            {K, K, N, N}, true, {}},
        {"own frames the server never got", {kDeal1, kSeat1Pass, kOwnPlay, kOwnNext}, false, {kDeal1, kSeat1Pass},
            {K, K}, true, {kOwnPlay, kOwnNext}},
        {"a deal asked for and never dealt", {kDeal1, kOwnPlay}, true, {kDeal1, kOwnPlay}, {K, K}, true, {kAskDeal}},
        {"a deal asked for and dealt meanwhile", {kDeal1, kOwnPlay}, true, {kDeal1, kOwnPlay, kDeal2}, {K, K, N}, true,
            {}},
        {"another frame where a known one stood", {kDeal1, kSeat1Pass}, false, {kDeal1, kSeat3Pass, kSeat1Pass},
            {K, X, X}, false, {}},
        {"an own frame the seat never sent", {kDeal1}, false, {kDeal1, kOwnPlay}, {K, X}, false, {}},
        {"another seat's frame missing at the server", {kDeal1, kSeat1Pass, kOwnPlay}, false, {kDeal1}, {K}, false, {}},
        {"others went on while an own frame waited", {kDeal1, kOwnPlay}, false, {kDeal1, kSeat3Pass}, {K, X}, false,
            {}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh log built with 2, the last digit of the kOwn frames.
        ResumeLog log(2);
        for (const auto& frame : c.known) {
            log.Record(frame);
            // The known lists hold no repeated frame, so the deal request follows the last
            // recorded frame exactly once.
            if (c.askedForDeal && frame == c.known.back()) log.AskedForDeal(kAskDeal);
        }
        log.BeginReplay();
        std::vector<Replayed> verdicts;
        // Once a frame is OutOfStep, later ones are too: the case with kSeat3Pass in the second
        // place expects K, X, X although kSeat1Pass was recorded.
        for (const auto& frame : c.replay) verdicts.push_back(log.Take(frame));
        EXPECT_EQ(verdicts, c.verdicts) << c.what;
        // In these cases resend holds the own frames the replay never reached, in order, or the
        // deal request when no new deal arrived; it is empty whenever the replay went out of step.
        const ReplayEnd end = log.EndReplay();
        EXPECT_EQ(end.inStep, c.inStep) << c.what;
        EXPECT_EQ(end.resend, c.resend) << c.what;
    }
}

TEST(ResumeLogTest, ASecondBreakReplaysWhatTheFirstReturnBrought)
{
    ResumeLog log(2);
    log.Record(kDeal1);
    log.BeginReplay();
    EXPECT_EQ(log.Take(kDeal1), K);
    // A New frame taken during the replay is kept in the log.
    EXPECT_EQ(log.Take(kSeat3Pass), N);
    // Broken off again before "ready": the next replay starts over and knows the frame taken meanwhile.
    log.BeginReplay();
    EXPECT_EQ(log.Take(kDeal1), K);
    EXPECT_EQ(log.Take(kSeat3Pass), K);
    EXPECT_EQ(log.Take(kSeat1Pass), N);
    EXPECT_TRUE(log.EndReplay().resend.empty());
    // kDeal1, kSeat3Pass and kSeat1Pass: frames taken as New are added to the log.
    EXPECT_EQ(log.size(), 3u);
    // What was sent again counts as the server's from now on.
    log.Record(kOwnPlay);
    log.BeginReplay();
    // Every frame is Known now, including the own play recorded after the second replay ended.
    for (const auto& frame : {kDeal1, kSeat3Pass, kSeat1Pass, kOwnPlay}) EXPECT_EQ(log.Take(frame), K);
    EXPECT_TRUE(log.EndReplay().inStep);
}

} // namespace
} // namespace corvane::lan
