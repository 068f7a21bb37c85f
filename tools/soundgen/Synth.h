// The few instruments the built-in sounds are made of: tones with an envelope, bells, filtered noise
// and sweeps, all mixed into one wave.
#pragma once

#include <cstdint>

#include "Wave.h"

namespace corvane::soundgen {

enum class Shape { Sine, Triangle, SoftSquare, Marimba };

// A struck or blown note: a quick attack, then an exponential fall with the given half-life.
struct Note {
    double start = 0; // seconds
    double length = 0.2;
    double freq = 440;
    double amp = 0.5;
    Shape shape = Shape::Sine;
    double attack = 0.005;
    double halfLife = 0.1;
};

class Synth {
public:
    explicit Synth(double seconds);

    void Add(const Note& note);
    // A bell: a note with the inharmonic partials of a small struck bell.
    void Bell(double start, double freq, double amp, double halfLife);
    // Noise through a two-pole band-pass around centre, shaped like a note.
    void Noise(double start, double length, double centre, double amp, double halfLife);
    // A sine gliding from f0 to f1, rising and falling smoothly in level.
    void Sweep(double start, double length, double f0, double f1, double amp);

    Wave Take() { return std::move(wave_); }

private:
    std::size_t Index(double seconds) const;
    float NextNoise();

    Wave wave_;
    std::uint32_t noise_ = 0x2545F491u; // fixed seed: the same sounds at every build
};

} // namespace corvane::soundgen
