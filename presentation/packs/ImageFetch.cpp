/*
 * Each missing name is added to the list, in call order and with repeats, and a light grey RGB32
 * blank of the expected size is returned in its place.
 */
#include "presentation/packs/ImageFetch.h"

namespace corvane {

ImageFetch::ImageFetch(const ImageSource& source)
    : source_(source)
{
}

QImage ImageFetch::Get(ImageKind kind, const QString& name, QSize expected)
{
    QImage picture = source_.Read(kind, name);
    if (!picture.isNull()) return picture;
    missing_ << name;
    QImage blank(expected, QImage::Format_RGB32);
    blank.fill(Qt::lightGray);
    return blank;
}

} // namespace corvane
