/*
 * Shows the local top ten in a fixed 460×700 modal window. Two looping animations play in labels
 * near the bottom, beside an Ok button, and a paper area is painted at (5, 5). PictureArea draws
 * the plan's heading, column heads and rows onto a fresh copy of the paper each time it is called.
 * paintEvent calls it on every repaint, so what shows is always redrawn from plan_. The club
 * animation depends on the table: NetGames plays "GClubG" and every other table plays "GClubF".
 */
#include "TFormTopTen.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>

#include "DialogAnimation.h"
#include "DialogOk.h"
#include "TextFit.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kClientWidth = 460;
constexpr int kClientHeight = 700;
constexpr int kFontHeight = 20;
const QPoint kAreaAt(5, 5);
const QColor kHeadingRed(128, 0, 0);

// The label the movie plays in is created here, with the window as its parent.
QMovie* StartMovie(const QString& name, const QRect& where, bool animate, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setGeometry(where);
    return PlayAnimation(name, label, animate, AnimationRun::Loop);
}

} // namespace

TFormTopTen::TFormTopTen(const TopTenPlan& plan, TopTenTable table, const DialogLook& look, bool animate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , plan_(plan)
    , serif_(look.serif)
    , serifPercent_(look.serifPercent)
{
    setWindowTitle(WordText(W::TopTen, look.language));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    topTen_ = StartMovie(QStringLiteral("GTopTen"), QRect(50, 575, 240, 120), animate, this);
    club_ = StartMovie(table == TopTenTable::NetGames ? QStringLiteral("GClubG") : QStringLiteral("GClubF"),
        QRect(340, 565, 60, 75), animate, this);
    ok_ = MakeOkButton(this, look, 20);
    ok_->setGeometry(325, 648, 120, 45);
}

void TFormTopTen::Show(QWidget* parent, const TopTenPlan& plan, TopTenTable table, const DialogLook& look, bool animate)
{
    TFormTopTen window(plan, table, look, animate, parent);
    window.exec();
}

QImage TFormTopTen::PictureArea() const
{
    QImage area(QStringLiteral(":/images/GTopTenPaper"));
    // If the paper picture is missing, an area of the same size is filled cream, so the text is
    // still drawn.
    if (area.isNull()) {
        area = QImage(kTopTenAreaWidth, kTopTenAreaHeight, QImage::Format_ARGB32_Premultiplied);
        area.fill(QColor(250, 244, 226));
    }
    // The image is converted so the painter draws in one known format, whatever format was loaded.
    area = area.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&area);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = serif_;
    font.setPixelSize(StyleHeight(kFontHeight, serifPercent_));
    // Texts stand on their baseline at the given y; a heading too wide for its column is written smaller.
    const auto centred = [&](const QFont& base, const QString& text, int left, int right, int y) {
        // A heading must fit its column width within three font heights on one line, or it is
        // written smaller.
        const QFont fitted = FitText(base, text, QSize(right - left, 3 * font.pixelSize()), Wrap::OneLine);
        p.setFont(fitted);
        const int width = QFontMetrics(fitted).horizontalAdvance(text);
        // For example, a 100-pixel text in the 70–230 column starts at x 70 + (160 - 100) / 2 =
        // 100.
        p.drawText(left + (right - left - width) / 2, y, text);
    };
    QFont bold = font;
    bold.setBold(true);
    p.setPen(kHeadingRed);
    // The heading is centred across the whole area width; the two column heads below are centred
    // in their own columns.
    centred(bold, plan_.heading, 0, kTopTenAreaWidth, kTopTenHeadingY);
    centred(font, plan_.nameHead, 70, 230, kTopTenColumnsY);
    centred(font, plan_.scoreHead, 250, 400, kTopTenColumnsY);
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (const TopTenRow& row : plan_.rows) {
        p.setPen(row.colour);
        // "10." is wider than the room before the names: the places end, aligned, just before them.
        p.drawText(std::max(kTopTenPlaceX, kTopTenNameX - 4 - metrics.horizontalAdvance(row.place)), row.y, row.place);
        // Names are cut with an ellipsis so they end 80 pixels short of the scores' right edge.
        p.drawText(kTopTenNameX, row.y, metrics.elidedText(row.name, Qt::ElideRight, kTopTenScoreRight - 80 - kTopTenNameX));
        // Scores are right-aligned so they all end at kTopTenScoreRight.
        p.drawText(kTopTenScoreRight - metrics.horizontalAdvance(row.score), row.y, row.score);
    }
    return area;
}

void TFormTopTen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(kAreaAt, PictureArea());
}

} // namespace corvane::windows
