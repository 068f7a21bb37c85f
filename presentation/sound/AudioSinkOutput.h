// The real audio output: the default device of the system, fed from memory. Without a device every
// sound fails to start, and the player stays silent.
#pragma once

#include <memory>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QTimer>

#include "presentation/sound/PcmOutput.h"

class QAudioSink;

namespace corvane {

class AudioSinkOutput final : public PcmOutput {
public:
    AudioSinkOutput();
    ~AudioSinkOutput() override;

    AudioSinkOutput(const AudioSinkOutput&) = delete;
    AudioSinkOutput& operator=(const AudioSinkOutput&) = delete;

    bool HasDevice() const { return !device_.isNull(); }
    bool Start(const PcmSound& sound) override;
    void Stop() override;

private:
    void Feed();

    QAudioDevice device_;
    QAudioFormat format_;
    // The sink is kept while the format stays the same: opening a new one costs more than restarting.
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* pushTo_ = nullptr; // the sink's own, valid until it stops
    QByteArray samples_;             // shares the sound's data
    qint64 written_ = 0;
    QTimer feeder_;
};

} // namespace corvane
