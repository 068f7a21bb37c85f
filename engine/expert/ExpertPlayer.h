// The expert computer player: every decision weighed over deals drawn to agree with what its
// position has seen, each played out exactly, the best average taken. Reads no hidden card.
#pragma once

#include <optional>

#include "DealWitness.h"
#include "engine/GameRecord.h"
#include "engine/Random.h"

namespace corvane::expert {

// Deals drawn per decision: the default decides well within a tenth of a second here.
inline constexpr int kDefaultSamples = 160;

enum class DecisionKind : Byte { FirstRoundBid, SecondRoundBid, PutOut, Card };

// A decision as the rules steps take it: the bid, the suit named (Suit::None passes), or the hand
// index of the card put out or played.
struct ExpertChoice {
    DecisionKind kind = DecisionKind::Card;
    int position = 0;
    bool play = false;
    Byte suit = Suit::None;
    int index = 0;

    constexpr bool operator==(const ExpertChoice&) const = default;
};

// The kind of decision the record's state leaves pending for position p, by the state alone: the
// put-out at state 16, else a bid or a card when p is on turn. Decide weighs it; a hint button
// shows whether there is one.
std::optional<DecisionKind> PendingDecision(const GameRecord& rec, int p);

class ExpertPlayer {
public:
    explicit ExpertPlayer(int samples = kDefaultSamples);

    bool FirstRoundBid(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const;
    Byte SecondRoundBid(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const;
    // Hand index 1..6 of the card the dealer p puts out, holding the up-card.
    int PutOut(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const;
    // Hand index of a legal card for position p on turn.
    int CardToPlay(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const;

    // Position p's pending decision in the record's state (a bid, the put-out at state 16 or a
    // card), or nothing when p has none: what a hint shows.
    std::optional<ExpertChoice> Decide(const GameRecord& rec, const DealWitness& seen, int p, Rng& rng) const;

private:
    int samples_;
};

} // namespace corvane::expert
