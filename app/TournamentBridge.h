// The online tournament for the main window over the service client: the tournament window with its
// places, the connection to the game server's table (the main window sits down once the seat has
// joined), the nicks and pictures of the table at every deal, and the window again after every game.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "presentation/Prompts.h"
#include "lan/LanNetwork.h"
#include "lan/OnlineSeat.h"
#include "online/ServiceClient.h"
#include "online/rules/ClubAccount.h"
#include "presentation/online/TournamentDesk.h"
#include "windows/DialogLook.h"
#include "windows/TourWindowDesk.h"

namespace corvane {

namespace windows {
class TFTour3;
}

class TournamentBridge final : public TournamentDesk {
public:
    struct Seams {
        std::function<QWidget*()> parent;
        std::function<void(Sound)> play;
        // The seat has joined its table: the main window sits down with it.
        std::function<void(std::shared_ptr<lan::OnlineSeat>)> sitDown;
        // The program folder, where "History" keeps the players' pictures.
        std::filesystem::path programFolder;
        std::function<windows::DialogLook()> look;
        // Waits with the windows alive; none: a local event loop for that long.
        std::function<void(std::chrono::milliseconds)> pause;
    };

    TournamentBridge(online::ServiceClient& client, online::ClubAccount& account, Prompts& prompts,
        lan::Network& network, Seams seams);
    ~TournamentBridge() override;

    bool Open(storage::Settings& settings) override;
    void GameEnded(storage::Settings& settings) override;
    std::array<QString, 3> DealStarted() override;
    OnlineGameResult GameResult(int tableResult) override;

    // What the tournament window asks, over the service.
    windows::TourWindowDesk Desk();

private:
    void Sit(int table, int place, const std::string& address, int port);
    void Leave();
    void StorePicture(const online::TQelClient& player) const;
    std::optional<TourStanding> ReadOwnStanding();

    online::ServiceClient& client_;
    online::ClubAccount& account_;
    Prompts& prompts_;
    lan::Network& network_;
    Seams seams_;
    windows::TFTour3* window_ = nullptr; // while the window is open
    std::shared_ptr<lan::OnlineSeat> seat_; // from the place taken until the main window sits down
    int table_ = 0;
    std::string ownAddress_; // as the service sees this computer, asked once a window
    std::optional<TourStanding> before_; // the record read when the place was taken
    QObject alive_; // what is put off to the event loop is dropped with the bridge
};

} // namespace corvane
