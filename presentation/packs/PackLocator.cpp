/*
 * Resolves pack file names against an ordered list of folders, and gives the local file and the
 * server path for a download.
 */
#include "presentation/packs/PackLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corvane {

PackLocator::PackLocator(QStringList folders)
    : folders_(std::move(folders))
{
}

PackLocator PackLocator::Standard()
{
    QStringList folders {QStringLiteral(".")};
    // The program folder is added only when an application object exists.
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral("..");
    return PackLocator(folders);
}

// Relative folders are resolved at each look-up, so a change of the current directory is followed.
QString PackLocator::Find(const QString& fileName) const
{
    if (fileName.isEmpty()) return {};
    for (const QString& folder : folders_) {
        const QFileInfo file(QDir(folder), fileName);
        // Directories of that name are skipped. The first matching file is returned as an absolute
        // path.
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

QString PackLocator::DownloadTarget(const QString& fileName) const
{
    // With no folders, downloads go to the current directory. With the standard list they go to
    // "..".
    const QString folder = folders_.isEmpty() ? QStringLiteral(".") : folders_.last();
    return QFileInfo(QDir(folder), fileName).absoluteFilePath();
}

QString PackLocator::DownloadPath(const QString& fileName)
{
    return QStringLiteral("/downloads/progr/cards/") + fileName;
}

} // namespace corvane
