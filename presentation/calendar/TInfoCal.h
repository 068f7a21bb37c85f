// The finished calendar pages of the menu screen: eight pages of 60 x 100 and their hints.
#pragma once

#include "presentation/calendar/rules/CalendarPlan.h"

#include <QImage>
#include <QString>
#include <array>

namespace corvane {

struct TInfoCal {
    // The caller may fill a page with the background under it before the pages are drawn; an empty
    // page is made transparent.
    std::array<QImage, calendar::kMaxPages> TB;
    std::array<QString, calendar::kMaxPages> Hint;
    int Count = 0; // 2 plus the holidays of the day; 0 when there are no pages
};

} // namespace corvane
