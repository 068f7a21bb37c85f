// The global rating of an account and its cycles of 20 games: what a rated game sends before its first
// deal and after its end, and what a place in the account top ten earns. Plain rules.
#pragma once

#include <string>

#include "ServiceRecords.h"

namespace corvane::online {

// This game's identity on the service and the numbers of its world top-ten tables.
inline constexpr int kGameIdentity = 801;
inline constexpr int kWindowsTable = kGameIdentity;
inline constexpr int kAndroidTable = kGameIdentity + 100;
inline constexpr int kAccountTable = kGameIdentity + 300;
// The game's own field of the game record read.
inline constexpr const char* kGameField = "g801";
// The version a world top-ten row carries.
inline constexpr const char* kProgramVersion = "5.7f";

inline constexpr int kCycleGames = 20;
// A game in progress counts as this loss until it ends.
inline constexpr int kPreCharge = 70;

// The rating once game `kon` (the new count) has started, from the rating x before it.
double StartRating(int kon, double x);
// The rating once the running game `kon` has ended with `result`, from the pre-charged rating x.
double EndRating(int kon, double x, int result);

// The record saved before the first deal: one game more, charged -70. The cycle's games and score stay
// as they are, so that the game's end finds them.
TQelGame PreCharged(const TQelGame& stored);

struct RatedEnd {
    TQelGame record; // to save
    int cycleScore = 0; // the cycle's score with this game
    bool cycleCompleted = false; // this was the cycle's 20th game
};

// The record saved after the game, from the record read then (pre-charged) and the game's result.
RatedEnd AfterRatedGame(const TQelGame& read, int result);

// Qels a place in the account top ten earns.
int PlaceReward(long long place);

// The row a world top-ten write sends: the player's nick, city, short country name and service sex letter
// with the score, stamped with this program's version and "#" in the two unused fields.
TQelRecord WorldTopRow(const std::string& nick, const std::string& city, const std::string& country, int score,
                       const std::string& sex);

} // namespace corvane::online
