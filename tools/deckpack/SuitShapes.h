// The suit signs a drawn deck can carry: French (hearts, diamonds, clubs, spades), German (hearts, bells,
// acorns, leaves), Swiss (roses, bells, acorns, shields) and Spanish (cups, coins, clubs, swords), always
// in the order of the pack's suits.
#pragma once

#include "tools/deckpack/CardId.h"

#include <QPainterPath>

namespace deckart {

enum class SuitSigns { French, German, Swiss, Spanish };

// The sign of a suit, fitted into a box whose width is given and centred on a point; upright.
QPainterPath SuitSign(SuitSigns signs, Suit suit, QPointF centre, double width);

// Height over width of a sign.
double SignAspect(SuitSigns signs, Suit suit);

} // namespace deckart
