// A connection to PostgreSQL through libpqxx; statements are prepared once per connection under names of
// their own, with the "?" placeholders turned into "$n".
#pragma once

#include "SqlConnection.h"

#include <map>
#include <memory>

namespace corvane::server {

class PostgresConnection final : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url); // throws DbError when the server cannot be reached
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlDialect Dialect() const override { return SqlDialect::Postgres; }
    SqlRows Run(std::string_view sql, const SqlParams& params) override;
    void Script(std::string_view sql) override;
    void Begin(Isolation isolation) override;
    void Commit() override;
    void Rollback() override;

private:
    const std::string& Prepared(std::string_view sql);

    struct Link; // the libpqxx connection and the open transaction, if any
    std::unique_ptr<Link> link_;
    std::map<std::string, std::string, std::less<>> names_;
};

// "?" placeholders as "$1", "$2", …; a "?" inside a quoted literal stays.
std::string NumberedPlaceholders(std::string_view sql);

} // namespace corvane::server
