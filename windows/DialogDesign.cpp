#include "DialogDesign.h"

namespace corvane::windows {

namespace {

// The plates and ribbons that exist, narrowest first; a window takes the widest that fits its header.
struct Plate {
    int width;
    const char* name;
    int height;
};
constexpr Plate kPlates[] = {{300, "GCap300", 64}, {550, "GCap550", 64}};
constexpr Plate kRibbons[] = {{280, "GLenta280x090", 90}, {380, "GLenta380x120", 120}};

template <std::size_t N>
const Plate& WidestFitting(const Plate (&plates)[N], int width)
{
    const Plate* best = &plates[0];
    for (const Plate& p : plates)
        if (p.width <= width) best = &p;
    return *best;
}

constexpr int kConciseHeight = 48;
constexpr int kConciseWidth = 300;
// The pack's title picture sits a little up and left of the ribbon, so its letters fall on the band.
constexpr QPoint kRibbonTitleAt {-20, -5};

} // namespace

DialogDesign UsableDialogDesign(int design)
{
    return design >= 2 && design <= 4 ? static_cast<DialogDesign>(design) : DialogDesign::Aristocratic;
}

bool NeedsGraphicsPack(DialogDesign design)
{
    return design != DialogDesign::Aristocratic;
}

QString WindowPictureName(const DialogPictureNames& names)
{
    return names.windowPicture.isEmpty() ? names.window : names.windowPicture;
}

DialogHeaderPictures HeaderPicturesFor(DialogDesign design, const DialogPictureNames& names, const QString& suffix)
{
    DialogHeaderPictures h;
    h.design = design;
    switch (design) {
    case DialogDesign::Aristocratic: {
        const Plate& plate = WidestFitting(kPlates, names.headerWidth);
        h.height = plate.height;
        h.plate = {QString::fromLatin1(plate.name), PictureSource::BuiltIn, {0, 0}};
        h.writesTitle = true;
        break;
    }
    case DialogDesign::Concise:
        h.height = kConciseHeight;
        // The title pictures are as wide as the narrowest header: in a wider one they stand in the middle.
        h.title = {
            names.title + suffix, PictureSource::BuiltIn, {(names.headerWidth - kConciseWidth) / 2, 0}};
        break;
    case DialogDesign::Ribbons: {
        const Plate& ribbon = WidestFitting(kRibbons, names.headerWidth);
        h.height = ribbon.height;
        // The ribbon is centred over the header.
        h.plate = {QString::fromLatin1(ribbon.name), PictureSource::GraphicsPack,
            {(names.headerWidth - ribbon.width) / 2, 0}};
        h.title = {names.window + suffix, PictureSource::GraphicsPack, kRibbonTitleAt};
        break;
    }
    case DialogDesign::Purple:
        h.background = {WindowPictureName(names), PictureSource::GraphicsPack, {0, 0}};
        h.overlay = {names.window + suffix, PictureSource::GraphicsPack, {0, 0}};
        break;
    }
    return h;
}

DialogColours ColoursFor(DialogDesign design)
{
    if (design == DialogDesign::Purple) return {QColor(Qt::black), QColor(200, 175, 50), QColor(200, 175, 50)};
    return {QColor(), QColor(Qt::black), QColor(Qt::white)};
}


DialogDesign ShownDialogDesign(int setting, bool windowPictureLoaded)
{
    const DialogDesign wanted = UsableDialogDesign(setting);
    return NeedsGraphicsPack(wanted) && !windowPictureLoaded ? DialogDesign::Aristocratic : wanted;
}

QImage LoadDialogPicture(const DialogPicture& picture, const GraphicsPictures& graphics)
{
    switch (picture.source) {
    case PictureSource::BuiltIn:
        return QImage(QStringLiteral(":/images/") + picture.name);
    case PictureSource::GraphicsPack:
        return graphics ? graphics(picture.name) : QImage();
    case PictureSource::None:
        break;
    }
    return {};
}

} // namespace corvane::windows
