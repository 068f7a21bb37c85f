// One mono sound as floating-point samples, and its 16-bit PCM wave file.
#pragma once

#include <string>
#include <vector>

namespace corvane::soundgen {

inline constexpr int kSampleRate = 22050;

struct Wave {
    std::vector<float> samples; // -1..1

    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Scales the sound to the given RMS level, then keeps its peaks below full scale with a soft knee.
void LevelTo(Wave& wave, double rms);
double Rms(const Wave& wave);

// A RIFF/WAVE file: PCM, 16 bits, one channel, kSampleRate. False when the file cannot be written.
bool WriteWave(const Wave& wave, const std::string& path);

} // namespace corvane::soundgen
