/*
 * Renders sounds by mixing into one buffer of samples sized at construction: each call computes a
 * waveform, multiplies it by an envelope and adds it onto the samples it covers, so calls overlap
 * and mix freely. Index turns times into sample positions clamped to the buffer, so anything past
 * its end is cut off. Bell is made of four Add calls. Noise draws on one generator state kept
 * across calls, so the noise a call gets depends on how many samples earlier Noise calls used.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Phase is in cycles, not radians, so 0.25 is a quarter period. The triangle starts at its low
// point, unlike the sine: f = 0 gives -1 and 0.5 gives 1. Dividing by tanh(3) brings the soft
// square's peak back to exactly 1.
double Oscillator(Shape shape, double phase)
{
    const double s = std::sin(kTwoPi * phase);
    switch (shape) {
    case Shape::Sine:
        return s;
    case Shape::Triangle: {
        const double f = phase - std::floor(phase);
        return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    }
    case Shape::SoftSquare:
        return std::tanh(3 * s) / std::tanh(3.0);
    case Shape::Marimba:
        // The fourth partial of a wooden bar, quieter than the fundamental.
        return 0.8 * s + 0.2 * std::sin(kTwoPi * phase * 4);
    }
    return s;
}

// Level at time t of a note: linear attack, exponential fall, a short fade at the end against clicks.
double Envelope(double t, double length, double attack, double halfLife)
{
    if (t < 0 || t >= length) return 0;
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // Example: attack 0.005 and halfLife 0.1 at t = 0.105 give exp2(-1) = 0.5; 0.005 s before the
    // end, the end fade halves that again.
    const double fall = std::exp2(-std::max(0.0, t - attack) / halfLife);
    constexpr double fade = 0.01;
    const double end = std::min(1.0, (length - t) / fade);
    return rise * fall * end;
}

} // namespace

Synth::Synth(double seconds)
{
    // The sample count is truncated: 1.5 s gives 33075 silent samples.
    wave_.samples.assign(static_cast<std::size_t>(seconds * kSampleRate), 0.0F);
}

std::size_t Synth::Index(double seconds) const
{
    // Negative times map to 0 and times past the end map to the size, so loops over [first, last)
    // stay inside the buffer; 0.5 s is sample 11025.
    return std::min(wave_.samples.size(), static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate));
}

float Synth::NextNoise()
{
    // xorshift32: cheap, and the same at every build.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // From the nonzero seed the state never reaches zero; dividing by 2^31 and subtracting 1 maps
    // the 32-bit value onto -1..1.
    return static_cast<float>(noise_) / 2147483648.0F - 1.0F;
}

void Synth::Add(const Note& note)
{
    const std::size_t first = Index(note.start);
    const std::size_t last = Index(note.start + note.length);
    for (std::size_t i = first; i < last; ++i) {
        // t counts from the note's own first sample, so every note starts at phase zero and at the
        // start of its envelope.
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double level = Envelope(t, note.length, note.attack, note.halfLife);
        wave_.samples[i] += static_cast<float>(note.amp * level * Oscillator(note.shape, note.freq * t));
    }
}

void Synth::Bell(double start, double freq, double amp, double halfLife)
{
    struct Partial {
        double ratio, level, life;
    };
    // Each partial is its own note lasting six of its half-lives, by which point it has fallen to
    // 1/64; ratio 0.5 adds a tone an octave below.
    constexpr Partial partials[] {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.55}, {5.40, 0.22, 0.3}, {0.5, 0.18, 1.2}};
    for (const Partial& p : partials)
        Add({start, halfLife * 6 * p.life, freq * p.ratio, amp * p.level, Shape::Sine, 0.002, halfLife * p.life});
}

void Synth::Noise(double start, double length, double centre, double amp, double halfLife)
{
    // A resonator (two-pole band-pass) keeps the noise around one pitch, like paper or cloth.
    const double r = 0.96;
    // The poles sit at radius r and the centre frequency. The input is scaled down by (1 - r), and
    // the factor 8 raises the output again. y1 and y2 start at zero on every call.
    const double c = 2 * r * std::cos(kTwoPi * centre / kSampleRate);
    double y1 = 0, y2 = 0;
    const std::size_t first = Index(start);
    const std::size_t last = Index(start + length);
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double y = (1 - r) * NextNoise() + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        wave_.samples[i] += static_cast<float>(amp * 8 * y * Envelope(t, length, 0.002, halfLife));
    }
}

void Synth::Sweep(double start, double length, double f0, double f1, double amp)
{
    const std::size_t first = Index(start);
    const std::size_t last = Index(start + length);
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double x = static_cast<double>(i - first) / static_cast<double>(std::max<std::size_t>(1, last - first));
        // x runs from 0 towards 1 across the sweep, and squaring it makes the glide slow at first
        // and faster near f1. Accumulating phase, instead of using freq * t, keeps the wave
        // continuous while the frequency changes.
        phase += (f0 + (f1 - f0) * x * x) / kSampleRate;
        // Squared, the level is 0 at both ends and 1 in the middle.
        const double level = std::sin(std::numbers::pi * x);
        wave_.samples[i] += static_cast<float>(amp * level * level * std::sin(kTwoPi * phase));
    }
}

} // namespace corvane::soundgen
