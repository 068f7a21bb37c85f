// Draws the faces and suit signs of a deck from its style.
#pragma once

#include "tools/deckpack/DeckStyle.h"

#include <QImage>

namespace deckart {

// One face at any size.
QImage DrawFace(const DeckStyle& style, CardId card, QSize size, CardFinish finish);

} // namespace deckart
