// Drives one table: the deal phase, the game timer's computer players, the local player's commands
// and the decisions received from other computers. Qt-free; the world is a FlowHost.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ButtonModel.h"
#include "FlowHost.h"
#include "RuleDecider.h"
#include "WitnessKeeper.h"
#include "engine/Dealing.h"
#include "engine/Random.h"
#include "engine/Table.h"

namespace corvane {

// The answer to a command: refused with a reason, or done.
struct Outcome {
    const char* refusal = nullptr;

    bool ok() const { return refusal == nullptr; }
    static Outcome Done() { return {}; }
    static Outcome Refused(const char* why) { return Outcome {why}; }
};

class TableFlow final : private Effects {
public:
    explicit TableFlow(FlowHost& host, std::uint64_t seed = 1);

    void SeedShuffle(std::uint64_t seed) { rng_.Seed(seed); }
    // The next deal dealt here uses this order instead of a shuffle.
    void SetNextDeck(const Deck& deck) { nextDeck_ = deck; }
    // Who decides for the computer seats of an offline table; null gives the rule players back.
    // Networked tables always keep the rule players: every computer must decide alike.
    void SetComputerPlayers(std::unique_ptr<SeatDecider> players) { chosen_ = std::move(players); }

    // Deals the opening deal of a game for a player with these counters (game number counts this game).
    void StartGame(const TableSetup& setup, int gameNumber, int totalBefore);

    Outcome PressMain(); // Button7
    Outcome PressSecond(); // Button8
    Outcome ClickCard(int index); // left click on the local hand
    // Whether that click would put the card out or play it, without making it.
    bool ClickTakesCard(int index) const;
    Outcome RightClickCard(int index); // speaks the card
    Outcome ChooseTrump(Byte suit); // the trump-choice window's answer; Suit::None passes
    Outcome OnTimerTick();
    Outcome LeaveGame(); // "Exit to menu" from the table menu, after the user confirmed
    Outcome BreakOff(); // the table was broken off by another computer
    // A decision made on another computer, applied to the player on turn here and not sent again.
    Outcome ApplyRemote(Message message, Byte param);
    // A deal received from the dealing computer; the hands are filled from the deck by this seat.
    Outcome ApplyReceivedDeal(const Deck& deck, DealLayout layout);
    // The game server ended the game ("e"): online seats 2 and 3 may sum up now.
    Outcome EndedOnServer();

    const Table& table() const { return table_; }
    const ButtonModel& mainButton() const { return main_; }
    const ButtonModel& secondButton() const { return second_; }
    bool gameRunning() const { return running_; }
    bool timerRunning() const { return timer_; }
    // The local player has something to do: a button, a card to click, the trump choice.
    bool LocalMustAct() const;
    // What position p saw of the current deal that the record does not keep.
    expert::DealWitness WitnessFor(int p) const { return witness_.For(p); }

private:
    void Emit(const Effect& e) override;
    void SetTimer(bool running);
    void DealHere(DealKind kind);
    void BeginDeal(Origin origin);
    void Finish(GameEnd::How how);
    bool ComputerDecides(int p) const { return DecidesHere(table_.setup, p); }
    SeatDecider& Computers();

    FlowHost& host_;
    Rng rng_;
    std::optional<Deck> nextDeck_;
    Table table_;
    ButtonModel main_;
    ButtonModel second_;
    RuleDecider rules_;
    std::unique_ptr<SeatDecider> chosen_;
    WitnessKeeper witness_;
    bool running_ = false;
    bool timer_ = false;
};

} // namespace corvane
