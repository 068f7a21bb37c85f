// What goes into a pack: the named pictures of one folder, and the resource list that describes them.
#pragma once

#include <QList>
#include <QString>

namespace corvane {

// The two kinds of pictures, and raw data (the voice pack's waves).
enum class EntryKind { Png, Jpeg, Raw };

struct PackEntry {
    QString name; // the resource name, the file name without its extension
    EntryKind kind = EntryKind::Png; // ".png" PNG, ".jpg" or ".jpeg" JPEG, ".wav" raw data
    QString path; // the file whose bytes are stored
};

// The pictures and waves of a folder in name order; other files are skipped. Fails (with a message) on a missing
// folder, a name that is not a plain word, or two files that would get the same name and kind.
bool ScanFolder(const QString& folder, QList<PackEntry>& entries, QString& error);

// The resource list for Qt's resource compiler: PNG pictures under "/PNG", JPEG under "/JPEG", raw data
// under "/RAW".
bool WriteResourceList(const QList<PackEntry>& entries, const QString& listPath, QString& error);

} // namespace corvane
