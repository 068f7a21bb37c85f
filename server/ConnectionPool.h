// A fixed number of connections shared by the request threads; a request leases one for its whole work,
// so no request pays for opening a connection.
#pragma once

#include "DbUrl.h"
#include "SqlConnection.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace corvane::server {

class ConnectionPool {
public:
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
            : pool_(&pool), connection_(std::move(connection))
        {
        }
        ~Lease()
        {
            if (connection_) pool_->Return(std::move(connection_));
        }
        Lease(Lease&& other) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        SqlConnection& operator*() const { return *connection_; }
        SqlConnection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<SqlConnection> connection_;
    };

    // Opens the first connection at once (so a wrong URL fails at start); throws DbError.
    ConnectionPool(DbUrl url, std::size_t size);

    Lease Acquire(); // waits for a free connection; opens one while fewer than `size` exist
    SqlDialect Dialect() const;

private:
    std::unique_ptr<SqlConnection> Open();
    void Return(std::unique_ptr<SqlConnection> connection);

    const DbUrl url_;
    const std::size_t size_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
    std::size_t open_ = 0;
    std::mutex sqliteWriters_; // the turn to write of this process's SQLite connections
};

} // namespace corvane::server
