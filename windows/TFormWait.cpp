/*
 * Builds the LAN wait dialog around a WaitPlan and keeps the widgets in step with it. Ok, Cancel
 * and a one-second timer each call into the plan and then Refresh. Refresh shows or hides the four
 * lines, fits their font, enables the buttons and closes the dialog once the plan has an outcome.
 * done routes Escape and the close box through the plan's Cancel rule, and stops the timer on
 * every close.
 */
#include "TFormWait.h"

#include <QLabel>

#include "DialogOk.h"
#include "TextFit.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kLineFontHeight = 16;
constexpr int kButtonFontHeight = 20;
constexpr int kButtonWidth = 120;
constexpr int kButtonGap = 8;
constexpr int kMargin = 10;

} // namespace

// Places the four lines and Ok and Cancel under the header of the design shown.
TFormWait::TFormWait(LanRole role, const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, WaitPictureNames(), kWaitHeaderLeft, parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , plan_(role)
    , language_(look.language)
    , placement_(WaitPlacementFor(frame().shown()))
    , lineFont_(StyleFont(look.serif, kLineFontHeight, look.serifPercent, true))
{
    const WaitPlacement& at = placement_;
    setObjectName(QStringLiteral("TFormWait"));
    setWindowTitle(WordText(W::PleaseWaitConnection, language_));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, windowTitle());
    const QPalette textPalette = frame().TextPalette(palette());

    for (int i = 0; i < 4; ++i) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        line->setPalette(textPalette);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        // Each line sits kWaitLineHeight below the one before, with kMargin on both sides: in the
        // 340-wide window every label is 320 wide and 40 high.
        line->setGeometry(kMargin, at.linesTop + i * kWaitLineHeight, at.clientWidth - 2 * kMargin, kWaitLineHeight);
        lines_[i] = line;
    }

    ok_ = MakeOkButton(this, look, kButtonFontHeight, at.design);
    // Ok and Cancel go through the plan: a disabled one does nothing, also from the keyboard.
    disconnect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    cancel_ = MakeDialogButton(WordText(W::Cancel, language_), look.buttons, this,
        frame().purple() ? TColorSB::DCards : TColorSB::DRed);
    cancel_->setObjectName(QStringLiteral("Button2"));
    cancel_->SetFontColour(frame().colours().button);
    cancel_->setFont(ok_->font());
    // The two 120-wide buttons and their 8-pixel gap are centred: x starts at (340 - 248) / 2 = 46
    // for Ok, and Cancel follows at 174.
    int x = (at.clientWidth - 2 * kButtonWidth - kButtonGap) / 2;
    for (TQelCardsButton* button : {ok_, cancel_}) {
        button->setAutoDefault(false);
        button->setGeometry(x, at.buttonTop, kButtonWidth, kWaitButtonHeight);
        x += kButtonWidth + kButtonGap;
    }
    connect(ok_, &QPushButton::clicked, this, [this] {
        plan_.PressOk();
        Refresh();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        plan_.PressCancel();
        Refresh();
    });

    connect(&timer1_, &QTimer::timeout, this, [this] {
        plan_.Tick();
        Refresh();
    });
    timer1_.start(1000);
    // Shows the first lines at once. The dialog is still hidden here, so Refresh cannot accept or
    // reject it yet.
    Refresh();
}

void TFormWait::Refresh()
{
    for (int i = 0; i < 4; ++i) {
        const auto& text = plan_.lines()[i];
        QLabel* line = lines_[i];
        line->setVisible(text.has_value());
        if (!text) continue;
        line->setText(WordText(*text, language_));
        // A long line of a language takes two rows, and is written smaller rather than cut.
        line->setFont(FitText(lineFont_, line->text(), line->size(), Wrap::Words));
    }
    ok_->setEnabled(plan_.okEnabled());
    cancel_->setEnabled(plan_.cancelEnabled());
    // The isHidden checks keep a dialog that is not shown from closing. An outcome reached before
    // showing closes it at a later Refresh, such as the next tick.
    if (plan_.outcome() == WaitOutcome::Start && !isHidden()) accept();
    if (plan_.outcome() == WaitOutcome::Cancel && !isHidden()) reject();
}

// Every close passes here, including the accept and reject from Refresh. Those arrive with the
// outcome already set, so they skip the Cancel check.
void TFormWait::done(int result)
{
    // Escape and the close box are a Cancel, and only while Cancel can be pressed.
    if (result == QDialog::Rejected && plan_.outcome() == WaitOutcome::Open) {
        plan_.PressCancel();
        // If Cancel is disabled, for example a host with a seated client, the outcome stays Open
        // and the close is dropped.
        if (plan_.outcome() != WaitOutcome::Cancel) return;
    }
    // Stopping here keeps any tick from reaching the plan after the dialog has closed.
    timer1_.stop();
    DesignedDialog::done(result);
}

} // namespace corvane::windows
