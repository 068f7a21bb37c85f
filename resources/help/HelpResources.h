#pragma once

namespace corvane {

// Registers the players' help (":/help/<language folder>/<page>.html", ":/help/pictures/"); call once
// before the help window opens.
void InitHelp();

} // namespace corvane
