/*
 * Shows the attention window with the not-yet-available word in the given language and the given
 * buttons.
 */
#include "NotYet.h"

#include <QString>

#include "WordText.h"
#include "windows/TFormLink.h"

namespace corvane::windows {

void ShowNotYet(QWidget* parent, int language, const DialogButtons& buttons)
{
    ShowAttention(
        parent, WordText(words::W::NotYetAvailable, language), QString(), QString(), language, buttons);
}

} // namespace corvane::windows
