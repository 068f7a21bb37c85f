// The four looks every dialog of the program takes from the dialog design setting: which pictures a
// window shows in each and in which colours. Plain rules, checked without a screen.
#pragma once

#include <functional>
#include <utility>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace corvane::windows {

enum class DialogDesign {
    Aristocratic = 1, // a plate with the title written on it
    Concise = 2, // the title picture of the language
    Ribbons = 3, // a red ribbon under the graphics pack's title
    Purple = 4, // black, the graphics pack's window picture
};

// Design 1 for anything outside 1-4.
DialogDesign UsableDialogDesign(int design);

// The designs that cannot be shown without the graphics pack; the options window offers them only
// while the pack is there.
bool NeedsGraphicsPack(DialogDesign design);

// A picture of the graphics pack by name; a null image when the pack or the picture is missing.
using GraphicsPictures = std::function<QImage(const QString& name)>;

enum class PictureSource { None, BuiltIn, GraphicsPack };

struct DialogPicture {
    QString name;
    PictureSource source = PictureSource::None;
    QPoint at; // in the header, or in the window for the design-4 pictures
    bool operator==(const DialogPicture&) const = default;
};

// What identifies a window's pictures: "Speed" with "GFormSpeed", "EndGame" with "GFormEndG", ...
struct DialogPictureNames {
    DialogPictureNames() = default;
    DialogPictureNames(QString title, QString window, int headerWidth = 300, QString windowPicture = {})
        : title(std::move(title))
        , window(std::move(window))
        , headerWidth(headerWidth)
        , windowPicture(std::move(windowPicture))
    {
    }

    QString title; // built-in title picture of design 2, before the language suffix
    QString window; // the graphics pack's window picture; + the suffix is its title picture
    int headerWidth = 300; // the wider plates and ribbons go to wider windows
    // Design 4's window picture of a window that comes in more than one size; empty: `window`.
    QString windowPicture;
};

// The graphics pack's window picture of design 4.
QString WindowPictureName(const DialogPictureNames& names);

struct DialogHeaderPictures {
    DialogDesign design = DialogDesign::Aristocratic;
    int height = 0; // 0: no header
    DialogPicture plate; // design 1 the "GCap" plate, design 3 the ribbon
    DialogPicture title; // design 2 built-in, design 3 from the graphics pack
    bool writesTitle = false; // design 1 writes the window's title in capitals on the plate
    DialogPicture background; // design 4, painted at the window's corner
    DialogPicture overlay; // design 4, over the background
};

// The pictures of a window in a design; suffix is the language's picture suffix ("Eng", "Rus", ...).
DialogHeaderPictures HeaderPicturesFor(DialogDesign design, const DialogPictureNames& names, const QString& suffix);

struct DialogColours {
    QColor window; // invalid: the system's button face
    QColor text;
    QColor button; // the OK button's caption
};

DialogColours ColoursFor(DialogDesign design);


// The design a window shows: one that needs the graphics pack falls back to design 1 when the pack's
// window picture could not be loaded as the window was created.
DialogDesign ShownDialogDesign(int setting, bool windowPictureLoaded);

// A built-in picture from the program, a pack picture through `graphics`; null when it is missing.
QImage LoadDialogPicture(const DialogPicture& picture, const GraphicsPictures& graphics);

} // namespace corvane::windows
