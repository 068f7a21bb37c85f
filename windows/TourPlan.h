// What the tournament window shows and decides, as plain rules over the tournament's records: the place
// buttons, the player card, the server's state, what a click on a place does, which places a leave or a
// failed connection frees, the port of a table and the lines of its top ten.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "online/rules/TourRecords.h"

namespace corvane::windows {

inline constexpr int kTourTables = 10;
using TourTables = std::array<online::TQelTable_3, kTourTables>;

struct PlaceFace {
    QString caption; // "Free", or the nick
    QString hint; // "Take the place of", or the player's city and numbers
    bool free = true;
    bool own = false;
};
PlaceFace FaceOf(const online::TQelClient& place, const std::string& ownNick, int language);

// "Score N  Rating N  Games N", as a place's hint and the top ten show a player's numbers.
QString TourNumbersText(const online::TQelClient& player, int language);

enum class PlaceClick {
    Take, // a free place
    Leave, // the own place a or b
    Nothing, // another player's place, or the own place c, which is not left this way
};
PlaceClick ClickOn(const online::TQelClient& place, int placeNumber, const std::string& ownNick);

// Whether a player before place p at the table (place 1 for place 2; 1 and 2 for 3) has the local
// address; copies of the game on one machine may sit together when the game server is the loopback.
bool SameAddressBefore(const std::array<online::TQelClient, 3>& places, int placeNumber, const std::string& ownIp,
    const std::string& serverAddress);

// One place operation: the place and its "can" (2 leave, 0 clear).
struct PlaceStep {
    int place = 0;
    int can = 0;
};
// Leaving place a also clears b; leaving b frees b; place c is not left from the window.
std::vector<PlaceStep> LeaveSteps(int placeNumber);
// After a connection error the place and every later one are cleared.
std::vector<PlaceStep> CleanUpSteps(int placeNumber);

// The record sent to free a place: the nick, country and city, "X" for the address and the sex ("M" in
// the clean-up), numbers 0.
online::TQelClient FreeingRecord(const online::TQelClient& own, bool cleanUp);

constexpr int TablePort(int basePort, int table)
{
    return basePort + table - 1;
}

struct PlayerCard {
    QString nick, score, place, rating, games, city;
};
// placeByScore: the place the score holds, or a negative number when the read failed ("No Connect").
PlayerCard CardOf(const online::TQelClient& own, long long placeByScore, int language);

struct ServerState {
    QString picture; // "GTourOn" or "GTourOff"
    QString text; // "Server On" or "Server Off"
    QString name;
};
ServerState StateOf(const online::TourServer& server, int language);

// One line of the tournament's top ten, as shown.
struct TourTopLine {
    QString place; // "№ 1"
    QString picture; // "GPlace01"
    QString text; // nick, city and country; "No Connect" on the first line after a failed read
    QString numbers; // score, rating and games
};
std::array<TourTopLine, 10> PlanTourTop(const std::optional<std::vector<online::TourTopRow>>& rows, int language);

} // namespace corvane::windows
