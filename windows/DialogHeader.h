// The header of a dialog (`Image0`) in designs 1-3: the plate or ribbon, the title picture, and in
// design 1 the window's title written on the plate. It only paints what it was given.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include "DialogDesign.h"

namespace corvane::windows {

class DialogHeader final : public QWidget {
public:
    // title: the text design 1 writes, in capitals, in captionFont (made smaller when it is too wide).
    DialogHeader(const DialogHeaderPictures& pictures, const GraphicsPictures& graphics, const QString& title,
        const QFont& captionFont, QWidget* parent);

    const QImage& plate() const { return plate_; }
    const QImage& titlePicture() const { return titlePicture_; }
    const QString& caption() const { return caption_; }
    const QFont& captionFont() const { return font_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DialogHeaderPictures pictures_;
    QImage plate_;
    QImage titlePicture_;
    QString caption_; // empty but in design 1
    QFont font_;
};

} // namespace corvane::windows
