#include "presentation/packs/BuiltInImages.h"

#include "presentation/packs/ResourceNames.h"

namespace corvane {

BuiltInImages::BuiltInImages(QString root)
    : root_(std::move(root))
{
}

// Built-ins are found by alias whatever their kind, so the file type of each picture may change freely.
QImage BuiltInImages::Read(ImageKind, const QString& name) const
{
    if (!IsPlainResourceName(name)) return {};
    return QImage(root_ + QLatin1Char('/') + name);
}

} // namespace corvane
