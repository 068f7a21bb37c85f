// The LAN table's relay over real loopback sockets, three seats in one process: the time from a
// decision sent on one seat until both other seats have applied it (the host relays a client's
// decision to the other client). Prints p50 and p99 in milliseconds; the bar is p99 under 5 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "engine/Dealing.h"
#include "lan/LanClient.h"
#include "lan/LanHost.h"
#include "lan/sockets/SocketNetwork.h"

namespace {

using namespace corvane;
using namespace corvane::lan;
using Clock = std::chrono::steady_clock;

// A seat's side with its link; counts what it applied.
struct Seat {
    // The receiver lambda holds this seat's address, so a Seat must stay in place once Link has
    // run.
    std::shared_ptr<LanSide> side;
    std::unique_ptr<TableLink> link;
    int applied = 0;
    void Link()
    {
        link = LanSide::MakeLink(side);
        link->SetReceiver([this](const Announcement&) { ++applied; });
    }
};

// Pumps Qt events in slices of 1 ms until done holds or 5 seconds pass. It checks done once more
// at the end, so a condition met right at the limit still counts as a success.
template <typename Done>
bool RunUntil(Done done)
{
    const auto limit = Clock::now() + std::chrono::seconds(5);
    while (!done() && Clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

void LanRelay(benchmark::State& state)
{
    SocketNetwork net(QHostAddress::LocalHost);
    std::array<Seat, 3> seats;
    auto host = std::make_shared<LanHost>(net, "Alice");
    seats[0].side = host;
    if (!host->Listen(0)) {
        state.SkipWithError("cannot listen on the loopback");
        return;
    }
    for (int i = 1; i <= 2; ++i) {
        auto client = std::make_shared<LanClient>(net, i == 1 ? "Bob" : "Cid");
        // Clients connect to the port the host reports, which is not necessarily the 0 given to
        // Listen.
        client->Connect("127.0.0.1", host->port());
        seats[static_cast<std::size_t>(i)].side = client;
        // Waits until the host counts i clients and this client is accepted, so the clients join
        // one at a time, in seat order.
        RunUntil([&] { return host->clients() == i && client->accepted(); });
    }
    for (Seat& s : seats)
        s.Link();
    host->Begin();
    Rng rng(1);
    // The first announcement is the dealt deck; both other seats applying it shows the table is
    // live before timing starts.
    seats[0].link->Send(Announcement {.message = Message::DealDeck, .deck = Shuffle(rng)});
    if (!RunUntil([&] { return seats[1].applied == 1 && seats[2].applied == 1; })) {
        state.SkipWithError("the seats did not join");
        return;
    }

    std::vector<double> ms;
    int sender = 0;
    for (auto _ : state) {
        // Snapshot of each seat's count; a decision has arrived once every seat but the sender has
        // applied one more.
        std::array<int, 3> before {};
        for (std::size_t i = 0; i < 3; ++i)
            before[i] = seats[i].applied;
        const auto start = Clock::now();
        seats[static_cast<std::size_t>(sender)].link->Send(Announcement {.message = Message::Pass});
        const bool arrived = RunUntil([&] {
            for (std::size_t i = 0; i < 3; ++i)
                if (static_cast<int>(i) != sender && seats[i].applied == before[i]) return false;
            return true;
        });
        if (!arrived) {
            state.SkipWithError("a decision was lost");
            return;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The sender rotates 0, 1, 2, so both the host's own sends and the clients' sends relayed
        // through the host are timed.
        sender = (sender + 1) % 3;
    }
    std::sort(ms.begin(), ms.end());
    // Quantile by index min(size-1, q*size): with 3000 samples, p50 reads index 1500 and p99 reads
    // index 2970.
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    std::printf("lan relay over loopback: p50 %.3f ms, p99 %.3f ms over %zu decisions (bar: p99 < 5 ms)\n", at(0.50),
        at(0.99), ms.size());
}
BENCHMARK(LanRelay)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Constructed before the benchmarks run, so the event processing in RunUntil has an
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
