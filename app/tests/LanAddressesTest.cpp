// The address the online service sees, fetched from a real HTTP server on the loopback.
#include <atomic>
#include <chrono>
#include <thread>

#include <QElapsedTimer>

#include <gtest/gtest.h>
#include <httplib.h>

#include "app/LanAddresses.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

// A real HTTP server on the loopback, answering "/get_ip.php" with whatever status and body the
// test last set. When slow is on, the handler sleeps 1.5 s before answering, longer than the short
// timeouts the tests pass.
struct Service {
    Service()
    {
        server.Get("/get_ip.php", [this](const httplib::Request&, httplib::Response& response) {
            if (slow) std::this_thread::sleep_for(1500ms);
            response.status = status;
            response.set_content(body, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Service()
    {
        // stop() makes listen_after_bind return on the server thread; without it the join below
        // would wait forever.
        server.stop();
        thread.join();
    }
    std::string Site() const { return "http://127.0.0.1:" + std::to_string(port); }

    httplib::Server server;
    int port = -1;
    std::thread thread;
    std::atomic<bool> slow {false};
    int status = 200;
    std::string body;
};

TEST(ExternalAddress, TheServicesAnswerTrimmedOrNothing)
{
    Service service;
    // The leading space and the trailing CR LF have to be trimmed off to give the bare address.
    service.body = " 80.81.82.83\r\n";
    EXPECT_EQ(ExternalAddress(service.Site(), 2000ms), QStringLiteral("80.81.82.83"));

    // A 404 gives nothing even though the body holds a well-formed address.
    service.status = 404;
    service.body = "80.81.82.83";
    EXPECT_EQ(ExternalAddress(service.Site(), 2000ms), QString());

    service.status = 200;
    service.body = "<html><body>Service unavailable</body></html>";
    EXPECT_EQ(ExternalAddress(service.Site(), 2000ms), QString());

    // An empty site, and port 1 where nothing listens, both give an empty answer rather than an
    // error.
    EXPECT_EQ(ExternalAddress("", 2000ms), QString());
    EXPECT_EQ(ExternalAddress("http://127.0.0.1:1", 2000ms), QString());
}

TEST(ExternalAddress, ASlowServiceDoesNotHoldTheWindow)
{
    Service service;
    service.slow = true;
    service.body = "80.81.82.83";
    QElapsedTimer clock;
    clock.start();
    // With a 300 ms limit against the handler's 1500 ms sleep, the call must give up. The 1200 ms
    // bound shows it did not wait for the answer.
    EXPECT_EQ(ExternalAddress(service.Site(), 300ms), QString());
    EXPECT_LT(clock.elapsed(), 1200);
}

TEST(InterfaceAddresses, ListsIpv4OnlyWithTheLoopback)
{
    const std::vector<QString> addresses = InterfaceAddresses();
    for (const QString& a : addresses)
        EXPECT_EQ(a.count(QLatin1Char('.')), 3) << a.toStdString();
    // The loopback must be among the addresses, so the list is never empty on any machine.
    EXPECT_NE(std::find(addresses.begin(), addresses.end(), QStringLiteral("127.0.0.1")), addresses.end());
}

} // namespace
} // namespace corvane
