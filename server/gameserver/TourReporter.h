// Tells the tournament service what the game server knows: that it is on (or off) and where, who sits
// at a table when a game begins, and every game's results, saved with the game server's key. The
// service is asked on a thread of its own, so a slow service never holds the tables up.
#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "TablePort.h"

namespace httplib {
class Client;
}

namespace corvane::gameserver {

struct TourService {
    std::string base; // "http://127.0.0.1:25680"
    std::string key; // the game server's key for the game's id; empty: results are not saved
    int gid = 81;
    std::string address = "127.0.0.1"; // where players reach this game server
    int basePort = 0;
};

// A player's tournament record after a game with this result: the rating is the average result.
struct TourRecord {
    long long score = 0;
    long long kon = 0;
    long long rating = 0;
};
TourRecord AfterGame(const TourRecord& before, int result);

class TourReporter final : public TablePort::Watcher {
public:
    // Prints what failed on `log` (one line each).
    TourReporter(TourService service, std::function<void(const std::string&)> log);
    ~TourReporter() override;

    void ServerOn(bool on);
    void GameStarted(int table) override;
    void GameEnded(int table, const GameReport& report) override;
    // Waits until every request asked for so far was made.
    void Flush();

private:
    using Job = std::function<void(httplib::Client&)>;
    void Post(Job job);
    void Run();
    void ReadPlayers(httplib::Client& client, int table);
    void SaveResults(httplib::Client& client, int table, const GameReport& report);
    bool SaveValue(httplib::Client& client, const std::string& suffix, const std::string& field,
        const std::string& nick, long long value);

    TourService service_;
    std::function<void(const std::string&)> log_;
    std::map<int, std::array<std::string, 3>> players_; // the worker's own: nicks by table and seat
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace corvane::gameserver
