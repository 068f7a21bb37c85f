#include "TFormWait.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "DialogHeader.h"
#include "DialogOk.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kLineHeight = 16;
constexpr int kButtonHeight = 20;
constexpr int kCaptionHeight = 40;
constexpr int kWidth = 300;

} // namespace

TFormWait::TFormWait(LanRole role, const DialogLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , plan_(role)
    , language_(look.language)
    // No pack has pictures of this window: every design shows the built-in plate in its own colours.
    , design_(UsableDialogDesign(look.design))
{
    setObjectName(QStringLiteral("TFormWait"));
    setWindowTitle(WordText(W::PleaseWaitConnection, language_));
    setModal(true);
    const DialogColours colours = ColoursFor(design_);
    const QPalette textPalette = WearColours(this, colours);

    const DialogHeaderPictures pictures = HeaderPicturesFor(DialogDesign::Aristocratic, {{}, {}, kWidth}, {});
    header_ = new DialogHeader(pictures, look.graphics, windowTitle(),
        StyleFont(look.serif, kCaptionHeight, look.serifPercent, true), this);
    header_->setFixedSize(kWidth, pictures.height);

    auto* column = new QVBoxLayout(this);
    column->addWidget(header_, 0, Qt::AlignHCenter);
    const QFont lineFont = StyleFont(look.serif, kLineHeight, look.serifPercent, true);
    for (int i = 0; i < 4; ++i) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        line->setFont(lineFont);
        line->setPalette(textPalette);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        line->setMinimumWidth(kWidth);
        lines_[i] = line;
        column->addWidget(line);
    }

    ok_ = MakeOkButton(this, look, kButtonHeight, design_);
    // Ok and Cancel go through the plan: a disabled one does nothing, also from the keyboard.
    disconnect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    cancel_ = MakeDialogButton(WordText(W::Cancel, language_), look.buttons, this,
        design_ == DialogDesign::Purple ? TColorSB::DCards : TColorSB::DRed);
    cancel_->setObjectName(QStringLiteral("Button2"));
    cancel_->SetFontColour(colours.button);
    cancel_->setFont(ok_->font());
    for (TQelCardsButton* button : {ok_, cancel_}) {
        button->setAutoDefault(false);
        button->setMinimumSize(120, 30);
    }
    connect(ok_, &QPushButton::clicked, this, [this] {
        plan_.PressOk();
        Refresh();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        plan_.PressCancel();
        Refresh();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(&timer1_, &QTimer::timeout, this, [this] {
        plan_.Tick();
        Refresh();
    });
    timer1_.start(1000);
    Refresh();
}

void TFormWait::Refresh()
{
    for (int i = 0; i < 4; ++i) {
        const auto& text = plan_.lines()[i];
        lines_[i]->setVisible(text.has_value());
        if (text) lines_[i]->setText(WordText(*text, language_));
    }
    ok_->setEnabled(plan_.okEnabled());
    cancel_->setEnabled(plan_.cancelEnabled());
    if (plan_.outcome() == WaitOutcome::Start && !isHidden()) accept();
    if (plan_.outcome() == WaitOutcome::Cancel && !isHidden()) reject();
}

void TFormWait::done(int result)
{
    // Escape and the close box are a Cancel, and only while Cancel can be pressed.
    if (result == QDialog::Rejected && plan_.outcome() == WaitOutcome::Open) {
        plan_.PressCancel();
        if (plan_.outcome() != WaitOutcome::Cancel) return;
    }
    timer1_.stop();
    QDialog::done(result);
}

} // namespace corvane::windows
