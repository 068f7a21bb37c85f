// The operator's changes to the database: the configuration page's entries and the news.
#pragma once

#include "ServiceOptions.h"

#include <string>

namespace corvane::server {

// Runs the command; returns an empty text on success, else what went wrong.
std::string RunAdmin(const AdminCommand& command);

} // namespace corvane::server
