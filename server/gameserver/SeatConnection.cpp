#include "SeatConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace corvane::gameserver {

namespace asio = boost::asio;

SeatConnection::SeatConnection(asio::ip::tcp::socket socket)
    : socket_(std::move(socket))
    , drainLimit_(socket_.get_executor())
    , deadline_(socket_.get_executor())
{
    boost::system::error_code ignored;
    // A frame is one small write: without this every relay would wait for the delayed acknowledgement.
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    // A player's computer that vanishes without closing (power, network) is found within about a minute
    // and its seat freed, instead of holding a table that is still gathering.
    socket_.set_option(asio::socket_base::keep_alive(true), ignored);
    const int idle = 30, interval = 10, probes = 3;
    const int fd = socket_.native_handle();
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}

void SeatConnection::Start(FrameHandler onFrame, ClosedHandler onClosed)
{
    onFrame_ = std::move(onFrame);
    onClosed_ = std::move(onClosed);
    Read();
}

void SeatConnection::Within(std::chrono::seconds limit, std::function<void(const std::shared_ptr<SeatConnection>&)> late)
{
    deadline_.expires_after(limit);
    deadline_.async_wait([self = shared_from_this(), late = std::move(late)](const boost::system::error_code& error) {
        if (!error && !self->closed_) late(self);
    });
}

void SeatConnection::Read()
{
    reading_ = true;
    socket_.async_read_some(asio::buffer(readBuffer_),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t size) {
            self->reading_ = false;
            if (self->closed_) return;
            if (self->hangingUp_) {
                // Whatever still comes is read away; the hang-up closes once its frames are out.
                if (!error)
                    self->DrainRead();
                else if (self->draining_)
                    self->Close();
                return;
            }
            if (error) {
                self->Finish();
                return;
            }
            for (const std::string& frame : self->frames_.Take(std::string_view(self->readBuffer_.data(), size))) {
                // The table may have hung up on an earlier frame of the same read.
                if (self->closed_ || self->hangingUp_) break;
                self->onFrame_(self, frame);
            }
            if (self->closed_) return;
            if (self->hangingUp_)
                self->DrainRead();
            else
                self->Read();
        });
}

void SeatConnection::Send(std::string bytes)
{
    if (closed_ || hangingUp_ || overflowing_) return;
    queued_ += bytes.size();
    if (queued_ > kMostQueued) {
        // Ended after the table has carried out the event it is sending for, never in the middle of it.
        overflowing_ = true;
        asio::post(socket_.get_executor(), [self = shared_from_this()] { self->Finish(); });
        return;
    }
    queue_.push_back(std::move(bytes));
    if (writing_.empty()) WriteNext();
}

void SeatConnection::WriteNext()
{
    queued_ -= writing_.size();
    writing_.clear();
    // Everything queued goes out in one write.
    while (!queue_.empty()) {
        writing_ += queue_.front();
        queue_.pop_front();
    }
    if (writing_.empty()) {
        if (hangingUp_) Drain();
        return;
    }
    asio::async_write(socket_, asio::buffer(writing_),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
            if (self->closed_) return;
            if (error) {
                self->queued_ -= self->writing_.size();
                self->writing_.clear();
                if (self->hangingUp_) {
                    self->Close();
                    return;
                }
                self->Finish();
                return;
            }
            self->WriteNext();
        });
}

void SeatConnection::HangUp()
{
    if (closed_ || hangingUp_) return;
    hangingUp_ = true;
    onFrame_ = nullptr;
    onClosed_ = nullptr;
    if (writing_.empty()) WriteNext();
}

// Closing with unread bytes from the peer would reset the connection and could lose the last frames
// sent, so the sending side is shut first and the peer's rest read away until it closes (5 s at most).
void SeatConnection::Drain()
{
    boost::system::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    draining_ = true;
    drainLimit_.expires_after(std::chrono::seconds(5));
    drainLimit_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
        if (!error) self->Close();
    });
    if (!reading_) DrainRead();
}

void SeatConnection::DrainRead()
{
    reading_ = true;
    socket_.async_read_some(asio::buffer(readBuffer_),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
            self->reading_ = false;
            if (self->closed_) return;
            if (!error) {
                self->DrainRead();
                return;
            }
            if (self->draining_) self->Close();
        });
}

void SeatConnection::Finish()
{
    if (closed_) return;
    auto onClosed = std::move(onClosed_);
    Close();
    if (onClosed) onClosed(shared_from_this());
}

void SeatConnection::Close()
{
    if (closed_) return;
    closed_ = true;
    onFrame_ = nullptr;
    onClosed_ = nullptr;
    boost::system::error_code ignored;
    drainLimit_.cancel();
    deadline_.cancel();
    socket_.close(ignored);
}

} // namespace corvane::gameserver
