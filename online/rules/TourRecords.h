// The tournament's records: a player at a table, a game server, a table of three places, the server's
// state. Each starts out with the placeholders a missing field shows.
#pragma once

#include <array>
#include <string>

namespace corvane::online {

// A player at an online table, or the local player's tournament record.
struct TQelClient {
    std::string Nick = "X";
    int Score = 0, Kon = 0, Rating = 0;
    std::string Country = "X", City = "X", Sex = "M", IP = "0.0.0.0";
};

// An online game server as a table names it.
struct TQelTour {
    std::string IP = "0.0.0.0";
    int Port = 0, Free = 0, R1 = 0;
    std::string R2 = "X";
};

// A tournament table: its server, then places 1, 2, 3.
struct TQelTable_3 {
    TQelTour server;
    std::array<TQelClient, 3> places; // by place 1, 2, 3
};

// The game server record: on or off, where it listens and its name (a "_" shown as a space).
struct TourServer {
    bool on = false;
    std::string address = "0.0.0.0";
    int basePort = 0;
    std::string name = "#";
};

// A row of the tournament top ten.
struct TourTopRow {
    int place = 0;
    TQelClient player;
};

// Whether a place's record is the one a free place holds.
inline bool IsFreePlace(const TQelClient& c)
{
    return c.Nick == "X";
}

} // namespace corvane::online
