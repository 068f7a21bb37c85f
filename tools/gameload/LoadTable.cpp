/*
 * Runs one table's games on the shared io_context. StartGame connects three seats; each Read
 * passes arriving pieces to that seat's bot, whose replies go through Answer and Write; Closed
 * starts the next game once all three sockets are closed. Every handler keeps the shared_ptr of
 * the Seat it was started for and returns when seats_ no longer holds that Seat, so callbacks from
 * an earlier game leave the new one alone. Write records timed frames in inFlight_, Delivered
 * matches them as they arrive, and Tally counts what is left as lost.
 */
#include "LoadTable.h"

namespace corvane::gameload {

namespace asio = boost::asio;
using gameserver::BotEnd;

// The jitter generator is seeded with the server port, so each table draws its own think times,
// the same ones on every run.
LoadTable::LoadTable(asio::io_context& io, asio::ip::tcp::endpoint server, std::chrono::milliseconds think,
    LoadStats& stats)
    : io_(io)
    , server_(server)
    , think_(think)
    , stats_(stats)
    , start_(io)
    , jitter_(server.port())
{
}

void LoadTable::Start(std::chrono::milliseconds delay)
{
    start_.expires_after(delay);
    start_.async_wait([this](const boost::system::error_code& error) {
        if (!error && !quiet_) StartGame();
    });
}

void LoadTable::Tally()
{
    // Each receiver that has not read a pending frame adds one: a frame read by only one of the
    // two others counts one loss.
    for (const InFlight& f : inFlight_)
        for (int r = 1; r <= 3; ++r)
            stats_.lostFrames += r != f.sender && !f.got[r - 1];
    inFlight_.clear();
}

void LoadTable::StartGame()
{
    inFlight_.clear();
    open_ = 3;
    for (int s = 1; s <= 3; ++s) {
        auto seat = std::make_shared<Seat>(io_);
        seat->bot = std::make_unique<gameserver::RuleBotSeat>(s);
        seat->open = true;
        seats_[s - 1] = seat;
        seat->socket.async_connect(server_, [this, s, seat](const boost::system::error_code& error) {
            if (seat != seats_[s - 1]) return;
            if (error) {
                Closed(s);
                return;
            }
            seat->socket.set_option(asio::ip::tcp::no_delay(true));
            Write(s, seat->bot->ConnectFrame());
            Read(s);
        });
    }
}

void LoadTable::Read(int s)
{
    const auto& held = seats_[s - 1];
    held->socket.async_read_some(asio::buffer(held->buffer), [this, s, held](const boost::system::error_code& error, std::size_t size) {
        if (held != seats_[s - 1]) return;
        Seat& seat = *held;
        if (error) {
            Closed(s);
            return;
        }
        for (const lan::OnlinePiece& piece : seat.stream.Take(std::string_view(seat.buffer.data(), size))) {
            const auto* frame = std::get_if<lan::ServerFrame>(&piece);
            if (!frame) {
                ++stats_.unreadable;
                continue;
            }
            if (frame->kind == lan::ServerFrameKind::Game) Delivered(s, frame->bytes);
            Answer(s, seat.bot->Receive(*frame));
        }
        Read(s);
    });
}

void LoadTable::Answer(int s, std::vector<std::string> frames)
{
    if (frames.empty() || quiet_) return;
    if (think_.count() == 0) {
        for (std::string& frame : frames)
            Write(s, std::move(frame));
        return;
    }
    // With think at 100 ms, each batch of replies waits a uniform 0 to 200 ms, and then all of its
    // frames go out together.
    const auto& held = seats_[s - 1];
    // Anywhere from no time to twice the time, as players differ.
    held->thinking.expires_after(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 2 * static_cast<int>(think_.count()))(jitter_)));
    held->thinking.async_wait([this, s, held, frames = std::move(frames)](const boost::system::error_code& error) mutable {
        if (error || held != seats_[s - 1] || !held->open || quiet_) return;
        for (std::string& frame : frames)
            Write(s, std::move(frame));
    });
}

void LoadTable::Write(int s, std::string frame)
{
    Seat& seat = *seats_[s - 1];
    // Only frames whose first character is 'h' are timed; the entry records the sender, and got
    // starts false for all three seats.
    if (frame[0] == 'h') inFlight_.push_back({frame, Clock::now(), s, {}});
    seat.queue.push_back(std::move(frame));
    if (seat.writing.empty()) WriteNext(s);
}

void LoadTable::WriteNext(int s)
{
    Seat& seat = *seats_[s - 1];
    seat.writing.clear();
    // Everything queued while the last write ran goes out as one buffer; a non-empty writing means
    // a write is still running, which is why Write starts one only when it is empty.
    while (!seat.queue.empty()) {
        seat.writing += seat.queue.front();
        seat.queue.pop_front();
    }
    if (seat.writing.empty()) return;
    const auto& held = seats_[s - 1];
    asio::async_write(seat.socket, asio::buffer(seat.writing), [this, s, held](const boost::system::error_code& error, std::size_t) {
        if (held != seats_[s - 1]) return;
        if (error) {
            held->writing.clear();
            return;
        }
        WriteNext(s);
    });
}

void LoadTable::Delivered(int s, const std::string& frame)
{
    const auto now = Clock::now();
    for (InFlight& f : inFlight_) {
        // Each read matches the oldest entry from another seat with the same bytes that this seat
        // has not yet been counted for.
        if (f.sender == s || f.got[s - 1] || f.frame != frame) continue;
        f.got[s - 1] = true;
        ++stats_.frames;
        stats_.latencyMs.push_back(std::chrono::duration<float, std::milli>(now - f.sent).count());
        break;
    }
    // Entries leave only from the front, once both other seats have read them: seat 1 sends, seats
    // 2 and 3 read, and the entry goes; any entry behind an unread one waits.
    while (!inFlight_.empty()) {
        const InFlight& f = inFlight_.front();
        int got = 0;
        for (int r = 1; r <= 3; ++r)
            got += r != f.sender && f.got[r - 1];
        if (got < 2) break;
        inFlight_.pop_front();
    }
}

void LoadTable::Closed(int s)
{
    Seat& seat = *seats_[s - 1];
    // A seat closes only once; later errors from its connect or read return here.
    if (!seat.open) return;
    seat.open = false;
    seat.thinking.cancel();
    boost::system::error_code ignored;
    seat.socket.close(ignored);
    if (--open_ > 0) return;
    // The game is over for all three: whatever is still on its way was lost.
    Tally();
    bool completed = true;
    for (const auto& other : seats_)
        completed = completed && other->bot->end() == BotEnd::Completed;
    ++(completed ? stats_.games : stats_.brokenGames);
    if (quiet_) return;
    // A new game on fresh connections, after the old ones' handlers have run.
    asio::post(io_, [this] { StartGame(); });
}

} // namespace corvane::gameload
