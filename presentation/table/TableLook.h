// What every table element draws with: the image tables, the scale, the font styles and the
// built-in pictures by name.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

#include "presentation/Layout.h"
#include "presentation/packs/ImageSource.h"
#include "presentation/packs/ImageTables.h"

namespace corvane {

// The four font styles: a font name and a size percentage each.
struct FontStyles {
    QString decor = QStringLiteral("Comic Sans MS");
    QString serif = QStringLiteral("Comic Sans MS");
    QString fixed = QStringLiteral("FixedSys");
    QString conew = QStringLiteral("Courier New");
    int decorPercent = 100;
    int serifPercent = 100;
    int fixedPercent = 100;
    int conewPercent = 100;
};

class TableLook {
public:
    TableLook(const ImageTables& tables, const ImageSource& builtIn)
        : tables_(tables)
        , builtIn_(builtIn)
    {
    }

    const ImageTables& tables() const { return tables_; }
    const ScaleState& scale() const { return scale_; }
    const FontStyles& fonts() const { return fonts_; }
    bool smallWindow() const { return scale_.mode == 1; }
    int Scaled(double n) const { return scale_.Scaled(n); }

    void SetScale(const ScaleState& scale)
    {
        scale_ = scale;
        resized_.clear();
    }
    void SetFonts(const FontStyles& fonts) { fonts_ = fonts; }
    // Pictures were reloaded: drop every resized copy.
    void Reloaded() { resized_.clear(); }

    // A built-in picture by name ("TabloSm", "SPBlueB", ...); null when it is missing.
    QImage Named(const QString& name) const;
    // A picture at a size, resized once and kept.
    QImage Resized(const QImage& image, int width, int height) const;

    // A font of a style at a pixel height, regular or bold.
    QFont Font(const QString& family, int pixelHeight, bool bold) const;

private:
    const ImageTables& tables_;
    const ImageSource& builtIn_;
    ScaleState scale_;
    FontStyles fonts_;
    mutable QHash<QString, QImage> named_;
    mutable QHash<QString, QImage> resized_;
};

// Draws text centred between x1 and x2 with its top at y.
void TextCentered(class QPainter& p, const QString& text, int x1, int x2, int y);

} // namespace corvane
