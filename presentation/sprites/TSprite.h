// One card picture that flies over the table: built once per animation at the card cell's size, then
// drawn wherever the flight has brought it.
#pragma once

#include <QImage>
#include <QRect>

#include "engine/Card.h"
#include "presentation/table/CardPainter.h"

namespace corvane {

// The code of a sprite that shows the back of the day instead of a face.
inline constexpr Card kBackCode {0x30, 0x30}; // "00"

class TSprite {
public:
    // A card cell from (left, top) to (right, bottom) showing code: a face, kBackCode for the back of
    // the day; any other code ("##", "--") shows nothing.
    TSprite(int left, Card code, int bottom, int right, int top, const CardPainter& painter);

    void MoveTo(int x, int y)
    {
        FLeft = x;
        FTop = y;
    }
    QRect Rect() const { return {FLeft, FTop, FWidth, FHeight}; }
    void Draw(QPainter& p) const;

private:
    int FWidth = 0;
    int FHeight = 0;
    int FLeft = 0;
    int FTop = 0;
    QImage picture_; // transparent outside the card, so the table shows through its corners
};

} // namespace corvane
