/*
 * Writes the album's pictures as PNG files into a folder it makes first, in name order since they
 * sit in a std::map. It stops at the first write that fails.
 */
#include "Album.h"

#include <QDir>

namespace calendarart {

bool Album::Write(const QString& folder, QString& error) const
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    for (const auto& [name, image] : pictures_) {
        const QString path = QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".png"));
        if (!image.save(path, "PNG")) {
            error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}

} // namespace calendarart
