// What the tournament windows ask of the game: the service's reads and the place operation, the
// connection to the game server, and the attention window and the refusal sound. The game wires them
// to the service client and its online seat; tests give plain functions.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "TourPlan.h"

namespace corvane::windows {

enum class PlaceAnswer { Done, Taken, Failed };
enum class TopOrder { Score, Rating, Games };

struct TourWindowDesk {
    std::function<std::optional<TourTables>()> readTables;
    std::function<std::optional<online::TourServer>()> readServer;
    // The player's tournament record (the address filled in); none when the read failed.
    std::function<std::optional<online::TQelClient>()> readOwn;
    // The place a score holds; negative when the read failed.
    std::function<long long(long long score)> placeOfScore;
    std::function<std::optional<online::TQelClient>(int table, int place)> readPlace;
    std::function<PlaceAnswer(int table, int place, int can, const online::TQelClient& record)> changePlace;
    std::function<std::optional<std::vector<online::TourTopRow>>(TopOrder order)> readTop;
    // The place is taken: connect to the table's port and send "connect" + seat.
    std::function<void(int table, int place, const std::string& address, int port)> sit;
    // The place is left: "disA" and the connection closes.
    std::function<void()> leave;
    std::function<void(const QString& text)> attention;
    std::function<void()> refusalSound; // "WWrongs"
};

} // namespace corvane::windows
