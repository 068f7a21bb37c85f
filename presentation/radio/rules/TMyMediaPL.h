// The music player of the menu: a list of tracks played one after another in random order, with play
// and pause, next and a volume that lasts for the run only.
#pragma once

#include <functional>
#include <vector>

#include "presentation/radio/rules/MusicList.h"
#include "presentation/radio/rules/StreamControl.h"

namespace corvane::radio {

// Which volume half of the volume button a release hit.
enum class VolumeHalf { Lower, Neither, Upper };

// x >= 35 raises, 1-25 lowers, 0 and 26-34 do nothing.
VolumeHalf VolumeHalfAt(int x);

class TMyMediaPL {
public:
    // A number in 1..n, evenly.
    using Pick = std::function<int(int n)>;

    inline static constexpr int kStartVolume = 50;
    inline static constexpr int kVolumeStep = 5;

    // Opens a random track of the list, not playing, when the list is long enough to be shown.
    TMyMediaPL(std::vector<MusicTrack> tracks, StreamControl& stream, Pick pick);

    bool Create() const { return create_; } // the music is available
    bool Play() const { return play_; }
    int Volume() const { return volume_; }
    int Max() const { return static_cast<int>(tracks_.size()); }
    int N() const { return n_; }
    // The current track; only while available.
    const MusicTrack& Current() const { return tracks_[static_cast<std::size_t>(n_ - 1)]; }

    void TogglePlay();
    // Another random track (the same may come again), playing.
    void Next();
    void ReleaseVolume(int x);
    // TimerMP: a track that has ended is followed by the next.
    void Tick();

private:
    std::vector<MusicTrack> tracks_;
    StreamControl& stream_;
    Pick pick_;
    bool create_ = false;
    bool play_ = false;
    int volume_ = kStartVolume;
    int n_ = 0;
};

} // namespace corvane::radio
