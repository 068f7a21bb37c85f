// What the table flow needs of the world around it: the window that plays effects, the transport
// that carries announcements, the game timer, and the after-game processing.
#pragma once

#include "engine/Effects.h"
#include "engine/GameRecord.h"

namespace corvane {

// A decision to send to the other computers of the table.
struct Announcement {
    Message message = Message::Begin;
    Byte param = 0; // hand index or suit byte
    Deck deck {}; // the deck, for Message::DealDeck
    OneBased<int, 3> results {}; // by position, for Message::Results
};

// How a game left the table.
struct GameEnd {
    enum class How : Byte {
        Completed, // summed up, then "Exit to menu"
        LeftEarly, // the local player chose "Exit to menu" (or closed the window)
        BrokenOff, // another computer went away or refused a decision: nobody here chose to leave
    };
    How how = How::LeftEarly;
    int localResult = 0;
    int totalBefore = 0;
    int totalAfter = 0;
    int gameNumber = 0;
};

class FlowHost {
public:
    virtual ~FlowHost() = default;
    // Draw, sound, fly, pause, button captions: in the order given.
    virtual void Play(const Effect& e) = 0;
    virtual void Announce(const Announcement& a) = 0;
    // Runs or stops the 200 ms game timer that calls TableFlow::OnTimerTick.
    virtual void SetGameTimer(bool running) = 0;
    virtual void GameEnded(const GameEnd& end) = 0;
};

} // namespace corvane
