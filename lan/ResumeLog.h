// What an online seat knows of its game, to pick it up again after its own connection broke: every deal
// and every decision in the order the table took them (the others' as received, its own as sent). The
// server answers a seat that comes back with the whole game so far; the log tells which of those frames
// the seat has already applied, which are new to it, and which of its own frames never reached the
// server and must go out again. Plain C++.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::lan {

enum class Replayed {
    Known, // applied before the break: skip it
    New, // missed while away: apply it
    OutOfStep, // the server's game is not this seat's
};

struct ReplayEnd {
    bool inStep = true;
    std::vector<std::string> resend; // own frames the server never got, then "bnext" when its deal never came
};

class ResumeLog {
public:
    explicit ResumeLog(int seat);

    // A deal or a decision taken in play: received from the server, or sent by this seat.
    void Record(std::string_view frame);
    // Seat 1 asked for the next deal; the next deal recorded answers it.
    void AskedForDeal(std::string_view frame);

    // A new connection: the server's replay starts from the first deal.
    void BeginReplay();
    // One deal or decision of the replay, in order; a new one is recorded.
    Replayed Take(std::string_view frame);
    // The seat is back ("ready"): what it sent that the replay did not hold goes out again.
    ReplayEnd EndReplay();

    std::size_t size() const { return frames_.size(); }

private:
    bool Own(std::string_view frame) const;

    int seat_;
    std::vector<std::string> frames_;
    std::size_t replayed_ = 0;
    std::string dealAsked_; // the "bnext" frame while its deal has not come
    bool inStep_ = true;
};

} // namespace corvane::lan
