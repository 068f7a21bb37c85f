/*
 * Opens one pack file, maps it into memory or copies it when mapping fails, checks it as a binary
 * resource file, and registers it under a root of its own. All reads then use ':' paths under that
 * root. Qt reads the registered resources straight from the mapped or copied bytes, so the
 * destructor unregisters them while file_ and copy_ still exist.
 */
#include "presentation/packs/PackFile.h"

#include "presentation/packs/ResourceCheck.h"
#include "presentation/packs/ResourceNames.h"

#include <QDir>
#include <QResource>
#include <atomic>

namespace corvane {

namespace {

// Each open pack gets its own root, so two packs with equal names never mix.
QString NextRoot()
{
    static std::atomic<int> counter {0};
    // Pre-increment makes the first root "/pack-1". The atomic counter gives packs opened at the
    // same time different roots.
    return QStringLiteral("/pack-%1").arg(++counter);
}

} // namespace

PackFile::PackFile(const QString& path)
    : file_(path)
{
    if (path.isEmpty() || !file_.open(QIODevice::ReadOnly)) return;
    qint64 length = file_.size();
    // An empty file is not mapped. It is read instead, and the check then refuses the empty bytes.
    bytes_ = length > 0 ? file_.map(0, length) : nullptr;
    if (!bytes_) {
        copy_ = file_.readAll();
        bytes_ = reinterpret_cast<const uchar*>(copy_.constData());
        length = copy_.size();
    }
    // The check runs before registration, so offsets inside a damaged file are never followed.
    if (!IsResourceFile(QByteArrayView(bytes_, length))) return;
    const QString root = NextRoot();
    // root_ is set only when registration succeeds, which is what IsOpen tests.
    if (QResource::registerResource(bytes_, root)) root_ = root;
}

PackFile::~PackFile()
{
    if (IsOpen()) QResource::unregisterResource(bytes_, root_);
}

QString PackFile::Folder(ImageKind kind) const
{
    const QString folder = kind == ImageKind::Png ? QStringLiteral("PNG") : QStringLiteral("JPEG");
    return QLatin1Char(':') + root_ + QLatin1Char('/') + folder;
}

QImage PackFile::Read(ImageKind kind, const QString& name) const
{
    // The name check keeps '/', '.' and ':' out of the path built below.
    if (!IsOpen() || !IsPlainResourceName(name)) return {};
    return QImage(Folder(kind) + QLatin1Char('/') + name);
}

QByteArray PackFile::ReadBytes(ImageKind kind, const QString& name) const
{
    if (!IsOpen() || !IsPlainResourceName(name)) return {};
    QFile data(Folder(kind) + QLatin1Char('/') + name);
    return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
}

QByteArray PackFile::ReadData(const QString& name) const
{
    if (!IsOpen() || !IsPlainResourceName(name)) return {};
    QFile data(QLatin1Char(':') + root_ + QStringLiteral("/RAW/") + name);
    return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
}

QStringList PackFile::DataNames() const
{
    if (!IsOpen()) return {};
    return QDir(QLatin1Char(':') + root_ + QStringLiteral("/RAW")).entryList(QDir::Files, QDir::Name);
}

QStringList PackFile::Names(ImageKind kind) const
{
    if (!IsOpen()) return {};
    return QDir(Folder(kind)).entryList(QDir::Files, QDir::Name);
}

} // namespace corvane
