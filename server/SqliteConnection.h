// A connection to an SQLite file in WAL mode; prepared statements are kept for the connection's life.
// The connections of one process take turns writing through a shared mutex: SQLite's own lock is polled,
// which under many writers lets some wait far longer than others.
#pragma once

#include "SqlConnection.h"

#include <map>
#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane::server {

class SqliteConnection final : public SqlConnection {
public:
    // Throws DbError when the file cannot be opened.
    SqliteConnection(const std::string& file, std::mutex& writers);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    SqlRows Run(std::string_view sql, const SqlParams& params) override;
    void Script(std::string_view sql) override;
    void Begin(Isolation isolation) override;
    void Commit() override;
    void Rollback() override;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    sqlite3_stmt* Prepared(std::string_view sql);
    [[noreturn]] void Fail(std::string_view what) const;

    std::mutex& writers_;
    std::unique_lock<std::mutex> writing_; // held from a write transaction's start to its end
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, StatementDeleter>, std::less<>> statements_;
};

} // namespace corvane::server
