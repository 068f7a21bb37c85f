// The notice for menu commands whose windows are not there yet.
#pragma once

#include "windows/DialogButtons.h"

class QWidget;

namespace corvane::windows {

void ShowNotYet(QWidget* parent, int language, const DialogButtons& buttons = {});

} // namespace corvane::windows
