// The title screen's four runners: a heart, a spade, a diamond and a club with arms and legs, caught
// mid-stride on the panel's silver.
#include "Families.h"
#include "Paint.h"
#include "Suits.h"

#include <cmath>

namespace imagegen {

namespace {

const QColor kSilver(192, 192, 192);
const QColor kLimb(40, 32, 28);

struct Stride {
    Suit suit;
    double lean;  // degrees, forward
    double phase; // 0..1: where the legs and arms are in the stride
};

QPointF polar(QPointF from, double length, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    return from + QPointF(std::sin(r) * length, std::cos(r) * length);
}

// A limb in two segments, thigh and shin (or upper arm and forearm), with a round end.
void drawLimb(QPainter& p, QPointF root, double upper, double lower, double first, double second, double end)
{
    const QPointF knee = polar(root, upper, first);
    const QPointF foot = polar(knee, lower, second);
    QPainterPath path(root);
    path.lineTo(knee);
    path.lineTo(foot);
    p.strokePath(path, QPen(kLimb, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setPen(QPen(kLimb, 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(foot, end, end);
}

// A shoe pointing forward.
void drawShoe(QPainter& p, QPointF root, double upper, double lower, double first, double second)
{
    const QPointF knee = polar(root, upper, first);
    const QPointF heel = polar(knee, lower, second);
    QPainterPath shin(root);
    shin.lineTo(knee);
    shin.lineTo(heel);
    p.strokePath(shin, QPen(kLimb, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath shoe;
    shoe.moveTo(heel + QPointF(-2.5, -1.5));
    shoe.quadTo(heel + QPointF(4, -3.5), heel + QPointF(7.5, 0.5));
    shoe.lineTo(heel + QPointF(-2.5, 1.8));
    shoe.closeSubpath();
    fillOutlined(p, shoe, QColor(176, 30, 30), kLimb, 1.0);
}

QImage drawRunner(const Stride& s)
{
    QImage image = newCanvas(60, 70, kSilver);
    QPainter p(&image);
    prepare(p);
    // The shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(30, 66), 17, 2.6);

    const QPointF hip(29, 44);
    const double swing = std::sin(s.phase * 2 * M_PI);
    // The far leg and arm first, so the body hides their roots.
    drawShoe(p, hip + QPointF(-2, 0), 10, 10, -30 * swing + 10, -30 * swing - 40);
    drawLimb(p, QPointF(23, 31), 8, 8, 40 * swing + 50, 40 * swing + 140, 2.4);

    p.save();
    p.translate(30, 30);
    p.rotate(s.lean);
    const QPainterPath body = suitPathAt(s.suit, QPointF(0, 0), 30);
    QLinearGradient ink(0, -15, 0, 15);
    ink.setColorAt(0, mix(suitInk(s.suit), Qt::white, 0.28));
    ink.setColorAt(1, suitInk(s.suit));
    fillOutlined(p, body, ink, QColor(20, 16, 16), 1.2);
    // The face, looking ahead.
    const QPointF eyes[] = {QPointF(2, -5), QPointF(9, -5)};
    for (const QPointF& eye : eyes) {
        p.setPen(QPen(QColor(20, 16, 16), 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 3.0, 3.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 16, 16));
        p.drawEllipse(eye + QPointF(1.1, 0.3), 1.4, 1.6);
    }
    QPainterPath smile;
    smile.moveTo(2, 3);
    smile.quadTo(6.5, 7, 11, 2.5);
    p.strokePath(smile, QPen(isRed(s.suit) ? QColor(255, 236, 236) : QColor(235, 235, 235), 1.3,
                            Qt::SolidLine, Qt::RoundCap));
    p.restore();

    // The near leg and arm over the body.
    drawShoe(p, hip + QPointF(2, 0), 10, 10, 30 * swing + 10, 30 * swing - 40);
    drawLimb(p, QPointF(36, 31), 8, 8, -40 * swing + 50, -40 * swing + 140, 2.4);
    return image;
}

} // namespace

void addRunners(ImageSet& set)
{
    // Each in another moment of the stride, so the four do not march in step.
    const Stride strides[] = {
        {Suit::Hearts, 8, 0.25},
        {Suit::Spades, 8, 0.75},
        {Suit::Diamonds, 8, 0.0},
        {Suit::Clubs, 8, 0.5},
    };
    int n = 1;
    for (const Stride& s : strides)
        set.add(QString("Runner%1").arg(n++), FileKind::Png, drawRunner(s));
}

} // namespace imagegen
