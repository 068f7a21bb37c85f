/*
 * Hands out database connections up to a fixed size, opening them lazily and reusing returned
 * ones. Acquire takes an idle connection if there is one, else opens a new one while fewer than
 * the size exist, else waits on freed_ until a Lease's destructor gives one back through Return.
 * All SQLite connections of one pool share its sqliteWriters_ mutex.
 */
#include "ConnectionPool.h"

#include "PostgresConnection.h"
#include "SqliteConnection.h"

namespace corvane::server {

// A size of 0 is treated as 1, so Acquire always has at least one connection to wait for.
ConnectionPool::ConnectionPool(DbUrl url, std::size_t size) : url_(std::move(url)), size_(size == 0 ? 1 : size)
{
    idle_.push_back(Open());
    open_ = 1;
}

std::unique_ptr<SqlConnection> ConnectionPool::Open()
{
    if (url_.kind == DbKind::Postgres) return std::make_unique<PostgresConnection>(url_.target);
    return std::make_unique<SqliteConnection>(url_.target, sqliteWriters_);
}

SqlDialect ConnectionPool::Dialect() const
{
    return url_.kind == DbKind::Postgres ? SqlDialect::Postgres : SqlDialect::Sqlite;
}

ConnectionPool::Lease ConnectionPool::Acquire()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!idle_.empty()) {
            std::unique_ptr<SqlConnection> connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        if (open_ < size_) {
            ++open_;
            // The slot is counted before unlocking, so no other thread can open past the size
            // while this open runs outside the lock.
            lock.unlock();
            try {
                return Lease(*this, Open());
            } catch (...) {
                const std::lock_guard relock(mutex_);
                // A failed open gives back its slot, so a later Acquire may try again.
                --open_;
                throw;
            }
        }
        // Woken by Return; the loop checks again because another thread may have taken the
        // connection first, or the wakeup may be spurious.
        freed_.wait(lock);
    }
}

void ConnectionPool::Return(std::unique_ptr<SqlConnection> connection)
{
    {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
    }
    freed_.notify_one();
}

} // namespace corvane::server
