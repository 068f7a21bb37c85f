#include "TFormSpeed.h"

#include <QFrame>
#include <QLabel>
#include <QSlider>

#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kIconFrames = 10;

} // namespace

TFormSpeed::TFormSpeed(
    int speed, int design, int language, const QFont& serifFont, QWidget* parent, const DialogButtons& buttons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , placement_(SpeedPlacementFor(design, false))
    , speed_(UsableSpeed(speed))
{
    const SpeedPlacement& at = placement_;
    setWindowTitle(WordText(W::ChoiceOfSpeed, language));
    setModal(true);
    setFixedSize(at.clientWidth, at.clientHeight);

    QFont bold = serifFont;
    bold.setPixelSize(20);
    bold.setBold(true);

    auto* header = new QLabel(WordText(W::Speed, language).toUpper(), this);
    header->setObjectName(QStringLiteral("Image0"));
    header->setAlignment(Qt::AlignCenter);
    header->setFont(bold);
    header->setGeometry(5, 0, 300, at.headerHeight);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
    bar->setGeometry(5, at.panelTop, 300, 6);

    prompt_ = new QLabel(WordText(W::SelectFlightSpeed, language), this);
    prompt_->setObjectName(QStringLiteral("Label0"));
    prompt_->setWordWrap(true);
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setFont(bold);
    prompt_->setGeometry(140, at.labelTop, 165, at.trackTop - at.labelTop);

    trackBar_ = new QSlider(Qt::Horizontal, this);
    trackBar_->setObjectName(QStringLiteral("TrackBar1"));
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
        digit->setFont(bold);
        digit->setGeometry(145 + 25 * i, at.digitsTop, 20, 20);
    }

    // Design 4 draws on the graphics pack's black: its button takes the card style.
    ok_ = MakeDialogButton(
        WordText(W::Ok, language), buttons, this, design == 4 ? TColorSB::DCards : TColorSB::DRed);
    ok_->setObjectName(QStringLiteral("Button1"));
    ok_->setFont(bold);
    ok_->setGeometry(5, at.buttonTop, 300, std::max(30, at.clientHeight - at.buttonTop - 10));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    connect(&timer48_, &QTimer::timeout, this, &TFormSpeed::Timer48Timer);
    timer48_.start(IconIntervalMs(speed_));
}

int TFormSpeed::Ask(
    QWidget* parent, int speed, int design, int language, const QFont& serifFont, const DialogButtons& buttons)
{
    TFormSpeed window(speed, design, language, serifFont, parent, buttons);
    window.exec();
    return window.Speed();
}

void TFormSpeed::Timer48Timer()
{
    // The icon turns faster the higher the speed; only design 4 has an icon to turn.
    timer48_.setInterval(IconIntervalMs(speed_));
    iconFrame_ = (iconFrame_ + 1) % kIconFrames;
    if (placement_.design == 4) update();
}

void TFormSpeed::done(int result)
{
    timer48_.stop();
    QDialog::done(result);
}

} // namespace corvane::windows
