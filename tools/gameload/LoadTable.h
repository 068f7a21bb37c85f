// One table of the load: three rule-playing seats that connect to the game server, play a game at full
// speed, and when the server has closed all three, start the next one until told to stop. Each decision
// sent is timed until both other seats have read it.
#pragma once

// Boost 1.74's Asio uses std::exchange without including <utility> under C++20.
#include <utility>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <random>

#include <boost/asio.hpp>

#include "LoadStats.h"
#include "server/gameserver/RuleBotSeat.h"
#include "lan/OnlineFrames.h"

namespace corvane::gameload {

class LoadTable {
public:
    using Clock = std::chrono::steady_clock;

    // think: how long a seat waits before it sends its decisions (0: at once, full speed).
    LoadTable(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server, std::chrono::milliseconds think,
        LoadStats& stats);
    LoadTable(const LoadTable&) = delete;
    LoadTable& operator=(const LoadTable&) = delete;

    // Starts after `delay`, so the tables do not all move in step.
    void Start(std::chrono::milliseconds delay);
    // The seats answer nothing more and start no new game; what was sent may still arrive.
    void FallQuiet() { quiet_ = true; }
    // Counts what is still on its way as lost.
    void Tally();

private:
    struct Seat {
        explicit Seat(boost::asio::io_context& io)
            : socket(io)
            , thinking(io)
        {
        }
        boost::asio::ip::tcp::socket socket;
        boost::asio::steady_timer thinking;
        std::unique_ptr<gameserver::RuleBotSeat> bot;
        lan::OnlineStream stream;
        std::array<char, 2048> buffer {};
        std::deque<std::string> queue;
        std::string writing;
        bool open = false;
    };
    // A decision on its way to the two other seats.
    struct InFlight {
        std::string frame;
        Clock::time_point sent;
        int sender;
        std::array<bool, 3> got {};
    };

    void StartGame();
    void Read(int seat);
    void Answer(int seat, std::vector<std::string> frames);
    void Write(int seat, std::string frame);
    void WriteNext(int seat);
    void Delivered(int seat, const std::string& frame);
    void Closed(int seat);

    boost::asio::io_context& io_;
    boost::asio::ip::tcp::endpoint server_;
    std::chrono::milliseconds think_;
    LoadStats& stats_;
    std::array<std::shared_ptr<Seat>, 3> seats_; // handlers of an earlier game hold their own and see it replaced
    std::deque<InFlight> inFlight_;
    int open_ = 0;
    bool quiet_ = false;
    boost::asio::steady_timer start_;
    std::minstd_rand jitter_;
};

} // namespace corvane::gameload
