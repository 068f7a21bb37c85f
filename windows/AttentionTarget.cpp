#include "AttentionTarget.h"

#include <QDir>
#include <QFileInfo>

namespace corvane::windows {

QUrl AttentionTarget(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    // A one-letter scheme is a drive letter, so "C:\..." stays a path.
    const QUrl asAddress(trimmed);
    if (asAddress.scheme().size() > 1) return asAddress;
    const QFileInfo file(trimmed);
    if (QDir::isAbsolutePath(trimmed) || file.exists()) return QUrl::fromLocalFile(file.absoluteFilePath());
    return QUrl::fromUserInput(trimmed);
}

} // namespace corvane::windows
