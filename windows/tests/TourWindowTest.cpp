// The tournament window and its top ten over their plain rules and a desk of plain functions standing in
// for the service.
#include "windows/TFTour3.h"
#include "windows/TFormTourTop10.h"
#include "windows/TourPlan.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace corvane::windows {
namespace {

// Tests the tournament window's plain rules: what a click on a place does, the steps that free
// places, the same-address check, the table port and the numbers text. It then drives TFTour3 and
// TFormTourTop10 through FakeTour. FakeTour's lambdas read and change its own tables, so the
// clicks the window makes and the edits a test makes between clicks meet in one shared state.
// Player gives every record the same city, country and numbers, which the expected texts rely on.
online::TQelClient Player(const char* nick, const char* ip = "10.0.0.5")
{
    online::TQelClient c;
    c.Nick = nick;
    c.Score = 120;
    c.Kon = 4;
    c.Rating = 30;
    c.Country = "Norway";
    c.City = "Oslo";
    c.IP = ip;
    return c;
}

TEST(TourPlan, WhatAClickOnAPlaceDoes)
{
    struct Case {
        online::TQelClient place;
        int number;
        PlaceClick click;
    };
    // Own nick "ann" on place 1 or 2 means Leave, on place 3 Nothing; an empty record on place 1
    // means Take; another player's place means Nothing.
    const Case cases[] = {
        {online::TQelClient {}, 1, PlaceClick::Take},
        {Player("ann"), 1, PlaceClick::Leave},
        {Player("ann"), 2, PlaceClick::Leave},
        {Player("ann"), 3, PlaceClick::Nothing}, // the own place c is not left from the window
        {Player("bob"), 2, PlaceClick::Nothing},
    };
    // The streamed nick and number name the failing case.
    for (const auto& c : cases) EXPECT_EQ(ClickOn(c.place, c.number, "ann"), c.click) << c.place.Nick << c.number;
}

TEST(TourPlan, LeavingAndCleaningUpFreeTheLaterPlaces)
{
    // Flattens each PlaceStep to a (place, can) pair so whole step lists compare with one
    // EXPECT_EQ.
    auto steps = [](const std::vector<PlaceStep>& s) {
        std::vector<std::pair<int, int>> out;
        for (const auto& step : s) out.emplace_back(step.place, step.can);
        return out;
    };
    // Leaving place 1 writes can 2 on place 1 and can 0 on place 2; leaving place 2 writes only
    // can 2 on place 2; leaving place 3 writes nothing.
    EXPECT_EQ(steps(LeaveSteps(1)), (std::vector<std::pair<int, int>> {{1, 2}, {2, 0}}));
    EXPECT_EQ(steps(LeaveSteps(2)), (std::vector<std::pair<int, int>> {{2, 2}}));
    EXPECT_TRUE(LeaveSteps(3).empty());
    // Cleaning up from place p writes can 0 on every place from p through 3.
    EXPECT_EQ(steps(CleanUpSteps(1)), (std::vector<std::pair<int, int>> {{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(steps(CleanUpSteps(3)), (std::vector<std::pair<int, int>> {{3, 0}}));
    // With the flag false the record's Sex is "X"; with it true Sex is "M", IP is "X" and Score is
    // 0.
    EXPECT_EQ(FreeingRecord(Player("ann"), false).Sex, "X");
    EXPECT_EQ(FreeingRecord(Player("ann"), true).Sex, "M");
    EXPECT_EQ(FreeingRecord(Player("ann"), true).IP, "X");
    EXPECT_EQ(FreeingRecord(Player("ann"), true).Score, 0);
}

TEST(TourPlan, SameAddressOnlyBeforeThePlaceAndNotOnTheLoopback)
{
    const std::array<online::TQelClient, 3> table {Player("bob", "10.0.0.5"), online::TQelClient {}, online::TQelClient {}};
    // A place after bob's matches our address; place 1 has nothing before it, a different own
    // address never matches, and a loopback server address turns the check off.
    EXPECT_TRUE(SameAddressBefore(table, 2, "10.0.0.5", "192.168.1.9"));
    EXPECT_TRUE(SameAddressBefore(table, 3, "10.0.0.5", "192.168.1.9"));
    EXPECT_FALSE(SameAddressBefore(table, 1, "10.0.0.5", "192.168.1.9"));
    EXPECT_FALSE(SameAddressBefore(table, 2, "10.0.0.6", "192.168.1.9"));
    EXPECT_FALSE(SameAddressBefore(table, 2, "10.0.0.5", "127.0.0.1"));
    // The port is the base plus the table number minus one: 25700 + 7 - 1 = 25706.
    EXPECT_EQ(TablePort(25700, 7), 25706);
}

TEST(TourPlan, APlacesHintAndTheTopTenShowTheSameNumbers)
{
    const QString numbers = QStringLiteral("Score 120  Rating 30  Games 4");
    EXPECT_EQ(TourNumbersText(Player("bob"), 0), numbers);
    // The hint is "City, Country", a line break, then the same numbers text the top ten shows
    // apart from the name line.
    EXPECT_EQ(FaceOf(Player("bob"), "ann", 0).hint, QStringLiteral("Oslo, Norway\n") + numbers);
    const auto lines = PlanTourTop(std::vector<online::TourTopRow> {{1, Player("bob")}}, 0);
    EXPECT_EQ(lines[0].numbers, numbers);
    EXPECT_EQ(lines[0].text, QStringLiteral("bob  Oslo, Norway"));
}

// A service of plain records: what was changed, and the connection asked for.
struct FakeTour {
    // The three places of each table, changed by changePlace and read back by readTables and
    // readPlace.
    TourTables tables {};
    online::TourServer server {true, "192.168.1.9", 25700, "Hall"};
    // Set false to make readTables give no tables and placeOfScore give -1.
    bool reachable = true;
    std::vector<std::tuple<int, int, int>> changes; // table, place, can
    // Address and port of each sit call, in order.
    std::vector<std::pair<std::string, int>> sat;
    // Counts of leave calls and of refusal sounds.
    int left = 0, refusals = 0;
    std::vector<QString> notices;

    TourWindowDesk Desk()
    {
        TourWindowDesk d;
        d.readTables = [this]() -> std::optional<TourTables> {
            if (!reachable) return std::nullopt;
            return tables;
        };
        d.readServer = [this]() -> std::optional<online::TourServer> { return server; };
        d.readOwn = [] { return std::optional<online::TQelClient>(Player("ann")); };
        // Our place in the ranking; the window's card shows it, as "(3)" while reachable.
        d.placeOfScore = [this](long long) { return reachable ? 3LL : -1LL; };
        d.readPlace = [this](int t, int p) -> std::optional<online::TQelClient> {
            // Tables and places are numbered from 1, so both are lowered by one to index the
            // arrays.
            return tables[static_cast<std::size_t>(t - 1)].places[static_cast<std::size_t>(p - 1)];
        };
        d.changePlace = [this](int t, int p, int can, const online::TQelClient& record) {
            changes.emplace_back(t, p, can);
            auto& place = tables[static_cast<std::size_t>(t - 1)].places[static_cast<std::size_t>(p - 1)];
            // Can 1 takes the place only while it is free, else answers Taken; any other can
            // empties that place and every later place up to 3.
            if (can == 1) {
                if (!online::IsFreePlace(place)) return PlaceAnswer::Taken;
                place = record;
            } else {
                for (int q = p; q <= 3; ++q) tables[static_cast<std::size_t>(t - 1)].places[static_cast<std::size_t>(q - 1)] = {};
            }
            return PlaceAnswer::Done;
        };
        d.sit = [this](int, int, const std::string& address, int port) { sat.emplace_back(address, port); };
        d.leave = [this] { ++left; };
        d.attention = [this](const QString& text) { notices.push_back(text); };
        d.refusalSound = [this] { ++refusals; };
        return d;
    }
};

TEST(TFTour3, TakingAPlaceConnectsToItsTablesPort)
{
    FakeTour tour;
    TFTour3 window(DialogLook {}, tour.Desk());
    // The object name joins the two-digit table number with a letter for the place: table 7, place
    // 2 gives "ButtonT07b".
    EXPECT_EQ(window.Place(7, 2)->objectName(), "ButtonT07b");
    EXPECT_EQ(window.Place(7, 2)->text(), "Free");
    // Place 1 of table 7 is free, so the click takes it and sits at the server address on port
    // 25706.
    window.Place(7, 1)->click();
    ASSERT_EQ(tour.sat.size(), 1u);
    EXPECT_EQ(tour.sat[0], std::make_pair(std::string("192.168.1.9"), 25706));
    EXPECT_EQ(window.Place(7, 1)->text(), "ann");
    EXPECT_EQ(window.heldTable(), 7);
    EXPECT_TRUE(window.ServerText()->text().startsWith("Server On"));
    EXPECT_TRUE(window.Card()->text().contains("(3)"));
}

TEST(TFTour3, LeavingPlaceAFreesAAndB)
{
    FakeTour tour;
    // Ann holds place 1 of table 3 and bob place 2.
    tour.tables[2].places[0] = Player("ann");
    tour.tables[2].places[1] = Player("bob", "10.0.0.7");
    TFTour3 window(DialogLook {}, tour.Desk());
    // Clicking her own first place sends LeaveSteps(1), (3,1,2) then (3,2,0), and calls leave
    // once.
    window.Place(3, 1)->click();
    EXPECT_EQ(tour.changes, (std::vector<std::tuple<int, int, int>> {{3, 1, 2}, {3, 2, 0}}));
    EXPECT_EQ(tour.left, 1);
    // The fake's can-2 change already emptied places 1 to 3, so the refresh shows bob's place
    // free.
    EXPECT_EQ(window.Place(3, 2)->text(), "Free");
}

TEST(TFTour3, SameAddressTakenPlaceAndLostServer)
{
    FakeTour tour;
    // Bob sits before place 2 of table 1 with our own address 10.0.0.5.
    tour.tables[0].places[0] = Player("bob", "10.0.0.5");
    tour.tables[1].places[0] = Player("cid", "10.0.0.8");
    TFTour3 window(DialogLook {}, tour.Desk());
    // The same-address refusal shows a notice and sends no change at all.
    window.Place(1, 2)->click();
    ASSERT_EQ(tour.notices.size(), 1u);
    EXPECT_EQ(tour.notices[0], "This table is already occupied by a player with your IP!");
    EXPECT_TRUE(tour.changes.empty());
    // Another player's place does nothing; a place taken meanwhile is refused with the sound.
    window.Place(2, 1)->click();
    EXPECT_TRUE(tour.changes.empty());
    // Dan takes the place after the window last read its tables, so the window still shows it free
    // and tries to take it; the fake answers Taken.
    tour.tables[1].places[1] = Player("dan", "10.0.0.9");
    window.Place(2, 2)->click();
    EXPECT_EQ(tour.refusals, 1);
    // A refused take makes no sit call.
    EXPECT_TRUE(tour.sat.empty());

    window.Place(4, 2)->click();
    ASSERT_EQ(tour.sat.size(), 1u);
    // A lost connection shows the error notice, sends a can-0 change for the held place and
    // forgets the held table.
    window.ConnectionFailed();
    EXPECT_EQ(tour.notices.back(), "Server connection error!");
    EXPECT_EQ(std::get<2>(tour.changes.back()), 0);
    EXPECT_EQ(window.heldTable(), 0);

    tour.reachable = false;
    // With the tables unreadable the card says "No Connect".
    window.Refresh();
    EXPECT_TRUE(window.Card()->text().contains("No Connect"));
    EXPECT_EQ(window.Place(4, 2)->text(), "Free");
}

TEST(TFormTourTop10, PlacesPicturesAndNoConnect)
{
    std::vector<online::TourTopRow> rows {{1, Player("ann")}, {2, Player("bob")}};
    // The plan always has ten lines: places run "№ 1" to "№ 10" with pictures "GPlace1" to
    // "GPlace10", and lines past the given rows have empty text.
    const auto lines = PlanTourTop(rows, 0);
    EXPECT_EQ(lines[0].place, "№ 1");
    EXPECT_EQ(lines[9].place, "№ 10");
    EXPECT_EQ(lines[9].picture, "GPlace10");
    EXPECT_TRUE(lines[1].text.startsWith("bob"));
    EXPECT_TRUE(lines[2].text.isEmpty());
    // With no rows at all the first line reads "No Connect".
    EXPECT_EQ(PlanTourTop(std::nullopt, 0)[0].text, "No Connect");

    std::vector<TopOrder> asked;
    // The window asks once for the score order when it is built, then once more for each Choose.
    TFormTourTop10 window(DialogLook {}, [&](TopOrder order) -> std::optional<std::vector<online::TourTopRow>> {
        asked.push_back(order);
        return rows;
    });
    window.Choose(TopOrder::Games);
    EXPECT_EQ(asked, (std::vector<TopOrder> {TopOrder::Score, TopOrder::Games}));
    EXPECT_TRUE(window.Line(0)->text().contains("ann"));
}

TEST(TFormTourTop10, ALongPlaceGivesWayToTheNumbersInLargeFonts)
{
    online::TQelClient far = Player("ann");
    // A city far longer than the row and a seven-digit negative score, at 150 percent serif size.
    far.City = "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch";
    far.Score = -1234567;
    DialogLook look;
    look.serifPercent = 150;
    TFormTourTop10 window(look, [&](TopOrder) { return std::optional(std::vector<online::TourTopRow> {{1, far}}); });
    const QLabel* numbers = window.Numbers(0);
    const QLabel* line = window.Line(0);
    // The streamed text shows the label as laid out when the check fails.
    EXPECT_TRUE(numbers->text().contains("-1234567")) << numbers->text().toStdString();
    // The numbers are shown whole at the row's right; the name and place end before them, cut.
    EXPECT_GE(numbers->width(), QFontMetrics(numbers->font()).horizontalAdvance(numbers->text()));
    EXPECT_EQ(numbers->geometry().right(), line->geometry().right());
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("№ 1  ann"))) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << line->text().toStdString();
    // The cut line with its ellipsis fits in the space left of the numbers label.
    EXPECT_LT(QFontMetrics(line->font()).horizontalAdvance(line->text()), numbers->geometry().left() - line->geometry().left());
}

} // namespace
} // namespace corvane::windows
