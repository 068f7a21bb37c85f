#include "NotYet.h"

#include <QString>

#include "presentation/TFormLink.h"

namespace corvane::windows {

void ShowNotYet(QWidget* parent, int language)
{
    // TODO: take this from a word entry W::NotYetAvailable once the word tables have it.
    const QString text = QStringLiteral("This window is not available yet.");
    ShowAttention(parent, text, QString(), QString(), language);
}

} // namespace corvane::windows
