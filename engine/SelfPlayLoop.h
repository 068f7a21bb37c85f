// The loop of a self-played deal over any set of players, so the rule players' loop stays free
// of calls it does not need and other players share every step of it.
#pragma once

#include "Bidding.h"
#include "Dealing.h"
#include "Scoring.h"
#include "SelfPlay.h"
#include "TrickPlay.h"

namespace corvane {

// What each hashed value is, mixed into the hash before it.
enum class HashedDecision { FirstBid = 1, SecondBid, PutOutCard, PlayedCard };

inline void NoteDecision(DecisionHash* hash, HashedDecision kind, int value)
{
    if (hash) hash->Add(static_cast<int>(kind), value);
}

// Players answers FirstRound(rec, p), SecondRound(rec, p), PutOut(rec) (the dealer at position 3,
// state 16) and Card(rec, p), and is shown the record before every step by Seen(rec). It may also
// play the tricks in one go with PlayTricks(t, out, hash), leaving the loop what it does not play.
template <class Players>
DealOutcome PlayDealWith(Table& t, Effects& out, Rng& rng, DealKind kind, Players& players, DecisionHash* hash)
{
    GameRecord& rec = t.rec;
    Deal(t, out, kind, rng);
    rec.dealPhase = 2;
    // Each pass of the loop is one step; a deal takes a few dozen, so the bound only stops a fault.
    for (int steps = 0; steps < 200; ++steps) {
        players.Seen(rec);
        const Byte s = rec.state;
        switch (s) {
        case State::FirstRound1:
        case State::FirstRound2:
        case State::FirstRound3: {
            const int p = State::TurnOf(s);
            const bool play = players.FirstRound(rec, p);
            NoteDecision(hash, HashedDecision::FirstBid, play);
            FirstRoundDecision(t, out, p, BidOf(play), Origin::Here);
            break;
        }
        case State::SecondRound1:
        case State::SecondRound2:
        case State::SecondRound3: {
            const int p = State::TurnOf(s);
            const Byte suit = players.SecondRound(rec, p);
            NoteDecision(hash, HashedDecision::SecondBid, suit);
            SecondRoundDecision(t, out, p, suit, Origin::Here);
            break;
        }
        case State::Take:
            TakeUpCard(t, out, Origin::Here);
            break;
        case State::HumanPutOut: {
            const int i = players.PutOut(rec);
            NoteDecision(hash, HashedDecision::PutOutCard, i);
            PutOut(t, out, 3, i, Origin::Here);
            break;
        }
        case State::BeforePlay:
            StartPlay(t, out, Origin::Here);
            // Players that can play all five tricks at once do so; the steps below are left
            // with nothing to play then.
            if constexpr (requires { players.PlayTricks(t, out, hash); }) players.PlayTricks(t, out, hash);
            break;
        case State::Play1:
        case State::Play2:
        case State::Play3: {
            const int p = State::TurnOf(s);
            const int i = players.Card(rec, p);
            NoteDecision(hash, HashedDecision::PlayedCard, i);
            PlayCard(t, out, p, i, Origin::Here);
            break;
        }
        case State::TrickDone:
            CollectTrick(t, out, Origin::Here);
            break;
        case State::DealOver:
        case State::GameOver: {
            DealOutcome o;
            o.maker = rec.maker;
            o.makerTricks = rec.maker ? rec.tricksWon[rec.maker] : 0;
            if (s == State::GameOver) {
                SumUpGame(t, out);
                o.gameOver = true;
            }
            return o;
        }
        default:
            return DealOutcome {};
        }
    }
    return DealOutcome {};
}

} // namespace corvane
