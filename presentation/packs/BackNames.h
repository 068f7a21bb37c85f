// Names of the card backs of every back set, and the back of the day.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace corvane {

inline constexpr int kBackSetCount = 13; // 0 is the built-in set
inline constexpr int kMaxBacks = 10;

// The set's code, empty for the built-in set and numbers out of range.
QString BackSetCode(int set);
// Sets 8-11 hold ten backs, all others seven.
int BackCount(int set);
// Sets 8-11 draw a back at random at every deal instead of following the days.
bool DrawsRandomBack(int set);

// The size suffix of backs: "" for the small class, "B" for a wide deck, "U" for a narrow one.
QString BackSizeSuffix(bool small, bool wideDeck);
// Back 1..10 of a set, upright or turned by 90 degrees, e.g. "Ob01MoRFloB", "Ob08XXU".
QString BackName(int back, bool turned, int set, const QString& sizeSuffix);

// Draws a whole number uniformly from 1..n.
using DrawNumber = std::function<int(int n)>;

// Back 1..10 for a deal: by weekday (Monday 1 ... Sunday 7), 7 with the back always one,
// or drawn among ten for the random sets.
int BackOfDay(int set, bool alwaysOne, QDate today, const DrawNumber& draw);

} // namespace corvane
