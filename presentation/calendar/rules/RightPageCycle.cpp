/*
 * Cycles the right page through 2 ... count. With count 4, Advance gives 3, 4, then 2, and
 * SetCount keeps count at least 2.
 */
#include "RightPageCycle.h"

namespace corvane::calendar {

namespace {
constexpr int kFirstRightPage = 2;
}

void RightPageCycle::Advance()
{
    page_ = page_ >= count_ ? kFirstRightPage : page_ + 1;
}

void RightPageCycle::SetCount(int count)
{
    count_ = count < kFirstRightPage ? kFirstRightPage : count;
    if (page_ > count_) page_ = kFirstRightPage;
}

} // namespace corvane::calendar
