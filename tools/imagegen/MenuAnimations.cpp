/*
 * Draws the menu's two animated side pictures, both made of 160×200 frames on a gilt-framed velvet
 * stage, and adds them to the set as GIF animations with frameMs 90. The turning-aces animation is
 * built from pictures already in the set: four aces and a card back, fetched by name through find.
 * Because of this, addMenuAnimations must run after those pictures are added, or find throws. The
 * suit carousel is drawn from vector shapes only, with the four suits moving along an ellipse and
 * sorted by depth before drawing.
 */
#include <algorithm>
#include <cmath>

#include "MenuArt.h"
#include "Paint.h"
#include "Suits.h"

namespace imagegen {

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 200;

// A gilt frame round a velvet field, the stage of both side pictures.
void drawStage(QPainter& p, QColor velvet)
{
    // The stage is inset 1 px on every side of the 160×200 frame.
    drawGiltStage(p, QRectF(1, 1, kWidth - 2, kHeight - 2), 9, 8, velvet);
}

void drawSparkle(QPainter& p, QPointF at, double size, double glow)
{
    // Alpha runs from 80 at glow 0 to 255 at glow 1, and the star's outer radius runs from 0.6 to
    // 1.0 of size; every caller passes a glow between 0 and 1.
    QColor c(255, 250, 210, static_cast<int>(80 + 175 * glow));
    p.fillPath(starPath(at, size * (0.6 + 0.4 * glow), size * 0.18, 4), c);
}

// A card turning over and over: each ace in turn shows, turns to its back and gives way to the next.
std::vector<QImage> drawTurningAces(const ImageSet& set)
{
    const char* const aces[] = {"Ch5AB", "Pi5AB", "Bu5AB", "Kr5AB"};
    // The back is copied out once, and every turned card frame reuses it.
    const QImage back = set.find("Ob01MoB");
    // Four aces at 12 frames each give 48 frames, about 4.3 s at 90 ms per frame.
    constexpr int kPerAce = 12;
    std::vector<QImage> frames;
    for (int a = 0; a < 4; ++a) {
        for (int f = 0; f < kPerAce; ++f) {
            QImage image = newCanvas(kWidth, kHeight, QColor(70, 40, 8));
            QPainter p(&image);
            prepare(p);
            drawStage(p, QColor(110, 14, 30));
            // Half the time still, then a full turn through the back to the next ace.
            const double t = f < 6 ? 0.0 : (f - 5) / 7.0;
            const double angle = t * M_PI;
            // The card's width follows |cos|: for example, f 8 gives angle 77° and squeeze 0.22,
            // and f 11 gives 154° and 0.90.
            const double squeeze = std::abs(std::cos(angle));
            // The back replaces the face once the angle passes 90°, which here happens from f 9 on
            // (about 103°).
            const bool showBack = angle > M_PI / 2 - 0.01 && angle < M_PI * 1.5;
            // This reference into the set stays valid because nothing is added to the set while
            // the frames are drawn.
            const QImage& face = showBack ? back : set.find(aces[a]);
            const QSizeF card(98, 134);
            const QPointF centre(kWidth / 2.0, kHeight / 2.0 + 2);
            // The shadow has the same squeezed width, shifted 4 px right and 5 px down.
            p.fillRect(QRectF(centre.x() - card.width() * squeeze / 2 + 4, centre.y() - card.height() / 2 + 5,
                           card.width() * squeeze, card.height()),
                QColor(0, 0, 0, 70));
            // The width is floored at 4% of 98 px, about 3.9 px, so the card never collapses to
            // nothing.
            p.drawImage(QRectF(centre.x() - card.width() * std::max(squeeze, 0.04) / 2, centre.y() - card.height() / 2,
                            card.width() * std::max(squeeze, 0.04), card.height()),
                face);
            for (int s = 0; s < 4; ++s) {
                // Each sparkle's phase advances 1/12 per frame, the four corners are a quarter
                // cycle apart, and each ace shifts them by a further 0.1.
                const double phase = std::fmod(f / double(kPerAce) + s * 0.25 + a * 0.1, 1.0);
                const QPointF at[] = {{26, 28}, {134, 28}, {26, 172}, {134, 172}};
                drawSparkle(p, at[s], 9, 0.5 + 0.5 * std::sin(phase * 2 * M_PI));
            }
            frames.push_back(image);
        }
    }
    return frames;
}

// The four suits circling a golden crown, twinkling as they pass the top.
std::vector<QImage> drawSuitCarousel()
{
    // Since the angle is f/36 plus the pip's quarter turn, each frame moves the pips 10°, and a
    // frame 36 would match frame 0, so the loop closes without a jump.
    constexpr int kFrames = 36;
    const Suit order[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};
    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        QImage image = newCanvas(kWidth, kHeight, QColor(70, 40, 8));
        QPainter p(&image);
        prepare(p);
        drawStage(p, QColor(20, 60, 110));
        const QPointF centre(kWidth / 2.0, kHeight / 2.0);
        // The orbit, seen a little from above.
        p.setPen(QPen(QColor(250, 214, 110, 90), 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // These radii, 56 by 26, match the ones used for the pip positions below, so the pips run
        // along the dashed line.
        p.drawEllipse(centre, 56, 26);
        QPainterPath crown;
        crown.moveTo(56, 112);
        // The zigzag has five peaks, at y 78, 80, 70, 80 and 78, with valleys at y 96; the tallest
        // peak, at x 80, is the middle one.
        const double xs[] = {56, 62, 70, 76, 80, 84, 90, 98, 104};
        const double ys[] = {78, 96, 80, 96, 70, 96, 80, 96, 78};
        for (int i = 0; i < 9; ++i)
            crown.lineTo(xs[i], ys[i]);
        crown.lineTo(104, 112);
        crown.closeSubpath();
        QLinearGradient gold(0, 70, 0, 112);
        gold.setColorAt(0, QColor(255, 240, 170));
        gold.setColorAt(1, QColor(200, 130, 20));
        fillOutlined(p, crown, gold, QColor(110, 70, 10), 2);
        for (int i = 0; i < 3; ++i) {
            // The middle jewel is blue and the two outer ones are red, set at x 68, 80 and 92.
            p.setBrush(i == 1 ? QColor(40, 90, 220) : QColor(210, 20, 40));
            p.setPen(QPen(QColor(255, 255, 255, 160), 1));
            p.drawEllipse(QPointF(68 + i * 12, 104), 3.5, 3.5);
        }
        // Back pips first, so the near ones pass in front of the crown.
        struct Pip {
            Suit suit;
            QPointF at;
            double depth;
        };
        std::vector<Pip> pips;
        for (int i = 0; i < 4; ++i) {
            // Qt's y axis points down, so sin(angle) is +1 at the bottom of the ellipse (near) and
            // -1 at the top (far), and it serves as depth.
            const double angle = 2 * M_PI * (f / double(kFrames) + i / 4.0);
            pips.push_back({order[i], QPointF(centre.x() + 56 * std::cos(angle), centre.y() + 26 * std::sin(angle)),
                std::sin(angle)});
        }
        // The sort puts the smallest depth first, so nearer pips are painted over farther ones
        // where they overlap.
        std::sort(pips.begin(), pips.end(), [](const Pip& a, const Pip& b) { return a.depth < b.depth; });
        for (const Pip& pip : pips) {
            // Size runs from 16 at the back to 36 at the front.
            const double size = 26 + 10 * pip.depth;
            QPainterPath shape = suitPathAt(pip.suit, pip.at, size);
            QColor ink = suitInk(pip.suit);
            // Black suits are recoloured near-black; red suits keep suitInk.
            if (!isRed(pip.suit)) ink = QColor(20, 20, 30);
            fillOutlined(p, shape, ink, QColor(255, 236, 160), 2);
            // depth < -0.7 holds only for angles between about 224° and 316°, near the top of the
            // orbit, and there 1 + depth gives a glow from 0 to 0.3.
            if (pip.depth < -0.7) drawSparkle(p, pip.at + QPointF(size * 0.3, -size * 0.3), 8, 1 + pip.depth);
        }
        for (int s = 0; s < 5; ++s) {
            // These phases advance 2/36 per frame, so the five sparkles pulse twice per loop,
            // staggered by 0.37 each.
            const double phase = std::fmod(f / double(kFrames) * 2 + s * 0.37, 1.0);
            const QPointF at[] = {{30, 34}, {128, 40}, {40, 168}, {122, 162}, {80, 30}};
            drawSparkle(p, at[s], 7, 0.5 + 0.5 * std::sin(phase * 2 * M_PI));
        }
        frames.push_back(image);
    }
    return frames;
}

} // namespace

void addMenuAnimations(ImageSet& set)
{
    // drawTurningAces runs before addAnimation adds anything, so it sees only what was added to
    // the set earlier.
    set.addAnimation("GifMenu1", drawTurningAces(set), 90);
    set.addAnimation("GifMenu2", drawSuitCarousel(), 90);
}

} // namespace imagegen
