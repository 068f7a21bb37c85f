// A test HTTP server on a free loopback port, serving on a thread of its own until it is destroyed.
#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace corvane::online::testing {

class LoopbackHttpServer {
public:
    // `routes` sets the handlers; the server listens only after it returns.
    explicit LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes)
    {
        routes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackHttpServer()
    {
        server_.stop();
        thread_.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

} // namespace corvane::online::testing
