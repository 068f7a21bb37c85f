/*
 * Runs one seat of a three-seat game without a window, as a LAN host, a LAN client or an online
 * seat, and prints each event as a line to the given stream. Start picks the role and builds the
 * network side. The side's events call SitDown, which creates the game session once and starts a
 * table. The presenter's Idle signal then drives the loop: Idle either acts for the local seat
 * through Act or finishes through Settle. Every ending goes through End, which runs once, prints
 * the last line, closes the side and emits Finished with the exit status.
 */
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
    // Names travel in CP1251 padded on the right; they are trimmed and turned into UTF-8 for
    // printing.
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
    // The session goes first, then the side is closed if one was created; side_ stays null when
    // starting failed.
    session_.reset();
    if (side_) side_->Close();
}

void HeadlessSeat::Print(const std::string& line)
{
    out_ << line << std::endl;
}

bool HeadlessSeat::Start()
{
    // A deadline for the whole run: after timeoutS seconds the seat ends as interrupted with
    // status 1, unless End has already run, in which case the call does nothing.
    QTimer::singleShot(options_.timeoutS * 1000, this, [this] { End("interrupted", 1); });
    switch (options_.role) {
    case Role::Host:
        StartHost();
        break;
    case Role::Client:
        StartClient();
        break;
    case Role::Online:
        StartOnline();
        break;
    }
    // False when no side was set, which happens when the host could not listen or the online place
    // was refused.
    return side_ != nullptr;
}

