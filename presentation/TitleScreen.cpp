/*
 * Draws the title screen into a 760 by 500 picture that paintEvent stretches over the window.
 * Compose paints the static part: two panels, the texts and the logos. Each 20 ms tick paints the
 * letters and the runners over it, then advances the rules. The program's own show and hide start
 * and stop the timer and free the picture.
 */
#include "TitleScreen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QShowEvent>

#include "presentation/Layout.h"
#include "words/Texts.h"

namespace corvane {

namespace {

const QColor kSilver(192, 192, 192);
// Shown on the title as it is in every language.
const QString kVersionText = QStringLiteral("V 5.7f");

// A silver panel between two corners (both inside it), with a raised bevel at its edge and a sunken
// one five pixels inside, each two pixels wide.
void DrawPanel(QPainter& p, QPoint from, QPoint to)
{
    // Built from two points, the rectangle contains both corners.
    const QRect r(from, to);
    p.fillRect(r, kSilver);
    const auto bevel = [&p](const QRect& e, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    };
    // Pass i=0 draws the outer line of each bevel and i=1 the one inside it. For the panel from
    // (130,50), the raised bevel lies on columns 130 and 131 and the sunken one on 135 and 136.
    for (int i = 0; i < 2; ++i) {
        bevel(r.adjusted(i, i, -i, -i), Qt::white, Qt::black);
        bevel(r.adjusted(5 + i, 5 + i, -5 - i, -5 - i), Qt::black, Qt::white);
    }
}

} // namespace

TitleScreen::TitleScreen(const TableLook& look, const words::WordLookup& words, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , words_(words)
{
    setObjectName(QStringLiteral("TitleScreen"));
    setFocusPolicy(Qt::StrongFocus);
    Timer1.setInterval(kTickMs);
    connect(&Timer1, &QTimer::timeout, this, &TitleScreen::TitleScreenTick);
}

void TitleScreen::StartTitleScreen()
{
    Compose();
    // A new show starts from the first palette with the runners at their corners.
    rules_.Reset();
    Timer1.start();
    update();
}

void TitleScreen::StopTitleScreen()
{
    Timer1.stop();
    // A tick arriving after this composes the picture again first.
    picture_ = QImage();
}

// A minimised window hides and shows the screen too: only the program's own show and hide count.
void TitleScreen::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) StartTitleScreen();
}

void TitleScreen::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous()) StopTitleScreen();
}

void TitleScreen::Compose()
{
    picture_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    picture_.fill(Qt::black);
    QPainter p(&picture_);
    DrawPanel(p, {130, 50}, {630, 450});
    DrawPanel(p, {230, 150}, {530, 350});
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(look_.Font(QStringLiteral("Comic Sans MS"), 24, false));
    p.setPen(QColor(255, 0, 0));
    // The span 230 to 530 is the inner panel's width.
    TextCentered(p, Lines(words_(words::W::ReleaseDate)), 230, 530, 240);
    p.setPen(QColor(0, 0, 255));
    TextCentered(p, Lines(words_(words::W::AuthorCredit)), 230, 530, 265);
    p.setPen(QColor(0, 100, 100));
    TextCentered(p, kVersionText, 230, 530, 315);
    const QImage logo = look_.Named(QStringLiteral("Logo"));
    p.drawImage(250, 270, logo);
    p.drawImage(445, 270, logo);
}

void TitleScreen::DrawLetters(QPainter& p) const
{
    // Capped at ten letters, as the rules' tables are. Upper case because the letter shifts only
    // list capitals.
    const QString title = ToQString(words_.Title()).toUpper().left(TitleScreenRules::kMaxLetters);
    const std::vector<int> xs = TitleScreenRules::LetterXs(title.toStdU16String());
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(44);
    big.setBold(true);
    p.setFont(big);
    // drawText takes a baseline, so the font's ascent is added to place the letter tops at
    // kLetterTop.
    const int baseline = TitleScreenRules::kLetterTop + QFontMetrics(big).ascent();
    for (int i = 0; i < static_cast<int>(xs.size()); ++i) {
        const TitleColour c = rules_.LetterColour(i);
        p.setPen(QColor(c.r, c.g, c.b));
        // LetterXs cuts at the same ten characters, so xs is no longer than title and at(i) stays
        // in range.
        p.drawText(xs[static_cast<std::size_t>(i)], baseline, title.at(i));
    }
}

void TitleScreen::DrawRunners(QPainter& p) const
{
    for (int r = 0; r < TitleScreenRules::kRunners; ++r) {
        const RunnerPlace at = rules_.Runner(r);
        p.drawImage(at.x, at.y, look_.Named(QStringLiteral("Runner%1").arg(r + 1)));
    }
}

void TitleScreen::TitleScreenTick()
{
    // No picture exists before the first start or after a stop.
    if (picture_.isNull()) Compose();
    {
        // The painter is closed in its own scope before update, so it no longer holds the picture.
        QPainter p(&picture_);
        p.setRenderHint(QPainter::TextAntialiasing);
        DrawLetters(p);
        DrawRunners(p);
    }
    // The rules advance after the drawing, so the first tick shows the state Reset left.
    rules_.Tick();
    update();
}

void TitleScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Black first, so the window stays black while there is no picture.
    p.fillRect(rect(), Qt::black);
    if (picture_.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The screen is composed at the small window's size and stretched to the window.
    p.drawImage(QRect(0, 0, width(), height()), picture_);
}

} // namespace corvane
