/*
 * Paints one player's score board from a ScoreBoardModel, drawn in layers over a background
 * picture. The layers are the turn hand or a deal-points number in the left box, the maker's red
 * star, the top score, the tricks number and the dealer's blue star. SetModel compares the new
 * model with the stored one and repaints only on a change, so callers can rebuild and pass a whole
 * model each time. Pictures come from TableLook by name, with the smaller variants used in the
 * small window or below scale 2.
 */
#include "ScoreBoardView.h"

#include <QPainter>

namespace corvane {

ScoreBoardView::ScoreBoardView(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
{
}

void ScoreBoardView::SetModel(const ScoreBoardModel& model)
{
    // Uses the defaulted operator==, so an unchanged model costs no repaint.
    if (model == model_) return;
    model_ = model;
    update();
}

void ScoreBoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const TableLook& L = look_;
    const bool small = L.smallWindow();
    const double s = L.scale().s;
    p.drawImage(rect(), L.Named(small ? QStringLiteral("TabloSm") : QStringLiteral("TabloBg")));

    // The plus sign goes only on positive values when plus is set: 5 gives "+5", while 0 and -3
    // stay "0" and "-3".
    const auto number = [&](int value, bool plus, int x1, int x2, int y) {
        QString text = QString::number(value);
        if (plus && value > 0) text.prepend(QLatin1Char('+'));
        TextCentered(p, text, x1, x2, y);
    };

    // The left box shows either the turn hand or the left number, never both.
    if (model_.turn && !model_.left) {
        const bool up = model_.handUp;
        // The small window draws the picture at fixed unscaled pixels and at its own size; the
        // other sizes stretch it into a scaled rectangle.
        if (small)
            p.drawImage(
                22, up ? 49 : 50, L.Named(up ? QStringLiteral("HandSmUp") : QStringLiteral("HandSmDown")));
        else
            p.drawImage(QRect(QPoint(L.Scaled(22), L.Scaled(49)), QPoint(L.Scaled(42) - 1, L.Scaled(79) - 1)),
                L.Named(up ? QStringLiteral("Hand_Up") : QStringLiteral("Hand_Down")));
    }
    if (model_.maker) {
        const QImage star = L.Named(s < 2 ? QStringLiteral("ZvezdaRSm") : QStringLiteral("ZvezdaR"));
        const int half = s < 2 ? 12 : 25;
        // At scale 1 or below, or exactly 2, the star sits at a fixed scaled corner. At other
        // scales it is centred on the board's width and on Scaled(65), offset by half.
        if (s <= 1.0 || s == 2.0)
            p.drawImage(L.Scaled(65), L.Scaled(52), star);
        else
            p.drawImage(RoundEven(width() / 2.0) - half, L.Scaled(65) - half, star);
    }

    p.setFont(L.Font(L.fonts().decor, FontHeight(L.Scaled(30), L.fonts().decorPercent), false));
    // The top number is red at the end of the game and magenta otherwise.
    p.setPen(model_.endOfGame ? QColor(255, 0, 0) : QColor(255, 0, 255));
    if (model_.top) number(*model_.top, true, 0, L.Scaled(155), L.Scaled(16));

    p.setFont(L.Font(L.fonts().decor, FontHeight(L.Scaled(20), L.fonts().decorPercent), false));
    p.setPen(QColor(0, 0, 255));
    if (model_.right) number(*model_.right, false, L.Scaled(105), L.Scaled(142), L.Scaled(54));
    if (model_.left) number(*model_.left, false, L.Scaled(15), L.Scaled(50), L.Scaled(54));

    if (model_.dealer)
        p.drawImage(L.Scaled(17), L.Scaled(17),
            L.Named(s < 2 ? QStringLiteral("ZvezdaBSm") : QStringLiteral("ZvezdaB")));
}

} // namespace corvane
