// The program's own mouse pointers, in red: a still arrow and three animated ones (hand, wait, edit),
// each a strip of 32 x 32 frames side by side.
#include "Families.h"
#include "Paint.h"

#include "presentation/button/OwnCursors.h"

#include <cmath>

namespace imagegen {

namespace {

using corvane::kCursorSize;

// kDarkRed outlines every pointer; kGleam and kRed shade the fills.
const QColor kRed(220, 20, 30);
const QColor kDarkRed(90, 0, 0);
const QColor kGleam(255, 150, 150);

// One row of frames, each kCursorSize square, laid side by side.
QImage Strip(int frames)
{
    return newCanvas(kCursorSize * frames, kCursorSize);
}

void DrawArrow(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 23);
    arrow.lineTo(7, 18);
    arrow.lineTo(11, 28);
    arrow.lineTo(15, 26);
    arrow.lineTo(11, 17);
    arrow.lineTo(19, 17);
    arrow.closeSubpath();
    QLinearGradient fill(0, 0, 16, 24);
    fill.setColorAt(0, kGleam);
    fill.setColorAt(1, kRed);
    fillOutlined(p, arrow, fill, kDarkRed, 1.2);
}

// A red glove pointing up with its fingertip at (10, 1); `lift` raises the finger for the tapping.
void DrawHand(QPainter& p, double lift)
{
    QPainterPath hand;
    // lift moves the finger's top edge down by that many pixels while the palm stays put.
    hand.addRoundedRect(QRectF(7, 1 + lift, 6, 15), 3, 3);
    hand.addRoundedRect(QRectF(5, 12, 19, 15), 5, 5);
    QPainterPath thumb;
    thumb.moveTo(6, 19);
    thumb.cubicTo(1, 17, 1, 13, 3, 12);
    thumb.cubicTo(5, 11, 7, 14, 8, 16);
    hand.addPath(thumb);
    QLinearGradient fill(0, 0, 24, 28);
    fill.setColorAt(0, kGleam);
    fill.setColorAt(1, kRed);
    // simplified merges the overlapping finger, palm and thumb into one outline, so no border runs
    // across the joins.
    fillOutlined(p, hand.simplified(), fill, kDarkRed, 1.2);
    p.setPen(QPen(kDarkRed, 0.9));
    for (int i = 0; i < 2; ++i)
        p.drawLine(QPointF(14 + 4 * i, 13), QPointF(14 + 4 * i, 18));
    // Dark cuff along the bottom.
    p.fillRect(QRectF(6, 27, 17, 4), kDarkRed);
}

// An hourglass whose sand runs down over the frames and turns over at the end.
void DrawWait(QPainter& p, int frame, int frames)
{
    // t runs from 0 to 1 over the frames, so frames must be at least 2. With 8 frames it steps by
    // 1/7.
    const double t = double(frame) / (frames - 1);
    p.save();
    p.translate(16, 16);
    // The last frame lies on its side, with the glass turning over.
    if (frame == frames - 1) p.rotate(90);
    QPainterPath glass;
    glass.moveTo(-8, -13);
    glass.lineTo(8, -13);
    glass.lineTo(1.5, 0);
    glass.lineTo(8, 13);
    glass.lineTo(-8, 13);
    glass.lineTo(-1.5, 0);
    glass.closeSubpath();
    fillOutlined(p, glass, QColor(255, 235, 235), kDarkRed, 1.2);
    const double top = 10 * (1 - t);
    const double bottom = 10 * t;
    // Piles under half a unit are skipped. The first frame therefore has no bottom heap and the
    // last has no top one.
    if (top > 0.5) {
        QPainterPath sand;
        sand.moveTo(-0.8 * top, -top);
        sand.lineTo(0.8 * top, -top);
        sand.lineTo(0, 0);
        sand.closeSubpath();
        p.fillPath(sand, kRed);
    }
    if (bottom > 0.5) {
        QPainterPath sand;
        sand.moveTo(-7, 12);
        sand.lineTo(7, 12);
        sand.lineTo(0, 12 - bottom);
        sand.closeSubpath();
        p.fillPath(sand, kRed);
    }
    p.fillRect(QRectF(-10, -15, 20, 3), kDarkRed);
    p.fillRect(QRectF(-10, 12, 20, 3), kDarkRed);
    p.restore();
}

// A text bar that pulses between red and a lighter red.
void DrawEdit(QPainter& p, int frame, int frames)
{
    // pulse is 1 at frame 0, falls to 0 halfway (frame 3 of 6) and rises again, so the loop runs
    // smoothly.
    const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * frame / frames);
    const QColor ink = mix(kGleam, kRed, pulse);
    QPainterPath beam;
    beam.addRect(QRectF(15, 6, 2, 20));
    beam.addRect(QRectF(11, 4, 10, 2.5));
    beam.addRect(QRectF(11, 25.5, 10, 2.5));
    fillOutlined(p, beam.simplified(), ink, kDarkRed, 1.0);
}

} // namespace

void addCursors(ImageSet& set)
{
    {
        QImage image = Strip(1);
        QPainter p(&image);
        prepare(p);
        DrawArrow(p);
        set.add(corvane::CursorResourceName(corvane::OwnCursor::Arrow), FileKind::Png, image);
    }
    // Frame counts for each animated pointer.
    const struct {
        corvane::OwnCursor cursor;
        int frames;
    } animated[] = {{corvane::OwnCursor::Hand, 6}, {corvane::OwnCursor::Wait, 8}, {corvane::OwnCursor::Edit, 6}};
    for (const auto& a : animated) {
        QImage image = Strip(a.frames);
        QPainter p(&image);
        prepare(p);
        for (int f = 0; f < a.frames; ++f) {
            // save and restore keep each frame's shift and clip from carrying into the next.
            p.save();
            p.translate(f * kCursorSize, 0);
            // Clipping keeps a drawing from spilling into the neighbouring frame.
            p.setClipRect(0, 0, kCursorSize, kCursorSize);
            // For 6 frames, lift goes 0, 1, 1.73, 2, 1.73, 1, so the finger moves down and back.
            if (a.cursor == corvane::OwnCursor::Hand) DrawHand(p, 2.0 * std::sin(M_PI * f / a.frames));
            if (a.cursor == corvane::OwnCursor::Wait) DrawWait(p, f, a.frames);
            if (a.cursor == corvane::OwnCursor::Edit) DrawEdit(p, f, a.frames);
            p.restore();
        }
        // Ends painting before the image is handed to the set.
        p.end();
        set.add(corvane::CursorResourceName(a.cursor), FileKind::Png, image);
    }
}

} // namespace imagegen
