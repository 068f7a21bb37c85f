// A place named pictures are read from: the program's own resources or an opened pack.
#pragma once

#include <QImage>
#include <QString>

namespace corvane {

// The two kinds of pack resources.
enum class ImageKind { Png, Jpeg };

class ImageSource {
public:
    virtual ~ImageSource() = default;

    // The named picture, or a null image when there is none.
    virtual QImage Read(ImageKind kind, const QString& name) const = 0;
};

} // namespace corvane
