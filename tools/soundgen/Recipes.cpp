/*
 * Builds each game sound from a recipe function. The function makes a Synth, places tones, noise
 * grains, bells and sweeps at start times, and returns the wave through Take. kRecipes pairs each
 * sound's name with its function, and Recipes hands out that table as a span. Within a recipe,
 * notes are staggered by their first argument, so a rising line is the same call with later times
 * and higher notes.
 */
#include "Recipes.h"

#include <array>

#include "Synth.h"

namespace corvane::soundgen {

namespace {

// Notes of the tempered scale used below.
constexpr double A3 = 220.00, C4 = 261.63, E4 = 329.63, G4 = 392.00, A4 = 440.00, B4 = 493.88;
constexpr double C5 = 523.25, D5 = 587.33, Eb5 = 622.25, E5 = 659.25, F5 = 698.46, G5 = 783.99;
constexpr double Ab4 = 415.30, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

// A riffle: grains of paper noise, closer and closer, then the cards fall together.
Wave Shuffle()
{
    // The grains come closer as the gap shrinks from 0.034 by 0.0006 each: 20 grains (i 0 to 19),
    // the last at about 0.543. The filter values cycle 2600, 2900, 3200, and the fall follows at
    // 0.58.
    Synth s(0.75);
    double t = 0;
    for (int i = 0; t < 0.55; ++i) {
        s.Noise(t, 0.03, 2600 + 300 * (i % 3), 0.5, 0.008);
        t += 0.034 - 0.0006 * i;
    }
    s.Noise(0.58, 0.15, 900, 0.7, 0.04);
    return s.Take();
}

// Kept short: it holds the table once for every card that moves.
Wave CardMoves()
{
    Synth s(0.12);
    s.Noise(0, 0.11, 1800, 0.8, 0.025);
    // A low tone under the paper noise.
    s.Add({0, 0.08, 180, 0.35, Shape::Sine, 0.001, 0.02});
    return s.Take();
}

Wave PlayDeclared()
{
    Synth s(0.45);
    s.Bell(0, E6, 0.5, 0.07);
    return s.Take();
}

Wave Passed()
{
    Synth s(0.32);
    // A falling step, G4 then E4.
    s.Add({0, 0.15, G4, 0.5, Shape::Marimba, 0.003, 0.05});
    s.Add({0.12, 0.2, E4, 0.5, Shape::Marimba, 0.003, 0.06});
    return s.Take();
}

Wave DealGoesOn()
{
    Synth s(0.75);
    // Up a step and back: C5, D5, C5, the last held longer.
    s.Add({0, 0.3, C5, 0.4, Shape::Triangle, 0.01, 0.12});
    s.Add({0.16, 0.3, D5, 0.4, Shape::Triangle, 0.01, 0.12});
    s.Add({0.32, 0.42, C5, 0.4, Shape::Triangle, 0.01, 0.14});
    return s.Take();
}

Wave DealWentWell()
{
    Synth s(0.85);
    // A rising C–E–G, topped by a bell on C6.
    s.Add({0, 0.3, C5, 0.4, Shape::Marimba, 0.004, 0.1});
    s.Add({0.12, 0.3, E5, 0.4, Shape::Marimba, 0.004, 0.1});
    s.Add({0.24, 0.3, G5, 0.4, Shape::Marimba, 0.004, 0.1});
    s.Bell(0.36, C6, 0.35, 0.09);
    return s.Take();
}

Wave DealWentBadly()
{
    Synth s(0.85);
    s.Add({0, 0.35, Eb5, 0.45, Shape::SoftSquare, 0.01, 0.12});
    // C5·0.75 ≈ 392.4, a fourth below C5, sounded over A3.
    s.Add({0.22, 0.6, C5 * 0.75, 0.45, Shape::SoftSquare, 0.01, 0.18});
    s.Add({0.22, 0.6, A3, 0.3, Shape::Sine, 0.02, 0.2});
    return s.Take();
}

Wave GoodResult()
{
    Synth s(0.9);
    // The three notes of the C chord start together, under a soft bell.
    for (const double f : {C5, E5, G5}) s.Add({0, 0.85, f, 0.25, Shape::Triangle, 0.02, 0.25});
    s.Bell(0, G6, 0.15, 0.12);
    return s.Take();
}

Wave BadResult()
{
    Synth s(0.95);
    s.Add({0, 0.3, G4, 0.45, Shape::SoftSquare, 0.02, 0.15});
    s.Add({0.28, 0.3, 369.99, 0.45, Shape::SoftSquare, 0.02, 0.15});
    s.Add({0.56, 0.38, 349.23, 0.45, Shape::SoftSquare, 0.02, 0.2});
    return s.Take();
}

// A short fanfare: the rising chord, then all of it together.
Wave EndBest()
{
    Synth s(1.5);
    const std::array<double, 4> line {C5, E5, G5, C6};
    // The rising line starts at 0, 0.13, 0.26 and 0.39; the chord joins at 0.55 with a bell at
    // C6·2 ≈ 2093, an octave above C6.
    for (std::size_t i = 0; i < line.size(); ++i)
        s.Add({0.13 * static_cast<double>(i), 0.25, line[i], 0.4, Shape::SoftSquare, 0.005, 0.08});
    for (const double f : {C5, E5, G5, C6}) s.Add({0.55, 0.95, f, 0.2, Shape::Triangle, 0.01, 0.35});
    s.Bell(0.55, C6 * 2, 0.12, 0.15);
    return s.Take();
}

Wave EndGood()
{
    Synth s(1.1);
    // G4, C5, E5, the last held.
    s.Add({0, 0.3, G4, 0.4, Shape::Triangle, 0.01, 0.12});
    s.Add({0.15, 0.3, C5, 0.4, Shape::Triangle, 0.01, 0.12});
    s.Add({0.3, 0.8, E5, 0.4, Shape::Triangle, 0.01, 0.25});
    return s.Take();
}

Wave EndBad()
{
    Synth s(1.25);
    // Falling E5, C5, then A4 doubled an octave down by A3.
    s.Add({0, 0.4, E5, 0.4, Shape::Sine, 0.02, 0.2});
    s.Add({0.3, 0.4, C5, 0.4, Shape::Sine, 0.02, 0.2});
    s.Add({0.6, 0.65, A4, 0.4, Shape::Sine, 0.02, 0.3});
    s.Add({0.6, 0.65, A3, 0.25, Shape::Sine, 0.02, 0.3});
    return s.Take();
}

Wave WindowOpens()
{
    Synth s(0.22);
    // A rising sweep that fills the whole length of the wave.
    s.Sweep(0, 0.22, 500, 1100, 0.6);
    return s.Take();
}

Wave Notice()
{
    Synth s(0.6);
    // Two bells, G5 then C6.
    s.Bell(0, G5, 0.4, 0.08);
    s.Bell(0.16, C6, 0.4, 0.1);
    return s.Take();
}

Wave Refusal()
{
    Synth s(0.36);
    // Two low, close tones, the second a little lower.
    s.Add({0, 0.14, 155, 0.5, Shape::SoftSquare, 0.004, 0.2});
    s.Add({0.18, 0.16, 147, 0.5, Shape::SoftSquare, 0.004, 0.2});
    return s.Take();
}

Wave ClockTick()
{
    Synth s(0.06);
    // One short noise click with a brief tone.
    s.Noise(0, 0.05, 2200, 0.6, 0.006);
    s.Add({0, 0.05, 1200, 0.3, Shape::Sine, 0.001, 0.008});
    return s.Take();
}

// Late seconds: higher and doubled, so the hurry is heard.
Wave ClockTickLate()
{
    Synth s(0.12);
    // Two ticks 0.06 apart; the tone B4·4 ≈ 1975.5 is two octaves above B4.
    for (const double t : {0.0, 0.06}) {
        s.Noise(t, 0.05, 3400, 0.6, 0.006);
        s.Add({t, 0.05, B4 * 4, 0.3, Shape::Sine, 0.001, 0.008});
    }
    return s.Take();
}

// The count 17 must change with the list: a longer list does not compile, and a shorter one leaves
// default entries at the end.
constexpr std::array<Recipe, 17> kRecipes {{
    {"WTasoKo", Shuffle},
    {"WHodsDo", CardMoves},
    {"WDing_1", PlayDeclared},
    {"WDiPass", Passed},
    {"WPlMore", DealGoesOn},
    {"WKoGutX", DealWentWell},
    {"WKoBadX", DealWentBadly},
    {"WKoGood", GoodResult},
    {"WKoBads", BadResult},
    {"WFiBest", EndBest},
    {"WFiGood", EndGood},
    {"WFiBads", EndBad},
    {"WOpenFo", WindowOpens},
    {"WToMenK", Notice},
    {"WWrongs", Refusal},
    {"STimerA", ClockTick},
    {"STimerB", ClockTickLate},
}};

} // namespace

// The span points into the static table, so it stays valid for the whole run.
std::span<const Recipe> Recipes()
{
    return kRecipes;
}

} // namespace corvane::soundgen
