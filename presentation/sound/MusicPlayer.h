// How the menu's tune is played: a player of one MIDI file that is started, stopped and asked whether
// it is still sounding (the menu starts it again when it has played to its end).
#pragma once

#include <filesystem>

namespace corvane {

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Points the player at the tune file; a player that cannot play it stays silent.
    virtual void Open(const std::filesystem::path& file) = 0;
    // Plays the tune from its beginning, unless it is sounding already.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // True while the tune sounds; false before a start, after a stop and once it has played to its end.
    virtual bool Playing() const = 0;
};

// No music at all.
class SilentMusic final : public MusicPlayer {
public:
    void Open(const std::filesystem::path&) override { }
    void Start() override { }
    void Stop() override { }
    bool Playing() const override { return false; }
};

} // namespace corvane
