// A text that must stay inside its box is written smaller rather than cut.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace corvane::windows {

enum class Wrap { OneLine, Words };

// The font at the largest pixel size, up to its own, at which the text fits the box; never below
// `smallest`.
QFont FitText(QFont font, const QString& text, QSize box, Wrap wrap, int smallest = 8);

} // namespace corvane::windows
