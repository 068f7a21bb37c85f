// Draws the calendar pages of a day from the pictures of the calendar pack.
#pragma once

#include "presentation/calendar/TInfoCal.h"
#include "presentation/calendar/rules/CalendarPlan.h"
#include "presentation/packs/ImageSource.h"
#include "presentation/packs/PackLocator.h"

#include <QString>
#include <chrono>

namespace corvane {

inline const QString kCalendarPack = QStringLiteral("QelCalendar01.dll");

struct CalendarFont {
    QString name = QStringLiteral("Comic Sans MS");
    int daySize = 0; // points; 0 for 12
    int monthSize = 0; // points; 0 for 8
};

// Draws the planned pages over what the pages hold and sets their hints and the count. Without the
// blank page "R_BASE" in the pack nothing is drawn and the result is false; a missing sign, animal or
// holiday picture leaves its page blank.
bool BuildCalendarPages(
    TInfoCal& cal, const ImageSource& pack, const calendar::CalendarPlan& plan, const CalendarFont& font);

// Opens "QelCalendar01.dll" where the locator finds it for the length of the call; false when it cannot.
bool BuildCalendarPages(TInfoCal& cal, const PackLocator& locator, std::chrono::year_month_day today,
    int language, const CalendarFont& font = {});

} // namespace corvane
