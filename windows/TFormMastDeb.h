// The trump-choice window of the local player's second-round turn.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "DesignedDialog.h"
#include "TrumpPlacement.h"
#include "engine/Card.h"

class QLabel;

namespace corvane::windows {

class SuitButton;

class TFormMastDeb final : public DesignedDialog {
    Q_OBJECT
public:
    TFormMastDeb(Byte upCardSuit, const DialogLook& look, QWidget* parent = nullptr);

    // H shows the hint's suit in the prompt and puts the focus on its button (or on "Pass").
    void OfferHint(std::function<std::optional<Byte>()> hint) { hint_ = std::move(hint); }

    // Opens the window modally; the chosen suit, or Suit::None for a pass.
    static Byte Ask(QWidget* parent, Byte upCardSuit, const DialogLook& look);

    // The chosen suit once a button closed the window; Suit::None before that and for a pass.
    Byte Chosen() const { return chosen_; }

    const TrumpPlacement& placement() const { return placement_; }

    // Suit buttons in the order hearts, diamonds, clubs, spades.
    SuitButton* SuitButtonAt(int index) const { return suitButtons_.at(static_cast<std::size_t>(index)); }
    TQelCardsButton* PassButton() const { return pass_; }
    QLabel* PromptLabel() const { return prompt_; }

public Q_SLOTS:
    // Escape and the window manager must not close it: only a choice does.
    void reject() override { }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(Byte suit);

    TrumpPlacement placement_;
    std::array<SuitButton*, 4> suitButtons_ {};
    TQelCardsButton* pass_ = nullptr;
    QLabel* prompt_ = nullptr;
    Byte chosen_ = Suit::None;
    bool decided_ = false;
    std::function<std::optional<Byte>()> hint_;
    int language_ = 0;
};

} // namespace corvane::windows
