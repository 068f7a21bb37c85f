/*
 * Runs one deal in which each seat is played either by the expert or by the rule players, as
 * ExpertSeats sets. MixedPlayers supplies bids, the put-out and card choices to PlayDealWith.
 * Through Seen it keeps the DealWitness that expert decisions read. Seen must get the record at
 * deal start, at Take and at BeforePlay for the witness to hold both the up-card and the put-out.
 */
#include "MixedPlay.h"

#include "CardMask.h"
#include "engine/BiddingDecisions.h"
#include "engine/CardPlay.h"
#include "engine/SelfPlayLoop.h"

namespace corvane::expert {

namespace {

class MixedPlayers {
public:
    MixedPlayers(const ExpertSeats& seats, Rng& rng)
        : seats_(seats)
        , expert_(seats.samples)
        , rng_(rng)
    {
    }

    // Keeps what the experts saw: the up-card as dealt, and the card an expert dealer put out
    // (the hand before the take and the up-card, less the hand after it).
    void Seen(const GameRecord& rec)
    {
        // The up-card is caught only at the very start of the deal, which also clears any put-out
        // recorded earlier.
        if (rec.playedCount == 0 && rec.nextPlace == 1 && State::RoundOf(rec.state) == State::Round::First
            && IsRealCard(rec.deck[24].card))
            witness_ = WitnessOfDeal(rec);
        // The dealer's hand is saved at Take, so the put-out can be found once the up-card is in
        // it.
        if (rec.state == State::Take) handBeforeTake_ = HandMask(rec, rec.dealer);
        if (rec.state == State::BeforePlay && !IsRealCard(rec.deck[24].card) && handBeforeTake_ != 0) {
            const int up = IndexOfCard(witness_.upCard);
            // A five-card hand plus the up-card makes six; five remain after the put-out, and the
            // one missing card is the put-out. Clearing handBeforeTake_ makes this run once per
            // take.
            const CardMask gone = (handBeforeTake_ | (up != kNoCardIndex ? Bit(up) : 0)) & ~HandMask(rec, rec.dealer);
            witness_.ownPutOut = gone != 0 ? CardOfIndex(LowestIndex(gone)) : kNoCard;
            handBeforeTake_ = 0;
        }
    }
    bool FirstRound(const GameRecord& rec, int p)
    {
        return IsExpert(p) ? expert_.FirstRoundBid(rec, WitnessFor(rec, p), p, rng_) : FirstRoundBid(rec, p);
    }
    Byte SecondRound(const GameRecord& rec, int p)
    {
        return IsExpert(p) ? expert_.SecondRoundBid(rec, WitnessFor(rec, p), p, rng_) : SecondRoundBid(rec, p);
    }
    int PutOut(const GameRecord& rec)
    {
        // The put-out is asked of position 3, decided by the expert or by the rule put-out as that
        // seat is set.
        return IsExpert(3) ? expert_.PutOut(rec, WitnessFor(rec, 3), 3, rng_) : RulePutOut(rec, 3);
    }
    int Card(const GameRecord& rec, int p)
    {
        return IsExpert(p) ? expert_.CardToPlay(rec, WitnessFor(rec, p), p, rng_) : ChooseCard(rec, p);
    }

private:
    bool IsExpert(int p) const { return seats_.expert[p - 1]; }
    // Only the dealer knows his put-out.
    DealWitness WitnessFor(const GameRecord& rec, int p) const
    {
        DealWitness w = witness_;
        if (p != rec.dealer) w.ownPutOut = kNoCard;
        return w;
    }
    static CardMask HandMask(const GameRecord& rec, int p)
    {
        CardMask m = 0;
        for (const Slot& s : rec.hands[p].slots) {
            const int c = IndexOfCard(s.card);
            if (c != kNoCardIndex) m |= Bit(c);
        }
        return m;
    }

    // seats_ and rng_ are references, so the seats and the expert generator must outlive this
    // object, as they do within PlayDealMixed.
    const ExpertSeats& seats_;
    ExpertPlayer expert_;
    Rng& rng_;
    DealWitness witness_;
    CardMask handBeforeTake_ = 0;
};

} // namespace

DealOutcome PlayDealMixed(Table& t, Effects& out, Rng& shuffleRng, Rng& expertRng, DealKind kind,
    const ExpertSeats& seats, DecisionHash* hash)
{
    // A fresh MixedPlayers for each deal starts with an empty witness. Expert draws consume only
    // expertRng, not the shuffle generator.
    MixedPlayers players(seats, expertRng);
    return PlayDealWith(t, out, shuffleRng, kind, players, hash);
}

} // namespace corvane::expert
