/*
 * Draws a picture button for the menu from whatever Draw last stored, and turns left-button
 * presses, releases and the pointer's entry and exit into signals whose meaning is left to the
 * owner. The widget starts hidden with an empty picture, number and font, so nothing shows until
 * the owner calls Draw and shows it.
 */
#include "MusicButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/radio/rules/MenuRadioPlaces.h"
#include "presentation/table/TableLook.h"

namespace corvane {

namespace {

const QColor kNumberColour(255, 255, 0);

} // namespace

MusicButton::MusicButton(const char* name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(radio::kMusicButtonSide, radio::kMusicButtonSide);
    // Starts hidden, so whether it appears is left to the owner.
    hide();
}

void MusicButton::Draw(const QImage& picture, bool pressed, const QString& number, const QFont& font)
{
    picture_ = picture;
    pressed_ = pressed;
    number_ = number;
    font_ = font;
    update();
}

void MusicButton::paintEvent(QPaintEvent*)
{
    const int shift = radio::PressedShift(pressed_);
    QPainter p(this);
    p.drawImage(shift, shift, picture_);
    // An empty number draws only the picture.
    if (number_.isEmpty()) return;
    p.setFont(font_);
    p.setPen(kNumberColour);
    // The width passed grows by twice the shift, so a centre taken across 0 to width moves by the
    // same one pixel as the picture.
    TextCentered(p, number_, 0, width() + 2 * shift, radio::kVolumeTextTop + shift);
}

void MusicButton::mousePressEvent(QMouseEvent* e)
{
    // Other buttons go to QWidget so they keep its default handling.
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    Q_EMIT Pressed();
}

void MusicButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    // The point is in the button's own pixels, so the owner can tell a release outside it:
    // negative, or past 61.
    Q_EMIT Released(e->position().toPoint());
}

void MusicButton::enterEvent(QEnterEvent*)
{
    Q_EMIT Entered();
}

void MusicButton::leaveEvent(QEvent*)
{
    Q_EMIT Left();
}

} // namespace corvane
