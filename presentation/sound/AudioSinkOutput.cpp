#include "presentation/sound/AudioSinkOutput.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace corvane {

namespace {

// A short device buffer keeps the start of a sound close to its effect.
constexpr int kBufferMs = 40;

} // namespace

AudioSinkOutput::AudioSinkOutput()
    : device_(QMediaDevices::defaultAudioOutput())
{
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
    buffer_.setData(sound.samples);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    return sink_->error() == QAudio::NoError && sink_->state() != QAudio::StoppedState;
}

void AudioSinkOutput::Stop()
{
    if (sink_) sink_->stop();
    buffer_.close();
}

} // namespace corvane
