/*
 * Drives a client's side of a LAN table from the connection's callbacks. Connect resets the state
 * and installs handlers that route into Impl. Once connected, the join request goes out. Incoming
 * bytes are split into frames by the MessageStream, and Take accepts each frame only in the phase
 * and table state where it belongs, refusing the rest. Replies set the seat and names, and the
 * first deal fixes the seats. Game frames after that are applied as announcements. A closure after
 * joining, or an "abort", reports the table lost once.
 */
#include "LanClient.h"

#include "Handshake.h"
#include "MessageStream.h"
#include "TableMessage.h"

namespace corvane::lan {

namespace {

enum class Phase {
    Idle,
    Connecting, // the join request is out; waiting for the host's reply
    Joined,
};

enum class Table {
    Waiting, // the seats may still change
    Dealt, // the first deal arrived
};

} // namespace

struct LanClient::Impl {
    Impl(LanClient& self, Network& network, std::string name)
        : self(self)
        , network(network)
        , name(SixCharacters(name))
    {
    }

    LanClient& self;
    Network& network;
    const std::string name;
    std::unique_ptr<Connection> connection;
    MessageStream stream;
    Phase phase = Phase::Idle;
    Table table = Table::Waiting;
    int seat = 2;
    int clients = 1;
    SeatNames names {name, kComputerName, kComputerName};
    bool ended = false; // join failed or lost was reported

