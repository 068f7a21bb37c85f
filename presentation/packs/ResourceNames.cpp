/*
 * Rejects any non-ASCII character before the letter test, so Unicode letters and digits do not
 * pass.
 */
#include "presentation/packs/ResourceNames.h"

namespace corvane {

bool IsPlainResourceName(const QString& name)
{
    if (name.isEmpty()) return false;
    for (const QChar c : name) {
        const bool ascii = c.unicode() < 128;
        if (!ascii || !(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-'))) return false;
    }
    return true;
}

} // namespace corvane
