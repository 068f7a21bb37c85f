/*
 * Runs the trump choice. The constructor lays out a prompt, one SuitButton per suit in
 * kTrumpChoiceOrder and a Pass button at the places TrumpPlacement gives for the design shown.
 * Every button funnels into Choose, which records the answer, marks the window decided and accepts
 * it. reject does nothing and closeEvent ignores closes until decided_ is set, so only a choice
 * ends exec. Ask wraps this modally and returns Chosen.
 */
#include "TFormMastDeb.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "DialogOk.h"
#include "SuitButton.h"
#include "SuitFace.h"
#include "TextFit.h"
#include "WordText.h"
#include "words/AidWords.h"
#include "words/Texts.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kFontHeight = 20;
constexpr int kPromptHeight = 28;
constexpr int kPassHeight = 36;
constexpr int kMargin = 5;

} // namespace

// Builds the prompt, the four suit buttons (the up-card's suit disabled) and "Pass", placed by the design
// shown.
TFormMastDeb::TFormMastDeb(Byte upCardSuit, const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, TrumpPictureNames(), kTrumpHeaderLeft, parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , placement_(TrumpPlacementFor(frame().shown()))
    , language_(look.language)
{
    const TrumpPlacement& at = placement_;
    setWindowTitle(WordText(W::ChoiceTrump, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::ChoiceTrump, look.language));

    const QSize promptBox(at.clientWidth - 2 * kMargin, kPromptHeight);
    prompt_ = new QLabel(WordText(W::SelectTrump, look.language), this);
    // FitText shrinks the bold prompt font until the text fits on one line within the client width
    // less both margins.
    prompt_->setFont(FitText(StyleFont(look.serif, kFontHeight, look.serifPercent, true), prompt_->text(),
        promptBox, Wrap::OneLine));
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setPalette(frame().TextPalette(palette()));
    prompt_->setGeometry(QRect({kMargin, at.promptTop}, promptBox));

    for (std::size_t i = 0; i < kTrumpChoiceOrder.size(); ++i) {
        const Byte suit = kTrumpChoiceOrder[i];
        auto* button = new SuitButton(suit, this);
        // The up-card's suit cannot be named, so its button is disabled.
        button->setEnabled(suit != upCardSuit);
        button->setGeometry(
            SuitButtonLeft(at, static_cast<int>(i)), at.suitsTop, kSuitButtonWidth, kSuitButtonHeight);
        connect(button, &QAbstractButton::clicked, this, [this, suit] { Choose(suit); });
        suitButtons_[i] = button;
    }

    // Pass is the OK button of this window, with its own caption and its own answer.
    pass_ = MakeOkButton(this, look, kFontHeight, at.design);
    pass_->setObjectName(QStringLiteral("ButtonPass"));
    pass_->setText(WordText(W::Pass, look.language));
    pass_->setAutoDefault(false);
    // MakeOkButton wires clicked to accept. That link is cut so that Pass goes through Choose,
    // which sets decided_ and stores Suit::None.
    disconnect(pass_, &QPushButton::clicked, this, &QDialog::accept);
    connect(pass_, &QPushButton::clicked, this, [this] { Choose(Suit::None); });
    pass_->setGeometry(kMargin, at.passTop, at.clientWidth - 2 * kMargin, kPassHeight);
}

Byte TFormMastDeb::Ask(QWidget* parent, Byte upCardSuit, const DialogLook& look)
{
    TFormMastDeb window(upCardSuit, look, parent);
    window.exec();
    return window.Chosen();
}

void TFormMastDeb::closeEvent(QCloseEvent* event)
{
    // Until Choose has run, a close request from the window manager is refused.
    if (decided_)
        event->accept();
    else
        event->ignore();
}

void TFormMastDeb::keyPressEvent(QKeyEvent* event)
{
    // Any key other than H, or H when no hint was offered, gets the dialog's usual handling.
    if (event->key() != Qt::Key_H || !hint_) {
        DesignedDialog::keyPressEvent(event);
        return;
    }
    const std::optional<Byte> suit = hint_();
    // A hint without a suit leaves the prompt and the focus as they were.
    if (!suit) return;
    prompt_->setText(ToQString(words::SecondRoundHint(SuitIndex(*suit), language_)));
    // Focus goes to Pass first and moves on only if the hinted suit has a button, so a suit
    // outside the order leaves it on Pass.
    pass_->setFocus();
    for (std::size_t i = 0; i < kTrumpChoiceOrder.size(); ++i)
        if (kTrumpChoiceOrder[i] == *suit) suitButtons_[i]->setFocus();
}

void TFormMastDeb::Choose(Byte suit)
{
    // decided_ is set before accept, so from here on closeEvent lets the window close.
    chosen_ = suit;
    decided_ = true;
    accept();
}

} // namespace corvane::windows
