/*
 * Runs the host's side of a LAN table from listener and connection callbacks. Listen opens the
 * Accepting phase. Each accepted connection becomes a Peer with no seat until its join is answered
 * with seat 2 or 3. Begin or the first deal moves the table to Playing, after which joins are
 * turned away. Each peer's bytes are split into frames and dispatched by kind; game frames are
 * checked against the sender's seat, relayed to the other client and applied. While seats can
 * still change, a leaving client lets seat 3 move up; once play has begun, it breaks the table
 * off.
 */
#include "LanHost.h"

#include <algorithm>

#include "Handshake.h"
#include "MessageStream.h"
#include "TableMessage.h"

namespace corvane::lan {

namespace {

enum class Phase {
    Idle,
    Accepting, // listening; joins are answered
    Playing, // the wait is over: no more joins
};

constexpr int kNoSeat = 0; // a connection that has not joined yet

// One accepted connection; seat 2 or 3 once it joined.
struct Peer {
    std::unique_ptr<Connection> connection;
    MessageStream stream;
    int seat = kNoSeat;
    std::string name = kComputerName;
};

} // namespace

struct LanHost::Impl {
    Impl(LanHost& self, Network& network, std::string name)
        : self(self)
        , network(network)
        , name(SixCharacters(name))
    {
    }

    LanHost& self;
    Network& network;
    const std::string name;
    std::unique_ptr<Listener> listener;
    Phase phase = Phase::Idle;
    std::vector<std::unique_ptr<Peer>> peers;
    // Set when a client leaving during play has broken the table off, so "abort" and lost go out
    // once.
    bool lost = false;

    // Handlers may erase and free a peer, so its raw pointer is checked against peers before it is
    // used again.
    bool Alive(const Peer* p) const
    {
        return std::any_of(peers.begin(), peers.end(), [p](const auto& q) { return q.get() == p; });
    }
    Peer* AtSeat(int seat) const
    {
        for (const auto& p : peers)
            if (p->seat == seat) return p.get();
        return nullptr;
    }
    // Counts held seats rather than peers, because peers also holds connections that have not
    // joined.
    int Seated() const { return (AtSeat(2) ? 1 : 0) + (AtSeat(3) ? 1 : 0); }
    SeatNames Names() const
    {
        const Peer* second = AtSeat(2);
        const Peer* third = AtSeat(3);
        return {name, second ? second->name : kComputerName, third ? third->name : kComputerName};
    }

    void Write(Peer* p, const std::string& bytes) const
    {
        if (p) p->connection->Write(bytes);
    }
    // Each message goes to the clients other than its origin's: k = origin - 2 is the connection
    // that must not get it back; origin 1 (the host) and 100 ("abort") reach every client.
    void Relay(int origin, const std::string& bytes) const
    {
        // For example, origin 3 gives k = 1, so seat 2 gets the message and seat 3 does not.
        const int k = origin - 2;
        if (k != 0) Write(AtSeat(2), bytes);
        if (k != 1) Write(AtSeat(3), bytes);
    }

