// The service's schema as numbered steps; each database remembers which steps it has taken in
// schema_versions, so an older database is brought up to date at start and a current one is left alone.
#pragma once

#include "SqlConnection.h"

namespace corvane::server {

// Applies the missing steps in one transaction; several instances starting together take turns.
// Returns the newest version. Throws DbError.
int Migrate(SqlConnection& connection);

int LatestSchemaVersion();

} // namespace corvane::server
