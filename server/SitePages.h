// The pages the service serves by GET: the family's configuration page and the news page.
#pragma once

#include "SqlConnection.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::server {

// The configuration entries the game looks for; each is written "<name>=<value>#", a pause word alone.
bool ConfigNameKnown(std::string_view name);
// A value the page can carry: no "#" (it ends the value) and no line break.
bool ConfigValueAllowed(std::string_view value);
std::string ConfigPage(SqlConnection& db);

// An HTML page of the news, newest first, carrying "QelNews" and the newest number in five digits.
std::string NewsPage(SqlConnection& db);
// HTML text with "<", ">", "&" and quotes escaped.
std::string HtmlEscaped(std::string_view text);

} // namespace corvane::server
