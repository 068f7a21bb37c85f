/*
 * Checks that ResultOfOnlineGame picks a game's games, result and rating from the tour records
 * read before and after it and from the table's result, and reports which source won. Each case
 * runs through it, all four fields are compared, and the case's reason is printed on any failure.
 */
#include "presentation/online/OnlineGameResult.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct ResultCase {
    const char* why;
    std::optional<TourStanding> before;
    std::optional<TourStanding> after;
    int tableResult;
    OnlineGameResult expected;
};

TEST(OnlineGameResult, TheRecordsChangeIsTheResultOnceItCountsTheGame)
{
    // A changed record wins, with the result being its score's change, 70 − 100 = −30. An
    // unchanged or unread record gives way to the table, and the expected ratings fit an average:
    // (25·4 + 20)/5 = 24.
    const ResultCase cases[] = {
        {"counted: the score's change, the record's games and rating", TourStanding {4, 100, 25}, TourStanding {5, 70, 14},
            20, {5, -30, 14, ResultSource::Service}},
        {"a forfeit counted beside the table's result: the record wins", TourStanding {0, 0, 0}, TourStanding {1, 70, 70}, 0,
            {1, 70, 70, ResultSource::Service}},
        {"not saved yet: the table's result over the record before", TourStanding {4, 100, 25}, TourStanding {4, 100, 25},
            20, {5, 20, 24, ResultSource::Table}},
        {"the read failed", TourStanding {1, -40, -40}, std::nullopt, 60, {2, 60, 10, ResultSource::Table}},
        {"no record before: the one after as read, with the table's result", std::nullopt, TourStanding {3, 90, 30}, 40,
            {3, 40, 30, ResultSource::Table}},
        {"nothing read at all: a first game", std::nullopt, std::nullopt, -50, {1, -50, -50, ResultSource::Table}},
    };
    for (const ResultCase& c : cases) {
        const OnlineGameResult got = ResultOfOnlineGame(c.before, c.after, c.tableResult);
        EXPECT_EQ(got.games, c.expected.games) << c.why;
        EXPECT_EQ(got.result, c.expected.result) << c.why;
        EXPECT_DOUBLE_EQ(got.rating, c.expected.rating) << c.why;
        EXPECT_EQ(got.source, c.expected.source) << c.why;
    }
}

} // namespace
} // namespace corvane
