/*
 * Maps a volume to its scale picture and steps the radio's volume by kVolumeStep within 0 to
 * kMaxVolume.
 */
#include "presentation/radio/rules/VolumeScale.h"

#include <algorithm>
#include <cstdio>

#include "presentation/radio/rules/TRadio.h"

namespace corvane::radio {

std::string VolumePictureName(int volume)
{
    const int v = std::clamp(volume, 0, kMaxVolume);
    // Rounds up to whole steps: 1 and 10 give 1, and 11 gives 2.
    const int step = (v + kVolumeStep - 1) / kVolumeStep;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", step);
    return std::string("RRADIO_VOLUME") + digits;
}

int VolumeUp(int volume)
{
    return volume < kMaxVolume ? std::min(volume + kVolumeStep, kMaxVolume) : kMaxVolume;
}

int VolumeDown(int volume)
{
    return volume > 0 ? std::max(volume - kVolumeStep, 0) : 0;
}

} // namespace corvane::radio
