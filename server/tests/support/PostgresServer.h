// A PostgreSQL server of the test's own: a fresh cluster in a scratch folder on a free loopback port,
// stopped and removed when the object goes. The server refuses to run as root, so as root it runs as the
// "postgres" user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane::server::testing {

class PostgresServer {
public:
    // The folder of initdb and pg_ctl, or nothing when PostgreSQL is not installed.
    static std::optional<std::filesystem::path> Binaries();

    PostgresServer(); // starts it; Running() says whether it came up
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool Running() const { return running_; }
    const std::string& Failure() const { return failure_; }
    // A new empty database on the server, as a connection URL.
    std::string FreshDatabase();

private:
    std::filesystem::path bin_;
    std::filesystem::path folder_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
    std::string failure_;
};

// One server for the whole test program, started on first use.
PostgresServer& SharedPostgres();

int FreeLoopbackPort();

} // namespace corvane::server::testing
