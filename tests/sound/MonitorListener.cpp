/*
 * Opens the input whose id matches as 22050 Hz mono 16-bit audio and scans each block it delivers
 * for the first sample at or above kHeardLevel once a mark is set. After a sound has been found,
 * the result stays fixed. With no matching input, nothing is opened and Listening() is false.
 */
#include "MonitorListener.h"

#include <cstdlib>

#include <QAudioSource>
#include <QMediaDevices>

namespace corvane {

namespace {

// Well above the null sink's silence, well below any of our sounds.
constexpr int kHeardLevel = 300;
constexpr int kInputBufferMs = 10;

} // namespace

MonitorListener::MonitorListener(const QByteArray& inputId)
{
    for (const QAudioDevice& input : QMediaDevices::audioInputs()) {
        if (input.id() != inputId) continue;
        format_.setSampleRate(22050);
        format_.setChannelCount(1);
        format_.setSampleFormat(QAudioFormat::Int16);
        source_ = std::make_unique<QAudioSource>(input, format_);
        // Blocks of 10 ms keep each block's arrival time close to the time of its samples.
        source_->setBufferSize(format_.bytesForDuration(kInputBufferMs * 1000));
        clock_.start();
        in_ = source_->start();
        if (in_) QObject::connect(in_, &QIODevice::readyRead, [this] { Read(); });
        return;
    }
}

MonitorListener::~MonitorListener()
{
    if (source_) source_->stop();
}

void MonitorListener::MarkAsked()
{
    if (!askedUs_) askedUs_ = clock_.nsecsElapsed() / 1000;
}

void MonitorListener::Read()
{
    const qint64 now = clock_.nsecsElapsed() / 1000;
    const QByteArray block = in_->readAll();
    // The block is always read, even when it is not scanned, so sound from before the mark never
    // waits in the buffer to be counted later.
    if (!askedUs_ || heard_) return;
    const auto* samples = reinterpret_cast<const qint16*>(block.constData());
    const qsizetype count = block.size() / 2;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(samples[i]) < kHeardLevel) continue;
        // For example, take 441 samples with the first loud one at index 100: 341 frames at 22050
        // Hz are about 15465 µs, which is taken off the arrival time.
        const qint64 at = now - format_.durationForFrames(static_cast<qint32>(count - i));
        // A sound in the block that also held the mark can fall before the mark; it then counts as
        // 0.
        heard_ = std::chrono::microseconds(std::max<qint64>(0, at - *askedUs_));
        return;
    }
}

} // namespace corvane
