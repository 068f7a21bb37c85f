// The card backs of the back sets 1-12: real backs of the free SVG decks for the classical sets and
// "Other", drawn patterns, animals, flowers and places for the rest; each back of a set differs.
#pragma once

#include "tools/deckpack/CardId.h"

#include <QImage>
#include <QString>

namespace deckart {

// Back 1..n of a set, upright, at any size.
QImage DrawBack(int set, int back, QSize size, CardFinish finish);

// The SVG deck whose own back a set's back is, or an empty string for a drawn back.
QString RealBackFile(int set, int back);

} // namespace deckart
