// The pictures the table drawing reads, refilled by the loader on every reload.
#pragma once

#include "presentation/Layout.h"
#include "presentation/packs/BackNames.h"

#include <QColor>
#include <QImage>
#include <array>

namespace corvane {

inline constexpr int kFaceCount = 24;

struct ImageTables {
    // By card number - 1: ranks nine to ace, within a rank hearts, diamonds, clubs, spades.
    // 69 x 94 bitmaps in the small image class, the large PNG pictures otherwise.
    std::array<QImage, kFaceCount> faces;
    std::array<QImage, 4> smallSymbols; // 20 x 20, silver made transparent
    std::array<QImage, 4> largeSymbols;
    std::array<QImage, kMaxBacks> backs; // upright, backs 1..10 at index 0..9
    std::array<QImage, kMaxBacks> turnedBacks; // turned by 90 degrees for the deck pile
    int backCount = 7;
    int backIndex = 1; // the back of the day, 1..backCount
    QImage background; // already at client size; null for no picture
    QColor windowColour {0, 128, 0};
    std::array<QImage, 2> menuPictures; // "PngMenu1", "PngMenu2"
    bool wideDeck = true;
    CardCell cell;
    int deckOffset = 0;

    // suit 1..4 (hearts, diamonds, clubs, spades), rank 1..6 (nine to ace).
    const QImage& Face(int suit, int rank) const { return faces.at((rank - 1) * 4 + (suit - 1)); }
    const QImage& Back() const { return backs.at(backIndex - 1); }
    const QImage& TurnedBack() const { return turnedBacks.at(backIndex - 1); }
};

} // namespace corvane
