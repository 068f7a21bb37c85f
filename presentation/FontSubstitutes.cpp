/*
 * Maps the font families the table asks for to free families through Qt's substitution table, so
 * text keeps a comparable look where the asked-for fonts are missing.
 */
#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace corvane {

// For each family, Qt tries the substitutes in the order listed, so the closer match comes first
// and a DejaVu family is the last fallback.
void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(
        QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
        {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("FixedSys"),
        {QStringLiteral("Terminus (TTF)"), QStringLiteral("Terminus"), QStringLiteral("Liberation Mono"),
            QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace corvane
