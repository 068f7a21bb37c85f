// Reads pictures from one source and keeps a list of the names it did not find,
// handing out a blank of the expected size in their place.
#pragma once

#include "presentation/packs/ImageSource.h"

#include <QStringList>

namespace corvane {

class ImageFetch {
public:
    explicit ImageFetch(const ImageSource& source);

    QImage Get(ImageKind kind, const QString& name, QSize expected);
    const QStringList& Missing() const { return missing_; }

private:
    const ImageSource& source_;
    QStringList missing_;
};

} // namespace corvane
