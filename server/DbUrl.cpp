/*
 * Turns a "--db" argument into a database kind and target; any other text gives nothing.
 */
#include "DbUrl.h"

namespace corvane::server {

std::optional<DbUrl> ParseDbUrl(std::string_view text)
{
    constexpr std::string_view sqlite = "sqlite:";
    if (text.starts_with(sqlite)) {
        // "sqlite:" alone names no file and is refused, while a PostgreSQL URL is kept whole as
        // the target.
        const std::string_view file = text.substr(sqlite.size());
        if (file.empty()) return std::nullopt;
        return DbUrl{DbKind::Sqlite, std::string(file)};
    }
    if (text.starts_with("postgresql://") || text.starts_with("postgres://"))
        return DbUrl{DbKind::Postgres, std::string(text)};
    return std::nullopt;
}

} // namespace corvane::server
