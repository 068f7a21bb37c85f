#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <array>

namespace imagegen {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

inline constexpr std::array<Suit, 4> allSuits {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

// The two-letter suit part of a face name ("Ch", "Bu", "Kr", "Pi").
QString suitCode(Suit suit);
bool isRed(Suit suit);

// Ink of the pips: a warm red and a deep black.
QColor suitInk(Suit suit);

// The suit shape fitted into the box, keeping its own proportions.
QPainterPath suitPath(Suit suit, const QRectF& box);

// The suit shape centred at a point with the given width.
QPainterPath suitPathAt(Suit suit, QPointF centre, double width);

// Height of the shape over its width.
double suitAspect(Suit suit);

} // namespace imagegen
