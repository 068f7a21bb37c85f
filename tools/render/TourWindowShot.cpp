/*
 * Builds the tournament window and its top-ten list from fixed sample players instead of a server,
 * and returns each as an image taken by Shot. Player fills one sample record. Own gives the same
 * record for the local player to both the tables and the top list. The desk's reader functions
 * hand these samples to the window whenever it asks.
 */
#include "TourWindowShot.h"

#include "RenderCommands.h"
#include "windows/TFTour3.h"
#include "windows/TFormTourTop10.h"

namespace corvane::render {

namespace {

online::TQelClient Player(const char* nick, int score, int games, const char* country, const char* city, const char* sex)
{
    online::TQelClient p;
    p.Nick = nick;
    p.Score = score;
    p.Kon = games;
    // The rating is the integer quotient of score by games, rounded toward zero: 1240 over 40
    // gives 31, -60 over 9 gives -6, and no games gives 0 instead of a division by zero.
    p.Rating = games > 0 ? score / games : 0;
    p.Country = country;
    p.City = city;
    p.Sex = sex;
    p.IP = "10.0.0.7";
    return p;
}

const online::TQelClient& Own()
{
    // A function-local static is built on first use and the same record is returned on every later
    // call.
    static const online::TQelClient own = Player("Snowdon", 340, 12, "3-001", "Reno", "F");
    return own;
}

// Table 1 full and playing, table 2 with the player at place a and one more, table 4 with one waiting.
windows::TourTables SampleTables()
{
    // Indexes are zero-based: tables[1] is table 2, and places[0] is its first place.
    windows::TourTables tables;
    tables[0].places = {Player("Ivan", 1240, 40, "1-001", "Moscow", "M"), Player("Kari", 980, 35, "1-035", "Oslo", "F"),
        Player("Amir", 412, 20, "1-007", "Mostar", "M")};
    tables[1].places[0] = Own();
    tables[1].places[1] = Player("Maximilian_77", -60, 9, "1-017", "Braunschweig", "M");
    tables[3].places[0] = Player("Святослав", 75, 5, "1-001", "Санкт-Петербург", "M");
    return tables;
}

std::vector<online::TourTopRow> SampleTop()
{
    return {{1, Player("Ivan", 1240, 40, "1-001", "Moscow", "M")}, {2, Player("Kari", 980, 35, "1-035", "Oslo", "F")},
        {3, Player("Amir", 412, 20, "1-007", "Mostar", "M")}, {4, Own()},
        {5, Player("Святослав", 75, 5, "1-001", "Санкт-Петербург", "M")},
        {6, Player("Maximilian_77", -60, 9, "1-017", "Braunschweig", "M")}};
}

} // namespace

QImage TourWindowShot(const windows::DialogLook& look)
{
    windows::TourWindowDesk desk;
    desk.readTables = [] { return std::optional<windows::TourTables>(SampleTables()); };
    desk.readServer = [] { return std::optional<online::TourServer>(online::TourServer {true, "10.0.0.1", 25700, "Corvane Hall"}); };
    desk.readOwn = [] { return std::optional<online::TQelClient>(Own()); };
    // Ignores the score and always answers place 4, where the top list puts the player's own row.
    desk.placeOfScore = [](long long) { return 4LL; };
    windows::TFTour3 window(look, std::move(desk));
    return Shot(window);
}

QImage TourTopShot(const windows::DialogLook& look)
{
    windows::TFormTourTop10 window(
        look, [](windows::TopOrder) { return std::optional<std::vector<online::TourTopRow>>(SampleTop()); });
    return Shot(window);
}

} // namespace corvane::render
