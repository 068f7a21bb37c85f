#include "TFormMastDeb.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "SuitButton.h"
#include "SuitFace.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

// Builds the prompt, the four suit buttons (the up-card's suit disabled) and "Pass".
TFormMastDeb::TFormMastDeb(Byte upCardSuit, int language, QWidget* parent, const DialogButtons& buttons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(WordText(W::ChoiceTrump, language));
    setModal(true);

    prompt_ = new QLabel(WordText(W::SelectTrump, language), this);

    auto* suits = new QHBoxLayout;
    for (std::size_t i = 0; i < kTrumpChoiceOrder.size(); ++i) {
        const Byte suit = kTrumpChoiceOrder[i];
        auto* button = new SuitButton(suit, this);
        button->setEnabled(suit != upCardSuit);
        connect(button, &QAbstractButton::clicked, this, [this, suit] { Choose(suit); });
        suits->addWidget(button);
        suitButtons_[i] = button;
    }

    pass_ = MakeDialogButton(WordText(W::Pass, language), buttons, this);
    pass_->setAutoDefault(false);
    connect(pass_, &QPushButton::clicked, this, [this] { Choose(Suit::None); });

    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt_);
    column->addLayout(suits);
    column->addWidget(pass_);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

Byte TFormMastDeb::Ask(QWidget* parent, Byte upCardSuit, int language, const DialogButtons& buttons)
{
    TFormMastDeb window(upCardSuit, language, parent, buttons);
    window.exec();
    return window.Chosen();
}

void TFormMastDeb::closeEvent(QCloseEvent* event)
{
    if (decided_)
        event->accept();
    else
        event->ignore();
}

void TFormMastDeb::Choose(Byte suit)
{
    chosen_ = suit;
    decided_ = true;
    accept();
}

} // namespace corvane::windows
