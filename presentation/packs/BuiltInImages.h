// The pictures compiled into the program, found by name under one resource folder.
#pragma once

#include "presentation/packs/ImageSource.h"

namespace corvane {

class BuiltInImages : public ImageSource {
public:
    explicit BuiltInImages(QString root = QStringLiteral(":/images"));

    QImage Read(ImageKind kind, const QString& name) const override;

private:
    QString root_;
};

} // namespace corvane
