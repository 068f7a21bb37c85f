// Two or three tables of one process joined as if by the network: what one seat sends reaches the
// other seats in order, as the host's relay delivers it. Messages sent while one is being delivered
// wait their turn, so no seat is entered twice.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "flow/TableLink.h"

namespace corvane {

class TwinLinks {
public:
    explicit TwinLinks(DealLayout layout = DealLayout::Lan)
        : layout_(layout)
    {
    }

    // The link of one seat (1..3), for that seat's session; it leaves the table when destroyed.
    // The hub must outlive its links.
    std::unique_ptr<TableLink> Join(int seat);
    // Messages handed on so far, for tests.
    int delivered() const { return delivered_; }

private:
    class Twin;
    void Post(int fromSeat, const Announcement& a);

    DealLayout layout_;
    std::vector<Twin*> twins_;
    std::deque<std::pair<int, Announcement>> queue_;
    bool delivering_ = false;
    int delivered_ = 0;
};

} // namespace corvane
