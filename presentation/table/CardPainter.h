// Draws single cards as the table shows them: faces, upright backs and backs turned on their side.
#pragma once

#include <QPainter>

#include "engine/Card.h"
#include "presentation/table/TableLook.h"

namespace corvane {

class CardPainter {
public:
    explicit CardPainter(const TableLook& look)
        : look_(look)
    {
    }

    void Face(QPainter& p, int x, int y, Card card) const;
    void Back(QPainter& p, int x, int y) const;
    void TurnedBack(QPainter& p, int x, int y) const;

private:
    // A picture at (x, y) in a w x h cell: a 1-pixel outline with cut corners in the small class,
    // resampled with rounded corners in the larger ones.
    void Draw(QPainter& p, int x, int y, const QImage& picture, int w, int h) const;

    const TableLook& look_;
};

} // namespace corvane
