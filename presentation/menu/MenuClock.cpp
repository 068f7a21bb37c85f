/*
 * Shows the time in a fixed 115 x 64 widget. DrawDigitalClock turns the clock's time into digit
 * glyphs and composes them over the optional background and the face into picture_. paintEvent
 * only copies that picture. drawn_ remembers the glyphs the picture holds, so an unchanged time
 * costs no composing or repaint. SetBackground clears drawn_, so the next draw recomposes even at
 * the same time.
 */
#include "MenuClock.h"

#include <QPainter>

#include "presentation/menu/MenuPanelScale.h"
#include "presentation/menu/StatisticsPanelRules.h"
#include "presentation/table/TableLook.h"

namespace corvane {

// An empty now falls back to the system clock, so now_ can always be called.
MenuClock::MenuClock(const TableLook& look, Now now, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , now_(now ? std::move(now) : Now([] { return QTime::currentTime(); }))
    , picture_(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied)
{
    setObjectName(QStringLiteral("ImClock1"));
    setFixedSize(kWidth, kHeight);
    picture_.fill(Qt::transparent);
}

void MenuClock::SetBackground(const QImage& piece)
{
    background_ = piece;
    // Over a background of its own the clock covers its place, so the window is not painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent, !background_.isNull());
    drawn_.clear();
}

void MenuClock::DrawDigitalClock()
{
    if (!MenuPanelsFit(look_.scale())) {
        hide();
        return;
    }
    const QTime t = now_();
    std::vector<Glyph> glyphs = ClockGlyphs(t.hour(), t.minute(), t.msec());
    if (!drawn_.empty() && glyphs == drawn_) return;
    drawn_ = std::move(glyphs);
    picture_.fill(Qt::transparent);
    QPainter p(&picture_);
    if (!background_.isNull()) p.drawImage(0, 0, background_);
    p.drawImage(0, 0, look_.Named(QStringLiteral("GClockBG")));
    for (const Glyph& g : drawn_)
        p.drawImage(g.x, g.y, look_.Named(QString::fromStdString(g.picture)));
    update();
}

void MenuClock::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, picture_);
}

} // namespace corvane
