// The online end of the main window for one game: the seat at the game server's table, and its turn
// clock, which ticks every second, is heard on the local player's turn and ends the game for the player
// whose own time runs out. While a player who lost the connection may come back, the clock at that
// player's place counts the seconds left for it; so does the local player's clock while its own seat
// tries to get back to the table. What the server reports goes to the window through
// Reports, each reported once, from the event loop.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QTimer>

#include "engine/TableSetup.h"
#include "flow/TableLink.h"
#include "lan/OnlineSeat.h"
#include "lan/TurnClock.h"
#include "presentation/TableSounds.h"

namespace corvane {

// Why the game ended for this seat without its results.
enum class OnlineStop {
    OwnTimeUp, // "Your time is up!" / "You lose!"
    PlayerLeft, // "Player <nick> interrupted the game!" / "You won!"
    PlayerTimeUp, // "Player <nick> time is up!" / "You won!"
    ServerLost, // "Lost connection with the server!"
    Refused, // the server refused a frame of this seat
};

class OnlineTable final : public QObject {
    Q_OBJECT
public:
    struct Reports {
        std::function<void(int seat, const QString& text)> chat;
        std::function<void()> ended; // "e": seats 2 and 3 may sum up
        std::function<void(OnlineStop why, const QString& nick)> stopped;
        std::function<void()> clockChanged; // the clock's position or seconds changed: redraw
    };

    // sounds: none is silent.
    OnlineTable(TableSounds* sounds, Reports reports);
    ~OnlineTable() override;

    // Takes the seat that has just joined its table.
    void Sit(std::shared_ptr<lan::OnlineSeat> seat);
    bool active() const { return seat_ != nullptr; }
    TableSetup Setup(bool openCards) const;
    std::array<QString, 3> NamesByPosition() const;
    std::unique_ptr<TableLink> MakeLink() const { return lan::LanSide::MakeLink(seat_); }
    void SendChat(const QString& text) const;
    // After every step shown: the clock restarts when the game has moved on.
    void Follow(const GameRecord& rec);
    // The game is over here (summed up, "e", or stopped): the clocks are cleared and stop.
    void StopClock();
    const lan::TurnClock& clock() const { return clock_; }
    // Leaves the table: the place's "disA" when the game had not ended, then the connection closes.
    void Close();

private:
    void Tick();
    void Stop(OnlineStop why, int seat);

    TableSounds* sounds_;
    Reports reports_;
    std::shared_ptr<lan::OnlineSeat> seat_;
    lan::TurnClock clock_;
    GameRecord last_; // the game as last followed, to pick the clock up again when an away player is back
    QTimer timer_;
    bool over_ = false;
};

} // namespace corvane
