/*
 * Ties one online seat to the main window for the length of a game. Sit takes the seat and wires
 * its socket events, and each one reaches the Reports callbacks later through the event loop. A
 * one-second QTimer drives the turn clock: Follow feeds it each shown step, and Tick counts it
 * down and plays its sounds. Stop and StopClock set over_, which makes every report still queued
 * do nothing. Close detaches the callbacks before it leaves and closes the seat, and Sit and the
 * destructor both run it first.
 */
#include "OnlineTable.h"

#include "lan/Handshake.h"
#include "storage/Cp1251.h"

namespace corvane {

namespace {

// Trailing characters are cut with lan::TrimmedRight before the code page 1251 bytes are decoded
// to UTF-8.
QString FromCp1251(const std::string& text)
{
    return QString::fromStdString(storage::Utf8FromCp1251(lan::TrimmedRight(text)));
}

} // namespace

OnlineTable::OnlineTable(TableSounds* sounds, Reports reports)
    : sounds_(sounds)
    , reports_(std::move(reports))
{
    // Tick runs once a second, and each run is one step of the turn clock or of the away seat's
    // own countdown.
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &OnlineTable::Tick);
}

OnlineTable::~OnlineTable()
{
    Close();
}

void OnlineTable::Sit(std::shared_ptr<lan::OnlineSeat> seat)
{
    // Any earlier seat is detached, left and closed first, so only one seat is ever wired to this
    // object.
    Close();
    seat_ = std::move(seat);
    over_ = false;
    clock_.Clear();
    // The seat reports from inside its socket's read: the window hears of it from the event loop.
    auto later = [this](std::function<void()> f) { QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection); };
    seat_->SetEvents({
        .joined = {},
        .joinFailed = {},
        .chat = [this, later](int s, const std::string& text) {
            // The text is decoded before the call is queued, so the queued lambda holds its own
            // QString.
            const QString shown = FromCp1251(text);
            later([this, s, shown] {
                if (reports_.chat) reports_.chat(s, shown);
            });
        },
        .lost = [this, later] { later([this] { Stop(OnlineStop::ServerLost, 0); }); },
        .refused = {},
        .trace = {},
        .left = {},
    });
    seat_->SetOnlineEvents({
        .connected = {},
        .ended = [this, later] {
            // The clock stops and over_ is set before the window hears of the end, so a later away
            // or back report cannot restart it.
            later([this] {
                StopClock();
                if (reports_.ended) reports_.ended();
            });
        },
        .left = [this, later](int s) { later([this, s] { Stop(OnlineStop::PlayerLeft, s); }); },
        .timeUp = [this, later](int s) { later([this, s] { Stop(OnlineStop::PlayerTimeUp, s); }); },
        .refusedHere = [this, later] { later([this] { Stop(OnlineStop::Refused, 0); }); },
        .away = [this, later](int s, int seconds) {
            later([this, s, seconds] {
                // A report queued before the game ended or the seat was dropped is ignored.
                if (over_ || !seat_) return;
                clock_.StartFor(SeatToPosition(s, seat_->seat()), seconds);
                timer_.start();
                if (reports_.clockChanged) reports_.clockChanged();
            });
        },
        .back = [this, later](int) {
            later([this] {
                if (over_ || !seat_) return;
                clock_.Forget();
                Follow(last_);
            });
        },
        .reconnecting = [this, later](int left) {
            later([this, left] {
                if (over_ || !seat_) return;
                // Position 3 is the local player's place: while its own seat gets back to the
                // table, that clock counts the seconds left.
                clock_.StartFor(3, left);
                timer_.start();
                if (reports_.clockChanged) reports_.clockChanged();
            });
        },
    });
    timer_.start();
}

TableSetup OnlineTable::Setup(bool openCards) const
{
    return TableSetup {TableMode::Online, seat_ ? seat_->seat() : 1, openCards};
}

std::array<QString, 3> OnlineTable::NamesByPosition() const
{
    std::array<QString, 3> names;
    if (!seat_) return names;
    // The server's names by seat are turned into table positions relative to the local seat, and
    // then decoded.
    const auto byPosition = lan::NamesByPosition(seat_->names(), seat_->seat());
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = FromCp1251(byPosition[i]);
    return names;
}

void OnlineTable::SendChat(const QString& text) const
{
    if (seat_) seat_->SendChat(storage::Cp1251FromUtf8(text.toStdString()));
}

void OnlineTable::Follow(const GameRecord& rec)
{
    if (!seat_ || over_) return;
    // The step is stored even while the seat is away, so a later back report resumes from the
    // newest one.
    last_ = rec;
    // The countdown to get back to the table stands until the seat is back.
    if (seat_->away()) return;
    // The window is told only when the position changes, for example from place 2 to place 3 as
    // the turn passes. Position 0 means no place has a running clock, so the timer stops.
    const int before = clock_.position();
    clock_.Follow(rec, seat_->seat());
    if (clock_.position() == 0)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
    if (clock_.position() != before && reports_.clockChanged) reports_.clockChanged();
}

void OnlineTable::StopClock()
{
    over_ = true;
    timer_.stop();
    clock_.Clear();
    if (reports_.clockChanged) reports_.clockChanged();
}

void OnlineTable::Tick()
{
    // Away, the seat counts its own seconds; the clock shows them as it reports them.
    if (seat_ && seat_->away()) {
        seat_->Tick();
        return;
    }
    const lan::ClockStep step = clock_.Tick();
    if (reports_.clockChanged) reports_.clockChanged();
    if (step.sound != lan::ClockSound::None && sounds_)
        sounds_->Play(step.sound == lan::ClockSound::Tick ? Sound::ClockTick : Sound::ClockTickLate, [] {});
    if (!step.timeUp) return;
    // The server hears of the time-out before Stop closes the seat.
    if (seat_) seat_->SendTimeOut();
    Stop(OnlineStop::OwnTimeUp, 0);
}

void OnlineTable::Stop(OnlineStop why, int seat)
{
    if (over_ || !seat_) return;
    StopClock();
    // The nick is read before Close, and only for seats 1 to 3. Seat 0 (own time, lost server,
    // refused) gives an empty nick.
    const QString nick = seat >= 1 && seat <= 3 ? FromCp1251(seat_->names()[static_cast<std::size_t>(seat - 1)]) : QString();
    seat_->Close();
    if (reports_.stopped) reports_.stopped(why, nick);
}

void OnlineTable::Close()
{
    timer_.stop();
    clock_.Clear();
    if (!seat_) return;
    // Nothing the seat reports from now on reaches a window that may be gone.
    seat_->SetEvents({});
    seat_->SetOnlineEvents({});
    // A game that had not ended leaves the table first. After Stop or the server's end, the seat
    // only closes.
    if (!over_) seat_->Leave();
    seat_->Close();
    seat_.reset();
}

} // namespace corvane
