// A test server that answers every service post late, "$7 9$", and keeps what the last request carried.
#pragma once

#include "LoopbackHttpServer.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace corvane::online::testing {

class SlowServer {
public:
    explicit SlowServer(std::chrono::milliseconds delay) : delay_(delay)
    {
    }
    std::string Base() const { return http_.Base(); }
    std::string UserAgent() const { const std::lock_guard lock(mutex_); return userAgent_; }
    std::string Accept() const { const std::lock_guard lock(mutex_); return accept_; }
    std::string Body() const { const std::lock_guard lock(mutex_); return body_; }

private:
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        {
            const std::lock_guard lock(mutex_);
            userAgent_ = request.get_header_value("User-Agent");
            accept_ = request.get_header_value("Accept");
            body_ = request.body;
        }
        std::this_thread::sleep_for(delay_);
        response.set_content("$7 9$\n", "text/html");
    }

    std::chrono::milliseconds delay_;
    mutable std::mutex mutex_;
    std::string userAgent_, accept_, body_;
    // Last: it stops serving before what its handler uses is gone.
    LoopbackHttpServer http_ {[this](httplib::Server& s) {
        s.Post(R"(/qel/.+)", [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
    }};
};

} // namespace corvane::online::testing
