/*
 * Does the rating arithmetic for a rated game, which happens in two saves. PreCharged raises Kon
 * by one and applies StartRating, counting the coming game as a 70-point loss. AfterRatedGame
 * takes that pre-charged record as read back, applies EndRating with the real result, and adds the
 * result to the cycle. On the 20th game of a cycle it also closes the cycle.
 */
#include "RatingRules.h"

#include <algorithm>

namespace corvane::online {

double StartRating(int kon, double x)
{
    const double k = kon;
    // Worked example: StartRating(1, 0) = 1/20 + (0 - 70)/1 = -69.95. Then EndRating(1, -69.95,
    // 30) = 0.05 + (70 + (-69.95 - 0.05) + 30)/1 = 30.05, so the end exactly undoes the
    // pre-charge.
    return k / kCycleGames + ((k - 1) * (x - (k - 1) / kCycleGames) - kPreCharge) / k;
}

double EndRating(int kon, double x, int result)
{
    // A record that was never charged has no game to end.
    if (kon <= 0) return x;
    const double k = kon;
    return k / kCycleGames + (kPreCharge + k * (x - k / kCycleGames) + result) / k;
}

TQelGame PreCharged(const TQelGame& stored)
{
    TQelGame charged = stored;
    charged.Kon = stored.Kon + 1;
    charged.Rating = StartRating(charged.Kon, stored.Rating);
    return charged;
}

RatedEnd AfterRatedGame(const TQelGame& read, int result)
{
    RatedEnd end;
    end.record = read;
    end.record.Rating = EndRating(read.Kon, read.Rating, result);
    end.cycleScore = read.Score + result;
    // A KonL of 19 as read means this was game 20. The cycle then closes, and KonL and Score go
    // back to 0 for the next cycle.
    if (read.KonL + 1 >= kCycleGames) {
        end.cycleCompleted = true;
        // A first cycle sets the best even below zero: 0 was no score anybody reached.
        end.record.Best = read.Sessions == 0 ? end.cycleScore : std::max(read.Best, end.cycleScore);
        end.record.Sessions = read.Sessions + 1;
        end.record.KonL = 0;
        end.record.Score = 0;
    } else {
        end.record.KonL = read.KonL + 1;
        end.record.Score = end.cycleScore;
    }
    return end;
}

// Place 1 earns 25, places 2 to 10 earn 10, and any other place, including 0 or a negative number,
// earns 0.
int PlaceReward(long long place)
{
    if (place == 1) return 25;
    if (place >= 2 && place <= 10) return 10;
    return 0;
}

TQelRecord WorldTopRow(const std::string& nick, const std::string& city, const std::string& country, int score,
                       const std::string& sex)
{
    TQelRecord row;
    row.Nick = nick;
    row.City = city;
    row.Country = country;
    row.Score = score;
    row.R07 = sex;
    row.R08 = kProgramVersion;
    row.R09 = "#";
    row.R10 = "#";
    return row;
}

} // namespace corvane::online
