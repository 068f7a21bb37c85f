// One player's end of a game-server table: connects to the table's port, says which place it took,
// applies the server's deals and the other seats' decisions, and sends its own as 20-character frames.
// When its own connection breaks during a game it tries to get back to its table once a second until
// the server's wait is over, and takes up the game where it was. Qt-free; it talks to the server through a Network and to the program through its Events and
// OnlineEvents. The session's table link (LanSide::MakeLink) lays the server's deals out by seat.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "LanNetwork.h"
#include "LanSide.h"

namespace corvane::lan {

// What only the game server's table reports; lost, chat, refused and trace come through Events.
struct OnlineEvents {
    std::function<void()> connected; // "connect" went out: the place is held at the server
    std::function<void()> ended; // "e": the game is over on the server
    std::function<void(int seat)> left; // "abort" + seat: that seat left the game
    std::function<void(int seat)> timeUp; // that seat's clock ran out
    std::function<void()> refusedHere; // the server refused this seat's frame and hangs up
    std::function<void(int seat, int seconds)> away; // a seat lost its connection and may come back
    std::function<void(int seat)> back; // it came back (this seat's own too, once its game is picked up)
    // This seat's own connection broke during the game: the seconds left to get back, at the break and
    // after every second.
    std::function<void(int secondsLeft)> reconnecting;
};

// Whether the seat tries to get back to its table when its own connection breaks during a game.
enum class Comeback { Off, On };
inline constexpr int kComebackSeconds = 20; // how long the server keeps a place for a seat that went away

class OnlineSeat final : public LanSide {
public:
    // `names` by seat: the nicks the tournament table shows (this seat's own included).
    OnlineSeat(Network& network, int seat, SeatNames names);
    ~OnlineSeat() override;

    void SetOnlineEvents(OnlineEvents events);
    void Connect(const std::string& address, std::uint16_t port);
    bool connected() const;
    void SetComeback(Comeback comeback, int seconds = kComebackSeconds);
    // One second has passed: a seat away from its table tries again, or gives up when its time is out.
    void Tick();
    bool away() const;
    // The local clock ran out: "TOut" goes to the others, and the table is over for this seat.
    void SendTimeOut();
    // The player leaves the place: "disA", then the connection closes.
    void Leave();

    int seat() const override;
    SeatNames names() const override;
    // The nicks as the tournament table shows them once every place is taken.
    void SetNames(SeatNames names);
    void SendChat(const std::string& text) override;
    void BreakOff() override;
    void Close() override;
    DealLayout layout() const override { return DealLayout::Server; }

private:
    void SendDecision(const Announcement& a) override;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace corvane::lan
