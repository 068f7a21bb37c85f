/*
 * Holds the about window's credits as one constant table and hands it out as a read-only span, in
 * the table's order. Each entry gives a kind, the work, what the game uses it for and its licence.
 */
#include "AboutCredits.h"

namespace corvane::windows {

namespace {

// The array has static storage, so the span from Credits stays valid for the program's whole run.
constexpr Credit kCredits[] = {
    {CreditKind::Font, "Comic Neue", "the menus, dialogs and table texts", "SIL Open Font License 1.1"},
    {CreditKind::Font, "Liberation Sans, Serif and Mono", "the standard fonts' stand-ins", "SIL Open Font License 1.1"},
    {CreditKind::Font, "DejaVu Sans and Serif", "the pictures' letters and the fall-back font",
        "Bitstream Vera and DejaVu licence (free)"},
    {CreditKind::Font, "Terminus", "the fixed-width player list", "SIL Open Font License 1.1"},
    {CreditKind::Font, "WenQuanYi Micro Hei", "the Chinese letters of the title pictures",
        "Apache License 2.0 or GNU GPL 3 with font exception"},
    {CreditKind::SoundFont, "TimGM6mb", "the instruments of the menu's tune", "GNU GPL 2"},
    {CreditKind::Voice, "eSpeak NG", "the spoken card names of the voice pack", "GNU GPL 3 or later"},
    {CreditKind::Cards, "Free SVG card decks", "the face decks and backs rendered into the packs; each source, its "
                                                "licence and authors are listed below",
        "GNU GPL, GNU LGPL or public domain, by deck"},
    {CreditKind::Library, "Qt 6", "windows, pictures, sound output and network", "GNU LGPL 3"},
    {CreditKind::Library, "FluidSynth", "plays the menu's tune", "GNU LGPL 2.1 or later"},
    {CreditKind::Library, "libmpv", "plays the radio and the music streams", "GNU GPL 2 or later"},
    {CreditKind::Library, "GIFLIB", "writes the game recordings", "MIT licence"},
    {CreditKind::Library, "cpp-httplib", "the local test servers", "MIT licence"},
};

} // namespace

std::span<const Credit> Credits()
{
    // The array converts to a span over all its entries, so adding an entry needs no other change.
    return kCredits;
}

} // namespace corvane::windows
