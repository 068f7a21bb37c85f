/*
 * Builds and paints the end-of-game window from an EndGamePlan. The constructor picks the
 * placement for the design the frame actually shows, asks PlanEndGame for the lines, pictures and
 * sound, starts the two movies on labels and places the OK button. paintEvent draws the frame and
 * then PaintLines, which stacks the plan's text lines down from the top of the text area and puts
 * the medal, place picture and coin row below them. Show runs the window modally and reports
 * whether the design fell back.
 */
#include "TFormEndGame.h"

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

constexpr int kMedalSide = 64;
constexpr int kCoinSide = 56;

// Base pixel height of a line before the serif percentage is applied: Large 30, Normal 24, Small
// 18. Small and any value outside the switch reach the return after it.
int FontHeight(LineSize size)
{
    switch (size) {
    case LineSize::Large:
        return 30;
    case LineSize::Normal:
        return 24;
    case LineSize::Small:
        break;
    }
    return 18;
}

// Loads a picture from the program's ":/images/" resources by name. A name that is not there
// yields a null QImage.
QImage BuiltIn(const QString& name)
{
    return QImage(QStringLiteral(":/images/") + name);
}

} // namespace

// placement_ is worked out from the design the base class's frame settled on, and plan_ reads
// placement_.design. So placement_ must stay declared before plan_ in the class for these
// initialisers to see a built placement.
TFormEndGame::TFormEndGame(const EndGameInput& input, const DialogLook& look, bool animate,
    std::function<void(Sound)> play, QWidget* parent)
    : DesignedDialog(look, EndGamePictureNames(), kEndGameHeaderLeft, parent)
    , placement_(EndGamePlacementFor(frame().shown()))
    , plan_(PlanEndGame(input, look.language, placement_.design))
    , serif_(look.serif)
    , serifPercent_(look.serifPercent)
{
    const EndGamePlacement& at = placement_;
    setWindowTitle(WordText(W::CompletionOfGame, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::CompletionOfGame, look.language));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(at.animation);
    // With animate off, the label stands on plan_.stillFrame. A plan that loops repeats its
    // animation, and any other plays it once.
    animation_ = PlayAnimation(plan_.animation, picture, animate,
        plan_.animationLoops ? AnimationRun::Loop : AnimationRun::Once, plan_.stillFrame);
    auto* club = new QLabel(this);
    club->setObjectName(QStringLiteral("Image2"));
    club->setGeometry(at.club);
    // The club plays on while the window is open.
    club_ = PlayAnimation(plan_.club, club, animate, AnimationRun::Loop);

    ok_ = MakeOkButton(this, look, 20, at.design);
    ok_->setGeometry(at.button);

    // The sound plays once, after every widget exists. An empty play function keeps the window
    // silent.
    if (play) play(plan_.sound);
}

bool TFormEndGame::Show(QWidget* parent, const EndGameInput& input, const DialogLook& look, bool animate,
    std::function<void(Sound)> play)
{
    // The window lives on the stack, so exec blocks until it is closed, and DesignFellBack is read
    // before the window is destroyed.
    TFormEndGame window(input, look, animate, std::move(play), parent);
    window.exec();
    return window.DesignFellBack();
}

void TFormEndGame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    frame().Paint(p);
    PaintLines(p);
}

void TFormEndGame::PaintLines(QPainter& p) const
{
    const QRect area = placement_.text;
    // Lines start 8 px below the area's top. Each later line starts its own measured height plus 6
    // px below the previous line's top.
    int y = area.top() + 8;
    for (const EndLine& line : plan_.lines) {
        QFont font = serif_;
        // Only Small lines are regular; Large and Normal are bold.
        font.setBold(line.size != LineSize::Small);
        font.setPixelSize(StyleHeight(FontHeight(line.size), serifPercent_));
        // A long line in a narrow language is written smaller rather than cut.
        font = FitText(font, line.text, QSize(area.width() - 10, 2 * font.pixelSize()), Wrap::OneLine);
        // The row height comes from the fitted font, so a line that was shrunk also takes less
        // vertical room.
        const int height = QFontMetrics(font).height();
        p.setFont(font);
        p.setPen(line.colour);
        p.drawText(QRect(area.left(), y, area.width(), height), Qt::AlignCenter, line.text);
        y += height + 6;
    }
    y += 4;
    // The medal and the coins share a row: the medal at its end when there are coins, else in the middle.
    const bool both = plan_.placePicture && plan_.qels;
    if (plan_.placePicture) {
        // With coins, the medal's right edge sits 10 px inside the area; alone, it is centred. For
        // an area at x 0 and 300 wide (right() 299), that gives left 299-64-10 = 225 with coins,
        // or 149-32 = 117 alone.
        const int left = both ? area.right() - kMedalSide - 10 : area.center().x() - kMedalSide / 2;
        const QRect medal(left, y, kMedalSide, kMedalSide);
        p.drawImage(medal, BuiltIn(QStringLiteral("GMedal")));
        const QImage place = BuiltIn(*plan_.placePicture);
        // The place picture keeps its own size and is centred on the medal's centre.
        p.drawImage(QRect(medal.center() - QPoint(place.width() / 2, place.height() / 2), place.size()), place);
    }
    if (plan_.accountIcon) p.drawImage(QRect(area.right() - 32, area.top(), 32, 32), BuiltIn(QStringLiteral("Account48")));
    if (plan_.qels) {
        // When the medal is shown too, the coin row is centred on the space left of it. For an
        // area at x 0 and 300 wide, middle = (300-64-10)/2 = 113. The coins then sit at 3 and at
        // 167, with the number in the 100 px between them.
        const int middle = both ? area.left() + (area.width() - kMedalSide - 10) / 2 : area.center().x();
        p.drawImage(QRect(middle - 110, y, kCoinSide, kCoinSide), BuiltIn(QStringLiteral("GQels128")));
        p.drawImage(QRect(middle + 110 - kCoinSide, y, kCoinSide, kCoinSide), BuiltIn(QStringLiteral("GQelsT128")));
        QFont digits = serif_;
        digits.setBold(true);
        digits.setPixelSize(StyleHeight(44, serifPercent_));
        p.setFont(digits);
        // The number takes the colour of the last line, so the plan must hold at least one line
        // whenever qels is set.
        p.setPen(plan_.lines.back().colour);
        p.drawText(QRect(middle - 50, y, 100, kCoinSide), Qt::AlignCenter, QString::number(*plan_.qels));
    }
}

} // namespace corvane::windows
