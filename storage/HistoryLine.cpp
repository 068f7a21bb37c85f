/*
 * Builds the fixed-width lines of a history file in code page 1251. Each game line and the end
 * line is a 99-byte body followed by its own three sums in five digits each, 114 bytes in all. A
 * game body holds time 5, date 10, name 51, games 3, result 10, rating 10 and a ten-byte type
 * mark. The sums line holds the totals of these LineSums.
 */
#include "HistoryLine.h"

#include <algorithm>
#include <cmath>

#include "Cp1251.h"
#include "FixedFields.h"
#include "ProgramFiles.h"
#include "RatingText.h"
#include "TextLines.h"

namespace corvane::storage {

namespace {

// The line's first 99 bytes followed by their three sums in five digits each.
std::string WithSums(std::string body)
{
    const ByteSums sums = LineSums(body);
    return body + ZeroPadded(sums.all, 5) + ZeroPadded(sums.even, 5) + ZeroPadded(sums.third, 5);
}

// `text` right-aligned in `width` and cut to it.
std::string Fitted(std::string_view text, std::size_t width)
{
    const std::string aligned = RightAligned(text, width);
    // The cut holds the field to exactly `width` characters.
    return aligned.substr(0, width);
}

// The largest ratings whose two-decimal text has ten characters.
constexpr double kHighestRating = 9'999'999.99;
constexpr double kLowestRating = -999'999.99;

} // namespace

ByteSums LineSums(std::string_view line)
{
    // The line's own sum digits after byte 99 are left out, so they never count toward themselves.
    return SumsOf(line.substr(0, kSummedLength));
}

namespace {

// Index 90 counting from zero.
constexpr std::size_t kAidMark = 91; // 1-based, the first filler of the type mark
constexpr char kAidMarks[] = {'#', 'H', 'E', 'B'};

} // namespace

std::string TypeMark(std::uint8_t kind, GameAid aid)
{
    constexpr char kMarks[] = {'L', 'A', 'T', 'N'};
    const auto a = static_cast<std::size_t>(aid);
    // A kind outside 0-3 gives '#'. HintsAndExpert (3) gives 'B', so a tourney game with both aids
    // begins "TB" and then eight '#'.
    return (kind <= GameKind::Net ? kMarks[kind] : '#') + std::string(1, a < std::size(kAidMarks) ? kAidMarks[a] : '#')
        + std::string(8, '#');
}

GameAid AidOfLine(std::string_view gameLine)
{
    if (gameLine.size() < kAidMark) return GameAid::None;
    const char mark = gameLine[kAidMark - 1];
    // The search starts at 1, so both '#' and unknown characters read as None.
    for (std::size_t a = 1; a < std::size(kAidMarks); ++a)
        if (mark == kAidMarks[a]) return static_cast<GameAid>(a);
    return GameAid::None;
}

std::string GameLineText(const HisStr& r, const HistoryStamp& stamp)
{
    const std::string name = OnOneLine(LeftAligned(r.HName, 51));
    // Negative counts become 0, and 1234 becomes 234.
    const int games = r.HKon < 0 ? 0 : r.HKon % 1000;
    const int result = std::clamp(r.HRes, -999'999'999, 999'999'999);
    // NaN is written as 0.
    const double rating = std::isnan(r.HRei) ? 0 : std::clamp(r.HRei, kLowestRating, kHighestRating);
    return WithSums(Fitted(Cp1251FromUtf8(stamp.time), 5) + Fitted(Cp1251FromUtf8(stamp.date), 10) + name
        + Fitted(std::to_string(games), 3) + Fitted(std::to_string(result), 10) + TwoDecimalText(rating, 10)
        + TypeMark(r.Ac, r.aid));
}

std::string EndLineText()
{
    // The leading '$' is what ReadHistoryText takes as the end of the game lines.
    return WithSums(LeftAligned(std::string {'$', kMarkerByte, '}'}, kSummedLength, '#'));
}

std::string SumsLineText(const ByteSums& totals)
{
    return ZeroPadded(totals.all, 10) + ZeroPadded(totals.even, 10) + ZeroPadded(totals.third, 10);
}

} // namespace corvane::storage
