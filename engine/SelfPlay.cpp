#include "SelfPlay.h"

#include "Bidding.h"
#include "BiddingDecisions.h"
#include "CardPlay.h"
#include "Dealing.h"
#include "Scoring.h"
#include "TrickPlay.h"

namespace corvane {

namespace {

enum DecisionKind { FirstBid = 1, SecondBid, PutOutCard, PlayedCard };

void Note(DecisionHash* hash, int kind, int value)
{
    if (hash) hash->Add(kind, value);
}

} // namespace

DealOutcome PlayDealSelf(Table& t, Effects& out, Rng& rng, DealKind kind, DecisionHash* hash)
{
    GameRecord& rec = t.rec;
    Deal(t, out, kind, rng);
    rec.dealPhase = 2;
    // Each pass of the loop is one step; a deal takes a few dozen, so the bound only stops a fault.
    for (int steps = 0; steps < 200; ++steps) {
        const Byte s = rec.state;
        switch (s) {
        case State::FirstRound1:
        case State::FirstRound2:
        case State::FirstRound3: {
            const int p = State::TurnOf(s);
            const bool play = FirstRoundBid(rec, p);
            Note(hash, FirstBid, play);
            FirstRoundDecision(t, out, p, BidOf(play), Origin::Here);
            break;
        }
        case State::SecondRound1:
        case State::SecondRound2:
        case State::SecondRound3: {
            const int p = State::TurnOf(s);
            const Byte suit = SecondRoundBid(rec, p);
            Note(hash, SecondBid, suit);
            SecondRoundDecision(t, out, p, suit, Origin::Here);
            break;
        }
        case State::Take:
            TakeUpCard(t, out, Origin::Here);
            break;
        case State::HumanPutOut: {
            const int i = ChoosePutOut(rec.hands[3].slots, rec.trump);
            Note(hash, PutOutCard, i);
            PutOut(t, out, 3, i, Origin::Here);
            break;
        }
        case State::BeforePlay:
            StartPlay(t, out, Origin::Here);
            break;
        case State::Play1:
        case State::Play2:
        case State::Play3: {
            const int p = State::TurnOf(s);
            const int i = ChooseCard(rec, p);
            Note(hash, PlayedCard, i);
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
