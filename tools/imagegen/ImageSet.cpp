/*
 * Keeps named pictures in the order they were added and writes each one to a file whose extension
 * follows its FileKind. It then writes an images.qrc that lists every file under the /images
 * prefix, using the picture's name as the alias. encode turns an entry into bytes in memory, and
 * writeIfChanged writes those bytes to disk only when they differ from what the file already
 * holds. write stops at the first failure: files written before it stay, and the old images.qrc is
 * left in place. add throws std::logic_error on a repeated name, addAnimation throws when given no
 * frames, and find throws for an unknown name.
 */
#include "ImageSet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include "presentation/recording/GifWriter.h"

namespace imagegen {

namespace {

QString extensionOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Png:
        return QStringLiteral("png");
    case FileKind::Bmp:
        return QStringLiteral("bmp");
    case FileKind::Jpeg:
        return QStringLiteral("jpg");
    case FileKind::Gif:
        return QStringLiteral("gif");
    }
    // This is reached only if kind holds a value outside the four enumerators, and it gives an
    // empty extension.
    return {};
}

// Writes only when the bytes differ, so an unchanged picture keeps its time stamp.
bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile old(path);
    // If the file is missing or cannot be read, this check fails and the bytes are written; equal
    // bytes return success without touching the file.
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

// write treats an empty result as a failure; this covers a GIF whose writer fails to close.
QByteArray encode(const NamedImage& entry)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (entry.kind) {
    case FileKind::Png:
        entry.image.save(&buffer, "PNG");
        break;
    case FileKind::Bmp:
        // Bitmaps carry no alpha: flatten to plain RGB first.
        entry.image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
        break;
    case FileKind::Jpeg:
        // 90 is the quality on Qt's scale of 0 to 100.
        entry.image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", 90);
        break;
    case FileKind::Gif: {
        // The recording's writer: each frame gets its own median-cut palette.
        corvane::GifWriter gif(buffer, entry.image.size());
        // The loop goes over the whole frames vector, which starts with the same picture that is
        // stored as image; every frame is placed at the origin with the same delay.
        for (const QImage& frame : entry.frames)
            gif.Add(frame, QPoint(0, 0), entry.frameMs);
        if (!gif.Close()) return {};
        break;
    }
    }
    return bytes;
}

} // namespace

void ImageSet::add(const QString& name, FileKind kind, const QImage& image)
{
    // The scan is linear, so each add compares against every name already in the set.
    for (const NamedImage& entry : m_images) {
        if (entry.name == name) throw std::logic_error("duplicate picture name " + name.toStdString());
    }
    m_images.push_back({name, kind, image});
}

void ImageSet::addAnimation(const QString& name, const std::vector<QImage>& frames, int frameMs)
{
    if (frames.empty()) throw std::logic_error("no frames for " + name.toStdString());
    // add makes the duplicate check and stores the first frame as image, so find on an animation
    // returns its first frame; back() is then the entry that add just pushed.
    add(name, FileKind::Gif, frames.front());
    m_images.back().frames = frames;
    m_images.back().frameMs = frameMs;
}

// The reference points into m_images, so a later add may reallocate the vector and leave it
// dangling; callers that keep the picture should copy it.
const QImage& ImageSet::find(const QString& name) const
{
    for (const NamedImage& entry : m_images) {
        if (entry.name == name) return entry.image;
    }
    throw std::logic_error("no picture named " + name.toStdString());
}

bool ImageSet::write(const QString& folder, QString& error) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        error = "cannot create " + folder;
        return false;
    }
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n";
    for (const NamedImage& entry : m_images) {
        // For example, the name "Logo" with FileKind::Png gives "Logo.png".
        const QString fileName = entry.name + '.' + extensionOf(entry.kind);
        const QByteArray bytes = encode(entry);
        if (bytes.isEmpty() || !writeIfChanged(folder + '/' + fileName, bytes)) {
            error = "cannot write " + fileName;
            return false;
        }
        qrc += "  <file alias=\"" + entry.name.toUtf8() + "\">" + fileName.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    // The listing also goes through writeIfChanged, so an unchanged set keeps the time stamp of
    // images.qrc.
    if (!writeIfChanged(folder + "/images.qrc", qrc)) {
        error = "cannot write images.qrc";
        return false;
    }
    return true;
}

} // namespace imagegen
