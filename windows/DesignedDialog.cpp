/*
 * A modal dialog that owns a DialogFrame: the constructor chooses the design, Wear sizes and
 * dresses the window, paintEvent hands painting to the frame, and done stops the frame's timer.
 */
#include "DesignedDialog.h"

#include <QPainter>

namespace corvane::windows {

DesignedDialog::DesignedDialog(const DialogLook& look, const DialogPictureNames& names, int headerLeft,
    QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , frame_(look, names, headerLeft)
{
    setModal(true);
}

void DesignedDialog::Wear(const DialogLook& look, QSize client, QPoint iconAt, const QString& title)
{
    setFixedSize(client);
    frame_.Dress(this, iconAt);
    header_ = frame_.MakeHeader(this, title, look);
}

void DesignedDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    frame_.Paint(p);
}

void DesignedDialog::done(int result)
{
    // Stopped before the dialog closes, so the icon timer no longer repaints this window.
    frame_.Stop();
    QDialog::done(result);
}

} // namespace corvane::windows
