// One table of the game server without its sockets: who sits where, the deals, which frames are relayed
// to whom, the turn clock, a seat that went away and came back, and how the game ended. The socket side
// hands it events and carries out the Outbox; it keeps no clock itself (the socket side times it).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OnlineFrame.h"
#include "TableReferee.h"
#include "lan/OnlineSeat.h"
#include "lan/TurnClock.h"

namespace corvane::gameserver {

// How a game left the table, for the result the server reports.
enum class GameEnding {
    Completed, // played to the end: the table's own results
    Forfeit, // a seat ran out of time, gave up ("TOut"), left ("disA"), was refused or did not come back
};

struct GameReport {
    GameEnding ending = GameEnding::Completed;
    int forfeitSeat = 0;
    SeatResults results {};
};

// What the socket side must do after an event, in this order: send, then hang up.
struct Outbox {
    struct Send {
        int seat;
        std::string bytes;
    };
    std::vector<Send> sends;
    std::vector<int> hangUps; // seats whose connection the server ends once their frames are out
    bool gameStarted = false; // the opening deal went out: the players at the table are the game's
    std::optional<GameReport> report;
};

enum class JoinVerdict {
    Seated,
    Resumed, // a seat that was away came back: the game so far was sent to it
    Refused, // the seat is taken, or its game went on without it
};

enum class SeatPresence { Empty, Present, Away };

enum class TableStage {
    Gathering, // seats come in; no game yet
    Playing,
    Decided, // the last deal is scored and the results reported; only seat 1's sum-up is still to come
};

struct TableTimes {
    int turnSeconds = lan::TurnClock::kSeconds; // the clients' own turn clock
    int clockGraceSeconds = 4; // what the server adds before it takes a silent seat's turn as run out
    int awaySeconds = lan::kComebackSeconds; // how long a lost seat may take to come back
    int connectSeconds = 10; // how long a new connection may take to say which seat it takes
    int chatPerSecond = 2; // chat lines a seat may send after its first ten at once (0: no limit)
};

using DeckSource = std::function<Deck()>;

class TableGame {
public:
    TableGame(DeckSource deal, TableTimes times);

    JoinVerdict Join(int seat, Outbox& out);
    void Receive(int seat, std::string_view frame, Outbox& out);
    // The seat's connection broke off.
    void Lost(int seat, Outbox& out);
    // The turn clock armed for this turn ran out.
    void ClockRanOut(std::uint64_t turn, Outbox& out);
    // The time a lost seat had to come back is over.
    void AwayRanOut(int seat, Outbox& out);

    // The seat whose turn clock runs (0: none) and the turn it runs for: a new turn restarts it.
    int clockSeat() const { return clockSeat_; }
    std::uint64_t clockTurn() const { return clockTurn_; }
    int clockSeconds() const { return times_.turnSeconds + times_.clockGraceSeconds; }
    int awaySeconds() const { return times_.awaySeconds; }
    SeatPresence presence(int seat) const { return presence_[seat - 1]; }
    bool playing() const { return stage_ != TableStage::Gathering; }

private:
    void Deal(Outbox& out, DealKind kind);
    void Relay(int from, std::string_view frame, Outbox& out) const;
    void SendToAll(const std::string& bytes, Outbox& out) const;
    void Refuse(int seat, Outbox& out);
    void Forfeit(int seat, Outbox& out);
    void LeaveDecided(int seat, Outbox& out);
    void Finish(Outbox& out);
    void ResetTable();
    void UpdateClock();
    void ApplyDecision(int seat, std::string_view frame, Outbox& out);

    DeckSource deal_;
    TableTimes times_;
    TableReferee referee_;
    std::array<SeatPresence, 3> presence_ {SeatPresence::Empty, SeatPresence::Empty, SeatPresence::Empty};
    TableStage stage_ = TableStage::Gathering;
    // Everything a seat coming back must see again: each deal and the decisions after it, as sent.
    std::vector<std::string> history_;
    int clockSeat_ = 0;
    std::uint64_t clockTurn_ = 0;
};

} // namespace corvane::gameserver
