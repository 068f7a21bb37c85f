// A LAN table over the twin network: a host, clients made of the real classes, and bare connections
// that write and read raw bytes, with everything each side reported.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lan/LanClient.h"
#include "lan/LanHost.h"
#include "lan/TwinNetwork.h"

namespace corvane::lan::test {

constexpr std::uint16_t kPort = 25666;

// What one side reported, and the decisions and deals its session was handed.
struct Reports {
    std::vector<Announcement> applied;
    std::vector<std::pair<int, std::string>> chat;
    std::vector<std::string> refused;
    std::vector<std::string> trace;
    std::vector<int> joinedSeats;
    int lost = 0;
    int joinFailed = 0;
    int left = 0;
};

inline Events Record(Reports& r)
{
    return {
        .joined = [&r](int seat, const SeatNames&) { r.joinedSeats.push_back(seat); },
        .joinFailed = [&r] { ++r.joinFailed; },
        .chat = [&r](int seat, const std::string& text) { r.chat.emplace_back(seat, text); },
        .lost = [&r] { ++r.lost; },
        .refused = [&r](const std::string& note) { r.refused.push_back(note); },
        .trace = [&r](const std::string& line) { r.trace.push_back(line); },
        .left = [&r](int, const SeatNames&) { ++r.left; },
    };
}

// A side with its session link, recording what it reports.
template <typename Side>
struct Seat {
    template <typename... Args>
    explicit Seat(Args&&... args)
        : side(std::make_shared<Side>(std::forward<Args>(args)...))
        , link(LanSide::MakeLink(side))
    {
        side->SetEvents(Record(reports));
        link->SetReceiver([this](const Announcement& a) { reports.applied.push_back(a); });
    }
    std::shared_ptr<Side> side;
    std::unique_ptr<TableLink> link;
    Reports reports;
};

// A connection that writes what the test says and keeps what it reads.
struct Raw {
    Raw(Network& net, std::uint16_t port)
        : connection(net.Connect("127.0.0.1", port))
    {
        connection->SetHandlers({
            .connected = {},
            .bytes = [this](std::string_view b) { received += b; },
            .closed = [this] { closed = true; },
        });
    }
    std::unique_ptr<Connection> connection;
    std::string received;
    bool closed = false;
};

inline std::string JoinOf(const std::string& name) { return "qel8125connect1" + name; }

} // namespace corvane::lan::test
