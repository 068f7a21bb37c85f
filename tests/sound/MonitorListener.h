// Listens to an input that hears the output (on PulseAudio, a source remapped from the sink's monitor:
// Qt lists no monitors) and tells when the first sound after a mark was heard. The time of a sample is the arrival of its block, less the samples
// after it in that block: the input's own latency is counted in, so the figure errs on the late side.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QAudioFormat>
#include <QElapsedTimer>

class QAudioSource;
class QIODevice;

namespace corvane {

class MonitorListener {
public:
    explicit MonitorListener(const QByteArray& inputId);
    ~MonitorListener();

    bool Listening() const { return in_ != nullptr; }
    // The moment a sound was asked for; only the first mark counts.
    void MarkAsked();
    std::optional<std::chrono::microseconds> FirstHeardAfterAsked() const { return heard_; }

private:
    void Read();

    QAudioFormat format_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* in_ = nullptr;
    QElapsedTimer clock_;
    std::optional<qint64> askedUs_;
    std::optional<std::chrono::microseconds> heard_;
};

} // namespace corvane
