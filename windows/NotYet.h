// The notice for menu commands whose windows are not there yet.
#pragma once

class QWidget;

namespace corvane::windows {

void ShowNotYet(QWidget* parent, int language);

} // namespace corvane::windows
