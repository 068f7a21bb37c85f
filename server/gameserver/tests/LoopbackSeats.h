// Rule-playing seats on real loopback connections to a game server, served by poll() on the test's thread:
// what arrives is cut by the seat's own OnlineStream and answered by each seat's RuleBotSeat.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/gameserver/RuleBotSeat.h"
#include "Feed.h"

namespace corvane::gameserver::testing {

struct LoopbackSeat {
    int fd = -1;
    std::unique_ptr<RuleBotSeat> bot;
    lan::OnlineStream stream;
    std::vector<std::string> received;
    bool closedByServer = false;
    bool silent = false; // reads but never answers
    bool deaf = false; // reads nothing at all

    bool Got(const std::string& piece) const
    {
        for (const std::string& r : received)
            if (r == piece) return true;
        return false;
    }
};

class LoopbackSeats {
public:
    explicit LoopbackSeats(int port)
        : port_(port)
    {
    }
    ~LoopbackSeats()
    {
        for (auto& s : seats_)
            Drop(s.bot ? s.bot->seat() : 0);
    }

    // Connects the seat and sends its "connect" frame.
    bool Connect(int seat, RuleBotSeat::Start start = RuleBotSeat::Start::Fresh)
    {
        LoopbackSeat& s = seats_[seat - 1];
        s = LoopbackSeat {};
        s.bot = std::make_unique<RuleBotSeat>(seat, start);
        s.fd = Open(port_);
        return s.fd >= 0 && Write(s, s.bot->ConnectFrame());
    }

    bool ConnectAll()
    {
        return Connect(1) && Connect(2) && Connect(3);
    }

    // A loopback connection to the port, nothing sent.
    static int Open(int port)
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd);
            return -1;
        }
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return fd;
    }

    // Closes the seat's connection from its side.
    void Drop(int seat)
    {
        if (seat < 1) return;
        LoopbackSeat& s = seats_[seat - 1];
        if (s.fd >= 0) close(s.fd);
        s.fd = -1;
    }

    // Serves the connections until `done` says so, every connection is closed, or the time is up.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            std::vector<pollfd> fds;
            std::vector<int> which;
            for (int i = 0; i < 3; ++i) {
                if (seats_[i].fd < 0 || seats_[i].deaf) continue;
                fds.push_back({seats_[i].fd, POLLIN, 0});
                which.push_back(i);
            }
            if (fds.empty()) return done();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            poll(fds.data(), fds.size(), static_cast<int>(std::clamp<long long>(left.count(), 0, 50)));
            for (std::size_t k = 0; k < fds.size(); ++k)
                if (fds[k].revents) Read(seats_[which[k]]);
        }
        return done();
    }

    bool AllEnded() const
    {
        for (const auto& s : seats_)
            if (!s.bot || s.bot->end() == BotEnd::Playing) return false;
        return true;
    }

    LoopbackSeat& seat(int s) { return seats_[s - 1]; }
    // Frames of game decisions seen by any seat so far (to stop a game part-way).
    int decisionsSeen() const
    {
        int n = 0;
        for (const auto& s : seats_)
            for (const std::string& r : s.received)
                n += r[0] == 'h';
        return n;
    }

    bool Write(LoopbackSeat& s, const std::string& bytes)
    {
        return s.fd >= 0 && send(s.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

private:
    void Read(LoopbackSeat& s)
    {
        char buffer[4096];
        const ssize_t n = recv(s.fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            s.closedByServer = true;
            close(s.fd);
            s.fd = -1;
            return;
        }
        for (const lan::OnlinePiece& piece : s.stream.Take(std::string_view(buffer, static_cast<std::size_t>(n)))) {
            const auto* frame = std::get_if<lan::ServerFrame>(&piece);
            EXPECT_TRUE(frame) << "a seat cannot read what the server sent: " << std::get<lan::Dropped>(piece).note;
            if (!frame) continue;
            s.received.push_back(frame->bytes);
            for (const std::string& answer : s.bot->Receive(*frame))
                if (!s.silent) Write(s, answer);
        }
    }

    int port_;
    std::array<LoopbackSeat, 3> seats_;
};

} // namespace corvane::gameserver::testing
