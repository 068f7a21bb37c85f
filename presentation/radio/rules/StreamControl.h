// One network stream of the radio or the music player, as the rules see it: the player behind it is the
// program's (a real stream player, or a twin in tests).
#pragma once

#include <string>

namespace corvane::radio {

class StreamControl {
public:
    virtual ~StreamControl() = default;

    // Opens the address, not yet playing, replacing the stream before it; `title` is what the player shows
    // as the stream's name. A stream that cannot be opened plays nothing and says nothing.
    virtual void Create(const std::string& url, const std::string& title) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // 0-100.
    virtual void SetVolume(int volume) = 0;
    // The stream has played to its end.
    virtual bool Ended() const = 0;
};

} // namespace corvane::radio
