/*
 * Turns a folder into pack entries and writes the XML resource list that Qt's resource compiler
 * reads. ScanFolder walks the regular files in name order and classes each by its extension
 * through KindOf. It skips unknown extensions and rejects names that IsPlainResourceName refuses
 * or that repeat within one kind. WriteResourceList then emits one qresource element per kind,
 * using Folder's prefix, so each entry's kind and name fix its stored path. The two share only the
 * PackEntry list, which ScanFolder fills first.
 */
#include "tools/pack/PackContents.h"

#include "presentation/packs/ResourceNames.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamWriter>

namespace corvane {

namespace {

// The suffix is compared in lower case, so "PNG" and "Jpeg" match too. For any other suffix it
// returns false and leaves kind unchanged, which ScanFolder takes as a file to skip.
bool KindOf(const QString& suffix, EntryKind& kind)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("png"))
        kind = EntryKind::Png;
    else if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        kind = EntryKind::Jpeg;
    else if (s == QLatin1String("wav"))
        kind = EntryKind::Raw;
    else
        return false;
    return true;
}

QString Folder(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Png:
        return QStringLiteral("/PNG");
    case EntryKind::Jpeg:
        return QStringLiteral("/JPEG");
    case EntryKind::Raw:
        return QStringLiteral("/RAW");
    }
    // Reached only for a value outside the three cases, giving an empty prefix.
    return {};
}

} // namespace

bool ScanFolder(const QString& folder, QList<PackEntry>& entries, QString& error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        error = QStringLiteral("no such folder: %1").arg(folder);
        return false;
    }
    QSet<QString> seen;
    const auto files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        PackEntry entry;
        // Files with other extensions are skipped without an error, so a stray text file does not
        // fail the scan.
        if (!KindOf(file.suffix(), entry.kind)) continue;
        // completeBaseName drops only the last suffix, so "a.b.png" gives the name "a.b", which
        // the plain-name check then judges.
        entry.name = file.completeBaseName();
        entry.path = file.absoluteFilePath();
        if (!IsPlainResourceName(entry.name)) {
            error = QStringLiteral("not a plain resource name: %1").arg(file.fileName());
            return false;
        }
        // The key joins the kind's folder and the name. "ace.png" and "ace.jpg" become "/PNG/ace"
        // and "/JPEG/ace" and both stay. "ace.jpg" and "ace.jpeg" both become "/JPEG/ace", so the
        // second one fails.
        const QString key = Folder(entry.kind) + QLatin1Char('/') + entry.name;
        if (seen.contains(key)) {
            error = QStringLiteral("two pictures named %1").arg(key);
            return false;
        }
        seen.insert(key);
        entries << entry;
    }
    return true;
}

// One prefix element per kind, each file under its alias, so the stored paths are the resource names.
bool WriteResourceList(const QList<PackEntry>& entries, const QString& listPath, QString& error)
{
    QFile file(listPath);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write %1").arg(listPath);
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("RCC"));
    // Kinds are written in this fixed order, each as its own qresource; a kind with no entries
    // still gets an empty element.
    for (const EntryKind kind : {EntryKind::Png, EntryKind::Jpeg, EntryKind::Raw}) {
        xml.writeStartElement(QStringLiteral("qresource"));
        xml.writeAttribute(QStringLiteral("prefix"), Folder(kind));
        for (const PackEntry& entry : entries) {
            if (entry.kind != kind) continue;
            xml.writeStartElement(QStringLiteral("file"));
            // With the alias, the stored path is the prefix plus the name, e.g. "/PNG/ace", rather
            // than the file's absolute path.
            xml.writeAttribute(QStringLiteral("alias"), entry.name);
            xml.writeCharacters(entry.path);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // flush pushes the buffered XML out so a write failure shows up in the result; the file closes
    // when QFile leaves scope.
    return !xml.hasError() && file.flush();
}

} // namespace corvane
