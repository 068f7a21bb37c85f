// The real service on a free loopback port, served on a thread of the test, with an HTTP client to it.
#pragma once

#include "server/ServiceServer.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace corvane::server::testing {

class RunningService {
public:
    // Writes are not limited unless asked, so that tests may post as fast as they like.
    explicit RunningService(DbUrl db, std::filesystem::path files = {}, double writesPerSecond = 0,
                            double writeBurst = 1);
    ~RunningService();
    RunningService(const RunningService&) = delete;
    RunningService& operator=(const RunningService&) = delete;

    int Port() const { return port_; }
    // The reply's body as sent (code page 1251); "<no reply>" when the request failed.
    std::string Post(const std::string& path, const std::string& body, const std::string& cookie = {}) const;
    httplib::Result Get(const std::string& path) const;

private:
    std::unique_ptr<ServiceServer> server_;
    int port_ = -1;
    std::thread thread_;
};

} // namespace corvane::server::testing
