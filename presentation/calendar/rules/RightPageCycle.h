// Which page the right-hand calendar page shows: pages 2 ... count in turn, one step per calendar tick.
#pragma once

namespace corvane::calendar {

class RightPageCycle {
public:
    // The page shown now, 2 ... count.
    int Page() const { return page_; }

    // The next page after a tick, back to page 2 after the last.
    void Advance();

    // A new set of pages (a new day, another language): the cycle goes on where it was, back to page 2
    // when that page no longer exists.
    void SetCount(int count);

private:
    int count_ = 2;
    int page_ = 2;
};

} // namespace corvane::calendar
