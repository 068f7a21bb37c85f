// Where pack files are looked for: a list of folders tried in order, the first holding the file wins.
#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

class PackLocator {
public:
    explicit PackLocator(QStringList folders);

    // The current directory, the program folder, then the parent of the current directory,
    // which the publisher's card games share.
    static PackLocator Standard();

    // The path of the first existing file of that name, or an empty string.
    QString Find(const QString& fileName) const;

    // A download goes to the last folder tried, the shared one.
    QString DownloadTarget(const QString& fileName) const;

    // The path on the publisher's server that a pack is downloaded from.
    static QString DownloadPath(const QString& fileName);

private:
    QStringList folders_;
};

} // namespace corvane
