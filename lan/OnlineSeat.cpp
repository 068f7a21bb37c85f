/*
 * Plays one seat of a game-server table through a Network connection. It sends the "connect"
 * frame, writes this seat's decisions as frames and applies what the server relays. Impl's phase
 * drives everything. If the connection breaks after a deal with comeback on, the seat goes Away,
 * and each Tick counts down and connects again. On return the server replays the game: ResumeLog
 * passes over frames already applied, and this seat's "ready" ends the replay and resends what was
 * decided while away. Loss of the table is reported at most once.
 */
#include "OnlineSeat.h"

#include "Handshake.h"
#include "OnlineFrames.h"
#include "ResumeLog.h"

namespace corvane::lan {

namespace {

enum class Phase {
    Idle,
    Connecting,
    Joined,
    // Set only from Joined after a deal with comeback on, or when a try back fails or is refused.
    Away, // this seat's connection broke during the game: the next try is due
    Returning, // connecting again, or reading the server's replay of the game until this seat's "ready"
    Ended, // "e", a seat left, a clock ran out, or the server refused: a close now is expected
};

} // namespace

struct OnlineSeat::Impl {
    Impl(OnlineSeat& self, Network& network, int seat, SeatNames names)
        : self(self)
        , network(network)
        , seat(seat)
        , names(std::move(names))
        , log(seat)
    {
    }

    OnlineSeat& self;
    Network& network;
    const int seat;
    SeatNames names;
    OnlineEvents online;
    std::string address;
    std::uint16_t port = 0;
    std::unique_ptr<Connection> connection;
    OnlineStream stream;
    Phase phase = Phase::Idle;
    // Game frames that come before the first deal are not applied.
    bool dealt = false;
    // Makes sure the lost event fires at most once per Connect.
    bool lostReported = false;
    ResumeLog log;
    Comeback comeback = Comeback::On;
    int comebackSeconds = kComebackSeconds;
    // Countdown while away: set to comebackSeconds when the break is seen and reduced by each
    // Tick.
    int secondsLeft = 0;

