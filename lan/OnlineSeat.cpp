#include "OnlineSeat.h"

#include "Handshake.h"
#include "OnlineFrames.h"

namespace corvane::lan {

namespace {

enum class Phase {
    Idle,
    Connecting,
    Joined,
    Ended, // "e", a seat left, a clock ran out, or the server refused: a close now is expected
};

} // namespace

struct OnlineSeat::Impl {
    Impl(OnlineSeat& self, Network& network, int seat, SeatNames names)
        : self(self)
        , network(network)
        , seat(seat)
        , names(std::move(names))
    {
    }

    OnlineSeat& self;
    Network& network;
    const int seat;
    SeatNames names;
    OnlineEvents online;
    std::unique_ptr<Connection> connection;
    OnlineStream stream;
    Phase phase = Phase::Idle;
    bool dealt = false;
    bool lostReported = false;

    void Write(const std::string& frame)
    {
        if (!connection) return;
        connection->Write(frame);
        self.Trace("send " + Printable(frame, frame.size()));
    }
    void Connected();
    void Received(std::string_view bytes);
    void Take(const ServerFrame& frame);
    void Closed();
    void End() { phase = Phase::Ended; }
    static void Call(const std::function<void()>& f)
    {
        if (f) f();
    }
};

void OnlineSeat::Impl::Connected()
{
    if (phase != Phase::Connecting) return;
    phase = Phase::Joined;
    Write(OnlineFrame("connect" + std::to_string(seat), seat));
    Call(online.connected);
}

void OnlineSeat::Impl::Received(std::string_view bytes)
{
    const Connection* current = connection.get();
    for (const OnlinePiece& piece : stream.Take(bytes)) {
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
    if (phase != Phase::Joined) {
        self.Refuse("not expected now: " + shown);
        return;
    }
    switch (f.kind) {
    case ServerFrameKind::Deal:
        dealt = true;
        self.Trace("deal " + Printable(f.bytes, 13));
        self.Apply(Announcement {.message = Message::DealDeck, .deck = f.deck});
        return;
    case ServerFrameKind::Game:
        // The server relays a seat's frame to the two others only.
        if (!dealt || f.seat == seat) break;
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
        if (f.seat == seat) break;
        self.Trace("apply " + shown);
        End();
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

void OnlineSeat::Impl::Closed()
{
    connection.reset();
    const bool expected = phase == Phase::Ended;
    phase = Phase::Ended;
    if (expected || lostReported) return;
    lostReported = true;
    if (self.events().lost) self.events().lost();
}

OnlineSeat::OnlineSeat(Network& network, int seat, SeatNames names)
    : impl_(std::make_unique<Impl>(*this, network, seat, std::move(names)))
{
}

OnlineSeat::~OnlineSeat()
{
    Close();
}

void OnlineSeat::SetOnlineEvents(OnlineEvents events)
{
    impl_->online = std::move(events);
}

void OnlineSeat::Connect(const std::string& address, std::uint16_t port)
{
    Close();
    impl_->phase = Phase::Connecting;
    impl_->dealt = false;
    impl_->lostReported = false;
    impl_->stream = OnlineStream {};
    impl_->connection = impl_->network.Connect(address, port);
    impl_->connection->SetHandlers({
        .connected = [impl = impl_.get()] { impl->Connected(); },
        .bytes = [impl = impl_.get()](std::string_view bytes) { impl->Received(bytes); },
        .closed = [impl = impl_.get()] { impl->Closed(); },
    });
}

bool OnlineSeat::connected() const
{
    return impl_->phase == Phase::Joined;
}

void OnlineSeat::SendTimeOut()
{
    if (impl_->phase != Phase::Joined) return;
    impl_->Write(OnlineFrame("TOut", impl_->seat));
    impl_->End();
}

void OnlineSeat::Leave()
{
    if (impl_->phase == Phase::Joined) impl_->Write(OnlineFrame("disA", impl_->seat));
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
    if (impl_->phase == Phase::Joined) impl_->Write(OnlineChatFrame(text, impl_->seat));
}

void OnlineSeat::SendDecision(const Announcement& a)
{
    if (impl_->phase != Phase::Joined) return;
    const int seat = impl_->seat;
    switch (a.message) {
    case Message::DealDeck:
        return; // the server deals
    case Message::NextDeal:
        impl_->Write(OnlineFrame("bnext", seat));
        return;
    case Message::Results: {
        std::array<int, 3> bySeat {};
        for (int s = 1; s <= 3; ++s) bySeat[static_cast<std::size_t>(s - 1)] = a.results[SeatToPosition(s, seat)];
        impl_->Write(OnlineResultFrame(bySeat, seat));
        // Seat 1's game is over with its results: the server hangs up rather than answer "e".
        impl_->End();
        return;
    }
    default:
        impl_->Write(OnlineGameFrame(a.message, a.param, seat));
        return;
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
    if (impl_->phase != Phase::Idle) impl_->phase = Phase::Ended;
}

} // namespace corvane::lan
