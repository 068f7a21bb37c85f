// One table of the game server on its own port: accepts the players' connections, seats each by its
// "connect" frame, hands frames to the TableGame and carries out what it answers, and times the turn
// clock and the seats that went away.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>

// Boost 1.74's Asio uses std::exchange without including <utility> under C++20.
#include <utility>

#include <boost/asio.hpp>

#include "ChatAllowance.h"
#include "SeatConnection.h"
#include "TableGame.h"

namespace corvane::gameserver {

class TablePort {
public:
    // Told when a game begins at the table and how it ended.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void GameStarted(int table) = 0;
        virtual void GameEnded(int table, const GameReport& report) = 0;
    };

    TablePort(boost::asio::io_context& io, int table, std::uint16_t port, DeckSource deal, TableTimes times,
        Watcher& watcher);
    TablePort(const TablePort&) = delete;
    TablePort& operator=(const TablePort&) = delete;

    // Throws boost::system::system_error when the port cannot be bound.
    void Listen();
    void Stop();

private:
    void Accept();
    void OnFrame(const std::shared_ptr<SeatConnection>& connection, const std::string& frame);
    void OnClosed(const std::shared_ptr<SeatConnection>& connection);
    void Seat(const std::shared_ptr<SeatConnection>& connection, const std::string& frame);
    void Carry(Outbox& out);
    void ArmTimers();

    int table_;
    std::uint16_t port_;
    boost::asio::ip::tcp::acceptor acceptor_;
    TableTimes times_;
    TableGame game_;
    Watcher& watcher_;
    std::array<std::shared_ptr<SeatConnection>, 3> seated_;
    std::set<std::shared_ptr<SeatConnection>> waiting_; // connected, "connect" frame not come yet
    boost::asio::steady_timer clock_;
    std::uint64_t armedTurn_ = 0;
    std::array<boost::asio::steady_timer, 3> away_;
    std::array<bool, 3> awayArmed_ {};
    std::array<ChatAllowance, 3> chat_;
    bool stopped_ = false;
};

} // namespace corvane::gameserver
