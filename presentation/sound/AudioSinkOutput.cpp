#include "presentation/sound/AudioSinkOutput.h"

#include <algorithm>

#include <QAudioSink>
#include <QMediaDevices>

namespace corvane {

namespace {

// A short device buffer keeps the start of a sound close to its effect.
constexpr int kBufferMs = 40;
// Tops the device buffer up well before it runs dry.
constexpr std::chrono::milliseconds kFeedEvery {10};

} // namespace

AudioSinkOutput::AudioSinkOutput()
    : device_(QMediaDevices::defaultAudioOutput())
{
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(kFeedEvery);
    QObject::connect(&feeder_, &QTimer::timeout, [this] { Feed(); });
}

AudioSinkOutput::~AudioSinkOutput()
{
    Stop();
}

bool AudioSinkOutput::Start(const PcmSound& sound)
{
    Stop();
    if (device_.isNull() || sound.samples.isEmpty()) return false;
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!sink_ || format != format_) {
        if (!device_.isFormatSupported(format)) return false;
        sink_ = std::make_unique<QAudioSink>(device_, format);
        sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        format_ = format;
    }
    // Pushed, not pulled: a pulling sink hands over its first data only on its own first tick, and
    // may hand over less than the server waits for before it plays at all.
    samples_ = sound.samples;
    written_ = 0;
    pushTo_ = sink_->start();
    if (!pushTo_ || sink_->error() != QAudio::NoError) {
        Stop();
        return false;
    }
    Feed();
    if (written_ < samples_.size()) feeder_.start();
    return true;
}

void AudioSinkOutput::Feed()
{
    while (pushTo_ && written_ < samples_.size()) {
        const qint64 room = std::min<qint64>(sink_->bytesFree(), samples_.size() - written_);
        if (room <= 0) return;
        const qint64 taken = pushTo_->write(samples_.constData() + written_, room);
        if (taken <= 0) return;
        written_ += taken;
    }
    feeder_.stop();
}

void AudioSinkOutput::Stop()
{
    feeder_.stop();
    if (sink_) sink_->stop();
    pushTo_ = nullptr;
    samples_.clear();
    written_ = 0;
}

} // namespace corvane
