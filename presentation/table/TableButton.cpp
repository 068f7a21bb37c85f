#include "TableButton.h"

namespace corvane {

TableButton::TableButton(QWidget* parent)
    : TQelCardsButton(parent)
{
    SetColorSB(TColorSB::DRed);
    SetFontColour(Qt::white);
    SetLightFont(true);
    SetColorMouse(QColor(255, 255, 0));
    SetGrayDis(true);
    // Clicks on the table are mouse clicks; keyboard focus stays with the window.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

} // namespace corvane
