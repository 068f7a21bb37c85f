/*
 * Parses a RIFF/WAVE buffer by walking its chunks from offset 12. A format chunk must come first
 * and pass the 16-bit PCM checks. The first data chunk after it ends the walk and supplies the
 * samples. Every read is bounded by the bytes the buffer actually holds.
 */
#include "presentation/sound/WaveData.h"

#include <QtEndian>

namespace corvane {

namespace {

constexpr int kPcm = 1;
constexpr int kExtensible = 0xFFFE; // its sub-format starts with the same format code
constexpr qsizetype kChunkHeader = 8;

quint32 U32(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.data() + at);
}

quint16 U16(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.data() + at);
}

} // namespace

std::optional<PcmSound> ReadWave(QByteArrayView file)
{
    // Twelve bytes cover the RIFF tag, its size field and the WAVE tag. The RIFF size field itself
    // is never checked.
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE") return std::nullopt;
    PcmSound pcm;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + kChunkHeader <= file.size()) {
        const QByteArrayView id = file.sliced(at, 4);
        const qint64 size = U32(file, at + 4);
        const qsizetype body = at + kChunkHeader;
        // A declared size past the end is cut to the bytes present: a data chunk declaring 100000
        // bytes with 400 present yields 400.
        const qsizetype there = static_cast<qsizetype>(qMin<qint64>(size, file.size() - body));
        if (id == "fmt ") {
            if (there < 16) return std::nullopt;
            int code = U16(file, body);
            // In the extensible format the real code lies 24 bytes into the body, so it is read
            // only when the body holds at least 26 bytes.
            if (code == kExtensible && there >= 26) code = U16(file, body + 24);
            pcm.channels = U16(file, body + 2);
            pcm.sampleRate = static_cast<int>(U32(file, body + 4));
            const int bits = U16(file, body + 14);
            if (code != kPcm || bits != 16 || pcm.channels < 1 || pcm.channels > 2 || pcm.sampleRate < 8000
                || pcm.sampleRate > 96000)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            const qsizetype frame = 2 * pcm.channels;
            // Only whole frames are kept: six stereo bytes, with a four-byte frame, keep four.
            pcm.samples = file.sliced(body, there - there % frame).toByteArray();
            return pcm;
        }
        // Chunks are padded to an even length.
        at = body + static_cast<qsizetype>(qMin<qint64>(size + (size & 1), file.size()));
    }
    return std::nullopt;
}

} // namespace corvane
