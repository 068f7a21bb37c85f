/*
 * Paints a WorldTopTenView on a paper-coloured widget. Show stores the view and asks for a
 * repaint, and paintEvent draws the bold caption in the head strip. Below the caption it draws
 * either the notice, centred, or one row per line at a fixed row height. Columns sit at shares of
 * the current width, so the table stretches with the widget. Each text cell is elided to fit, and
 * the flag and sex pictures are loaded by name from the built-in images.
 */
#include "WorldRowsView.h"

#include <QPainter>

namespace corvane::windows {

namespace {

const QColor kPaper(250, 244, 226);
const QColor kInk(40, 30, 20);
const QColor kHeading(128, 0, 0);
const QColor kMarked(255, 226, 120);

// The columns' left edges as shares of the width: place, flag, country, city, nick, sex, value (right).
constexpr double kPlaceAt = 0.01, kFlagAt = 0.08, kCountryAt = 0.13, kCityAt = 0.36, kNickAt = 0.58,
                 kSexAt = 0.80, kValueRight = 0.985;

// An empty name gives a null image without touching the resources, and the caller's isNull check
// then skips the drawing.
QImage Picture(const QString& name)
{
    return name.isEmpty() ? QImage() : QImage(QStringLiteral(":/images/") + name);
}

} // namespace

WorldRowsView::WorldRowsView(const QFont& font, QWidget* parent)
    : QWidget(parent)
    , font_(font)
{
}

void WorldRowsView::Show(const WorldTopTenView& view)
{
    view_ = view;
    update();
}

void WorldRowsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), kPaper);
    p.setPen(QColor(160, 140, 110));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int w = width();
    // Each share becomes a pixel edge, truncated toward zero; on a 620-wide widget kCityAt 0.36
    // gives 223.2, drawn at 223.
    const auto x = [w](double share) { return static_cast<int>(share * w); };

    QFont bold = font_;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(kHeading);
    p.drawText(QRect(0, 0, w, kHeadHeight), Qt::AlignCenter, view_.caption);
    // A non-empty notice takes the place of every row, even when lines are also set.
    if (!view_.notice.isEmpty()) {
        p.drawText(QRect(0, kHeadHeight, w, height() - kHeadHeight), Qt::AlignCenter, view_.notice);
        return;
    }
    p.setFont(font_);
    const QFontMetrics metrics(font_);
    for (std::size_t i = 0; i < view_.lines.size(); ++i) {
        const WorldLine& line = view_.lines[i];
        // Row i starts at 34 + 24·i, so the own row drawn after ten rows (i = 10) starts at 274.
        const int top = kHeadHeight + static_cast<int>(i) * kRowHeight;
        // The fill is inset by one pixel on each side so that the border drawn above stays
        // visible.
        if (line.marked) p.fillRect(QRect(1, top, w - 2, kRowHeight), kMarked);
        p.setPen(line.marked ? kHeading : kInk);
        const auto cell = [&](double from, double to, const QString& text, Qt::Alignment align) {
            // Each box stops 4 pixels short of the next column's edge, leaving a gap between
            // neighbouring cells.
            const QRect box(x(from), top, x(to) - x(from) - 4, kRowHeight);
            p.drawText(box, align | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
        };
        cell(kPlaceAt, kFlagAt, line.place, Qt::AlignLeft);
        const QImage flag = Picture(line.flag);
        if (!flag.isNull()) p.drawImage(QRect(x(kFlagAt), top + 4, 24, 16), flag);
        cell(kCountryAt, kCityAt, line.country, Qt::AlignLeft);
        cell(kCityAt, kNickAt, line.city, Qt::AlignLeft);
        cell(kNickAt, kSexAt, line.nick, Qt::AlignLeft);
        const QImage sex = Picture(line.sexIcon);
        if (!sex.isNull()) p.drawImage(QRect(x(kSexAt), top + 4, 16, 16), sex);
        // The value cell starts 0.03 of the width past the sex column, so the 16-pixel icon is not
        // overwritten, and it is right-aligned to end at 0.985 of the width.
        cell(kSexAt + 0.03, kValueRight, line.value, Qt::AlignRight);
    }
}

} // namespace corvane::windows
