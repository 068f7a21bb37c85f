// One player's TCP connection to a table: reads whole 20-character frames and hands them to its table,
// writes what the table sends in order, and hangs up once its last frames are out.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

// Boost 1.74's Asio uses std::exchange without including <utility> under C++20.
#include <utility>

#include <boost/asio.hpp>

#include "FrameAssembler.h"

namespace corvane::gameserver {

class SeatConnection : public std::enable_shared_from_this<SeatConnection> {
public:
    using FrameHandler = std::function<void(const std::shared_ptr<SeatConnection>&, const std::string&)>;
    using ClosedHandler = std::function<void(const std::shared_ptr<SeatConnection>&)>;

    explicit SeatConnection(boost::asio::ip::tcp::socket socket);

    // Starts reading; frames and the end of the connection go to the handlers until Detach.
    void Start(FrameHandler onFrame, ClosedHandler onClosed);
    // A seat that reads nothing while frames pile up for it is taken as lost: past this many bytes waiting
    // to be sent the connection is ended (a whole game is a few kilobytes).
    static constexpr std::size_t kMostQueued = 64 * 1024;
    void Send(std::string bytes);
    // Sends what is queued, then closes; nothing more is read or reported.
    void HangUp();
    // Calls `late` after this time unless the connection was closed first.
    void Within(std::chrono::seconds limit, std::function<void(const std::shared_ptr<SeatConnection>&)> late);
    // Closes at once without telling the handlers (the server stops).
    void Close();

    int seat = 0; // the seat it sits at once its "connect" frame was taken; 0 before

private:
    void Read();
    void WriteNext();
    void Finish();
    void Drain();
    void DrainRead();

    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer drainLimit_;
    boost::asio::steady_timer deadline_;
    FrameAssembler frames_;
    std::array<char, 1024> readBuffer_ {};
    std::deque<std::string> queue_;
    std::size_t queued_ = 0;
    std::string writing_;
    bool hangingUp_ = false;
    bool draining_ = false; // the sending side is shut; closes when the peer does
    bool reading_ = false;
    bool overflowing_ = false; // too much waits to be sent: ends once the current event is carried out
    bool closed_ = false;
    FrameHandler onFrame_;
    ClosedHandler onClosed_;
};

} // namespace corvane::gameserver
