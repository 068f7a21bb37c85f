/*
 * Paints the deal number in red on a frame picture and, once trump is made, moves the number left
 * to make room for the suit symbol. It also keeps an HTML balloon of game counters, shown while
 * the pointer is over the widget.
 */
#include "DealCounterView.h"

#include <QEnterEvent>
#include <QPainter>
#include <QToolTip>

namespace corvane {

DealCounterView::DealCounterView(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
{
}

void DealCounterView::SetCounter(int deal, Byte trump)
{
    if (deal == deal_ && trump == trump_) return;
    deal_ = deal;
    trump_ = trump;
    update();
}

void DealCounterView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const TableLook& L = look_;
    const ImageClass cls = L.tables().cell.imageClass;
    p.drawImage(rect(), L.Named(L.smallWindow() ? QStringLiteral("RamkaEBSm") : QStringLiteral("RamkaEBBg")));
    p.setFont(L.Font(L.fonts().serif, FontHeight(L.Scaled(26), L.fonts().serifPercent), true));
    p.setPen(QColor(255, 0, 0));
    const int suit = SuitIndex(trump_);
    // SuitIndex 0, meaning no trump yet, centres the number over the full width.
    if (!suit) {
        TextCentered(p, QString::number(deal_), 0, width(), L.Scaled(23));
        return;
    }
    // With trump, the number's span is shortened by scaled 25 in the medium class, and by scaled
    // 20 otherwise.
    const int less = cls == ImageClass::Medium ? L.Scaled(25) : L.Scaled(20);
    TextCentered(p, QString::number(deal_), 0, width() - less, L.Scaled(23));
    // The small class uses unscaled positions. Otherwise y is height / 2.5 less 20: a height of
    // 100 gives 20. Symbols are indexed suit - 1.
    if (cls == ImageClass::Small)
        p.drawImage(65, 25, L.tables().smallSymbols[suit - 1]);
    else
        p.drawImage(L.Scaled(65), RoundEven(height() / 2.5) - 20, L.tables().largeSymbols[suit - 1]);
}

void DealCounterView::SetBalloon(const QString& title, const QStringList& lines)
{
    // The title and lines are escaped, so markup characters in them show as text.
    balloon_ = QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>");
    for (const QString& line : lines)
        balloon_ += QStringLiteral("<br>") + line.toHtmlEscaped();
}

void DealCounterView::enterEvent(QEnterEvent* e)
{
    // The balloon replaces the plain hint while it is shown.
    if (!balloon_.isEmpty()) QToolTip::showText(e->globalPosition().toPoint(), balloon_, this, rect());
}

void DealCounterView::leaveEvent(QEvent*)
{
    // Hides any tooltip on leaving, whether or not a balloon was set.
    QToolTip::hideText();
}

} // namespace corvane
