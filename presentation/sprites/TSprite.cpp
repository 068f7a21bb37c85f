/*
 * Paints the back or face into a transparent picture once, at construction, then Draw copies that
 * picture at the sprite's current position. Negative sizes are clamped to 0, and the picture is at
 * least 1 x 1 so that it is never null; a zero-sized sprite keeps that picture but Draw skips it.
 */
#include "TSprite.h"

namespace corvane {

TSprite::TSprite(int left, Card code, int bottom, int right, int top, const CardPainter& painter)
    : FWidth(std::max(0, right - left))
    , FHeight(std::max(0, bottom - top))
    , FLeft(left)
    , FTop(top)
    , picture_(std::max(1, FWidth), std::max(1, FHeight), QImage::Format_ARGB32_Premultiplied)
{
    picture_.fill(Qt::transparent);
    QPainter p(&picture_);
    if (code == kBackCode)
        painter.Back(p, 0, 0);
    else
        painter.Face(p, 0, 0, code);
}

void TSprite::Draw(QPainter& p) const
{
    if (FWidth > 0 && FHeight > 0) p.drawImage(FLeft, FTop, picture_);
}

} // namespace corvane
