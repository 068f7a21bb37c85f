#include "NotYet.h"

#include <QString>

#include "WordText.h"
#include "windows/TFormLink.h"

namespace corvane::windows {

void ShowNotYet(QWidget* parent, int language)
{
    ShowAttention(parent, WordText(words::W::NotYetAvailable, language), QString(), QString(), language);
}

} // namespace corvane::windows
