// The client against a test server that answers late: the waiting caller's event loop keeps running, the
// short read time-out holds, and every request carries the game's headers.
#include "SlowServer.h"
#include "online/ServiceOperations.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

namespace corvane::online {
namespace {

using testing::SlowServer;

// The server holds each reply for 2000 ms while a 10 ms timer checks whether the caller's event
// loop keeps dispatching. A steady loop ticks about 200 times in that wait; the test asks for more
// than 50 ticks and no gap of 250 ms or more.
TEST(SlowService, TheEventLoopKeepsTickingWhileARequestWaits)
{
    using namespace std::chrono_literals;
    const SlowServer server(2000ms);
    ServiceClient client(ServiceAddresses::Under(server.Base()));

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    // Each timeout records the pause since the previous one; the first pause is measured from
    // clock.start(), since last starts at 0.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
        ++ticks;
    });
    clock.start();
    timer.start();
    // The lambda above can only run during this call if ReadPoints keeps the event loop turning
    // while it waits.
    EXPECT_EQ(ReadPoints(client, "ann"), 7);
    const qint64 took = clock.elapsed();
    timer.stop();

    // 1900 rather than 2000 leaves room for a coarse clock.
    EXPECT_GE(took, 1900);
    EXPECT_GT(ticks, 50);
    EXPECT_LT(longestGap, 250) << "the caller's event loop stood still";
    std::printf("slow request: %lld ms, %d ticks, longest gap between ticks %lld ms\n",
                static_cast<long long>(took), ticks, static_cast<long long>(longestGap));

    // These are the headers and form body the server kept from the one request it received.
    EXPECT_EQ(server.UserAgent(), "QelSpecAccess");
    EXPECT_EQ(server.Accept(), "text/html, */*");
    EXPECT_EQ(server.Body(), "nick=ann&labelqelread=0");
}

// The single-shot timer fires at 50 ms, inside ReadPoints' wait, and makes a second request; that
// nested call returns kNoValue while the outer read still gets its answer.
TEST(SlowService, ARequestFromTheWaitingLoopFailsInsteadOfNesting)
{
    using namespace std::chrono_literals;
    const SlowServer server(500ms);
    ServiceClient client(ServiceAddresses::Under(server.Base()));
    long long nested = 0;
    QTimer::singleShot(50, [&] { nested = ReadCounter(client); });
    EXPECT_EQ(ReadPoints(client, "ann"), 7);
    EXPECT_EQ(nested, kNoValue);
}

// A 4500 ms delay outlasts the statistics read's time-out, so the call must return between 2500
// and 4000 ms, long before the server answers.
TEST(SlowService, TheShortReadGivesUpAfterThreeSeconds)
{
    using namespace std::chrono_literals;
    const SlowServer server(4500ms);
    ServiceClient client(ServiceAddresses::Under(server.Base()));
    QElapsedTimer clock;
    clock.start();
    TQelStat stat;
    EXPECT_FALSE(ReadStatistics(client, 5, stat));
    // A failed read leaves Stat1 at 0.
    EXPECT_EQ(stat.Stat1, 0);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_GE(clock.elapsed(), 2500); // a coarse timer may end it a little early
}

} // namespace
} // namespace corvane::online
