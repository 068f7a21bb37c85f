// libFuzzer target: random bytes from the game server to an online seat. Each input is read three ways:
// as written, one byte a read, and one frame's length a read. All three must leave the same state, so
// the way the stream is cut changes nothing, and nothing the server sends may crash the seat.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lan/OnlineSeat.h"
#include "lan/TwinNetwork.h"

namespace {

using namespace corvane;
using namespace corvane::lan;

constexpr std::uint16_t kPort = 1;

// Everything the seat let the program see.
struct Seen {
    std::vector<std::tuple<int, int, std::string>> applied; // message, parameter, deck bytes
    std::vector<std::pair<int, std::string>> chat;
    std::vector<std::pair<char, int>> reports; // which report and its seat
    int lost = 0;
    bool operator==(const Seen&) const = default;
};

Seen Read(std::string_view bytes, std::size_t chunk)
{
    TwinNetwork net;
    net.SetChunkSize(chunk);
    std::unique_ptr<Connection> server;
    auto listener = net.Listen(kPort);
    listener->SetAcceptor([&server](std::unique_ptr<Connection> c) {
        server = std::move(c);
        server->SetHandlers({});
    });
    Seen s;
    auto seat = std::make_shared<OnlineSeat>(net, 2, SeatNames {"a", "b", "c"});
    auto link = LanSide::MakeLink(seat);
    Events e;
    e.chat = [&s](int from, const std::string& text) { s.chat.emplace_back(from, text); };
    e.lost = [&s] { ++s.lost; };
    seat->SetEvents(e);
    seat->SetOnlineEvents({
        .connected = [&s] { s.reports.emplace_back('c', 0); },
        .ended = [&s] { s.reports.emplace_back('e', 0); },
        .left = [&s](int from) { s.reports.emplace_back('a', from); },
        .timeUp = [&s](int from) { s.reports.emplace_back('T', from); },
        .refusedHere = [&s] { s.reports.emplace_back('r', 0); },
        .away = [&s](int from, int seconds) { s.reports.emplace_back('w', from * 100 + seconds); },
        .back = [&s](int from) { s.reports.emplace_back('b', from); },
    });
    link->SetReceiver([&s](const Announcement& a) {
        std::string deck;
        if (a.message == Message::DealDeck)
            for (int i = 1; i <= 24; ++i)
                deck += {static_cast<char>(a.deck[i].card.rank), static_cast<char>(a.deck[i].card.suit)};
        s.applied.emplace_back(static_cast<int>(a.message), a.param, deck);
    });
    seat->Connect("127.0.0.1", kPort);
    net.Pump();
    if (!server) std::abort();
    server->Write(bytes);
    net.Pump();
    server->Close();
    net.Pump();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Seen whole = Read(bytes, 0);
    if (Read(bytes, 1) != whole) std::abort();
    if (Read(bytes, 20) != whole) std::abort();
    return 0;
}
