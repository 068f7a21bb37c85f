/*
 * Builds the resource names of card backs from a set number, a back number 1..10, the turn flag
 * and a size suffix. It also picks the back for a deal. Sets 8 to 11 draw among ten backs; every
 * other set has seven, taken from the weekday or fixed at 7.
 */
#include "presentation/packs/BackNames.h"

#include <array>

namespace corvane {

namespace {

// Indexed by set number; set 0 maps to the empty code.
constexpr std::array<const char*, kBackSetCount> kCodes {
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};
// Indexed by back number 1..10; entry 0 is never used, because BackName rejects 0.
constexpr std::array<const char*, kMaxBacks + 1> kDays {
    "", "Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

} // namespace

QString BackSetCode(int set)
{
    return set >= 0 && set < kBackSetCount ? QLatin1String(kCodes[set]) : QString();
}

bool DrawsRandomBack(int set)
{
    return set >= 8 && set <= 11;
}

int BackCount(int set)
{
    return DrawsRandomBack(set) ? kMaxBacks : 7;
}

QString BackSizeSuffix(bool small, bool wideDeck)
{
    if (small) return {};
    return wideDeck ? QStringLiteral("B") : QStringLiteral("U");
}

QString BackName(int back, bool turned, int set, const QString& sizeSuffix)
{
    if (back < 1 || back > kMaxBacks) return {};
    // For example, back 1, turned, set 9, suffix "B" gives "Ob01MoRFloB".
    return QLatin1String(kDays[back]) + (turned ? QStringLiteral("R") : QString()) + BackSetCode(set)
        + sizeSuffix;
}

int BackOfDay(int set, bool alwaysOne, QDate today, const DrawNumber& draw)
{
    // The draw must return 1..10, because the result is used directly as a back number.
    if (DrawsRandomBack(set)) return draw(kMaxBacks);
    if (alwaysOne) return 7;
    return today.dayOfWeek(); // Qt counts Monday as 1 and Sunday as 7
}

} // namespace corvane
