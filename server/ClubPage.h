// The club page for people: every world top ten (the chat room aside), the tournament's top ten and the
// game statistics, as plain HTML in UTF-8 with every stored text escaped.
#pragma once

#include "SqlConnection.h"

#include <string>

namespace corvane::server {

std::string ClubPage(SqlConnection& db);

} // namespace corvane::server
