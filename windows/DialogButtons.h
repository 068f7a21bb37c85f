// How a dialog's buttons look and act: the new style when the new-buttons option is on, and the touch
// effect a click plays first when the buttons' touch option is on.
#pragma once

#include <memory>

#include <QString>

#include "presentation/button/ButtonKinds.h"
#include "presentation/button/TQelCardsButton.h"

class QWidget;

namespace corvane::windows {

struct DialogButtons {
    bool vela = false;
    // None: a click goes on at once.
    std::shared_ptr<const TouchEffect> touch;
};

// A red card button with a white caption, yellow under the pointer and silver when disabled.
TQelCardsButton* MakeDialogButton(const QString& text, const DialogButtons& look, QWidget* parent,
    TColorSB scheme = TColorSB::DRed);

} // namespace corvane::windows
