// The client against a test server that answers late: the waiting caller's event loop keeps running, the
// short read time-out holds, and every request carries the game's headers.
#include "online/ServiceOperations.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <mutex>
#include <thread>

namespace corvane::online {
namespace {

class SlowServer {
public:
    explicit SlowServer(std::chrono::milliseconds delay) : delay_(delay)
    {
        server_.Post(R"(/qel/.+)", [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(mutex_);
                userAgent_ = request.get_header_value("User-Agent");
                accept_ = request.get_header_value("Accept");
                body_ = request.body;
            }
            std::this_thread::sleep_for(delay_);
            response.set_content("$7 9$\n", "text/html");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~SlowServer()
    {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string UserAgent() const { const std::lock_guard lock(mutex_); return userAgent_; }
    std::string Accept() const { const std::lock_guard lock(mutex_); return accept_; }
    std::string Body() const { const std::lock_guard lock(mutex_); return body_; }

private:
    std::chrono::milliseconds delay_;
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string userAgent_, accept_, body_;
};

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
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
        ++ticks;
    });
    clock.start();
    timer.start();
    EXPECT_EQ(ReadPoints(client, "ann"), 7);
    const qint64 took = clock.elapsed();
    timer.stop();

    EXPECT_GE(took, 1900);
    EXPECT_GT(ticks, 50);
    EXPECT_LT(longestGap, 250) << "the caller's event loop stood still";
    std::printf("slow request: %lld ms, %d ticks, longest gap between ticks %lld ms\n",
                static_cast<long long>(took), ticks, static_cast<long long>(longestGap));

    EXPECT_EQ(server.UserAgent(), "QelSpecAccess");
    EXPECT_EQ(server.Accept(), "text/html, */*");
    EXPECT_EQ(server.Body(), "nick=ann&labelqelread=0");
}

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

TEST(SlowService, TheShortReadGivesUpAfterThreeSeconds)
{
    using namespace std::chrono_literals;
    const SlowServer server(4500ms);
    ServiceClient client(ServiceAddresses::Under(server.Base()));
    QElapsedTimer clock;
    clock.start();
    TQelStat stat;
    EXPECT_FALSE(ReadStatistics(client, 5, stat));
    EXPECT_EQ(stat.Stat1, 0);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_GE(clock.elapsed(), 2500); // a coarse timer may end it a little early
}

} // namespace
} // namespace corvane::online
