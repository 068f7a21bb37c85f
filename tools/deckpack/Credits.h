// Where the pictures of the card packs come from and under which licence: the text of the credits file
// the about window shows.
#pragma once

#include <QString>

namespace deckart {

QString CreditsText();

} // namespace deckart
