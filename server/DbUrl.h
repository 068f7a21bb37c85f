// The database a service instance uses, from its "--db" argument: "sqlite:<file>" or "postgresql://…".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::server {

enum class DbKind { Sqlite, Postgres };

struct DbUrl {
    DbKind kind = DbKind::Sqlite;
    std::string target; // the SQLite file, or the whole PostgreSQL connection URL
};

std::optional<DbUrl> ParseDbUrl(std::string_view text);

} // namespace corvane::server
