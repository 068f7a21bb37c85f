// Small generated pictures for the pack tests: each is filled with a colour derived from its name,
// so a test can tell which name was loaded from the centre pixel.
#pragma once

#include <QImage>
#include <QString>

namespace corvane::samples {

QRgb Tag(const QString& name);

// A picture of that size in the name's colour with the name written on it; symbols (bool) get a
// silver surround and only a disc of the colour.
QImage Make(const QString& name, QSize size, bool symbol = false);

// Whether the centre pixel carries the name's colour, within a tolerance for JPEG pictures.
bool HasTag(const QImage& picture, const QString& name, int tolerance = 0);

} // namespace corvane::samples
