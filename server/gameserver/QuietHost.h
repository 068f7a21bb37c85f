// The world of a table that nobody watches: effects and timers go nowhere, the last announcement is kept
// so the referee can see what a command announced.
#pragma once

#include <optional>

#include "flow/FlowHost.h"

namespace corvane::gameserver {

class QuietHost final : public FlowHost {
public:
    void Play(const Effect&) override { }
    void Announce(const Announcement& a) override { last_ = a; }
    void SetGameTimer(bool) override { }
    void GameEnded(const GameEnd&) override { }

    // The announcement made since the last call, if any.
    std::optional<Announcement> TakeAnnouncement()
    {
        auto a = last_;
        last_.reset();
        return a;
    }

private:
    std::optional<Announcement> last_;
};

} // namespace corvane::gameserver
