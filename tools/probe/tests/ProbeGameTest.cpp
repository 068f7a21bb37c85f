// Whole offline games played through the probe's table commands alone, as a user of the probe would.
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "../ProbeArgs.h"
#include "../TableCommands.h"

namespace corvane::probe {
namespace {

// Runs one command line and returns its answer as text: an answer the session does not give reads
// "unknown", and a ProbeError becomes "error: " and its reason, so no command throws out of a
// test.
std::string Send(TableSession& table, const std::string& command)
{
    const auto words = SplitWords(command);
    try {
        return table.Run(words).value_or("unknown");
    } catch (const ProbeError& e) {
        return "error: " + e.reason;
    }
}

// The fields of a state line that carry no blanks.
std::map<std::string, std::string> Fields(const std::string& line)
{
    std::map<std::string, std::string> fields;
    std::istringstream in(line);
    std::string word;
    // Each word with an '=' splits at its first '=', so "scores=7,3,2" gives "scores" and "7,3,2";
    // other words are skipped, and a repeated key keeps its last value.
    while (in >> word)
        if (const auto eq = word.find('='); eq != std::string::npos)
            fields[word.substr(0, eq)] = word.substr(eq + 1);
    return fields;
}

// Reads comma-separated whole numbers and keeps the largest, starting from 0: "3,9,-2" gives 9,
// while empty or all-negative text gives 0.
int MaxScore(const std::string& scores)
{
    int best = 0, value = 0;
    std::istringstream in(scores);
    char comma;
    while (in >> value) {
        best = std::max(best, value);
        in >> comma;
    }
    return best;
}

TEST(ProbeGame, PressClickTrumpAndRunReachTheSumUp)
{
    for (int seed = 1; seed <= 5; ++seed) {
        TableSession table;
        ASSERT_EQ(Send(table, "seed " + std::to_string(seed)), "ok");
        std::string line = Send(table, "new-game " + std::to_string(seed));
        int deals = 1;
        // The step cap ends a game that never offers the exit, rather than looping forever.
        for (int steps = 0; steps < 3000; ++steps) {
            auto f = Fields(line);
            const std::string state = f["state"];
            if (line.find("second=Exit to menu|on") != std::string::npos) {
                ASSERT_EQ(state, "31");
                EXPECT_GE(MaxScore(f["scores"]), 7);
                EXPECT_NE(line.find("main=To sum up of game|off"), std::string::npos);
                const std::string left = Send(table, "press second");
                // rfind with position 0 tests only whether the answer starts with "state=31".
                EXPECT_EQ(left.rfind("state=31", 0), 0u);
                // A game that has left the table offers nothing more to press.
                for (const std::string& shown : {left, Send(table, "state")}) {
                    EXPECT_NE(shown.find("main=To sum up of game|off"), std::string::npos) << shown;
                    EXPECT_NE(shown.find("second=Exit to menu|off"), std::string::npos) << shown;
                }
                EXPECT_EQ(Send(table, "press main"), "error: no game is running");
                EXPECT_EQ(Send(table, "press second"), "error: no game is running");
                break;
            }
            if (state == "23" || state == "16") {
                // Try the cards from the left until one is accepted.
                std::string next = "error";
                // The first answer that does not start with "error" ends the tries; if all six
                // cards are refused, the last error is kept and fails the state-line check below.
                for (int i = 1; i <= 6 && next.rfind("error", 0) == 0; ++i)
                    next = Send(table, "click " + std::to_string(i));
                line = next;
            } else if (state == "13") {
                line = Send(table, "trump pass");
            } else if (line.find("main=") != std::string::npos
                && line.find("|on second") != std::string::npos) {
                if (state == "30") ++deals;
                // A press in state 30 counts one more deal.
                line = Send(table, "press main");
            } else {
                line = Send(table, "run");
            }
            ASSERT_EQ(line.rfind("state=", 0), 0u) << line;
        }
        // Main must have been pressed in state 30 at least once in the game.
        EXPECT_GT(deals, 1);
    }
}

} // namespace
} // namespace corvane::probe
