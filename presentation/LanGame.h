// The LAN end of the main window: starts the host's or a client's side from the welcome window's OK,
// keeps the wait window told, and holds the side for one game until it is closed.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QString>

#include "engine/TableSetup.h"
#include "flow/TableLink.h"
#include "lan/LanNetwork.h"
#include "lan/LanSide.h"
#include "presentation/Prompts.h"

namespace corvane {

class LanGame {
public:
    // What the side reports once the game sits at the table; lost is called from inside the network's
    // handler, so whoever ends the game must do it later.
    struct Reports {
        std::function<void()> seatsChanged; // a client's table changed (a third player joined, a seat moved)
        std::function<void(int seat, const QString& text)> chat;
        std::function<void()> lost;
    };

    LanGame(lan::Network* network, Prompts& prompts, Reports reports);
    ~LanGame();
    LanGame(const LanGame&) = delete;
    LanGame& operator=(const LanGame&) = delete;

    // Listens or connects, then waits in the wait window: Start once the host pressed Ok or the host
    // answered this client; Stay after Cancel (the side is closed); PortBusy when nothing can listen.
    LanStarted Start(const PlayerEntry& entry, const LanRequest& request);

    bool active() const { return side_ != nullptr; }
    // The table as the side's seats stand now.
    TableSetup Setup(bool openCards) const;
    std::array<QString, 3> NamesByPosition() const;
    std::unique_ptr<TableLink> MakeLink() const { return lan::LanSide::MakeLink(side_); }
    void SendChat(const QString& text) const;
    // A received decision did not fit: the table ends for everyone.
    void BreakOff() const;
    // Ends the LAN game: every socket of this side closes.
    void Close();

private:
    void Listen(LanJoin role);

    lan::Network* network_;
    Prompts& prompts_;
    Reports reports_;
    LanJoin role_ = LanJoin::Host;
    std::shared_ptr<lan::LanSide> side_;
    WaitWindow* wait_ = nullptr; // while the wait window is open
};

} // namespace corvane
