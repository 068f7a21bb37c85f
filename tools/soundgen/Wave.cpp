/*
 * Measures and sets the loudness of a wave and writes it as a 16-bit mono RIFF/WAVE file; LevelTo
 * uses Rms to find its gain.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace corvane::soundgen {

double Rms(const Wave& wave)
{
    // An empty wave has RMS 0, which LevelTo treats as silence and leaves alone.
    if (wave.samples.empty()) return 0;
    double sum = 0;
    for (const float s : wave.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(wave.samples.size()));
}

void LevelTo(Wave& wave, double rms)
{
    const double now = Rms(wave);
    if (now <= 0) return;
    // Example: target 0.12 from 0.06 gives gain 2. A sample scaled to 0.9 becomes 0.7 + 0.3 ·
    // tanh(0.667) ≈ 0.875, then 0.849 after the 0.97 trim. Peaks stay below 0.97, so the final RMS
    // lands a little under the target.
    const double gain = rms / now;
    // Above the knee the curve bends towards full scale, so a loud attack is rounded, not clipped.
    constexpr double knee = 0.7;
    for (float& s : wave.samples) {
        double v = s * gain;
        const double a = std::abs(v);
        if (a > knee) v = std::copysign(knee + (1 - knee) * std::tanh((a - knee) / (1 - knee)), v);
        s = static_cast<float>(v * 0.97);
    }
}

namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WriteWave(const Wave& wave, const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    out.write("RIFF", 4);
    // Header fields are little-endian. The RIFF size is 36 plus the data, so 1000 samples give
    // 2000 data bytes and 2036.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4); // fmt chunk size
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * 2, 4); // bytes per second
    Put(out, 2, 2); // block align
    Put(out, 16, 2); // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const float s : wave.samples) {
        const long v = std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F);
        // Casting through int16_t keeps the two's-complement low 16 bits of negative values.
        Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
    }
    return static_cast<bool>(out.flush());
}

} // namespace corvane::soundgen
