// The about window: the program's name and version, and the credits of every font, sound font, voice,
// card deck and library it uses, with their licences.
#pragma once

#include "BodyPlacement.h"
#include "DesignedDialog.h"

class QTextBrowser;

namespace corvane::windows {

class TFormAbout final : public DesignedDialog {
    Q_OBJECT
public:
    explicit TFormAbout(const DialogLook& look, QWidget* parent = nullptr);

    // Opens the window modally; true when its design needed the missing graphics pack.
    static bool Show(QWidget* parent, const DialogLook& look);

    QTextBrowser* Text() const { return text_; }
    const BodyPlacement& placement() const { return placement_; }

private:
    BodyPlacement placement_;
    QTextBrowser* text_ = nullptr;
};

// The credits as the window shows them, the program's name in `heading`.
QString AboutHtml(int language, const QColor& heading = QColor(128, 0, 0));

// The picture names of the about window, for HeaderPicturesFor.
DialogPictureNames AboutPictureNames();

} // namespace corvane::windows
