// Where sounds are heard: one sound at a time, a new one replacing the one playing.
#pragma once

#include "presentation/sound/WaveData.h"

namespace corvane {

class PcmOutput {
public:
    virtual ~PcmOutput() = default;
    // Stops what is playing and starts this sound; false when nothing can be heard.
    virtual bool Start(const PcmSound& sound) = 0;
    virtual void Stop() = 0;
};

} // namespace corvane
