// A dialog that wears the dialog design of the settings (see DialogFrame): the windows over it only
// place their own controls under the header it gives them.
#pragma once

#include <QDialog>

#include "DialogFrame.h"

namespace corvane::windows {

class DesignedDialog : public QDialog {
    Q_OBJECT
public:
    const DialogFrame& frame() const { return frame_; }
    // The design needed the graphics pack and it was missing: the setting goes back to design 1.
    bool DesignFellBack() const { return frame_.fellBack(); }
    // The header of designs 1-3; none in design 4.
    DialogHeader* Image0() const { return header_; }

public Q_SLOTS:
    // Ok, Escape and the close box all end here; the icon stops.
    void done(int result) override;

protected:
    // The flags of a dialog with a title bar and a close box, unless a window needs other ones.
    DesignedDialog(const DialogLook& look, const DialogPictureNames& names, int headerLeft, QWidget* parent,
        Qt::WindowFlags flags
        = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Sizes the window, gives it its colour and its header titled `title`, and turns design 4's icon at
    // iconAt; the window calls it once it knows its placement.
    void Wear(const DialogLook& look, QSize client, QPoint iconAt, const QString& title);

    void paintEvent(QPaintEvent* event) override;

private:
    DialogFrame frame_;
    DialogHeader* header_ = nullptr;
};

} // namespace corvane::windows
