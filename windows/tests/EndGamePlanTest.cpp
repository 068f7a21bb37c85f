/*
 * Checks PlanEndGame, which turns a finished game's place, result, kind of player and qels into
 * everything the end window shows: outcome, animation and its still frame, sound, club picture,
 * medal picture and coloured text lines. Also checks PlanTopTen, which turns an optional player
 * list and a table choice into a heading, column heads and ten placed rows. ListWithTopTen builds
 * a real player list through the storage code, so the top-ten test reads records the way the game
 * writes them.
 */
#include <gtest/gtest.h>

#include "storage/LocalGame.h"
#include "windows/EndGamePlan.h"
#include "windows/TopTenPlan.h"
#include "words/Words.h"

namespace corvane::windows {
namespace {

constexpr int kEnglish = words::Language::English;

// Keeps only the text of each line, so wording can be compared without colours.
QStringList Texts(const EndGamePlan& plan)
{
    QStringList texts;
    for (const EndLine& line : plan.lines)
        texts << line.text;
    return texts;
}

TEST(EndGamePlan, OutcomeAnimationSoundAndLinesFollowThePlaceAndThePlayer)
{
    struct Case {
        EndGameInput input;
        EndOutcome outcome;
        const char* animation;
        int still;
        bool loops;
        Sound sound;
        const char* club;
        QStringList lines;
    };
    // Worked: place 1 gives Best, place 7 Good, places 0 and 14 Bad. The club picture follows the
    // player: Computer GClubF, Lan GClubG, Account GClubB. Bad animations loop and hold frame 3,
    // the others play once to frame 25 or 24. Only an Account writes its place after the result,
    // and only the case with 25 qels gets a fifth line.
    const Case cases[] = {
        {{1, 412, EndPlayer::Computer}, EndOutcome::Best, "GEndBest", 25, false, Sound::EndBest, "GClubF",
            {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 412", "You become a Master of the Order!"}},
        {{1, 412, EndPlayer::Lan}, EndOutcome::Best, "GEndBest", 25, false, Sound::EndBest, "GClubG",
            {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 412", "You become a Bachelor of the Order!"}},
        {{7, 95, EndPlayer::Computer}, EndOutcome::Good, "GEndGood", 24, false, Sound::EndGood, "GClubF",
            {"CONGRATULATIONS!!!", "Good result!", "Result: 95", "You have hitted in top ten players!"}},
        // A local player outside the top ten has no place.
        {{0, -40, EndPlayer::Computer}, EndOutcome::Bad, "GEndBads", 3, true, Sound::EndBad, "GClubF",
            {"Our regrets...", "Your result keeps to wish best", "Result: -40",
                "You have not hitted in ten best players..."}},
        // An account's place beyond the top ten is written; no points were won.
        {{14, 230, EndPlayer::Account}, EndOutcome::Bad, "GEndBads", 3, true, Sound::EndBad, "GClubB",
            {"Our regrets...", "Your result keeps to wish best", "Result: 230 ; Place: 14",
                "You have not hitted in ten best players..."}},
        {{1, 600, EndPlayer::Account, 25}, EndOutcome::Best, "GEndBest", 25, false, Sound::EndBest, "GClubB",
            {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 600",
                "You become the Vice-President of the order!", "You get 25 Qels!!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.input.place << " player " << int(c.input.player));
        const EndGamePlan plan = PlanEndGame(c.input, kEnglish, DialogDesign::Aristocratic);
        EXPECT_EQ(plan.outcome, c.outcome);
        EXPECT_EQ(plan.animation, QString::fromLatin1(c.animation));
        EXPECT_EQ(plan.stillFrame, c.still);
        EXPECT_EQ(plan.animationLoops, c.loops);
        EXPECT_EQ(plan.sound, c.sound);
        EXPECT_EQ(plan.club, QString::fromLatin1(c.club));
        EXPECT_EQ(Texts(plan), c.lines);
        EXPECT_EQ(plan.accountIcon, c.input.player == EndPlayer::Account);
        // A qels line is planned only when the input's qels count is above zero.
        EXPECT_EQ(plan.qels.has_value(), c.input.qels > 0);
    }
}

TEST(EndGamePlan, OnlyAGoodResultShowsItsPlaceOnTheMedal)
{
    // The medal name carries the place in two digits, "GPlace02" and "GPlace10"; places 0, 1 and
    // 11 get no medal picture.
    EXPECT_EQ(PlanEndGame({2, 1, EndPlayer::Computer}, kEnglish, DialogDesign::Aristocratic).placePicture, "GPlace02");
    EXPECT_EQ(PlanEndGame({10, 1, EndPlayer::Lan}, kEnglish, DialogDesign::Aristocratic).placePicture, "GPlace10");
    for (const int place : {0, 1, 11})
        EXPECT_FALSE(PlanEndGame({place, 1, EndPlayer::Computer}, kEnglish, DialogDesign::Aristocratic).placePicture)
            << place;
}

TEST(EndGamePlan, HeadlineColourByOutcomeScoreLinesGreenAndDesignFourYellowAndGreen)
{
    const QColor green(0, 128, 0);
    struct Case {
        int place;
        QColor headline;
    };
    // The headline's colour depends on the outcome: (128, 0, 128) for place 1, (128, 0, 0) for
    // place 5, (0, 0, 128) for place 0; the third line, the result, is green in each.
    for (const Case& c : {Case {1, QColor(128, 0, 128)}, Case {5, QColor(128, 0, 0)}, Case {0, QColor(0, 0, 128)}}) {
        const EndGamePlan plan = PlanEndGame({c.place, 10, EndPlayer::Computer}, kEnglish, DialogDesign::Ribbons);
        EXPECT_EQ(plan.lines[0].colour, c.headline) << c.place;
        EXPECT_EQ(plan.lines[2].colour, green) << c.place;
    }
    const EndGamePlan purple = PlanEndGame({1, 10, EndPlayer::Computer}, kEnglish, DialogDesign::Purple);
    // Design four replaces these colours: a yellow headline and a result line with more green than
    // red.
    EXPECT_GT(purple.lines[0].colour.red(), 200);
    EXPECT_GT(purple.lines[0].colour.green(), 180); // yellow
    EXPECT_GT(purple.lines[2].colour.green(), purple.lines[2].colour.red()); // green
}

storage::PlayerList ListWithTopTen(std::initializer_list<std::pair<const char*, int>> finished)
{
    storage::PlayerList list = storage::PlayerList::Fresh("PC ");
    for (const auto& [name, score] : finished) {
        storage::LocalGame game;
        game.name = name;
        game.password = "12345";
        // Every game sets gamesBefore one below kCycleLength, and InsertRecord must accept the
        // line built from it; a refusal is reported with the player's name.
        game.gamesBefore = storage::kCycleLength - 1;
        game.result = score;
        EXPECT_TRUE(list.InsertRecord(storage::RecordLineAfter(game), true)) << name;
    }
    return list;
}

TEST(TopTenPlan, HeadingByTableAndTheTenPlacesWithOnlyTheFirstThreeRed)
{
    // Four records, so places 5 to 10 stay empty.
    const storage::PlayerList list = ListWithTopTen({{"Anna", 310}, {"Boris", 120}, {"Chen", 95}, {"Dora", 40}});
    const TopTenPlan pc = PlanTopTen(list, TopTenTable::GamesWithPc, words::Language::Russian);
    const TopTenPlan net = PlanTopTen(list, TopTenTable::NetGames, words::Language::German);
    // The heading is the same in every language.
    EXPECT_EQ(pc.heading, "WINDOWS. LOCAL GAMES WITH PC");
    EXPECT_EQ(net.heading, "WINDOWS. NET GAMES");
    EXPECT_EQ(pc.rows[0].name, "Anna");
    EXPECT_EQ(pc.rows[0].score, "310");
    EXPECT_EQ(pc.rows[3].name, "Dora");
    for (int i = 0; i < storage::kTopTenPlaces; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pc.rows[i].place, QString::number(i + 1) + ".");
        // Rows stand 33 pixels apart from y 150, so the tenth is at 150 + 33 × 9 = 447.
        EXPECT_EQ(pc.rows[i].y, 150 + 33 * i);
        // Places 1–3 are red and places 4–10 are (0, 0, 128).
        EXPECT_EQ(pc.rows[i].colour, i < 3 ? QColor(255, 0, 0) : QColor(0, 0, 128));
    }
    // Places nobody has reached are blank, not the file's hashes.
    EXPECT_TRUE(pc.rows[4].name.isEmpty());
    EXPECT_TRUE(pc.rows[4].score.isEmpty());
}

TEST(TopTenPlan, WithoutAListOnlyThePlacesAreWritten)
{
    // With no list the ten places are still numbered, the names stay blank, and the English column
    // heads are used.
    const TopTenPlan plan = PlanTopTen(std::nullopt, TopTenTable::GamesWithPc, kEnglish);
    EXPECT_EQ(plan.nameHead, "Top Ten");
    EXPECT_EQ(plan.scoreHead, "Score");
    for (const TopTenRow& row : plan.rows) {
        EXPECT_FALSE(row.place.isEmpty());
        EXPECT_TRUE(row.name.isEmpty());
    }
}

} // namespace
} // namespace corvane::windows
