#include "HashEdit.h"

#include "HashEchoStyle.h"

namespace corvane::windows {

// The echo mode is set after the style, because the edit reads the mask character when the mode changes.
HashEdit::HashEdit(QWidget* parent)
    : QLineEdit(parent)
{
    auto* style = new HashEchoStyle;
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
}

} // namespace corvane::windows
