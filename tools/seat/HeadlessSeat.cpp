#include "HeadlessSeat.h"

#include <ostream>

#include <QTimer>

#include "flow/LocalAutoPlay.h"
#include "lan/Handshake.h"
#include "lan/LanClient.h"
#include "lan/LanHost.h"
#include "storage/Cp1251.h"

namespace corvane::seat {

namespace {

std::string Shown(const std::string& name)
{
    return storage::Utf8FromCp1251(lan::TrimmedRight(name));
}

} // namespace

HeadlessSeat::HeadlessSeat(const SeatOptions& options, std::ostream& out)
    : options_(options)
    , out_(out)
{
}

HeadlessSeat::~HeadlessSeat()
{
    session_.reset();
    if (side_) side_->Close();
}

void HeadlessSeat::Print(const std::string& line)
{
    out_ << line << std::endl;
}

bool HeadlessSeat::Start()
{
    QTimer::singleShot(options_.timeoutS * 1000, this, [this] { End("interrupted", 1); });
    if (options_.role == Role::Host) {
        StartHost();
    } else {
        StartClient();
    }
    return side_ != nullptr;
}

void HeadlessSeat::StartHost()
{
    auto host = std::make_shared<lan::LanHost>(network_, storage::Cp1251FromUtf8(options_.name));
    if (!host->Listen(options_.port)) {
        Print("error: cannot listen on port " + std::to_string(options_.port));
        return;
    }
    lan::LanHost* h = host.get();
    side_ = host;
    side_->SetEvents({
        .joined =
            [this, h](int seat, const lan::SeatNames& names) {
                Print("joined: seat " + std::to_string(seat) + " " + Shown(names[static_cast<std::size_t>(seat - 1)]));
                if (h->clients() < options_.players - 1) return;
                h->Begin();
                const TableMode mode = options_.players == 2 ? TableMode::LanHostWithComputer : TableMode::LanHost;
                SitDown(TableSetup {mode, 1, false});
            },
        .joinFailed = {},
        .chat = {},
        .lost = [this] { Lost(); },
        .refused = [this](const std::string& note) { Print("refused: " + note); },
        .trace = [this](const std::string& line) { Print(line); },
        .left = [this](int seat, const lan::SeatNames&) { Print("left: seat " + std::to_string(seat)); },
    });
    Print("listening: " + std::to_string(h->port()));
}

void HeadlessSeat::StartClient()
{
    auto client = std::make_shared<lan::LanClient>(network_, storage::Cp1251FromUtf8(options_.name));
    lan::LanClient* c = client.get();
    side_ = client;
    side_->SetEvents({
        // The seats may change until the first deal; the table is set again each time.
        .joined =
            [this, c](int seat, const lan::SeatNames&) {
                Print("joined: seat " + std::to_string(seat));
                SitDown(TableSetup {c->withComputer() ? TableMode::LanClientWithComputer : TableMode::LanClient, seat, false});
            },
        .joinFailed = [this] { End("join failed", 1); },
        .chat = {},
        .lost = [this] { Lost(); },
        .refused = [this](const std::string& note) { Print("refused: " + note); },
        .trace = [this](const std::string& line) { Print(line); },
        .left = {},
    });
    c->Connect(options_.address, options_.port);
}

void HeadlessSeat::SitDown(const TableSetup& setup)
{
    if (!session_) {
        session_ = std::make_unique<GameSession>(lan::LanSide::MakeLink(side_), options_.seed);
        TablePresenter& p = session_->presenter();
        p.SetPauseScale(0);
        p.SetTickInterval(2);
        connect(&p, &TablePresenter::Idle, this, &HeadlessSeat::Idle);
        connect(&p, &TablePresenter::Refused, this,
            [this](const QString& why) { Print("not done: " + why.toStdString()); });
        connect(session_.get(), &GameSession::RemoteRefused, this, [this](const QString& why) {
            Print("out of step: " + why.toStdString());
            side_->BreakOff();
            End("interrupted", 0);
        });
    }
    session_->Start(setup, 1, 0);
}

void HeadlessSeat::Idle()
{
    if (done_ || !session_) return;
    const TableFlow& flow = session_->flow();
    if (flow.table().rec.gameOver || peer_ == Peer::Gone) {
        Settle();
        return;
    }
    if (!flow.LocalMustAct() || acting_) return;
    acting_ = true;
    QTimer::singleShot(options_.stepDelayMs, this, &HeadlessSeat::Act);
}

void HeadlessSeat::Act()
{
    acting_ = false;
    if (done_) return;
    session_->presenter().Submit(PlayLocalLikeComputer);
}

// A peer going away after the game is over changes nothing; what it sent before is applied first.
void HeadlessSeat::Lost()
{
    peer_ = Peer::Gone;
    if (!session_ || !session_->presenter().Busy()) Settle();
}

void HeadlessSeat::Settle()
{
    if (done_) return;
    if (!session_ || !session_->table().rec.gameOver) {
        End("interrupted", 0);
        return;
    }
    const GameRecord& rec = session_->table().rec;
    const int local = side_->seat();
    const lan::SeatNames names = side_->names();
    std::string scores, seats;
    for (int seat = 1; seat <= 3; ++seat) {
        const char* comma = seat < 3 ? "," : "";
        scores += std::to_string(rec.scores[SeatToPosition(seat, local)]) + comma;
        seats += Shown(names[static_cast<std::size_t>(seat - 1)]) + comma;
    }
    End("result: scores=" + scores + " seats=" + seats, 0);
}

void HeadlessSeat::End(const std::string& line, int status)
{
    if (done_) return;
    done_ = true;
    Print(line);
    if (side_) side_->Close();
    Q_EMIT Finished(status);
}

} // namespace corvane::seat
