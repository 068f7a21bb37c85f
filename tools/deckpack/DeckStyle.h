// How a drawn deck looks: paper, inks, frame, corner indices, court pictures and aces. Every drawn deck
// has a style of its own.
#pragma once

#include "tools/deckpack/SuitShapes.h"

#include <QColor>
#include <QString>
#include <array>

namespace deckart {

enum class Border { None, Line, Double, Band, Corners };
enum class CourtKind { Figure, Monogram, Glyph, Emblem, Chess, Blocks };
enum class AceKind { Plain, Ring, Rays, Wreath, Star };

struct DeckStyle {
    QColor paper;
    std::array<QColor, 4> inks; // by suit: hearts, diamonds, clubs, spades
    QColor frame;                // border, court frame
    QColor accent;               // court robes, ace decoration
    QColor accent2;
    Border border = Border::Line;
    CourtKind court = CourtKind::Figure;
    AceKind ace = AceKind::Plain;
    SuitSigns signs = SuitSigns::French;
    QString indexFamily = QStringLiteral("DejaVu Sans");
    bool indexBold = true;
    bool indexItalic = false;
    std::array<QString, 6> letters {"9", "10", "J", "Q", "K", "A"}; // nine to ace
    double indexScale = 1.0; // large print decks have bigger corners
    std::array<QString, 3> glyphs {}; // the court's sign for the glyph and monogram kinds
    int robePattern = 0; // drawn figures: 0 plain, 1 stripes, 2 dots, 3 lozenges
};

} // namespace deckart
