/*
 * Plays a stream through libmpv with no video, terminal or key bindings, and reports progress as
 * Qt signals. The constructor sets options, initialises the handle and installs a wakeup callback
 * that queues `Drain` on the object's thread. `Create` only records the address and title; `Play`
 * unpauses and loads it on first use, and `Stop` unloads it. `loaded_` gates the queries. If
 * creation or initialisation fails, the handle is null and every method returns early with a
 * neutral value.
 */
#include "presentation/radio/MpvStream.h"

#include <algorithm>
#include <clocale>

#include <QMetaObject>

#include <mpv/client.h>

namespace corvane::radio {

namespace {

// Option errors are ignored; an unaccepted option leaves mpv's default in place.
void SetOption(mpv_handle* mpv, const char* name, const char* value)
{
    mpv_set_option_string(mpv, name, value);
}

} // namespace

MpvStream::MpvStream(Output output, QObject* parent)
    : QObject(parent)
{
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    mpv_ = mpv_create();
    if (!mpv_) return;
    SetOption(mpv_, "video", "no");
    SetOption(mpv_, "audio-display", "no");
    SetOption(mpv_, "terminal", "no");
    SetOption(mpv_, "idle", "yes");
    SetOption(mpv_, "input-default-bindings", "no");
    SetOption(mpv_, "ytdl", "no");
    SetOption(mpv_, "network-timeout", "10");
    // A radio stream should start at once rather than fill a long cache first.
    SetOption(mpv_, "cache-pause-initial", "no");
    // Silent output uses mpv's null audio output; otherwise PulseAudio, then ALSA, then null are
    // tried in that order.
    SetOption(mpv_, "ao", output == Output::Silent ? "null" : "pulse,alsa,null");
    if (mpv_initialize(mpv_) < 0) {
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        return;
    }
    // mpv may call the wakeup callback from its own thread, so it only queues `Drain` to run later
    // on the object's thread instead of handling events there.
    mpv_set_wakeup_callback(
        mpv_,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<MpvStream*>(self), &MpvStream::Drain, Qt::QueuedConnection);
        },
        this);
}

MpvStream::~MpvStream()
{
    if (!mpv_) return;
    // The callback is cleared first, so mpv stops calling into this object before the handle goes
    // away.
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    mpv_terminate_destroy(mpv_);
}

void MpvStream::Create(const std::string& url, const std::string& title)
{
    // Any loaded stream is stopped; the new address plays only on the next `Play`.
    Stop();
    ended_ = false;
    url_ = url;
    title_ = title;
}

void MpvStream::Load()
{
    if (!mpv_ || url_.empty()) return;
    mpv_set_property_string(mpv_, "force-media-title", title_.c_str());
    // `replace` drops whatever mpv was playing and starts the new address.
    const char* command[] = {"loadfile", url_.c_str(), "replace", nullptr};
    mpv_command_async(mpv_, 0, command);
    loaded_ = true;
    ended_ = false;
}

void MpvStream::Play()
{
    if (!mpv_) return;
    int no = 0;
    // Unpauses first, so a loaded but paused stream resumes, and loads the address only when
    // nothing is loaded yet.
    mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &no);
    if (!loaded_) Load();
}

void MpvStream::Stop()
{
    if (!mpv_ || !loaded_) return;
    const char* command[] = {"stop", nullptr};
    mpv_command_async(mpv_, 0, command);
    loaded_ = false;
}

void MpvStream::SetVolume(int volume)
{
    if (!mpv_) return;
    // The requested volume is clamped to 0..100 before it is sent, so 150 becomes 100 and -5
    // becomes 0.
    double v = std::clamp(volume, 0, 100);
    mpv_set_property_async(mpv_, 0, "volume", MPV_FORMAT_DOUBLE, &v);
}

double MpvStream::Position() const
{
    double seconds = -1;
    // -1 means there is no position: no handle, nothing loaded, or mpv could not report it.
    if (!mpv_ || !loaded_ || mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0) return -1;
    return seconds;
}

double MpvStream::Volume() const
{
    double volume = -1;
    if (mpv_) mpv_get_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &volume);
    return volume;
}

QString MpvStream::Title() const
{
    if (!mpv_) return {};
    char* title = mpv_get_property_string(mpv_, "media-title");
    const QString text = title ? QString::fromUtf8(title) : QString();
    mpv_free(title);
    return text;
}

bool MpvStream::IsPlaying() const
{
    int idle = 1;
    // Playing means mpv reports its core as not idle; without a loaded stream or a readable
    // property it counts as not playing.
    if (!mpv_ || !loaded_ || mpv_get_property(mpv_, "core-idle", MPV_FORMAT_FLAG, &idle) < 0) return false;
    return idle == 0;
}

void MpvStream::Drain()
{
    // Takes every queued event without waiting, until mpv reports none left, so one wakeup handles
    // all of them.
    while (mpv_) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE) break;
        switch (event->event_id) {
        case MPV_EVENT_PLAYBACK_RESTART:
            Q_EMIT Started();
            break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            // Only a stream that reached its end clears `loaded_` and emits `Finished`; ends for
            // other reasons are ignored here.
            if (end->reason == MPV_END_FILE_REASON_EOF) {
                loaded_ = false;
                ended_ = true;
                Q_EMIT Finished();
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace corvane::radio
