// A flow host that keeps everything the flow asked of the world, for the tests to read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/FlowHost.h"
#include "lan/TableMessage.h"

namespace corvane::test {

// Takes the place of the real host so a test can run the flow and then read back, from public
// fields, every effect, announcement, timer switch and game end it produced.
class RecordingHost final : public FlowHost {
public:
    void Play(const Effect& e) override { effects.push_back(e); }
    void Announce(const Announcement& a) override
    {
        // A DealDeck announcement is stored as the bare "b". Every other announcement goes through
        // LanMessage with a final argument of 1, which gives strings such as "hpasso1".
        sent.push_back(a.message == Message::DealDeck ? std::string("b") : LanMessage(a.message, a.param, 1));
    }
    void SetGameTimer(bool running) override { timer = running; }
    void GameEnded(const GameEnd& end) override { ended = end; }

    // Scans the recorded effects and skips any that are not PlaySound.
    bool Heard(const char* sound) const
    {
        for (const Effect& e : effects)
            if (const auto* s = std::get_if<effect::PlaySound>(&e); s && std::string(SoundResource(s->sound)) == sound)
                return true;
        return false;
    }

    std::vector<Effect> effects;
    std::vector<std::string> sent;
    // Keeps only the last value the flow set.
    bool timer = false;
    // Empty until GameEnded is called.
    std::optional<GameEnd> ended;
};

} // namespace corvane::test
