// libFuzzer target: random bytes from a client to the host (two clients joined, the game begun) and
// from the host to a client (joined). Each input is read three ways: as written, one byte a read,
// and with the bytes the reader refused taken out. All three must leave the same state, so refused
// bytes change nothing and neither does the way the stream is cut.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lan/LanClient.h"
#include "lan/LanHost.h"
#include "lan/MessageStream.h"
#include "lan/TwinNetwork.h"

namespace {

using namespace corvane;
using namespace corvane::lan;

constexpr std::uint16_t kPort = 1;

// Everything a side let the program or the other computers see.
struct Seen {
    std::vector<std::tuple<int, int, std::string>> applied; // message, parameter, deck bytes
    std::vector<std::pair<int, std::string>> chat;
    int lost = 0;
    int joinFailed = 0;
    int seat = 0;
    SeatNames names;
    std::string relayed; // what the other raw end read
    bool operator==(const Seen&) const = default;
};

struct Raw {
    std::unique_ptr<Connection> c;
    std::string read;
    void Hold(std::unique_ptr<Connection> connection)
    {
        c = std::move(connection);
        c->SetHandlers({.connected = {}, .bytes = [this](std::string_view b) { read += b; }, .closed = {}});
    }
};

// Feeds the bytes to a side, `chunk` bytes a read (0: as written), and takes what it showed.
Seen Read(LanSide& side, TableLink& link, Connection& from, std::string& echo, std::string_view bytes,
    std::size_t chunk, TwinNetwork& net)
{
    Seen s;
    Events e;
    e.chat = [&s](int seat, const std::string& text) { s.chat.emplace_back(seat, text); };
    e.lost = [&s] { ++s.lost; };
    e.joinFailed = [&s] { ++s.joinFailed; };
    side.SetEvents(e);
    link.SetReceiver([&s](const Announcement& a) {
        std::string deck;
        if (a.message == Message::DealDeck)
            for (int i = 1; i <= 24; ++i)
                deck += {static_cast<char>(a.deck[i].card.rank), static_cast<char>(a.deck[i].card.suit)};
        s.applied.emplace_back(static_cast<int>(a.message), a.param, deck);
    });
    echo.clear();
    net.SetChunkSize(chunk);
    from.Write(bytes);
    net.Pump();
    side.SetEvents({});
    link.SetReceiver({});
    s.seat = side.seat();
    s.names = side.names();
    s.relayed = echo;
    return s;
}

Seen HostReads(std::string_view bytes, std::size_t chunk)
{
    TwinNetwork net(TwinNetwork::Pumping::Manual);
    auto host = std::make_shared<LanHost>(net, "Alice");
    const auto link = LanSide::MakeLink(host);
    host->Listen(kPort);
    Raw second, third;
    second.Hold(net.Connect("", kPort));
    net.Pump();
    second.c->Write("qel8125connect1Bob   ");
    third.Hold(net.Connect("", kPort));
    net.Pump();
    third.c->Write("qel8125connect1Cid   ");
    net.Pump();
    host->Begin();
    return Read(*host, *link, *second.c, third.read, bytes, chunk, net);
}

Seen ClientReads(std::string_view bytes, std::size_t chunk)
{
    TwinNetwork net(TwinNetwork::Pumping::Manual);
    const auto listener = net.Listen(kPort);
    Raw host;
    listener->SetAcceptor([&host](std::unique_ptr<Connection> c) { host.Hold(std::move(c)); });
    auto client = std::make_shared<LanClient>(net, "Bob");
    const auto link = LanSide::MakeLink(client);
    client->Connect("", kPort);
    net.Pump();
    host.c->Write("connect2+2Alice Bob   PC    ");
    net.Pump();
    return Read(*client, *link, *host.c, host.read, bytes, chunk, net);
}

// The input with the bytes the stream refuses taken out.
std::string Accepted(std::string_view bytes)
{
    MessageStream stream;
    std::string out;
    for (const Piece& p : stream.Take(bytes))
        if (const auto* f = std::get_if<Frame>(&p)) out += f->bytes;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string accepted = Accepted(bytes);
    const Seen host = HostReads(bytes, 0);
    if (host != HostReads(bytes, 1) || host != HostReads(accepted, 0)) std::abort();
    const Seen client = ClientReads(bytes, 0);
    if (client != ClientReads(bytes, 1) || client != ClientReads(accepted, 0)) std::abort();
    return 0;
}
