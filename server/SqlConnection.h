// One connection to the service's database. Statements are written once with "?" placeholders and prepared
// once per connection; every value travels as a parameter.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::server {

using SqlParam = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqlParams = std::vector<SqlParam>;

// Cells come back as text (nothing for NULL); the callers know each column's type.
using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

enum class SqlDialect { Sqlite, Postgres };

enum class Isolation {
    Write, // takes the write lock at once, so two writers never deadlock upgrading a read lock
    Read,
};

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual SqlDialect Dialect() const = 0;
    // Runs one parameterised statement; throws DbError on failure.
    virtual SqlRows Run(std::string_view sql, const SqlParams& params) = 0;
    // Runs a fixed script of statements without parameters (the schema's migrations).
    virtual void Script(std::string_view sql) = 0;

    virtual void Begin(Isolation isolation) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

std::int64_t CellInt(const SqlRow& row, std::size_t column);
double CellReal(const SqlRow& row, std::size_t column);
std::string CellText(const SqlRow& row, std::size_t column);

} // namespace corvane::server
