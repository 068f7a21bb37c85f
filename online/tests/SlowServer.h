// A test server that answers every service post late, "$7 9$", and keeps what the last request carried.
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace corvane::online::testing {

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

} // namespace corvane::online::testing
