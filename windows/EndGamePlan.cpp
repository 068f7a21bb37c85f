/*
 * Turns a finished cycle's place, score, player kind and awarded points into everything the end
 * window shows: outcome, animation, still frame, sound, club animation, coloured lines, and an
 * optional place picture and points line. OutcomeOf picks the outcome from the place alone, and
 * PlanEndGame fills the rest by outcome, translating word entries through WordText in the given
 * language. The purple design replaces both the outcome's headline colour and the score green with
 * its own pair.
 */
#include "EndGamePlan.h"

#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

const QColor kScoreGreen(0, 128, 0);
const QColor kPurpleYellow(255, 220, 60);
const QColor kPurpleGreen(120, 230, 120);

// Bad reaches the return after the switch, so it shares that colour with any value the switch does
// not list.
QColor HeadlineColour(EndOutcome outcome)
{
    switch (outcome) {
    case EndOutcome::Best:
        return QColor(128, 0, 128);
    case EndOutcome::Good:
        return QColor(128, 0, 0);
    case EndOutcome::Bad:
        break;
    }
    return QColor(0, 0, 128);
}

// The Best outcome's last line; a computer player falls through to the default after the switch.
W TitleFor(EndPlayer player)
{
    switch (player) {
    case EndPlayer::Account:
        return W::BecomeVicePresident;
    case EndPlayer::Lan:
        return W::BecomeBachelor;
    case EndPlayer::Computer:
        break;
    }
    return W::BecomeMaster;
}

QString ClubFor(EndPlayer player)
{
    switch (player) {
    case EndPlayer::Account:
        return QStringLiteral("GClubB");
    case EndPlayer::Lan:
        return QStringLiteral("GClubG");
    case EndPlayer::Computer:
        break;
    }
    return QStringLiteral("GClubF");
}

} // namespace

// Place 1 is Best and 2-10 are Good; everything else is Bad, including 0 (not placed), negatives
// and an account's place 11 or beyond.
EndOutcome OutcomeOf(int place)
{
    if (place == 1) return EndOutcome::Best;
    if (place >= 2 && place <= 10) return EndOutcome::Good;
    return EndOutcome::Bad;
}

EndGamePlan PlanEndGame(const EndGameInput& input, int language, DialogDesign design)
{
    const auto text = [&](W entry) { return WordText(entry, language); };
    const bool purple = design == DialogDesign::Purple;
    EndGamePlan plan;
    plan.outcome = OutcomeOf(input.place);
    plan.club = ClubFor(input.player);
    const QColor headline = purple ? kPurpleYellow : HeadlineColour(plan.outcome);
    const QColor score = purple ? kPurpleGreen : kScoreGreen;
    // The score line is shared by every outcome, e.g. score 345 gives the ResultPrefix text
    // followed directly by "345".
    const QString result = text(W::ResultPrefix) + QString::number(input.score);

    switch (plan.outcome) {
    case EndOutcome::Best:
        plan.animation = QStringLiteral("GEndBest");
        plan.stillFrame = 25;
        plan.sound = Sound::EndBest;
        plan.lines = {{text(W::Congratulations), LineSize::Large, headline},
            {text(W::ResultBest), LineSize::Normal, headline}, {result, LineSize::Normal, score},
            {text(TitleFor(input.player)), LineSize::Small, headline}};
        break;
    case EndOutcome::Good:
        plan.animation = QStringLiteral("GEndGood");
        plan.stillFrame = 24;
        plan.sound = Sound::EndGood;
        plan.lines = {{text(W::Congratulations), LineSize::Large, headline},
            {text(W::GoodResult), LineSize::Normal, headline}, {result, LineSize::Normal, score},
            {text(W::HitTopTen), LineSize::Small, headline}};
        // Zero-padded to two digits, so place 7 gives "GPlace07"; only places 2-10 reach here,
        // giving "GPlace02" to "GPlace10".
        plan.placePicture = QStringLiteral("GPlace%1").arg(input.place, 2, 10, QLatin1Char('0'));
        break;
    case EndOutcome::Bad:
        plan.animation = QStringLiteral("GEndBads");
        plan.animationLoops = true;
        plan.stillFrame = 3;
        plan.sound = Sound::EndBad;
        // The score line names the place only beyond 10, e.g. place 14 gives the result, " ; ",
        // PlacePrefix and "14"; place 0 shows the score alone.
        plan.lines = {{text(W::OurRegrets), LineSize::Large, headline},
            {text(W::ResultWishBest), LineSize::Small, headline},
            {input.place > 10 ? result + QStringLiteral(" ; ") + text(W::PlacePrefix) + QString::number(input.place)
                              : result,
                LineSize::Normal, score},
            {text(W::NotInTopTen), LineSize::Small, headline}};
        break;
    }
    // Only account players get the icon; the points line goes after the four outcome lines and
    // only for positive points, otherwise plan.qels stays empty.
    if (input.player == EndPlayer::Account) {
        plan.accountIcon = true;
        if (input.qels > 0) {
            plan.qels = input.qels;
            plan.lines.push_back({text(W::YouGet) + QLatin1Char(' ') + QString::number(input.qels) + QLatin1Char(' ')
                    + text(W::Qels) + QStringLiteral("!!!"),
                LineSize::Normal, score});
        }
    }
    return plan;
}

} // namespace corvane::windows
