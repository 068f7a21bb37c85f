/*
 * Scores a finished deal and then the game. EndOfDeal sorts the deal by the maker's tricks.
 * ScoreDeal turns that into deal points, adds them to the running scores, picks a sound from
 * position 3's view and sets the state to deal over or game over. SumUpGame later works out each
 * position's result from the final scores.
 */
#include "Scoring.h"

#include "CardQueries.h"
#include "Effects.h"

namespace corvane {

int GameResult(const OneBased<int, 3>& scores, int p)
{
    // Scores 5, 3, 2 give 50 for position 1, -10 for 2 and -40 for 3, so the three results always
    // sum to zero.
    return (2 * scores[p] - scores[Next(p)] - scores[Next(Next(p))]) * 10;
}

DealEnd EndOfDeal(const GameRecord& rec)
{
    const int m = rec.maker;
    // A maker outside 1..3 means nobody took the bid, and no points are given.
    if (m < 1 || m > 3) return DealEnd::ThrownIn;
    const int taken = rec.tricksWon[m];
    return taken == 5 ? DealEnd::March : taken >= 3 ? DealEnd::Made : DealEnd::Euchred;
}

void ScoreDeal(Table& t, Effects& out)
{
    GameRecord& rec = t.rec;
    if (t.setup.openCards) {
        // With open cards, each hand is rebuilt from its five starting cards and sorted before
        // OpenHands is emitted.
        for (int p = 1; p <= 3; ++p) {
            Hand& h = rec.hands[p];
            h.slots = rec.startHands[p];
            h.count = 5;
            SortHand(h, rec.trump);
        }
        out.Emit(effect::OpenHands {});
    }

    const int m = rec.maker;
    const DealEnd end = EndOfDeal(rec);
    rec.dealPoints.fill(0);
    switch (end) {
    case DealEnd::March:
        rec.dealPoints[m] = 3;
        break;
    case DealEnd::Made:
        rec.dealPoints[m] = 1;
        break;
    case DealEnd::Euchred:
        for (int p = 1; p <= 3; ++p)
            rec.dealPoints[p] = p == m ? 0 : 2;
        break;
    case DealEnd::ThrownIn:
        break;
    }
    for (int p = 1; p <= 3; ++p)
        rec.scores[p] += rec.dealPoints[p];
    out.Emit(effect::DealScore {});

    // Position 3 is the one whose result becomes localResult. A march it makes gets its own sound,
    // otherwise the deal went well when it made or when another maker failed.
    const bool localMakes = m == 3;
    const bool makerMade = end == DealEnd::Made || end == DealEnd::March;
    if (localMakes && end == DealEnd::March)
        out.Emit(effect::PlaySound {Sound::DealGoesOn});
    else if (localMakes == makerMade)
        out.Emit(effect::PlaySound {Sound::DealWentWell});
    else
        out.Emit(effect::PlaySound {Sound::DealWentBadly});

    rec.state = State::DealOver;
    rec.localResult = GameResult(rec.scores, 3);
    // Any score at or above the target ends the game.
    for (int p = 1; p <= 3; ++p)
        if (rec.scores[p] >= rec.targetScore) rec.state = State::GameOver;

    if (rec.state == State::DealOver) {
        out.Emit(effect::MainButton {Caption::NextRound, ConfirmsHere(t.setup)});
        return;
    }
    if (IsNetworked(t.setup.mode)) {
        rec.gameOver = true;
        out.Emit(effect::Pause {1200});
    }
    out.Emit(effect::MainButton {Caption::ToSumUp, SumsUpHere(t.setup)});
}

void SumUpGame(Table& t, Effects& out)
{
    GameRecord& rec = t.rec;
    for (int p = 1; p <= 3; ++p)
        rec.results[p] = GameResult(rec.scores, p);
    rec.localResult = rec.results[3];
    rec.totalAfter = rec.totalBefore + rec.localResult;
    out.Emit(effect::Results {});
    // A result of zero plays no sound.
    if (rec.localResult > 0)
        out.Emit(effect::PlaySound {Sound::GoodResult});
    else if (rec.localResult < 0)
        out.Emit(effect::PlaySound {Sound::BadResult});
    rec.gameOver = true;
    out.Emit(effect::MainButton {Caption::Keep, false});
    out.Emit(effect::SecondButton {Caption::ExitToMenu, true});
    if (t.setup.mode == TableMode::Online && t.setup.seat == 1) out.Emit(effect::Announce {Message::Results});
}

} // namespace corvane
