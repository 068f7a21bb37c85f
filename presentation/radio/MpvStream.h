// A network stream played by libmpv: MP3, Ogg and AAC over HTTP and HTTPS, with the station's name as
// the stream's title. Its events arrive on the window thread through the Qt event loop.
#pragma once

#include <string>

#include <QObject>
#include <QString>

#include "presentation/radio/rules/StreamControl.h"

struct mpv_handle;

namespace corvane::radio {

class MpvStream final : public QObject, public StreamControl {
    Q_OBJECT
public:
    enum class Output { System, Silent };

    explicit MpvStream(Output output = Output::System, QObject* parent = nullptr);
    ~MpvStream() override;

    MpvStream(const MpvStream&) = delete;
    MpvStream& operator=(const MpvStream&) = delete;

    // StreamControl
    void Create(const std::string& url, const std::string& title) override;
    void Play() override;
    void Stop() override;
    void SetVolume(int volume) override;
    bool Ended() const override { return ended_; }

    // False when the player could not be set up: then nothing ever plays.
    bool IsReady() const { return mpv_ != nullptr; }
    // Seconds played of the stream; negative while nothing plays.
    double Position() const;
    // The volume the player applies, 0-100; negative without a player.
    double Volume() const;
    // The stream's title as the player shows it.
    QString Title() const;
    // Playing sound now (not paused, not stopped, not waiting for data).
    bool IsPlaying() const;

Q_SIGNALS:
    // The first sound of a stream after Play.
    void Started();
    // The stream has played to its end.
    void Finished();

private:
    // Handles the player's queued events.
    void Drain();
    void Load();

    mpv_handle* mpv_ = nullptr;
    std::string url_;
    std::string title_;
    bool loaded_ = false;
    bool ended_ = false;
};

} // namespace corvane::radio
