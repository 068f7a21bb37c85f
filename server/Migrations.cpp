/*
 * Brings a database schema up to the newest numbered step. Migrate opens one write transaction
 * and, on PostgreSQL, takes a transaction-scoped advisory lock. It makes sure schema_versions
 * exists and reads the highest recorded version. It then runs each newer step's script with "{id}"
 * replaced for the dialect and records that step's version, committing only after every step has
 * succeeded.
 */
#include "Migrations.h"

#include "Transaction.h"

#include <array>
#include <string>

namespace corvane::server {

namespace {

// Versions in kSteps must rise, since Migrate applies steps in array order and LatestSchemaVersion
// takes the last one.
struct Step {
    int version;
    std::string_view sql; // "{id}" is the dialect's auto-numbered key
};

// A database that has recorded a step's version skips it, so editing a step does not reach
// databases that already ran it; a schema change goes in a new step with a higher version.
constexpr std::array kSteps{
    Step{1, R"(
CREATE TABLE accounts (
  nick_key TEXT PRIMARY KEY,
  nick TEXT NOT NULL,
  pw_hash TEXT NOT NULL,
  city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,
  email TEXT NOT NULL, dater TEXT NOT NULL,
  r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,
  r04 BIGINT NOT NULL DEFAULT 0, r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,
  name1 TEXT NOT NULL DEFAULT '#', name2 TEXT NOT NULL DEFAULT '#', about TEXT NOT NULL DEFAULT '#',
  telephone TEXT NOT NULL DEFAULT '#', emailo TEXT NOT NULL DEFAULT '#', website TEXT NOT NULL DEFAULT '#',
  skype TEXT NOT NULL DEFAULT '#', ok TEXT NOT NULL DEFAULT '#', vk TEXT NOT NULL DEFAULT '#',
  telegram TEXT NOT NULL DEFAULT '#', facebook TEXT NOT NULL DEFAULT '#', twitter TEXT NOT NULL DEFAULT '#',
  instagramm TEXT NOT NULL DEFAULT '#', youtube TEXT NOT NULL DEFAULT '#',
  CHECK (r04 >= 0)
);
CREATE TABLE sessions (
  token TEXT PRIMARY KEY,
  nick_key TEXT NOT NULL REFERENCES accounts (nick_key),
  expires BIGINT NOT NULL
);
CREATE TABLE game_records (
  nick_key TEXT PRIMARY KEY REFERENCES accounts (nick_key),
  kon BIGINT NOT NULL, best BIGINT NOT NULL, rating DOUBLE PRECISION NOT NULL, sessions BIGINT NOT NULL,
  konl BIGINT NOT NULL, score BIGINT NOT NULL, r1 BIGINT NOT NULL, r2 TEXT NOT NULL
);
CREATE INDEX game_records_rating ON game_records (rating);
CREATE TABLE world_rows (
  id {id},
  gid INTEGER NOT NULL,
  slot BIGINT NOT NULL,
  nick TEXT NOT NULL, nick_key TEXT NOT NULL, city TEXT NOT NULL, country TEXT NOT NULL,
  score BIGINT NOT NULL,
  r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL
);
CREATE UNIQUE INDEX world_rows_player ON world_rows (gid, nick_key, city, slot);
CREATE INDEX world_rows_rank ON world_rows (gid, score, id);
CREATE TABLE counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL);
CREATE TABLE stats (
  gid INTEGER PRIMARY KEY,
  stat1 BIGINT NOT NULL DEFAULT 0, stat2 BIGINT NOT NULL DEFAULT 0, stat3 BIGINT NOT NULL DEFAULT 0,
  stat4 TEXT NOT NULL DEFAULT '#',
  x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,
  x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,
  x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,
  x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0
);
CREATE TABLE config (name TEXT PRIMARY KEY, value TEXT NOT NULL);
INSERT INTO config (name, value) VALUES ('AccountTables', '1101');
CREATE TABLE news (number INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL, posted TEXT NOT NULL);
)"},
    Step{2, R"(
CREATE TABLE tour_servers (
  gid INTEGER PRIMARY KEY,
  state TEXT NOT NULL, address TEXT NOT NULL, base_port INTEGER NOT NULL, name TEXT NOT NULL,
  key_hash TEXT NOT NULL
);
CREATE TABLE tour_places (
  gid INTEGER NOT NULL, num INTEGER NOT NULL, place INTEGER NOT NULL,
  nick_key TEXT NOT NULL REFERENCES accounts (nick_key),
  ip TEXT NOT NULL,
  PRIMARY KEY (gid, num, place)
);
CREATE UNIQUE INDEX tour_places_player ON tour_places (gid, nick_key);
CREATE TABLE tour_records (
  nick_key TEXT PRIMARY KEY REFERENCES accounts (nick_key),
  score BIGINT NOT NULL DEFAULT 0, kon BIGINT NOT NULL DEFAULT 0, rating BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX tour_records_score ON tour_records (score);
CREATE INDEX tour_records_kon ON tour_records (kon);
CREATE INDEX tour_records_rating ON tour_records (rating);
)"},
};

std::string ForDialect(std::string_view sql, SqlDialect dialect)
{
    std::string text(sql);
    // SQLite numbers an INTEGER PRIMARY KEY column itself; PostgreSQL needs BIGSERIAL for the
    // same.
    const std::string id = dialect == SqlDialect::Postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY";
    // Searching again from the replacement point is enough, because neither replacement contains
    // "{id}".
    for (std::size_t at = text.find("{id}"); at != std::string::npos; at = text.find("{id}", at))
        text.replace(at, 4, id);
    return text;
}

} // namespace

int LatestSchemaVersion()
{
    return kSteps.back().version;
}

int Migrate(SqlConnection& connection)
{
    // All steps share this transaction: if a script throws, Commit is never reached, so no step's
    // version is committed without its tables.
    Transaction transaction(connection, Isolation::Write);
    if (connection.Dialect() == SqlDialect::Postgres) {
        // Instances that start together wait here for the first one's steps.
        connection.Run("SELECT pg_advisory_xact_lock(2551801)", {});
    }
    connection.Script("CREATE TABLE IF NOT EXISTS schema_versions (version INTEGER PRIMARY KEY, applied TEXT NOT NULL)");
    const SqlRows rows = connection.Run("SELECT COALESCE(MAX(version), 0) FROM schema_versions", {});
    // A fresh database reads 0. Example: a database at version 1 skips step 1, runs step 2,
    // records 2 and returns 2.
    int current = rows.empty() ? 0 : static_cast<int>(CellInt(rows.front(), 0));
    for (const Step& step : kSteps) {
        if (step.version <= current) continue;
        connection.Script(ForDialect(step.sql, connection.Dialect()));
        connection.Run("INSERT INTO schema_versions (version, applied) VALUES (?, CURRENT_TIMESTAMP)",
                       {std::int64_t{step.version}});
        current = step.version;
    }
    transaction.Commit();
    // A database recorded as newer than every step here is left as it is, and its own version is
    // returned.
    return current;
}

} // namespace corvane::server
