/*
 * Builds a binary resource pack from a folder of pictures. It scans the entries, inverts the face
 * pictures into a temporary folder when asked, writes a resource list, and runs the resource
 * compiler in that folder. It checks the output and only then copies it over the target file.
 */
#include "tools/pack/PackBuilder.h"

#include "presentation/packs/FaceInversion.h"
#include "presentation/packs/FaceNames.h"
#include "presentation/packs/ResourceCheck.h"
#include "tools/pack/PackContents.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace corvane {

namespace {

// Inverted copies go to the work folder; the originals stay untouched.
bool InvertFaces(QList<PackEntry>& entries, const QTemporaryDir& work, QString& error)
{
    for (PackEntry& entry : entries) {
        // Only PNG entries whose names pass IsFaceName are inverted; the others keep their
        // original paths.
        if (entry.kind != EntryKind::Png || !IsFaceName(entry.name)) continue;
        QImage face(entry.path);
        if (face.isNull()) {
            error = QStringLiteral("cannot read %1").arg(entry.path);
            return false;
        }
        InvertFaceEllipse(face);
        // The entry is pointed at the inverted copy, so the resource list written later picks up
        // that copy.
        entry.path = work.filePath(entry.name + QStringLiteral(".png"));
        if (!face.save(entry.path, "PNG")) {
            error = QStringLiteral("cannot write %1").arg(entry.path);
            return false;
        }
    }
    return true;
}

bool RunCompiler(const QString& rcc, const QString& listPath, const QString& outFile, QString& error)
{
    QProcess process;
    process.start(rcc,
        {QStringLiteral("--binary"), QStringLiteral("--no-compress"), listPath, QStringLiteral("-o"),
            outFile});
    // No timeout: the build waits as long as the compiler runs, and a failed start, a crash or a
    // nonzero exit code all count as failure.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        // The message joins Qt's process error text with whatever the compiler wrote to standard
        // error.
        error = QStringLiteral("%1 failed: %2%3")
                    .arg(rcc, process.errorString(), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

bool IsPackFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as not a pack, just like one whose bytes fail
    // IsResourceFile.
    return file.open(QIODevice::ReadOnly) && IsResourceFile(file.readAll());
}

} // namespace

bool BuildPack(const PackBuildOptions& options, QString& error)
{
    QList<PackEntry> entries;
    if (!ScanFolder(options.folder, entries, error)) return false;
    // An empty folder is an error, not an empty pack.
    if (entries.isEmpty()) {
        error = QStringLiteral("no pictures in %1").arg(options.folder);
        return false;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        error = QStringLiteral("no work folder: %1").arg(work.errorString());
        return false;
    }
    // Inversion must come before the list is written, because the list takes each entry's current
    // path.
    if (options.invertFaces && !InvertFaces(entries, work, error)) return false;
    // The compiler writes into the work folder, so a failed build never leaves a pack behind.
    const QString listPath = work.filePath(QStringLiteral("pack.qrc"));
    const QString built = work.filePath(QStringLiteral("pack.rcc"));
    if (!WriteResourceList(entries, listPath, error) || !RunCompiler(options.rcc, listPath, built, error))
        return false;
    if (!IsPackFile(built)) {
        error = QStringLiteral("%1 wrote no readable pack").arg(options.rcc);
        return false;
    }
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(options.outFile);
    if (!QFile::copy(built, options.outFile)) {
        error = QStringLiteral("cannot write %1").arg(options.outFile);
        return false;
    }
    return true;
}

} // namespace corvane
