// What the wait window of a LAN start shows while the host waits for players or a client for the host's
// answer: four lines, which of Ok and Cancel can be pressed, and whether the window closes. Plain rules.
#pragma once

#include <array>
#include <optional>

#include "LanEntryCheck.h"
#include "words/Entries.h"

namespace corvane::windows {

enum class WaitOutcome { Open, Start, Cancel };

class WaitPlan {
public:
    explicit WaitPlan(LanRole role);

    // Host: the clients seated now, 0-2, after one joined or left.
    void Seated(int clients);
    // Client: the host answered; the window closes and the game starts.
    void Accepted();
    // Client: the connection failed or was refused (the join-failed flag).
    void SetJoinFailed(bool failed) { joinFailed_ = failed; }
    // The one-second timer: a failed join is told in the first line.
    void Tick();
    void PressOk();
    void PressCancel();

    LanRole role() const { return role_; }
    // Lines 1-4; none: the line is hidden.
    const std::array<std::optional<words::W>, 4>& lines() const { return lines_; }
    bool okEnabled() const { return okEnabled_; }
    bool cancelEnabled() const { return cancelEnabled_; }
    bool joinFailed() const { return joinFailed_; }
    WaitOutcome outcome() const { return outcome_; }

private:
    LanRole role_;
    std::array<std::optional<words::W>, 4> lines_ {};
    bool okEnabled_ = false;
    bool cancelEnabled_ = true;
    bool joinFailed_;
    WaitOutcome outcome_ = WaitOutcome::Open;
};

} // namespace corvane::windows
