/*
 * Implements SqlConnection over one SQLite handle. Run prepares each SQL text once and caches it
 * by that text, binds the parameters to the placeholders in order, steps through every row as
 * text, then resets the statement for reuse. Connections sharing one mutex take turns writing.
 * Begin(Write) holds that mutex in writing_ until Commit or Rollback, and a lone write statement
 * outside such a transaction holds it only for its own run. A busy handler replaces SQLite's
 * growing waits with short fixed pauses.
 */
#include "SqliteConnection.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace corvane::server {

namespace {

// Writers wait for each other this long before a statement gives up, looking again every 100 µs: SQLite's
// own waits grow to 100 ms each, which a queue of short writes turns into long tails.
constexpr int kBusyTries = 100000;
constexpr auto kBusyPause = std::chrono::microseconds(100);

// Returning 1 makes SQLite try again, and returning 0 makes the statement fail as busy. At 100000
// tries of 100 µs each, a statement gives up after roughly ten seconds plus scheduling delays.
int WaitWhileBusy(void*, int tries)
{
    if (tries >= kBusyTries) return 0;
    std::this_thread::sleep_for(kBusyPause);
    return 1;
}

} // namespace

void SqliteConnection::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

// writing_ starts unlocked because of defer_lock; only a write Begin locks it.
SqliteConnection::SqliteConnection(const std::string& file, std::mutex& writers)
    : writers_(writers), writing_(writers, std::defer_lock)
{
    // With NOMUTEX the handle has no internal mutex, so each connection must be used by one thread
    // at a time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails. The handle is closed here
        // because the destructor does not run after a constructor throws.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("cannot open " + file + ": " + message);
    }
    sqlite3_busy_handler(db_, WaitWhileBusy, nullptr);
    // WAL lets readers go on while one writer writes. SQLite enforces foreign keys only when each
    // connection turns them on.
    Script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

SqliteConnection::~SqliteConnection()
{
    // Statements are finalized before the handle closes, because sqlite3_close will not close a
    // handle that still has statements.
    statements_.clear();
    sqlite3_close(db_);
}

void SqliteConnection::Fail(std::string_view what) const
{
    throw DbError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

sqlite3_stmt* SqliteConnection::Prepared(std::string_view sql)
{
    // The std::less<> comparator lets the string_view look up the map without building a string.
    const auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused for a long
    // time.
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
        Fail("prepare");
    statements_.emplace(std::string(sql), statement);
    return statement;
}

SqlRows SqliteConnection::Run(std::string_view sql, const SqlParams& params)
{
    sqlite3_stmt* statement = Prepared(sql);
    // Reset and cleared bindings let a cached statement start clean after an earlier Run. Any
    // placeholder not given a parameter binds NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] binds the first "?".
        const int index = static_cast<int>(i + 1);
        const SqlParam& param = params[i];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::int64_t>(param))
            rc = sqlite3_bind_int64(statement, index, std::get<std::int64_t>(param));
        else if (std::holds_alternative<double>(param))
            rc = sqlite3_bind_double(statement, index, std::get<double>(param));
        else if (std::holds_alternative<std::string>(param)) {
            const std::string& text = std::get<std::string>(param);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the bound value does not depend on
            // the caller's string staying alive.
            rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else
            rc = sqlite3_bind_null(statement, index);
        if (rc != SQLITE_OK) Fail("bind");
    }
    // A lone write statement takes its turn too; inside a write transaction the turn is already held.
    std::unique_lock<std::mutex> turn(writers_, std::defer_lock);
    // The lone writer's turn lasts only until Run returns or throws, because the unique_lock
    // releases it when it goes out of scope.
    if (!writing_.owns_lock() && !sqlite3_stmt_readonly(statement)) turn.lock();
    SqlRows rows;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            // The statement is reset before throwing so it does not stay part-way through its run.
            sqlite3_reset(statement);
            Fail("step");
        }
        const int columns = sqlite3_column_count(statement);
        SqlRow row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // A NULL cell stays an empty optional, so it remains distinct from an empty string.
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back();
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // The length comes from sqlite3_column_bytes, taken after sqlite3_column_text, so text
            // holding zero bytes keeps its full length.
            row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
        }
        rows.push_back(std::move(row));
    }
    // Resetting after the last row releases the statement's hold on the database until its next
    // Run.
    sqlite3_reset(statement);
    return rows;
}

void SqliteConnection::Script(std::string_view sql)
{
    // sqlite3_exec needs a zero-terminated string, which a string_view does not promise.
    const std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown";
        sqlite3_free(error);
        throw DbError("script: " + message);
    }
}

void SqliteConnection::Begin(Isolation isolation)
{
    // The turn is taken before BEGIN IMMEDIATE, so two connections of this process never both wait
    // inside SQLite for the write lock.
    if (isolation == Isolation::Write) writing_.lock();
    try {
        Run(isolation == Isolation::Write ? "BEGIN IMMEDIATE" : "BEGIN", {});
    } catch (const DbError&) {
        // When BEGIN fails, the turn is given back so later writers are not blocked.
        if (writing_.owns_lock()) writing_.unlock();
        throw;
    }
}

void SqliteConnection::Commit()
{
    // The turn ends however the commit went: a failed commit leaves the transaction to the rollback.
    try {
        Run("COMMIT", {});
    } catch (const DbError&) {
        throw;
    }
    // The turn is released only after a successful COMMIT; after a failed one it stays held until
    // Rollback releases it.
    if (writing_.owns_lock()) writing_.unlock();
}

void SqliteConnection::Rollback()
{
    try {
        Run("ROLLBACK", {});
    } catch (const DbError&) {
        if (writing_.owns_lock()) writing_.unlock();
        throw;
    }
    // Rollback releases the turn whether ROLLBACK succeeds or throws.
    if (writing_.owns_lock()) writing_.unlock();
}

} // namespace corvane::server
