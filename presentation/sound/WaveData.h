// The sound of a RIFF/WAVE file: 16-bit PCM samples and the format needed to play them.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

namespace corvane {

struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples; // interleaved 16-bit little-endian

    qint64 DurationMs() const
    {
        const qint64 frames = samples.size() / (2 * qMax(1, channels));
        return sampleRate > 0 ? frames * 1000 / sampleRate : 0;
    }
};

// The samples of a 16-bit PCM wave file, one or two channels, 8 to 96 kHz; nullopt for anything else,
// a truncated file included (a short data chunk is cut to what is there).
std::optional<PcmSound> ReadWave(QByteArrayView file);

} // namespace corvane