void HeadlessSeat::StartHost()
{
    auto host = std::make_shared<lan::LanHost>(network_, storage::Cp1251FromUtf8(options_.name));
    if (!host->Listen(options_.port)) {
        Print("error: cannot listen on port " + std::to_string(options_.port));
        return;
    }
    // The raw pointer in the handlers stays valid because side_ keeps the host alive as long as
    // the seat holds it.
    lan::LanHost* h = host.get();
    side_ = host;
    side_->SetEvents({
        .joined =
            [this, h](int seat, const lan::SeatNames& names) {
                // Seats count from 1, while names are indexed from 0.
                Print("joined: seat " + std::to_string(seat) + " " + Shown(names[static_cast<std::size_t>(seat - 1)]));
                // The host waits for players - 1 clients: with three players two must join, and
                // with two players one joins and the computer takes the third seat.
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
                // SitDown creates the session only the first time; later joins restart the table
                // with the new seat.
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

void HeadlessSeat::StartOnline()
{
    const int seat = options_.seat;
    lan::SeatNames names;
    // Only the own seat carries the given name, so for seat 2 the names are "seat1", the name and
    // "seat3".
    for (int s = 1; s <= 3; ++s) names[static_cast<std::size_t>(s - 1)] = s == seat ? options_.name : "seat" + std::to_string(s);
    if (!options_.service.empty()) {
        tour_ = std::make_unique<TourPlace>(options_);
        // An empty string means the place was taken; otherwise it is the reason, and no side is
        // created.
        const std::string refusal = tour_->Take();
        if (!refusal.empty()) {
            Print("error: " + refusal);
            return;
        }
    }
    online_ = std::make_shared<lan::OnlineSeat>(cuttable_, seat, names);
    online_->SetComeback(options_.comebackS > 0 ? lan::Comeback::On : lan::Comeback::Off, options_.comebackS);
    seconds_.setInterval(1000);
    // Drives the online seat's Tick once a second; End stops this timer.
    connect(&seconds_, &QTimer::timeout, this, [this] {
        if (online_) online_->Tick();
    });
    seconds_.start();
    side_ = online_;
    side_->SetEvents({
        .joined = {},
        .joinFailed = {},
        .chat = {},
        .lost = [this] { Notice("Lost connection with the server!"); },
        .refused = [this](const std::string& note) { Print("refused: " + note); },
        .trace = [this](const std::string& line) { OnlineTrace(line); },
        .left = {},
    });
    online_->SetOnlineEvents({
        .connected =
            [this, seat] {
                Print("joined: seat " + std::to_string(seat));
                SitDown(TableSetup {TableMode::Online, seat, false});
            },
        .ended =
            [this, seat] {
                server_ = Server::Ended;
                // Seat 1 ends its own game by sending the results, so only seats 2 and 3 are told
                // the server ended it; Idle is queued so that it runs from the event loop.
                if (session_ && seat != 1) session_->presenter().Submit([](TableFlow& f) { return f.EndedOnServer(); });
                QTimer::singleShot(0, this, &HeadlessSeat::Idle);
            },
        .left = [this](int s) { Notice("Player " + OnlineName(s) + " interrupted the game!"); },
        .timeUp = [this](int s) { Notice("Player " + OnlineName(s) + " time is up!"); },
        .refusedHere = [this] { Notice("the server refused this seat's frame"); },
        .away = [this](int s, int seconds) { Print("away: seat " + std::to_string(s) + " " + std::to_string(seconds) + " s"); },
        .back = [this](int s) { Print("back: seat " + std::to_string(s)); },
        .reconnecting = [this](int left) { Print("reconnecting: " + std::to_string(left) + " s"); },
    });
    online_->Connect(options_.address, options_.port);
}

void HeadlessSeat::OnlineTrace(const std::string& line)
{
    Print(line);
    // Every place is taken once the server deals: the table's nicks can be read now, from the event loop
    // rather than from inside the seat's read.
    if (tour_ && !namesRead_ && line.starts_with("deal ")) {
        namesRead_ = true;
        QTimer::singleShot(0, this, [this] {
            if (const auto names = tour_->Names(); names && online_) online_->SetNames(*names);
        });
    }
    if (!line.starts_with("deal ") && !line.starts_with("apply ")) return;
    // Deals and applied moves are counted together; when the count reaches --drop-after, the cut
    // is queued for the event loop, as CutNetwork requires, instead of being made inside this
    // read.
    if (++applied_ != options_.dropAfter) return;
    QTimer::singleShot(0, this, [this] {
        Print("dropping the connection");
        cuttable_.Cut();
    });
}

std::string HeadlessSeat::OnlineName(int seat) const
{
    // Seats count from 1, while names are indexed from 0.
    return Shown(side_->names()[static_cast<std::size_t>(seat - 1)]);
}

// The table is over for this seat without a result: what the window would say, then "interrupted".
void HeadlessSeat::Notice(const std::string& line)
{
    // Only the first notice is printed; after End nothing more is. A notice ends with status 0,
    // not the 1 of the timeout.
    if (done_) return;
    Print("notice: " + line);
    peer_ = Peer::Gone;
    End("interrupted", 0);
}

void HeadlessSeat::SitDown(const TableSetup& setup)
{
    // The session and its signal connections are made once; later calls only restart it with the
    // new setup.
    if (!session_) {
        session_ = std::make_unique<GameSession>(lan::LanSide::MakeLink(side_), options_.seed);
        TablePresenter& p = session_->presenter();
        // With pauses scaled to zero and a short tick interval, a game runs without waits meant
        // for a viewer.
        p.SetPauseScale(0);
        p.SetTickInterval(2);
        connect(&p, &TablePresenter::Idle, this, &HeadlessSeat::Idle);
        connect(&p, &TablePresenter::Refused, this,
            [this](const QString& why) { Print("not done: " + why.toStdString()); });
        connect(session_.get(), &GameSession::RemoteRefused, this, [this](const QString& why) {
            Print("out of step: " + why.toStdString());
            // A remote step that this table refuses means the two sides disagree, so the link is
            // broken off and the run ends as interrupted.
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
    // Online, OnlineSettled decides the end; a finished online game returns here without reaching
    // Settle directly.
    if (online_) {
        OnlineSettled();
        if (done_ || flow.table().rec.gameOver) return;
    }
    if (flow.table().rec.gameOver || peer_ == Peer::Gone) {
        Settle();
        return;
    }
    // acting_ keeps more than one Act from being queued, since Idle may fire again before the
    // delay passes.
    if (!flow.LocalMustAct() || acting_) return;
    acting_ = true;
    QTimer::singleShot(options_.stepDelayMs, this, &HeadlessSeat::Act);
}

// Online the game is over when the server says so ("e") and this seat has summed up: seat 1 sums up
// first and sends the results; seats 2 and 3 may only after "e".
void HeadlessSeat::OnlineSettled()
{
    const TableFlow& flow = session_->flow();
    // Waits while the presenter still works; the next Idle checks again.
    if (!flow.table().rec.gameOver || session_->presenter().Busy()) return;
    // An enabled main button is pressed through Act like any other local step.
    if (flow.mainButton().enabled) {
        if (!acting_) {
            acting_ = true;
            QTimer::singleShot(options_.stepDelayMs, this, &HeadlessSeat::Act);
        }
        return;
    }
    const ButtonModel& second = flow.secondButton();
    // Seat 1's own results end its game; the server answers them by hanging up.
    const bool over = server_ == Server::Ended || options_.seat == 1;
    // Settles only when the game is over for this seat and the exit-to-menu button is offered.
    if (over && second.enabled && second.caption == Caption::ExitToMenu) Settle();
}

void HeadlessSeat::Act()
{
    // Cleared first, so the Idle that follows the submitted step can queue the next one.
    acting_ = false;
    if (done_) return;
    session_->presenter().Submit(PlayLocalLikeComputer);
}

// A peer going away after the game is over changes nothing; what it sent before is applied first.
void HeadlessSeat::Lost()
{
    peer_ = Peer::Gone;
    // While the presenter is busy, Settle waits: the next Idle sees peer_ gone and settles after
    // what arrived has been applied.
    if (!session_ || !session_->presenter().Busy()) Settle();
}

void HeadlessSeat::Settle()
{
    if (done_) return;
    // Without a finished game there is no result to print.
    if (!session_ || !session_->table().rec.gameOver) {
        End("interrupted", 0);
        return;
    }
    const GameRecord& rec = session_->table().rec;
    const int local = side_->seat();
    const lan::SeatNames names = side_->names();
    std::string scores, seats;
    // Scores are kept by position relative to the local seat, and SeatToPosition turns each seat
    // number into that position, so the line lists seats 1 to 3 in order, such as
    // "scores=12,-4,0", with commas only between entries.
    for (int seat = 1; seat <= 3; ++seat) {
        const char* comma = seat < 3 ? "," : "";
        scores += std::to_string(rec.scores[SeatToPosition(seat, local)]) + comma;
        seats += Shown(names[static_cast<std::size_t>(seat - 1)]) + comma;
    }
    End("result: scores=" + scores + " seats=" + seats, 0);
}

void HeadlessSeat::End(const std::string& line, int status)
{
    // done_ makes the run end once, whichever of timeout, notice, loss or result comes first.
    if (done_) return;
    done_ = true;
    // Stopping the seconds timer ends the online ticks.
    seconds_.stop();
    Print(line);
    if (side_) side_->Close();
    Q_EMIT Finished(status);
}

} // namespace corvane::seat