    void Accept(std::unique_ptr<Connection> connection);
    void Received(Peer* peer, std::string_view bytes);
    void Take(Peer* peer, const Frame& frame);
    void Join(Peer* peer, const Frame& frame);
    void Game(Peer* peer, const Frame& frame);
    void ChatFrom(Peer* peer, const Frame& frame);
    void Closed(Peer* peer);
    void Drop(Peer* peer, const std::string& note);
};

void LanHost::Impl::Accept(std::unique_ptr<Connection> connection)
{
    // The connection is closed at once and never becomes a peer.
    if (phase != Phase::Accepting || Seated() == 2) {
        self.Refuse(phase == Phase::Accepting ? "a third client: the table is full" : "a client after the game began");
        connection->Close();
        return;
    }
    auto peer = std::make_unique<Peer>();
    Peer* p = peer.get();
    peer->connection = std::move(connection);
    peers.push_back(std::move(peer));
    p->connection->SetHandlers({
        .connected = {},
        .bytes = [this, p](std::string_view bytes) { Received(p, bytes); },
        .closed = [this, p] { Closed(p); },
    });
}

void LanHost::Impl::Received(Peer* peer, std::string_view bytes)
{
    for (const Piece& piece : peer->stream.Take(bytes)) {
        // Drop or a closed callback may have erased this peer while an earlier piece was handled,
        // so the loop stops before using it.
        if (!Alive(peer)) return;
        if (const auto* d = std::get_if<Dropped>(&piece))
            self.Refuse(d->note);
        else
            Take(peer, std::get<Frame>(piece));
    }
}

void LanHost::Impl::Take(Peer* peer, const Frame& frame)
{
    switch (frame.kind) {
    case FrameKind::Chat:
        ChatFrom(peer, frame);
        return;
    case FrameKind::Abort:
        self.Refuse("\"abort\" from a client is not acted on");
        return;
    case FrameKind::Join:
        Join(peer, frame);
        return;
    case FrameKind::Game:
        Game(peer, frame);
        return;
    case FrameKind::Deal:
    case FrameKind::Reply:
    case FrameKind::ThirdJoined:
        self.Refuse("a host's message from a client: " + Printable(frame.bytes));
        return;
    }
}

void LanHost::Impl::Join(Peer* peer, const Frame& frame)
{
    if (peer->seat != kNoSeat) {
        self.Refuse("a second join on one connection");
        return;
    }
    if (phase != Phase::Accepting || !JoinMatches(frame.bytes) || Seated() == 2) {
        // No reply; closing lets the client's wait show the join failed.
        Drop(peer, phase != Phase::Accepting ? "a join after the game began"
                : Seated() == 2             ? "a third client: the table is full"
                                            : "a join of another game or protocol: " + Printable(frame.bytes));
        return;
    }
    // Seats fill in order: with none seated the joiner gets 2, and with one seated it gets 3.
    // Closed keeps seat 2 filled whenever anyone is seated, so the two never collide.
    peer->seat = Seated() + 2;
    peer->name = JoinName(frame.bytes);
    self.Trace("apply " + Printable(frame.bytes));
    // Taken after the seat is set, so the reply already carries the joiner's own name.
    const SeatNames names = Names();
    const std::string reply = Reply(peer->seat, names);
    Write(peer, reply);
    self.Trace("send " + Printable(reply, reply.size()));
    // The client on seat 2 learns of the newcomer through "connect3+".
    if (peer->seat == 3) {
        const std::string third = ThirdJoined(names);
        Write(AtSeat(2), third);
        self.Trace("send " + Printable(third, third.size()));
    }
    if (self.events().joined) self.events().joined(peer->seat, names);
}

void LanHost::Impl::Game(Peer* peer, const Frame& frame)
{
    const auto parsed = ParseLanMessage(frame.bytes);
    if (phase != Phase::Playing || peer->seat == kNoSeat) {
        self.Refuse("a game message before the game began: " + Printable(frame.bytes));
        return;
    }
    // A client speaks only for its own seat; another origin would be relayed back to its sender.
    if (!parsed || parsed->origin != peer->seat) {
        self.Refuse("a game message with another seat's origin: " + Printable(frame.bytes));
        return;
    }
    // Relaying before applying means any decision the host sends while applying reaches the other
    // client after the message it answers.
    Relay(parsed->origin, frame.bytes);
    self.Trace("apply " + Printable(frame.bytes));
    self.Apply(Announcement {.message = parsed->message, .param = parsed->param});
}

void LanHost::Impl::ChatFrom(Peer* peer, const Frame& frame)
{
    const int seat = ChatSeat(frame.bytes);
    if (peer->seat == kNoSeat || seat != peer->seat) {
        self.Refuse("a chat line with another seat's digit: " + Printable(frame.bytes));
        return;
    }
    // A client's line goes only to the other client, never back to its sender.
    if (seat == 2) Write(AtSeat(3), frame.bytes);
    if (seat == 3) Write(AtSeat(2), frame.bytes);
    self.Trace("apply " + Printable(frame.bytes));
    if (self.events().chat) self.events().chat(seat, ChatText(frame.bytes));
}

void LanHost::Impl::Drop(Peer* peer, const std::string& note)
{
    self.Refuse(note);
    peer->connection->Close();
    std::erase_if(peers, [peer](const auto& q) { return q.get() == peer; });
}

void LanHost::Impl::Closed(Peer* peer)
{
    const int seat = peer->seat;
    // Erased first, so Seated and Names below no longer count the leaver.
    std::erase_if(peers, [peer](const auto& q) { return q.get() == peer; });
    // A connection that never joined leaves without any notice.
    if (seat == kNoSeat) return;
    if (phase == Phase::Accepting) {
        // Seats follow the connections: a client left on seat 3 moves up to seat 2.
        if (Peer* third = AtSeat(3)) third->seat = 2;
        const SeatNames names = Names();
        // The remaining client gets a fresh reply so that its seat and names match. For example,
        // if seat 2 leaves while seat 3 is held, that client is moved up and receives
        // "connect2+2".
        if (Peer* second = AtSeat(2)) {
            const std::string reply = Reply(2, names);
            Write(second, reply);
            self.Trace("send " + Printable(reply, reply.size()));
        }
        if (self.events().left) self.events().left(seat, names);
        return;
    }
    // During play, any seated client leaving breaks the table off. lost keeps "abort" and the
    // report to one, even when both clients go.
    if (lost) return;
    lost = true;
    const std::string abort(kAbort);
    Relay(100, abort);
    self.Trace("send " + abort);
    if (self.events().lost) self.events().lost();
}

LanHost::LanHost(Network& network, std::string name6)
    : impl_(std::make_unique<Impl>(*this, network, std::move(name6)))
{
}

LanHost::~LanHost()
{
    Close();
}

bool LanHost::Listen(std::uint16_t port)
{
    // A null listener means the port could not be opened; the phase is left unchanged.
    impl_->listener = impl_->network.Listen(port);
    if (!impl_->listener) return false;
    impl_->phase = Phase::Accepting;
    impl_->listener->SetAcceptor([impl = impl_.get()](std::unique_ptr<Connection> c) { impl->Accept(std::move(c)); });
    return true;
}

void LanHost::Begin()
{
    impl_->phase = Phase::Playing;
    // Nobody joins any more; connections that never joined are let go.
    if (impl_->listener) impl_->listener->Close();
    impl_->listener.reset();
    // The predicate closes each unjoined connection as it removes it.
    std::erase_if(impl_->peers, [](const auto& p) {
        if (p->seat == kNoSeat) p->connection->Close();
        return p->seat == kNoSeat;
    });
}

int LanHost::clients() const
{
    return impl_->Seated();
}

std::uint16_t LanHost::port() const
{
    return impl_->listener ? impl_->listener->port() : 0;
}

SeatNames LanHost::names() const
{
    return impl_->Names();
}

void LanHost::SendChat(const std::string& text)
{
    const std::string line = Chat(1, text);
    impl_->Relay(1, line);
    Trace("send " + Printable(line));
}

void LanHost::SendDecision(const Announcement& a)
{
    // The first deal ends the wait as Begin does, but it leaves the listener and unjoined peers as
    // they are.
    if (a.message == Message::DealDeck) {
        impl_->phase = Phase::Playing;
        const std::string deal = LanDealMessage(a.deck);
        impl_->Relay(1, deal);
        Trace("deal " + Printable(deal, 13));
        return;
    }
    if (*MessageTag(a.message) == '\0') return; // the online transport's own messages
    const std::string message = LanMessage(a.message, a.param, 1);
    impl_->Relay(1, message);
    Trace("send " + Printable(message));
}

void LanHost::BreakOff()
{
    // Origin 100 reaches both clients before Close drops them and the listener.
    impl_->Relay(100, std::string(kAbort));
    Trace("send abort");
    Close();
}

void LanHost::Close()
{
    if (impl_->listener) impl_->listener->Close();
    impl_->listener.reset();
    for (const auto& p : impl_->peers)
        p->connection->Close();
    impl_->peers.clear();
    impl_->phase = Phase::Idle;
}

} // namespace corvane::lan
