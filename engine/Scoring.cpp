#include "Scoring.h"

#include "CardQueries.h"
#include "Effects.h"

namespace corvane {

int GameResult(const OneBased<int, 3>& scores, int p)
{
    return (2 * scores[p] - scores[Next(p)] - scores[Next(Next(p))]) * 10;
}

void ScoreDeal(Table& t, Effects& out)
{
    GameRecord& rec = t.rec;
    if (t.setup.openCards) {
        for (int p = 1; p <= 3; ++p) {
            Hand& h = rec.hands[p];
            h.slots = rec.startHands[p];
            h.count = 5;
            SortHand(h, rec.trump);
        }
        out.Emit(effect::OpenHands {});
    }

    const int m = rec.maker;
    const int taken = m >= 1 && m <= 3 ? rec.tricksWon[m] : 0;
    rec.dealPoints.fill(0);
    if (m >= 1 && m <= 3) {
        if (taken == 5)
            rec.dealPoints[m] = 3;
        else if (taken >= 3)
            rec.dealPoints[m] = 1;
        else
            for (int p = 1; p <= 3; ++p)
                rec.dealPoints[p] = p == m ? 0 : 2;
    }
    for (int p = 1; p <= 3; ++p)
        rec.scores[p] += rec.dealPoints[p];
    out.Emit(effect::DealScore {});

    const bool localMakes = m == 3;
    const bool makerMade = taken >= 3;
    if (localMakes && taken == 5)
        out.Emit(effect::PlaySound {Sound::DealGoesOn});
    else if (localMakes == makerMade)
        out.Emit(effect::PlaySound {Sound::DealWentWell});
    else
        out.Emit(effect::PlaySound {Sound::DealWentBadly});

    rec.state = State::DealOver;
    rec.localResult = GameResult(rec.scores, 3);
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
