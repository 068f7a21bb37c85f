/*
 * Creates a dialog's card button with its caption, colour scheme, a pointing-hand cursor and the
 * look's vela and touch settings.
 */
#include "DialogButtons.h"

namespace corvane::windows {

TQelCardsButton* MakeDialogButton(const QString& text, const DialogButtons& look, QWidget* parent, TColorSB scheme)
{
    auto* button = new TQelCardsButton(parent);
    button->setText(text);
    button->SetColorSB(scheme);
    // A gold caption for DCards, white for any other scheme.
    button->SetFontColour(scheme == TColorSB::DCards ? QColor(200, 175, 50) : QColor(Qt::white));
    button->SetLightFont(true);
    button->SetColorMouse(QColor(255, 255, 0));
    button->SetGrayDis(true);
    button->SetVela(look.vela);
    button->SetTouch(look.touch);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace corvane::windows
