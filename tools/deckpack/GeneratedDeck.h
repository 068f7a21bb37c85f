// Draws the faces and suit signs of a deck from its style.
#pragma once

#include "tools/deckpack/DeckStyle.h"

#include <QImage>

namespace deckart {

// One face at any size; opaque faces (the small class) fill their rectangle, the others have round
// transparent corners.
QImage DrawFace(const DeckStyle& style, CardId card, QSize size, bool opaque);

} // namespace deckart
