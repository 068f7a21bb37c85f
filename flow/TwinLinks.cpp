/*
 * Gives each seat in one process a link whose sends are queued in the hub and handed to every
 * other joined seat, in order. Each Twin adds itself to the hub's list when built and removes
 * itself when destroyed. Post drains the shared queue.
 */
#include "TwinLinks.h"

#include <algorithm>

namespace corvane {

class TwinLinks::Twin final : public TableLink {
public:
    Twin(TwinLinks& hub, int seat)
        : hub_(hub)
        , seat_(seat)
    {
        hub_.twins_.push_back(this);
    }
    ~Twin() override { std::erase(hub_.twins_, this); }
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;
    void Send(const Announcement& a) override { hub_.Post(seat_, a); }
    DealLayout layout() const override { return hub_.layout_; }
    int seat() const { return seat_; }
    void Receive(const Announcement& a) const { Deliver(a); }

private:
    TwinLinks& hub_;
    int seat_;
};

std::unique_ptr<TableLink> TwinLinks::Join(int seat)
{
    return std::make_unique<Twin>(*this, seat);
}

void TwinLinks::Post(int fromSeat, const Announcement& a)
{
    queue_.emplace_back(fromSeat, a);
    // A Send made from inside a receiver only queues here, and the outer call's loop delivers it
    // after the current message.
    if (delivering_) return;
    delivering_ = true;
    while (!queue_.empty()) {
        const auto [from, message] = queue_.front();
        queue_.pop_front();
        // A copy: a seat may leave the table while a message is delivered.
        const std::vector<Twin*> seats = twins_;
        for (Twin* t : seats)
            if (t->seat() != from && std::find(twins_.begin(), twins_.end(), t) != twins_.end()) {
                t->Receive(message);
                ++delivered_;
            }
    }
    delivering_ = false;
}

} // namespace corvane
