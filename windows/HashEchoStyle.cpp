#include "HashEchoStyle.h"

namespace corvane::windows {

// The mask character is "#", shown at once rather than after a delay.
int HashEchoStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_LineEdit_PasswordCharacter) return '#';
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace corvane::windows
