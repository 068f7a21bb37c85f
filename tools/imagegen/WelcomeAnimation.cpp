// The welcome window's "GPw": a key turns in a golden padlock, the shackle springs open and shuts again,
// and the key turns back; a looping 64 x 64 GIF on its own velvet, readable on grey and on black.
#include <algorithm>
#include <cmath>

#include "Families.h"
#include "Paint.h"

namespace imagegen {

namespace {

constexpr int kSide = 64;
constexpr int kFrameMs = 80;
constexpr double kLift = 6; // how far the open shackle rises
const QPointF kKeyhole(32, 40);

// The steps of one loop, in frames: rest, turn, open, stay open, shut, turn back.
constexpr int kRest = 8, kTurn = 8, kOpen = 6, kStay = 10, kShut = 6;
constexpr int kFrames = kRest + kTurn + kOpen + kStay + kShut + kTurn;

struct Pose {
    double squeeze; // the key's bow seen from the front (1) to edge-on
    double lift; // the shackle's rise, 0 shut
    double glint; // the sparkle over the open shackle, 0-1
};

double Ease(double t)
{
    return 0.5 - 0.5 * std::cos(std::clamp(t, 0.0, 1.0) * M_PI);
}

Pose PoseAt(int frame)
{
    const auto turned = [](double t) { return std::max(0.22, std::cos(Ease(t) * M_PI / 2)); };
    int f = frame;
    if (f < kRest) return {1, 0, 0};
    if ((f -= kRest) < kTurn) return {turned((f + 1) / double(kTurn)), 0, 0};
    if ((f -= kTurn) < kOpen) return {turned(1), kLift * Ease((f + 1) / double(kOpen)), 0};
    if ((f -= kOpen) < kStay) return {turned(1), kLift, std::sin((f + 1) / double(kStay + 1) * M_PI)};
    if ((f -= kStay) < kShut) return {turned(1), kLift * (1 - Ease((f + 1) / double(kShut))), 0};
    f -= kShut;
    return {turned(1 - (f + 1) / double(kTurn)), 0, 0};
}

void DrawShackle(QPainter& p, double lift)
{
    // The right leg stays in the body; the left one comes out as the shackle rises.
    QPainterPath u;
    u.moveTo(23, 33 - lift);
    u.lineTo(23, 24 - lift);
    u.arcTo(QRectF(23, 14 - lift, 18, 20), 180, -180);
    u.lineTo(41, 33);
    QLinearGradient steel(20, 0, 44, 0);
    steel.setColorAt(0, QColor(120, 124, 132));
    steel.setColorAt(0.35, QColor(235, 238, 245));
    steel.setColorAt(1, QColor(90, 94, 104));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 48), 6.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(u);
    p.setPen(QPen(QBrush(steel), 4.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(u);
}

void DrawBody(QPainter& p)
{
    const QRectF body(16, 30, 32, 25);
    QPainterPath shape;
    shape.addRoundedRect(body, 4, 4);
    fillOutlined(p, shape, glossGradient(body, QColor(222, 170, 50)), QColor(90, 55, 5), 1.2);
    p.setPen(QPen(QColor(255, 250, 220, 150), 1));
    p.drawLine(QPointF(19, 32.5), QPointF(45, 32.5));
    QPainterPath hole;
    hole.addEllipse(kKeyhole, 3, 3);
    QPainterPath slot;
    slot.moveTo(kKeyhole + QPointF(-1.6, 1));
    slot.lineTo(kKeyhole + QPointF(-2.6, 9));
    slot.lineTo(kKeyhole + QPointF(2.6, 9));
    slot.lineTo(kKeyhole + QPointF(1.6, 1));
    slot.closeSubpath();
    p.fillPath(hole.united(slot), QColor(30, 16, 4));
}

// The key lies flat with its blade in the keyhole; turning, its bow is seen more and more edge-on.
void DrawKey(QPainter& p, double squeeze)
{
    p.save();
    p.translate(kKeyhole);
    p.scale(1, squeeze);
    QLinearGradient steel(0, -6, 0, 6);
    const int light = static_cast<int>(150 + 100 * squeeze);
    steel.setColorAt(0, QColor(light, light, std::min(255, light + 8)));
    steel.setColorAt(1, QColor(80, 84, 96));
    QPainterPath key;
    key.addRoundedRect(QRectF(0, -1.6, 13, 3.2), 1, 1);
    key.addEllipse(QPointF(17, 0), 5.5, 5.5);
    QPainterPath eye;
    eye.addEllipse(QPointF(17, 0), 2.2, 2.2);
    fillOutlined(p, key.subtracted(eye), steel, QColor(30, 30, 40), 1.1 / std::max(squeeze, 0.5));
    p.restore();
}

void DrawGlint(QPainter& p, double glint)
{
    if (glint <= 0) return;
    const QColor c(255, 250, 210, static_cast<int>(255 * glint));
    p.fillPath(starPath({48, 13}, 3 + 4 * glint, 1, 4), c);
}

std::vector<QImage> DrawPadlock()
{
    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        QImage image = newCanvas(kSide, kSide, QColor(70, 40, 8));
        QPainter p(&image);
        prepare(p);
        const Pose pose = PoseAt(f);
        drawGiltStage(p, QRectF(1, 1, kSide - 2, kSide - 2), 4, 4, QColor(24, 80, 60));
        DrawShackle(p, pose.lift);
        DrawBody(p);
        DrawKey(p, pose.squeeze);
        DrawGlint(p, pose.glint);
        frames.push_back(image);
    }
    return frames;
}

} // namespace

void addWelcomeAnimation(ImageSet& set)
{
    set.addAnimation("GPw", DrawPadlock(), kFrameMs);
}

} // namespace imagegen
