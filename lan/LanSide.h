// One computer's end of a LAN table, host or client: the handshake, the relay, the game's decisions
// and the chat. Qt-free; it talks to the other computers through a Network and to the program
// through its Events. The program owns the side for one game, from the welcome window's OK to the
// end of the game; the session's table link holds a share of it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/OneBased.h"
#include "flow/TableLink.h"

namespace corvane::lan {

// Names are code page 1251, six characters, padded with spaces; a computer seat is "PC    ".
using SeatNames = std::array<std::string, 3>; // by seat 1, 2, 3

struct Events {
    // Host: a client took seat 2 or 3. Client: the host answered or a third player joined.
    std::function<void(int seat, const SeatNames& names)> joined;
    // Client: the connection failed or closed before the host's reply (the join-failed flag). The host
    // closes a join it does not answer: another game code or protocol, a full table, a game begun.
    std::function<void()> joinFailed;
    // A chat line to show: the seat digit (1..3) that wrote it and its text, trailing spaces cut.
    std::function<void(int seat, const std::string& text)> chat;
    // A peer left or the host sent "abort": the table is broken off. Reported once.
    std::function<void()> lost;
    // Bytes that were refused (unknown, a bad origin, a third client): for the on-screen log.
    std::function<void(const std::string& note)> refused;
    // Every message sent or applied, for the headless seat's log.
    std::function<void(const std::string& line)> trace;
    // Host: a client left while the table was still waiting; names as they are now (a client on
    // seat 3 moves to seat 2 when seat 2 leaves, so seats and connections keep matching).
    std::function<void(int seat, const SeatNames& names)> left;
};

class LanSide {
public:
    virtual ~LanSide() = default;
    void SetEvents(Events events) { events_ = std::move(events); }

    // The seat of this computer (host 1; a client 2 or 3 once the host answered).
    virtual int seat() const = 0;
    virtual SeatNames names() const = 0;
    // Sends a chat text (at most 15 characters, code page 1251) to the others.
    virtual void SendChat(const std::string& text) = 0;
    // Ends the table for everyone: the host sends "abort" and closes; a client closes its connection.
    virtual void BreakOff() = 0;
    // Closes every socket of this side; nothing more is reported.
    virtual void Close() = 0;
    // How a deck received from the dealer is laid out: the LAN host's deal by its own rule, a game
    // server's by seat.
    virtual DealLayout layout() const { return DealLayout::Lan; }
    // The session's table link; it carries this side's decisions and hands it the others'.
    static std::unique_ptr<TableLink> MakeLink(std::shared_ptr<LanSide> side);

protected:
    friend class SideLink;
    // A decision made here (by the local player or the host's computer player).
    virtual void SendDecision(const Announcement& a) = 0;
    // Hands a received decision or deal to the session.
    void Apply(const Announcement& a) const;
    const Events& events() const { return events_; }
    void Trace(const std::string& line) const
    {
        if (events_.trace) events_.trace(line);
    }
    void Refuse(const std::string& note) const
    {
        if (events_.refused) events_.refused(note);
    }

private:
    Events events_;
    std::function<void(const Announcement&)> apply_;
};

} // namespace corvane::lan

namespace corvane::lan {

// The names as one computer shows them, by position: 1 the next seat, 2 the previous, 3 its own.
std::array<std::string, 3> NamesByPosition(const SeatNames& bySeat, int localSeat);
// The other way for results: the values one computer holds by position, put in seat order.
OneBased<int, 3> ResultsBySeat(const OneBased<int, 3>& byPosition, int localSeat);
// The game results of one computer's scores (by position), in seat order.
OneBased<int, 3> GameResultsBySeat(const OneBased<int, 3>& scores, int localSeat);

} // namespace corvane::lan
