/*
 * Serves one table on one TCP port: a connection waits in waiting_ until its first frame names a
 * seat, then sits in seated_ and has its later frames passed to game_. Every Outbox the game fills
 * goes through Carry, which sends, hangs up and tells the watcher before ArmTimers brings the turn
 * clock and the away timers in line with the game. Every handler runs on the io_context, and
 * stopped_ makes any that complete after Stop return without acting.
 */
#include "TablePort.h"

namespace corvane::gameserver {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr int kChatBurst = 10; // lines a seat may send at once before the rate holds it

} // namespace

TablePort::TablePort(asio::io_context& io, int table, std::uint16_t port, DeckSource deal, TableTimes times,
    Watcher& watcher)
    : table_(table)
    , port_(port)
    , acceptor_(io)
    , times_(times)
    , game_(std::move(deal), times)
    , watcher_(watcher)
    , clock_(io)
    , away_ {{asio::steady_timer(io), asio::steady_timer(io), asio::steady_timer(io)}}
    , chat_ {{ChatAllowance(times.chatPerSecond, kChatBurst), ChatAllowance(times.chatPerSecond, kChatBurst),
          ChatAllowance(times.chatPerSecond, kChatBurst)}}
{
}

void TablePort::Listen()
{
    const tcp::endpoint endpoint(tcp::v4(), port_);
    acceptor_.open(endpoint.protocol());
    // Lets a restarted server bind the port again while connections from its previous run linger
    // in TIME_WAIT.
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    Accept();
}

void TablePort::Stop()
{
    // Set before cancelling, so handlers that were already queued with success still see the stop
    // and do nothing.
    stopped_ = true;
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    clock_.cancel();
    for (auto& timer : away_)
        timer.cancel();
    for (auto& connection : seated_)
        if (connection) connection->Close();
    for (const auto& connection : waiting_)
        connection->Close();
    seated_ = {};
    waiting_.clear();
}

void TablePort::Accept()
{
    // Each completion starts the next accept, so one accept is pending at a time; after Stop the
    // chain ends.
    acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
        if (stopped_) return;
        if (!error) {
            auto connection = std::make_shared<SeatConnection>(std::move(socket));
            waiting_.insert(connection);
            connection->Start([this](const auto& c, const std::string& frame) { OnFrame(c, frame); },
                [this](const auto& c) { OnClosed(c); });
            // A connection that does not say which seat it takes soon is closed: it holds nothing else.
            connection->Within(std::chrono::seconds(times_.connectSeconds), [this](const auto& c) {
                // Nothing to do when the connection was seated or already left waiting_ through
                // Seat or OnClosed.
                if (c->seat || !waiting_.erase(c)) return;
                c->Close();
            });
        }
        // Out of descriptors and the like: go on accepting, the next try may succeed.
        Accept();
    });
}

void TablePort::OnFrame(const std::shared_ptr<SeatConnection>& connection, const std::string& frame)
{
    if (!connection->seat) {
        Seat(connection, frame);
        return;
    }
    // Chat beyond the seat's allowance is dropped, not relayed: it would only bury the others' connections.
    if (KindOf(frame) == FrameKind::Chat && !chat_[connection->seat - 1].Take(ChatAllowance::Clock::now())) return;
    Outbox out;
    game_.Receive(connection->seat, frame, out);
    Carry(out);
}

void TablePort::Seat(const std::shared_ptr<SeatConnection>& connection, const std::string& frame)
{
    // Removed from waiting_ whether it is seated or refused, so the connect timeout no longer
    // closes it.
    waiting_.erase(connection);
    const int seat = ParseConnectFrame(frame);
    Outbox out;
    if (!seat || game_.Join(seat, out) == JoinVerdict::Refused) {
        connection->Send(RefusedFrame(seat ? seat : SeatOf(frame)));
        connection->HangUp();
        return;
    }
    connection->seat = seat;
    seated_[seat - 1] = connection;
    Carry(out);
}

void TablePort::OnClosed(const std::shared_ptr<SeatConnection>& connection)
{
    if (!connection->seat) {
        waiting_.erase(connection);
        return;
    }
    const int seat = connection->seat;
    // When Carry has already emptied the slot for a hang-up the game ordered, the game is not told
    // again that this seat was lost.
    if (seated_[seat - 1] != connection) return;
    seated_[seat - 1].reset();
    Outbox out;
    game_.Lost(seat, out);
    Carry(out);
}

void TablePort::Carry(Outbox& out)
{
    // Sends go out before hang-ups, so a seat being hung up still gets its last frames; sends to
    // an empty seat are dropped.
    for (auto& send : out.sends)
        if (const auto& connection = seated_[send.seat - 1]) connection->Send(std::move(send.bytes));
    for (const int seat : out.hangUps) {
        // Moving the pointer out empties the slot before HangUp, so OnClosed for this connection
        // finds it gone.
        if (auto connection = std::move(seated_[seat - 1])) connection->HangUp();
        seated_[seat - 1].reset();
    }
    if (out.gameStarted) watcher_.GameStarted(table_);
    if (out.report) watcher_.GameEnded(table_, *out.report);
    ArmTimers();
}

void TablePort::ArmTimers()
{
    // Re-armed only when the turn changes: a chat frame during turn 5 leaves the running countdown
    // alone.
    if (game_.clockTurn() != armedTurn_) {
        armedTurn_ = game_.clockTurn();
        clock_.cancel();
        if (game_.clockSeat()) {
            clock_.expires_after(std::chrono::seconds(game_.clockSeconds()));
            clock_.async_wait([this, turn = armedTurn_](const boost::system::error_code& error) {
                if (error || stopped_) return;
                Outbox out;
                game_.ClockRanOut(turn, out);
                Carry(out);
            });
        }
    }
    for (int seat = 1; seat <= 3; ++seat) {
        const bool away = game_.presence(seat) == SeatPresence::Away;
        bool& armed = awayArmed_[seat - 1];
        if (away == armed) continue;
        armed = away;
        auto& timer = away_[seat - 1];
        timer.cancel();
        if (!away) continue;
        timer.expires_after(std::chrono::seconds(game_.awaySeconds()));
        timer.async_wait([this, seat](const boost::system::error_code& error) {
            if (error || stopped_) return;
            // Cleared before AwayRanOut so that, if the seat is still Away afterwards, the
            // ArmTimers inside Carry starts a fresh wait.
            awayArmed_[seat - 1] = false;
            Outbox out;
            game_.AwayRanOut(seat, out);
            Carry(out);
        });
    }
}

} // namespace corvane::gameserver
