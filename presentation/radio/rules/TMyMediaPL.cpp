/*
 * Drives the menu's music player through a StreamControl: each new track is drawn with the pick
 * function, opened under "artist  :  title" and given the player's volume. Each action method does
 * nothing unless the list held more than kFewestLinesShown tracks at construction.
 */
#include "presentation/radio/rules/TMyMediaPL.h"

#include <algorithm>

namespace corvane::radio {

VolumeHalf VolumeHalfAt(int x)
{
    if (x >= 35) return VolumeHalf::Upper;
    if (x >= 1 && x <= 25) return VolumeHalf::Lower;
    return VolumeHalf::Neither;
}

TMyMediaPL::TMyMediaPL(std::vector<MusicTrack> tracks, StreamControl& stream, Pick pick)
    : tracks_(std::move(tracks))
    , stream_(stream)
    , pick_(std::move(pick))
    , create_(tracks_.size() > kFewestLinesShown)
{
    if (!create_) return;
    // A pick outside 1..Max() is clamped, so 9 with six tracks gives 6 and Current() stays in
    // range.
    n_ = std::clamp(pick_(Max()), 1, Max());
    stream_.Create(Current().url, Current().artist + "  :  " + Current().title);
    stream_.SetVolume(volume_);
}

void TMyMediaPL::TogglePlay()
{
    if (!create_) return;
    play_ = !play_;
    if (play_)
        stream_.Play();
    else
        stream_.Stop();
}

void TMyMediaPL::Next()
{
    if (!create_) return;
    stream_.Stop();
    n_ = std::clamp(pick_(Max()), 1, Max());
    stream_.Create(Current().url, Current().artist + "  :  " + Current().title);
    stream_.SetVolume(volume_);
    stream_.Play();
    play_ = true;
}

void TMyMediaPL::ReleaseVolume(int x)
{
    if (!create_) return;
    switch (VolumeHalfAt(x)) {
    case VolumeHalf::Upper:
        // Steps of 5 stop at the ends, so 98 gives 100; SetVolume below is sent even when nothing
        // changed.
        if (volume_ < 100) volume_ = std::min(volume_ + kVolumeStep, 100);
        break;
    case VolumeHalf::Lower:
        if (volume_ > 0) volume_ = std::max(volume_ - kVolumeStep, 0);
        break;
    case VolumeHalf::Neither:
        break;
    }
    stream_.SetVolume(volume_);
}

void TMyMediaPL::Tick()
{
    if (create_ && play_ && stream_.Ended()) Next();
}

} // namespace corvane::radio
