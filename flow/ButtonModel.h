// A table button as the window shows it: its caption and whether it can be pressed.
#pragma once

#include "engine/Effects.h"

namespace corvane {

struct ButtonModel {
    Caption caption = Caption::ToBegin;
    bool enabled = false;

    bool operator==(const ButtonModel&) const = default;
};

// The English caption texts; the window shows the word entry of the current language.
const char* CaptionEnglish(Caption c);

} // namespace corvane
