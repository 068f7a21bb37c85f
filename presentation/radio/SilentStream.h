// The stream of a window given no player: nothing is heard and nothing ends.
#pragma once

#include "presentation/radio/rules/StreamControl.h"

namespace corvane::radio {

class SilentStream final : public StreamControl {
public:
    void Create(const std::string&, const std::string&) override { }
    void Play() override { }
    void Stop() override { }
    void SetVolume(int) override { }
    bool Ended() const override { return false; }
};

} // namespace corvane::radio