    void Write(const std::string& frame)
    {
        // With no connection the frame is simply not written. While away, decisions are kept in
        // the log rather than passed here.
        if (!connection) return;
        connection->Write(frame);
        self.Trace("send " + Printable(frame, frame.size()));
    }
    void Open(const std::string& address, std::uint16_t port);
    void Connected();
    void Received(std::string_view bytes);
    void Take(const ServerFrame& frame);
    bool TakeReplay(const ServerFrame& frame);
    void Resumed();
    void Closed();
    void Tick();
    void GiveUp(const std::string& note);
    bool playing() const { return phase == Phase::Joined || phase == Phase::Away || phase == Phase::Returning; }
    void End() { phase = Phase::Ended; }
    static void Call(const std::function<void()>& f)
    {
        if (f) f();
    }
};

void OnlineSeat::Impl::Open(const std::string& to, std::uint16_t toPort)
{
    address = to;
    port = toPort;
    // A fresh stream, so leftover bytes of a dropped connection cannot join the new one's frames.
    stream = OnlineStream {};
    connection = network.Connect(address, port);
    // The handlers capture this Impl. The network never reports from inside Connect, so setting
    // them after the call is in time.
    connection->SetHandlers({
        .connected = [this] { Connected(); },
        .bytes = [this](std::string_view bytes) { Received(bytes); },
        .closed = [this] { Closed(); },
    });
}

void OnlineSeat::Impl::Connected()
{
    if (phase == Phase::Returning) {
        // The server answers "connect" with the game so far, then "ready".
        log.BeginReplay();
        Write(OnlineConnectFrame(seat));
        return;
    }
    // Any other phase, such as Ended after a Close, ignores a late connect.
    if (phase != Phase::Connecting) return;
    phase = Phase::Joined;
    Write(OnlineConnectFrame(seat));
    Call(online.connected);
}

void OnlineSeat::Impl::Received(std::string_view bytes)
{
    const Connection* current = connection.get();
    for (const OnlinePiece& piece : stream.Take(bytes)) {
        // A handler may close or replace the connection (give up, a refused return). The remaining
        // pieces belong to the old stream and are dropped.
        if (connection.get() != current || !current) return; // closed by a handler meanwhile
        if (const auto* d = std::get_if<Dropped>(&piece))
            self.Refuse(d->note);
        else
            Take(std::get<ServerFrame>(piece));
    }
}

void OnlineSeat::Impl::Take(const ServerFrame& f)
{
    const std::string shown = Printable(f.bytes, f.bytes.size());
    // While returning, the replay decides first; what it does not take (new decisions, another
    // seat's state) goes through the normal handling below.
    if (phase == Phase::Returning && TakeReplay(f)) return;
    if (phase != Phase::Joined && phase != Phase::Returning) {
        self.Refuse("not expected now: " + shown);
        return;
    }
    switch (f.kind) {
    case ServerFrameKind::Deal:
        dealt = true;
        // Only frames applied while joined are recorded; during a return each one has already
        // passed log.Take.
        if (phase == Phase::Joined) log.Record(f.bytes);
        self.Trace("deal " + Printable(f.bytes, 13));
        self.Apply(Announcement {.message = Message::DealDeck, .deck = f.deck});
        return;
    case ServerFrameKind::Game:
        // The server relays a seat's frame to the two others only.
        if (!dealt || f.seat == seat) break;
        if (phase == Phase::Joined) log.Record(f.bytes);
        self.Trace("apply " + shown);
        self.Apply(Announcement {.message = f.message, .param = f.param});
        return;
    case ServerFrameKind::Chat:
        if (f.seat == seat) break;
        self.Trace("apply " + shown);
        if (self.events().chat) self.events().chat(f.seat, f.text);
        return;
    case ServerFrameKind::Results:
        self.Trace("apply " + shown);
        return;
    case ServerFrameKind::End:
        self.Trace("apply " + shown);
        End();
        Call(online.ended);
        return;
    case ServerFrameKind::Abort:
    case ServerFrameKind::TimeOut:
        // An abort or time-out naming this seat is not reported to it as another's; it is refused.
        if (f.seat == seat) break;
        self.Trace("apply " + shown);
        End();
        // Picks left or timeUp by kind and calls it only if set.
        if (const auto& report = f.kind == ServerFrameKind::Abort ? online.left : online.timeUp) report(f.seat);
        return;
    case ServerFrameKind::Refused:
        self.Trace("apply " + shown);
        End();
        Call(online.refusedHere);
        return;
    case ServerFrameKind::Away:
        self.Trace("apply " + shown);
        if (online.away) online.away(f.seat, f.seconds);
        return;
    case ServerFrameKind::Back:
        self.Trace("apply " + shown);
        if (online.back) online.back(f.seat);
        return;
    }
    self.Refuse("not expected now: " + shown);
}

// While coming back: the deals and decisions the seat already applied are passed over, the ones it
// missed are applied as they would have been, and its own "ready" ends the replay. True when taken here.
bool OnlineSeat::Impl::TakeReplay(const ServerFrame& f)
{
    const std::string shown = Printable(f.bytes, f.bytes.size());
    switch (f.kind) {
    case ServerFrameKind::Deal:
    case ServerFrameKind::Game:
        switch (log.Take(f.bytes)) {
        case Replayed::Known:
            // A deal is shown by its first 13 characters only.
            self.Trace("known " + (f.kind == ServerFrameKind::Deal ? Printable(f.bytes, 13) : shown));
            return true;
        case Replayed::New:
            // False makes Take apply the missed frame as if it had arrived live.
            return false;
        case Replayed::OutOfStep:
            GiveUp("out of step on return: " + shown);
            return true;
        }
        return true;
    case ServerFrameKind::Back:
        // Another seat's "ready" is not the end of this replay; Take reports it as that seat being
        // back.
        if (f.seat != seat) return false;
        self.Trace("apply " + shown);
        Resumed();
        return true;
    case ServerFrameKind::Refused:
        // The server has not seen the break yet, or no longer keeps the place: the next try tells.
        self.Trace("apply " + shown);
        if (connection) connection->Close();
        connection.reset();
        // secondsLeft is not reset here, so the refusal uses up the same countdown and the next
        // Tick tries again.
        phase = Phase::Away;
        return true;
    default:
        return false;
    }
}

void OnlineSeat::Impl::Resumed()
{
    const ReplayEnd end = log.EndReplay();
    if (!end.inStep) {
        GiveUp("out of step on return");
        return;
    }
    // Frames decided while away are written only after this seat is joined again, so they follow
    // the replay.
    phase = Phase::Joined;
    secondsLeft = 0;
    for (const std::string& frame : end.resend) Write(frame);
    if (online.back) online.back(seat);
}

void OnlineSeat::Impl::Closed()
{
    // Dropped first, so that nothing below writes to the closed stream.
    connection.reset();
    if (phase == Phase::Returning) {
        phase = Phase::Away; // this try failed; the next second brings another
        return;
    }
    // Only a game that has had a deal is resumed. A close while connecting, or before any deal,
    // reports the table lost.
    if (phase == Phase::Joined && dealt && comeback == Comeback::On) {
        phase = Phase::Away;
        secondsLeft = comebackSeconds;
        self.Trace("away " + std::to_string(secondsLeft) + " s");
        if (online.reconnecting) online.reconnecting(secondsLeft);
        return;
    }
    // Ended means the close was expected (end, time-out, refusal, own Close), so no loss is
    // reported.
    const bool expected = phase == Phase::Ended;
    phase = Phase::Ended;
    if (expected || lostReported) return;
    lostReported = true;
    if (self.events().lost) self.events().lost();
}

void OnlineSeat::Impl::Tick()
{
    if (phase != Phase::Away && phase != Phase::Returning) return;
    // With comebackSeconds 30, the first Tick after the break makes 29, reports it and connects
    // again. Reaching 0 gives up without a note.
    if (--secondsLeft <= 0) {
        GiveUp("");
        return;
    }
    if (online.reconnecting) online.reconnecting(secondsLeft);
    // While a try is under way the clock only runs; a new try starts only after a failure has set
    // Away again.
    if (phase != Phase::Away) return;
    phase = Phase::Returning;
    self.Trace("reconnect");
    Open(address, port);
}

// The game cannot be picked up again: the seat has lost its table.
void OnlineSeat::Impl::GiveUp(const std::string& note)
{
    if (!note.empty()) self.Refuse(note);
    // The closed handler is not called for this side's own Close, so Closed does not run again
    // here.
    if (connection) connection->Close();
    connection.reset();
    phase = Phase::Ended;
    if (lostReported) return;
    lostReported = true;
    if (self.events().lost) self.events().lost();
}

OnlineSeat::OnlineSeat(Network& network, int seat, SeatNames names)
    : impl_(std::make_unique<Impl>(*this, network, seat, std::move(names)))
{
}

OnlineSeat::~OnlineSeat()
{
    // Closes before Impl goes away, so no handler that captured it can run afterwards.
    Close();
}

void OnlineSeat::SetOnlineEvents(OnlineEvents events)
{
    impl_->online = std::move(events);
}

void OnlineSeat::Connect(const std::string& address, std::uint16_t port)
{
    // Drops any earlier connection and resets all per-game state, including a fresh log, before
    // the new try.
    Close();
    impl_->phase = Phase::Connecting;
    impl_->dealt = false;
    impl_->lostReported = false;
    impl_->log = ResumeLog(impl_->seat);
    impl_->secondsLeft = 0;
    impl_->Open(address, port);
}

bool OnlineSeat::connected() const
{
    // Away and Returning count as not connected even though the game goes on.
    return impl_->phase == Phase::Joined;
}

void OnlineSeat::SetComeback(Comeback comeback, int seconds)
{
    impl_->comeback = comeback;
    impl_->comebackSeconds = seconds;
}

void OnlineSeat::Tick()
{
    impl_->Tick();
}

bool OnlineSeat::away() const
{
    return impl_->phase == Phase::Away || impl_->phase == Phase::Returning;
}

void OnlineSeat::SendTimeOut()
{
    if (impl_->phase != Phase::Joined) return;
    impl_->Write(OnlineTimeOutFrame(impl_->seat));
    // Ended makes the server's coming close expected rather than lost.
    impl_->End();
}

void OnlineSeat::Leave()
{
    // "disA" is sent only while joined; in every phase Close then ends the seat.
    if (impl_->phase == Phase::Joined) impl_->Write(OnlineLeaveFrame(impl_->seat));
    Close();
}

int OnlineSeat::seat() const
{
    return impl_->seat;
}

SeatNames OnlineSeat::names() const
{
    return impl_->names;
}

void OnlineSeat::SetNames(SeatNames names)
{
    impl_->names = std::move(names);
}

void OnlineSeat::SendChat(const std::string& text)
{
    // Chat is written only while joined; a line sent while away is not kept.
    if (impl_->phase == Phase::Joined) impl_->Write(OnlineChatFrame(text, impl_->seat));
}

void OnlineSeat::SendDecision(const Announcement& a)
{
    // Away and Returning count as playing, so decisions made during a break are still recorded.
    if (!impl_->playing()) return;
    // Away, a decision waits in the log until the seat is back at its table.
    const bool away = impl_->phase != Phase::Joined;
    const int seat = impl_->seat;
    switch (a.message) {
    case Message::DealDeck:
        return; // the server deals
    case Message::NextDeal: {
        const std::string frame = OnlineNextDealFrame(seat);
        // Held in the log in any case; while away it waits there until the seat is back.
        impl_->log.AskedForDeal(frame);
        if (!away) impl_->Write(frame);
        return;
    }
    case Message::Results: {
        // Away, there is nothing to send the results to, so the seat just closes.
        if (away) { // the server ends a game whose seat 1 went away after the last deal
            Close();
            return;
        }
        // The session holds results by position; they are sent in seat order.
        impl_->Write(OnlineResultFrame(ResultsBySeat(a.results, seat).items, seat));
        // Seat 1's game is over with its results: the server hangs up rather than answer "e".
        impl_->End();
        return;
    }
    default: {
        const std::string frame = OnlineGameFrame(a.message, a.param, seat);
        impl_->log.Record(frame);
        if (!away) impl_->Write(frame);
        return;
    }
    }
}

void OnlineSeat::BreakOff()
{
    Close();
}

void OnlineSeat::Close()
{
    if (impl_->connection) impl_->connection->Close();
    impl_->connection.reset();
    // A seat that never connected stays Idle. Any other phase becomes Ended, so a later close is
    // taken as expected.
    if (impl_->phase != Phase::Idle) impl_->phase = Phase::Ended;
}

} // namespace corvane::lan