    void Write(const std::string& bytes) const
    {
        if (connection) connection->Write(bytes);
    }
    void Connected();
    void Received(std::string_view bytes);
    void Take(const Frame& frame);
    void Game(const Frame& frame);
    void Seats(int newSeat, int newClients, const SeatNames& newNames);
    void Closed();
    void End();
};

void LanClient::Impl::Connected()
{
    if (phase != Phase::Connecting) return;
    const std::string request = JoinRequest(name);
    Write(request);
    self.Trace("send " + Printable(request));
}

void LanClient::Impl::Received(std::string_view bytes)
{
    // A handler that closes or reconnects resets or replaces connection, so comparing against this
    // pointer ends the loop for a stream that is no longer current.
    const Connection* current = connection.get();
    for (const Piece& piece : stream.Take(bytes)) {
        if (connection.get() != current || !current) return; // closed by a handler meanwhile
        if (const auto* d = std::get_if<Dropped>(&piece))
            self.Refuse(d->note);
        else
            Take(std::get<Frame>(piece));
    }
}

void LanClient::Impl::Take(const Frame& frame)
{
    // Seats can change during the join wait and, after joining, until the first deal.
    const bool waiting = phase == Phase::Connecting || (phase == Phase::Joined && table == Table::Waiting);
    switch (frame.kind) {
    case FrameKind::Reply:
        // A fresh reply while waiting: the host renumbered the seats after a client left.
        if (!waiting) break;
        self.Trace("apply " + Printable(frame.bytes, frame.bytes.size()));
        // Byte 9 of a reply is the seat digit, and the names follow from byte 10. Being put on
        // seat 3 means two clients are seated; for example, "connect2+3" gives seat 3 and clients
        // 2.
        Seats(frame.bytes[9] - '0', frame.bytes[9] == '3' ? 2 : 1, NamesAt(frame.bytes, 10));
        return;
    case FrameKind::ThirdJoined:
        // "connect3+" concerns only the client on seat 2: a second client has taken seat 3.
        if (phase != Phase::Joined || table != Table::Waiting || seat != 2) break;
        self.Trace("apply " + Printable(frame.bytes, frame.bytes.size()));
        Seats(2, 2, NamesAt(frame.bytes, 9));
        return;
    case FrameKind::Abort:
        if (phase != Phase::Joined) break;
        self.Trace("apply abort");
        End();
        return;
    case FrameKind::Deal:
        if (phase != Phase::Joined) break;
        // From here on, replies are refused and game frames are accepted.
        table = Table::Dealt;
        self.Trace("deal " + Printable(frame.bytes, 13));
        self.Apply(Announcement {.message = Message::DealDeck, .deck = *ParseDealMessage(frame.bytes)});
        return;
    case FrameKind::Game:
        if (phase != Phase::Joined || table != Table::Dealt) break;
        Game(frame);
        return;
    case FrameKind::Chat:
        // A line carrying this client's own seat digit is refused rather than shown as another
        // seat's.
        if (phase != Phase::Joined || ChatSeat(frame.bytes) == seat) break;
        self.Trace("apply " + Printable(frame.bytes));
        if (self.events().chat) self.events().chat(ChatSeat(frame.bytes), ChatText(frame.bytes));
        return;
    case FrameKind::Join:
        break;
    }
    self.Refuse("not expected now: " + Printable(frame.bytes));
}

void LanClient::Impl::Game(const Frame& frame)
{
    const auto parsed = ParseLanMessage(frame.bytes);
    // The host relays a message only to the clients other than its origin, so a message with this
    // seat as origin is refused, not applied.
    if (!parsed || parsed->origin == seat) {
        self.Refuse("a game message with this seat's origin: " + Printable(frame.bytes));
        return;
    }
    self.Trace("apply " + Printable(frame.bytes));
    self.Apply(Announcement {.message = parsed->message, .param = parsed->param});
}

void LanClient::Impl::Seats(int newSeat, int newClients, const SeatNames& newNames)
{
    phase = Phase::Joined;
    seat = newSeat;
    clients = newClients;
    names = newNames;
    if (self.events().joined) self.events().joined(seat, names);
}

void LanClient::Impl::Closed()
{
    // Resetting first makes Received's pointer check stop any loop still handing out this
    // connection's pieces.
    connection.reset();
    // A close before any reply means the join failed. It is reported as joinFailed, not lost, and
    // ended limits it to one report.
    if (phase == Phase::Connecting) {
        phase = Phase::Idle;
        if (!ended && self.events().joinFailed) self.events().joinFailed();
        ended = true;
        return;
    }
    End();
}

// The table is broken off: reported once, whether by "abort" or by the host's going away.
void LanClient::Impl::End()
{
    if (ended) return;
    ended = true;
    if (self.events().lost) self.events().lost();
}

LanClient::LanClient(Network& network, std::string name6)
    : impl_(std::make_unique<Impl>(*this, network, std::move(name6)))
{
}

LanClient::~LanClient()
{
    Close();
}

void LanClient::Connect(const std::string& address, std::uint16_t port)
{
    Close();
    impl_->phase = Phase::Connecting;
    impl_->table = Table::Waiting;
    // ended is cleared so that each attempt reports its own failure or loss once.
    impl_->ended = false;
    impl_->stream = MessageStream {};
    impl_->connection = impl_->network.Connect(address, port);
    // The handlers capture the Impl, which lives as long as the client; the destructor closes the
    // connection.
    impl_->connection->SetHandlers({
        .connected = [impl = impl_.get()] { impl->Connected(); },
        .bytes = [impl = impl_.get()](std::string_view bytes) { impl->Received(bytes); },
        .closed = [impl = impl_.get()] { impl->Closed(); },
    });
}

bool LanClient::accepted() const
{
    return impl_->phase == Phase::Joined;
}

bool LanClient::withComputer() const
{
    // Reflects the last reply: clients is 1 when this client was given seat 2 and no "connect3+"
    // followed.
    return impl_->clients == 1;
}

int LanClient::seat() const
{
    return impl_->seat;
}

SeatNames LanClient::names() const
{
    return impl_->names;
}

void LanClient::SendChat(const std::string& text)
{
    if (impl_->phase != Phase::Joined) return;
    const std::string line = Chat(impl_->seat, text);
    impl_->Write(line);
    Trace("send " + Printable(line));
}

void LanClient::SendDecision(const Announcement& a)
{
    // Clients never deal; the online transport's own messages have no LAN form.
    if (impl_->phase != Phase::Joined || *MessageTag(a.message) == '\0') return;
    // The message carries this client's seat as its origin, which the host checks before relaying
    // it.
    const std::string message = LanMessage(a.message, a.param, impl_->seat);
    impl_->Write(message);
    Trace("send " + Printable(message));
}

void LanClient::BreakOff()
{
    Close();
}

void LanClient::Close()
{
    // Phase Idle makes SendChat and SendDecision do nothing until the next Connect.
    if (impl_->connection) impl_->connection->Close();
    impl_->connection.reset();
    impl_->phase = Phase::Idle;
}

} // namespace corvane::lan
