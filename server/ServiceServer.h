// The HTTP face of the service: the form operations by POST, the pages and the downloads by GET, served by a
// small fixed pool of threads over a pool of database connections.
#pragma once

#include "AccountAuth.h"
#include "ConnectionPool.h"
#include "FormBody.h"
#include "WriteLimiter.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace corvane::server {

struct ServiceConfig {
    std::string host = "127.0.0.1";
    int port = 25680;
    DbUrl db;
    std::filesystem::path files; // the downloads folder; empty: no downloads
    std::size_t threads = 32;    // request threads: one per open connection
    std::size_t connections = 32; // database connections: as many as threads, so no request waits for one
    FormLimits limits;
    double writesPerSecond = 5; // per caller address; 0: no limit
    double writeBurst = 60;
};

class ServiceServer {
public:
    // Opens the database and brings its schema up to date; throws DbError.
    explicit ServiceServer(ServiceConfig config);
    ~ServiceServer();
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    // Binds the port (0: a free one) and returns the port bound, or -1.
    int Bind();
    // Serves until Stop; returns false when serving failed.
    bool Serve();
    // Ends Serve, also when it is called just before Serve has begun listening; any thread may call it.
    void Stop();

private:
    void Route();

    const ServiceConfig config_;
    ConnectionPool pool_;
    AccountAuth auth_;
    WriteLimiter limiter_;
    std::unique_ptr<httplib::Server> http_;
    std::atomic<int> listenSocket_ = -1;
    std::atomic<bool> serving_ = false;
    std::atomic<bool> stopRequested_ = false;
};

} // namespace corvane::server
