// A stream twin that writes down what the rules asked of it.
#pragma once

#include <string>
#include <vector>

#include "presentation/radio/rules/StreamControl.h"

namespace corvane::radio {

class RecordingStream final : public StreamControl {
public:
    void Create(const std::string& url, const std::string& title) override
    {
        calls.push_back("create " + url + " " + title);
        ended = false;
    }
    void Play() override { calls.push_back("play"); }
    void Stop() override { calls.push_back("stop"); }
    void SetVolume(int volume) override { calls.push_back("volume " + std::to_string(volume)); }
    bool Ended() const override { return ended; }

    std::vector<std::string> calls;
    bool ended = false;
};

} // namespace corvane::radio
