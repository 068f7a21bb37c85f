/*
 * Builds the speed window in one of two looks. Design 4 (Purple) paints a graphics-pack
 * background, an overlay and a turning icon itself in paintEvent. The other designs use child
 * widgets instead: a DialogHeader, a red bar and a picture label. Both looks share the prompt, the
 * 1–6 slider with its digit labels, and the Ok button. The slider writes speed_ on every move, and
 * each timer tick advances the icon frame and resets the interval from speed_. done stops the
 * timer whichever way the window closes.
 */
#include "TFormSpeed.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "DialogHeader.h"
#include "DialogOk.h"
#include "IconFrames.h"
#include "TextFit.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kFontHeight = 20;
constexpr int kCaptionHeight = 40;
constexpr int kImageSide = 128;

QImage WindowPicture(const DialogLook& look)
{
    // A picture is loaded only when the usable design needs the graphics pack. Otherwise a null
    // image comes back, which the constructor reads as no fallback.
    const DialogDesign wanted = UsableDialogDesign(look.design);
    if (!NeedsGraphicsPack(wanted)) return {};
    return LoadDialogPicture({SpeedPictureNames().window, PictureSource::GraphicsPack, {}}, look.graphics);
}

QFont Bold(QFont font, int height)
{
    font.setPixelSize(height);
    font.setBold(true);
    return font;
}

} // namespace

// Members are initialised in declaration order, and this order matters. background_ comes first,
// so designFellBack_ can be true only when the pack was needed and its picture failed to load. The
// placement then follows the design actually shown, which depends on that load.
TFormSpeed::TFormSpeed(int speed, const DialogLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , background_(WindowPicture(look))
    , designFellBack_(NeedsGraphicsPack(UsableDialogDesign(look.design)) && background_.isNull())
    , placement_(SpeedPlacementFor(ShownDialogDesign(look.design, !background_.isNull())))
    , speed_(UsableSpeed(speed))
{
    const SpeedPlacement& at = placement_;
    const bool purple = at.design == DialogDesign::Purple;
    const DialogColours colours = ColoursFor(at.design);
    const DialogHeaderPictures pictures = HeaderPicturesFor(at.design, SpeedPictureNames(), PictureSuffix(look.language));
    // The background is kept only for Purple, since the other designs never paint it.
    if (!purple) background_ = QImage();
    overlay_ = LoadDialogPicture(pictures.overlay, look.graphics);
    // Only the Purple design loads the turning icon; elsewhere icon_ stays null and the timer
    // repaints nothing.
    if (purple) icon_ = LoadDialogPicture({QString::fromLatin1(kSpeedIcon), PictureSource::GraphicsPack, {}}, look.graphics);

    setWindowTitle(WordText(W::ChoiceOfSpeed, look.language));
    setModal(true);
    setFixedSize(at.clientWidth, at.clientHeight);
    const QPalette textPalette = WearColours(this, colours);

    const QFont serif = Bold(look.serif, StyleHeight(kFontHeight, look.serifPercent));
    if (!purple) {
        header_ = new DialogHeader(pictures, look.graphics, WordText(W::Speed, look.language),
            Bold(look.serif, StyleHeight(kCaptionHeight, look.serifPercent)), this);
        header_->setGeometry(5, 0, 300, at.headerHeight);

        auto* bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("Panel1"));
        bar->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
        bar->setGeometry(5, at.panelTop, 300, 6);

        image1_ = new QLabel(this);
        image1_->setObjectName(QStringLiteral("Image1"));
        image1_->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/images/") + kSpeedPicture)));
        image1_->setGeometry(10, at.imageTop, kImageSide, kImageSide);
    }

    prompt_ = new QLabel(WordText(W::SelectFlightSpeed, look.language), this);
    prompt_->setObjectName(QStringLiteral("Label0"));
    prompt_->setWordWrap(true);
    prompt_->setAlignment(Qt::AlignCenter);
    // A long prompt in a narrow column is written smaller rather than cut.
    prompt_->setFont(FitText(serif, prompt_->text(), QSize(165, at.trackTop - at.labelTop), Wrap::Words));
    prompt_->setPalette(textPalette);
    // The prompt fills the column from x 140, 165 pixels wide, between labelTop and trackTop, the
    // same box FitText measured against.
    prompt_->setGeometry(140, at.labelTop, 165, at.trackTop - at.labelTop);

    trackBar_ = new QSlider(Qt::Horizontal, this);
    trackBar_->setObjectName(QStringLiteral("TrackBar1"));
    // The range matches the six digit labels, and a page step of 1 makes a click beside the handle
    // move just one speed.
    trackBar_->setRange(1, 6);
    trackBar_->setPageStep(1);
    trackBar_->setTickPosition(QSlider::NoTicks);
    trackBar_->setValue(speed_);
    trackBar_->setGeometry(140, at.trackTop, 160, 30);
    // The setting follows every move at once: there is nothing to cancel.
    connect(trackBar_, &QSlider::valueChanged, this, [this](int v) { speed_ = UsableSpeed(v); });

    for (int i = 0; i < 6; ++i) {
        auto* digit = new QLabel(QString::number(i + 1), this);
        digit->setAlignment(Qt::AlignCenter);
        digit->setFont(serif);
        digit->setPalette(textPalette);
        // The digits are 25 pixels apart from x 145, so "1" sits at 145 and "6" at 270, spread
        // under the slider that starts at 140.
        digit->setGeometry(145 + 25 * i, at.digitsTop, 20, 20);
    }

    ok_ = MakeOkButton(this, look, kFontHeight, at.design);
    // Ok stretches down to 10 pixels above the bottom edge, but is never less than 30 pixels high.
    ok_->setGeometry(5, at.buttonTop, 300, std::max(30, at.clientHeight - at.buttonTop - 10));

    connect(&timer48_, &QTimer::timeout, this, &TFormSpeed::Timer48Timer);
    // The first interval comes from the starting speed; each tick then re-reads speed_.
    timer48_.start(IconIntervalMs(speed_));
}

TFormSpeed::Answer TFormSpeed::Ask(QWidget* parent, int speed, const DialogLook& look)
{
    TFormSpeed window(speed, look, parent);
    window.exec();
    return {window.Speed(), window.DesignFellBack()};
}

void TFormSpeed::Timer48Timer()
{
    // The icon turns faster the higher the speed; only design 4 has an icon to turn.
    timer48_.setInterval(IconIntervalMs(speed_));
    // The frame counter wraps at kIconFrames, so it cycles through the icon's frames.
    iconFrame_ = (iconFrame_ + 1) % kIconFrames;
    // Only the icon's square is repainted, its side being the icon's height.
    if (!icon_.isNull()) update(kSpeedIconX, kSpeedIconY, icon_.height(), icon_.height());
}

void TFormSpeed::paintEvent(QPaintEvent*)
{
    // The other designs draw through their child widgets and palette, so nothing is painted here.
    if (placement_.design != DialogDesign::Purple) return;
    QPainter p(this);
    p.fillRect(rect(), ColoursFor(placement_.design).window);
    p.drawImage(0, 0, background_);
    if (!overlay_.isNull()) p.drawImage(0, 0, overlay_);
    if (!icon_.isNull()) p.drawImage(kSpeedIconX, kSpeedIconY, IconFrame(icon_, iconFrame_));
}

void TFormSpeed::done(int result)
{
    // The timer is stopped before the dialog closes, so no tick arrives after Ok, Escape or the
    // close box.
    timer48_.stop();
    QDialog::done(result);
}

} // namespace corvane::windows
