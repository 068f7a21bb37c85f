// "R_01" ... "R_12": the twelve signs of the zodiac, Aries first, as gold glyphs on a night-blue disc.
#include "Album.h"
#include "Art.h"

#include "presentation/calendar/rules/CalendarPictures.h"

#include <array>

namespace calendarart {

namespace {

// The glyphs on a plan of 52 x 52.
QPainterPath Glyph(int sign)
{
    QPainterPath g;
    switch (sign) {
    case 0: // Aries: two horns curling out of one stem
        g.moveTo(26, 42);
        g.lineTo(26, 22);
        g.cubicTo(26, 10, 11, 8, 11, 18);
        g.cubicTo(11, 23, 14, 25, 17, 24);
        g.moveTo(26, 22);
        g.cubicTo(26, 10, 41, 8, 41, 18);
        g.cubicTo(41, 23, 38, 25, 35, 24);
        break;
    case 1: // Taurus: a head with horns
        g.addEllipse(QPointF(26, 32), 9, 9);
        g.moveTo(10, 11);
        g.cubicTo(12, 21, 20, 23, 26, 23);
        g.cubicTo(32, 23, 40, 21, 42, 11);
        break;
    case 2: // Gemini: two pillars under and over a bow
        g.moveTo(12, 12);
        g.quadTo(26, 18, 40, 12);
        g.moveTo(12, 41);
        g.quadTo(26, 35, 40, 41);
        g.moveTo(20, 15.5);
        g.lineTo(20, 38);
        g.moveTo(32, 15.5);
        g.lineTo(32, 38);
        break;
    case 3: // Cancer: two claws turned about each other
        g.addEllipse(QPointF(17, 21), 5, 5);
        g.moveTo(17, 16);
        g.cubicTo(28, 10, 38, 13, 42, 19);
        g.addEllipse(QPointF(35, 32), 5, 5);
        g.moveTo(35, 37);
        g.cubicTo(24, 42, 14, 39, 10, 33);
        break;
    case 4: // Leo: the mane's loop and its tail
        g.addEllipse(QPointF(16, 31), 6, 6);
        g.moveTo(21, 28);
        g.cubicTo(15, 14, 28, 6, 34, 13);
        g.cubicTo(39, 20, 32, 29, 32, 36);
        g.cubicTo(32, 44, 39, 46, 43, 39);
        break;
    case 5: // Virgo: an m with a crossed loop
        g.moveTo(9, 15);
        g.lineTo(9, 40);
        g.moveTo(9, 20);
        g.cubicTo(9, 13, 18, 13, 18, 20);
        g.lineTo(18, 40);
        g.moveTo(18, 20);
        g.cubicTo(18, 13, 27, 13, 27, 20);
        g.lineTo(27, 36);
        g.cubicTo(27, 44, 36, 46, 40, 38);
        g.cubicTo(42, 31, 36, 29, 31, 34);
        g.lineTo(27, 42);
        break;
    case 6: // Libra: the scales over their beam
        g.moveTo(9, 42);
        g.lineTo(43, 42);
        g.moveTo(9, 34);
        g.lineTo(17, 34);
        g.cubicTo(12, 20, 40, 20, 35, 34);
        g.lineTo(43, 34);
        break;
    case 7: // Scorpio: an m with an arrow for a sting
        g.moveTo(8, 15);
        g.lineTo(8, 40);
        g.moveTo(8, 20);
        g.cubicTo(8, 13, 17, 13, 17, 20);
        g.lineTo(17, 40);
        g.moveTo(17, 20);
        g.cubicTo(17, 13, 26, 13, 26, 20);
        g.lineTo(26, 36);
        g.cubicTo(26, 41, 30, 42, 40, 42);
        g.moveTo(35, 37);
        g.lineTo(41, 42);
        g.lineTo(35, 47);
        break;
    case 8: // Sagittarius: an arrow across a bar
        g.moveTo(12, 41);
        g.lineTo(40, 13);
        g.moveTo(27, 12);
        g.lineTo(40, 12);
        g.lineTo(40, 25);
        g.moveTo(17, 25);
        g.lineTo(28, 36);
        break;
    case 9: // Capricorn: the goat's horn and the fish's tail
        g.moveTo(9, 14);
        g.lineTo(16, 38);
        g.lineTo(23, 14);
        g.cubicTo(26, 34, 36, 42, 40, 34);
        g.cubicTo(43, 27, 34, 23, 31, 30);
        g.cubicTo(29, 37, 31, 43, 23, 44);
        break;
    case 10: // Aquarius: two waves of water
        for (const double y : {21.0, 34.0}) {
            g.moveTo(8, y);
            g.lineTo(15, y - 7);
            g.lineTo(22, y);
            g.lineTo(29, y - 7);
            g.lineTo(36, y);
            g.lineTo(43, y - 7);
        }
        break;
    default: // Pisces: two fish back to back, tied
        g.moveTo(14, 10);
        g.cubicTo(24, 19, 24, 33, 14, 42);
        g.moveTo(38, 10);
        g.cubicTo(28, 19, 28, 33, 38, 42);
        g.moveTo(11, 26);
        g.lineTo(41, 26);
        break;
    }
    return g;
}

QImage DrawSign(int sign)
{
    return Draw(kSignSize, kSignSize, [sign](QPainter& p) {
        const QPointF centre(26, 26);
        p.setPen(QPen(QColor(150, 110, 20), 1.6));
        p.setBrush(Shine(centre, 24, QColor(30, 40, 120)));
        p.drawEllipse(centre, 24.5, 24.5);
        // Tiny stars behind the glyph.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        for (const QPointF& s : {QPointF(12, 40), QPointF(40, 44), QPointF(44, 16), QPointF(9, 22)}) {
            p.drawEllipse(s, 0.9, 0.9);
        }
        const QPainterPath glyph = Glyph(sign);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 30, 0, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
        QLinearGradient gold(0, 8, 0, 46);
        gold.setColorAt(0, QColor(255, 240, 160));
        gold.setColorAt(1, QColor(230, 160, 30));
        p.setPen(QPen(QBrush(gold), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
    });
}

} // namespace

void AddZodiacSigns(Album& album)
{
    for (int sign = 0; sign < 12; ++sign) album.Add(corvane::calendar::ZodiacPicture(sign), DrawSign(sign));
}

} // namespace calendarart
