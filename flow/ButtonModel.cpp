/*
 * Maps each button caption to its English text. Keep, which leaves a button's caption as it was,
 * has no text of its own and shares its result with the fallback after the switch.
 */
#include "ButtonModel.h"

namespace corvane {

const char* CaptionEnglish(Caption c)
{
    switch (c) {
    case Caption::Keep:
        return "";
    case Caption::ToBegin:
        return "To Begin";
    case Caption::ToPlay:
        return "To Play";
    case Caption::Pass:
        return "Pass";
    case Caption::Ok:
        return "Ok";
    case Caption::ToBeginOfRound:
        return "To Begin of Round";
    case Caption::NextRound:
        return "Next Round";
    case Caption::ToSumUp:
        return "To sum up of game";
    case Caption::ExitToMenu:
        return "Exit to menu";
    }
    // Reached only for a value that matches none of the listed captions, such as one cast from a
    // stray byte.
    return "";
}

} // namespace corvane
