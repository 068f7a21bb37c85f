// A seat at the game server played by the computer players' rules, as a player's computer would run it:
// the table's flow for its seat, fed with what the server sends, answering with the frames of its own
// decisions. No sockets; the tests and the load program carry its frames (cut by lan::OnlineStream).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "OnlineFrame.h"
#include "QuietHost.h"
#include "flow/TableFlow.h"
#include "lan/OnlineFrames.h"

namespace corvane::gameserver {

enum class BotEnd {
    Playing,
    Completed, // the results were summed up ("o" sent, or "e" received)
    Aborted, // "abort" + seat
    TimedOut, // "T" of a seat
    Refused, // the server refused a frame
};

class RuleBotSeat {
public:
    // A seat coming back to its game replays what the server sends again and decides nothing until the
    // server's "ready" for it.
    enum class Start { Fresh, Resuming };
    explicit RuleBotSeat(int seat, Start start = Start::Fresh);
    RuleBotSeat(const RuleBotSeat&) = delete;
    RuleBotSeat& operator=(const RuleBotSeat&) = delete;

    std::string ConnectFrame() const;
    // One frame or deal from the server; returns the frames to send for it, in order.
    std::vector<std::string> Receive(const lan::ServerFrame& frame);

    int seat() const { return seat_; }
    BotEnd end() const { return end_; }
    int endSeat() const { return endSeat_; } // the seat an abort or time-out named
    const SeatResults& results() const { return results_; } // in seat order, once completed
    const TableFlow& flow() const { return flow_; }

private:
    std::vector<std::string> Act();

    int seat_;
    QuietHost host_;
    TableFlow flow_;
    bool dealt_ = false;
    bool resuming_ = false;
    BotEnd end_ = BotEnd::Playing;
    int endSeat_ = 0;
    SeatResults results_ {};
};

} // namespace corvane::gameserver
