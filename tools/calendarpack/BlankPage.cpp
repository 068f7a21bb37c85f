// "R_BASE": a tear-off calendar page with a red header and its two binder rings, under every page.
#include "Album.h"
#include "Art.h"

#include "presentation/calendar/rules/CalendarPictures.h"

namespace calendarart {

void AddBlankPage(Album& album)
{
    using corvane::calendar::kPageHeight;
    using corvane::calendar::kPageWidth;
    album.Add(std::string(corvane::calendar::kBlankPage), Draw(kPageWidth, kPageHeight, [](QPainter& p) {
        const double w = kPageWidth * kPlanScale, h = kPageHeight * kPlanScale;
        // A soft shadow, then the paper.
        QPainterPath shadow;
        shadow.addRoundedRect(QRectF(5, 7, w - 7, h - 9), 10, 10);
        p.fillPath(shadow, QColor(0, 0, 0, 60));
        QPainterPath paper;
        paper.addRoundedRect(QRectF(2, 4, w - 7, h - 9), 10, 10);
        QLinearGradient sheet(0, 0, 0, h);
        sheet.setColorAt(0, QColor(255, 255, 250));
        sheet.setColorAt(1, QColor(238, 232, 218));
        p.setPen(QPen(QColor(150, 140, 125), 1.6));
        p.setBrush(sheet);
        p.drawPath(paper);
        // The header up to y = 18 on the page, clear of the day number below it.
        QPainterPath header;
        header.addRoundedRect(QRectF(2, 4, w - 7, 30), 10, 10);
        header.addRect(QRectF(2, 20, w - 7, 14));
        header = header.simplified();
        p.setPen(Qt::NoPen);
        p.setBrush(Gloss(QRectF(2, 4, w - 7, 30), QColor(168, 22, 32)));
        p.drawPath(header);
        p.setPen(QPen(QColor(120, 10, 20), 1.2));
        p.drawLine(QPointF(2, 34), QPointF(w - 5, 34));
        // Rings through the header.
        for (const double x : {30.0, w - 35}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 10, 15));
            p.drawEllipse(QPointF(x, 24), 4.5, 4.5);
            QLinearGradient metal(x - 4, 0, x + 4, 0);
            metal.setColorAt(0, QColor(120, 120, 130));
            metal.setColorAt(0.5, QColor(245, 245, 250));
            metal.setColorAt(1, QColor(110, 110, 120));
            p.setPen(QPen(QBrush(metal), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, 22), QPointF(x, 2));
        }
        // Faint ruling at the foot, as on a real leaf.
        p.setPen(QPen(QColor(200, 190, 170), 1));
        p.drawLine(QPointF(14, h - 14), QPointF(w - 19, h - 14));
    }));
}

} // namespace calendarart
