// One seat of a LAN table or a game server's table without a window: the local player's decisions are
// the computer players' choices; every message sent or applied is printed, and the game's result at
// its end.
#pragma once

#include <iosfwd>
#include <memory>

#include <QObject>
#include <QTimer>

#include "SeatOptions.h"
#include "TourPlace.h"
#include "lan/CutNetwork.h"
#include "lan/LanSide.h"
#include "lan/OnlineSeat.h"
#include "lan/sockets/SocketNetwork.h"
#include "presentation/GameSession.h"

namespace corvane::seat {

class HeadlessSeat final : public QObject {
    Q_OBJECT
public:
    HeadlessSeat(const SeatOptions& options, std::ostream& out);
    ~HeadlessSeat() override;

    // False when the seat cannot start (the port cannot be listened on).
    bool Start();

Q_SIGNALS:
    // The seat is done; the exit status of the program.
    void Finished(int status);

private:
    enum class Peer { Present, Gone };

    void Print(const std::string& line);
    void StartHost();
    void StartClient();
    void StartOnline();
    void OnlineSettled();
    void OnlineTrace(const std::string& line);
    void Notice(const std::string& line);
    std::string OnlineName(int seat) const;
    void SitDown(const TableSetup& setup);
    void Idle();
    void Act();
    void Lost();
    void Settle();
    void End(const std::string& line, int status);

    SeatOptions options_;
    std::ostream& out_;
    lan::SocketNetwork network_;
    lan::CutNetwork cuttable_ {network_}; // the online seat's, for --drop-after
    int applied_ = 0; // online: frames applied, for --drop-after
    QTimer seconds_; // online: the seat's one-second beat while it tries to get back to its table
    std::shared_ptr<lan::LanSide> side_;
    std::shared_ptr<lan::OnlineSeat> online_; // the same side, at a game server's table
    std::unique_ptr<TourPlace> tour_; // online with --service: the place taken at the service
    bool namesRead_ = false;
    std::unique_ptr<GameSession> session_;
    Peer peer_ = Peer::Present;
    // Online: "e" came, so the game is over on the server too.
    enum class Server { Playing, Ended } server_ = Server::Playing;
    bool acting_ = false; // an own decision is scheduled
    bool done_ = false;
};

} // namespace corvane::seat
