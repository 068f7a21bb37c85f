// A built-in animated GIF shown in a dialog's label: played (once or looping) with the animation setting
// on, standing still on a chosen frame with it off.
#pragma once

#include <QString>

class QLabel;
class QMovie;

namespace corvane::windows {

enum class AnimationRun { Once, Loop };

// stillFrame counts from 1. The movie belongs to the label.
QMovie* PlayAnimation(const QString& name, QLabel* label, bool animate, AnimationRun run, int stillFrame = 1);

} // namespace corvane::windows
