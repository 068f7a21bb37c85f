// What the end-of-game window shows for a finished cycle of 20 games: the outcome, its animation, sound
// and lines. Plain rules, checked without a screen.
#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "DialogDesign.h"
#include "engine/Sounds.h"

namespace corvane::windows {

enum class EndOutcome { Best, Good, Bad };
enum class EndPlayer { Computer, Lan, Account };

struct EndGameInput {
    int place = 0; // 0: not placed; an account's place may lie beyond 10
    int score = 0; // the cycle score
    EndPlayer player = EndPlayer::Computer;
    int qels = 0; // the service's points awarded to an account
};

// How big a line is written: the headline, the ordinary lines, the smaller title and wish lines.
enum class LineSize { Large, Normal, Small };

struct EndLine {
    QString text;
    LineSize size = LineSize::Normal;
    QColor colour;
    bool operator==(const EndLine&) const = default;
};

struct EndGamePlan {
    EndOutcome outcome = EndOutcome::Bad;
    QString animation; // "GEndBest", "GEndGood" or "GEndBads"
    bool animationLoops = false;
    int stillFrame = 0; // the frame shown when the animation setting is off, counted from 1
    QString club; // the small club animation at the bottom
    Sound sound = Sound::EndBad; // played as the window opens
    std::vector<EndLine> lines;
    std::optional<QString> placePicture; // "GPlace01" ... "GPlace10" over "GMedal", for a good result
    bool accountIcon = false;
    std::optional<int> qels; // the points line, with the coins, when points were awarded
};

EndOutcome OutcomeOf(int place);

// The plan in a language and a dialog design; design 4 writes in yellow and green on its dark picture.
EndGamePlan PlanEndGame(const EndGameInput& input, int language, DialogDesign design);

} // namespace corvane::windows
