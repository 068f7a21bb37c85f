#include "PlayerList.h"

#include <utility>

#include "ByteSums.h"
#include "FixedFields.h"
#include "MemberLine.h"
#include "ProgramFiles.h"
#include "RatingText.h"
#include "TextLines.h"

namespace corvane::storage {

namespace {

constexpr std::size_t kTopTenLineLength = 26;
constexpr std::size_t kMarkerLineLength = 28;
constexpr std::size_t kSumsLineLength = 28;
// Top-ten place p is vector index kTopTenFirst + p - 2, so place 1 is index 5 and place 10 is
// index 14.
constexpr int kTopTenFirst = kMemberSlots + 1; // line 6
constexpr int kMarkerLine = 16;
constexpr int kSumsLine = 17;
// Below any cycle of 20 games, so that every first cycle enters an empty top ten.
constexpr int kEmptyTopTenScore = -99'999;

std::size_t LengthOfLine(int n)
{
    if (n <= kMemberSlots) return kMemberLineLength;
    return n < kMarkerLine ? kTopTenLineLength : kMarkerLineLength;
}

// The sums of lines 1-16 joined without line ends.
ByteSums SumsOfLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (int n = 1; n < kSumsLine; ++n)
        joined += lines[n - 1];
    return SumsOf(joined);
}

std::string SumsText(const ByteSums& sums)
{
    // Three six-digit fields, 18 characters, which fill positions 11-28 of the sums line after its
    // first 10.
    return ZeroPadded(sums.all, 6) + ZeroPadded(sums.even, 6) + ZeroPadded(sums.third, 6);
}

std::string TopTenLineText(std::string_view name, std::string_view score)
{
    // 20 characters of name and a score right-aligned in 6 make the 26 of kTopTenLineLength; the
    // score is read back at position 21, width 6.
    return LeftAligned(name, 20) + RightAligned(score, 6);
}

// Every field the list operations will read is readable.
bool FieldsRead(const std::vector<std::string>& lines)
{
    // Empty slots are skipped and any other member line must parse; each top-ten score must be
    // decimal, which lets InsertRecord and TopTen dereference without checks.
    for (int slot = 1; slot <= kMemberSlots; ++slot)
        if (!IsEmptySlot(lines[slot - 1]) && !ParseMemberLine(lines[slot - 1])) return false;
    for (int place = 0; place < kTopTenPlaces; ++place)
        if (!ParseDecimal(Field(lines[kTopTenFirst - 1 + place], 21, 6))) return false;
    return true;
}

} // namespace

PlayerList::PlayerList(std::vector<std::string> lines)
    : lines_(std::move(lines))
{
}

PlayerList PlayerList::Fresh(std::string_view label)
{
    std::vector<std::string> lines;
    for (int slot = 1; slot <= kMemberSlots; ++slot)
        lines.emplace_back(kEmptyMemberLine);
    for (int place = 1; place <= kTopTenPlaces; ++place)
        lines.push_back(TopTenLineText(std::string(20, '#'), std::to_string(kEmptyTopTenScore)));
    lines.push_back(LeftAligned(std::string {kMarkerByte, '}'}, kMarkerLineLength, '#'));
    // "0#####", the label padded to 3 with '#', and '#' make positions 1-10, putting the label at
    // 7-9 and a leading '0' that RussianMark reads as not Russian; '0' pads to 28 and Text
    // overwrites positions 11-28 with the real sums.
    lines.push_back(LeftAligned("0#####" + LeftAligned(label, 3, '#') + "#", kSumsLineLength, '0'));
    return PlayerList(std::move(lines));
}

std::optional<PlayerList> PlayerList::Read(std::string_view bytes)
{
    std::vector<std::string> lines = SplitLines(bytes);
    if (lines.size() != static_cast<std::size_t>(kListLineCount)) return std::nullopt;
    for (int n = 1; n <= kListLineCount; ++n)
        if (lines[n - 1].size() != LengthOfLine(n)) return std::nullopt;
    const std::string_view marker = lines[kMarkerLine - 1];
    // The length check guarantees 28 characters here, so reading the first two is in range.
    if (marker[0] != kMarkerByte || marker[1] != '}') return std::nullopt;
    const std::string_view sumsLine = lines[kSumsLine - 1];
    const auto all = ParseDecimal(Field(sumsLine, 11, 6));
    const auto even = ParseDecimal(Field(sumsLine, 17, 6));
    const auto third = ParseDecimal(Field(sumsLine, 23, 6));
    if (!all || !even || !third || !(ByteSums {*all, *even, *third} == SumsOfLines(lines)))
        return std::nullopt;
    if (!FieldsRead(lines)) return std::nullopt;
    return PlayerList(std::move(lines));
}

std::string PlayerList::Text() const
{
    std::vector<std::string> lines = lines_;
    lines[kSumsLine - 1] = lines_[kSumsLine - 1].substr(0, 10) + SumsText(SumsOfLines(lines_));
    return JoinLines(lines);
}

void PlayerList::RemoveMember(int slot)
{
    if (slot < 1 || slot > kMemberSlots) return;
    // Each member below moves up one slot; a slot outside 1-5 has already returned with nothing
    // changed.
    for (int s = slot; s < kMemberSlots; ++s)
        lines_[s - 1] = lines_[s];
    lines_[kMemberSlots - 1] = kEmptyMemberLine;
}

std::optional<int> PlayerList::InsertRecord(std::string record, bool cycleCompleted)
{
    const std::optional<Member> member = ParseMemberLine(record);
    if (!member) return std::nullopt;

    int place = 0;
    if (cycleCompleted) {
        // Scans from place 1 and stops at the first score at most the cycle score, so on a tie the
        // newcomer goes above the older entry; an empty top ten, all at -99999, puts any score of
        // at least -99999 at place 1.
        for (int p = 1; p <= kTopTenPlaces && place == 0; ++p)
            if (*ParseDecimal(Field(lines_[kTopTenFirst + p - 2], 21, 6)) <= member->cycleScore) place = p;
        if (place != 0) {
            // Entries from the place downward move one place down, and the old place-10 entry
            // drops off.
            for (int p = kTopTenPlaces; p > place; --p)
                lines_[kTopTenFirst + p - 2] = lines_[kTopTenFirst + p - 3];
            // The name is record positions 1-20 and the cycle score positions 39-44, copied as
            // text.
            lines_[kTopTenFirst + place - 2] = TopTenLineText(Field(record, 1, 20), Field(record, 39, 6));
        }
        // Offset 38 is position 39: the cycle score becomes 0, right-aligned in 6, whether or not
        // it entered the top ten.
        record.replace(38, 6, "     0");
    }

    for (int slot = 1; slot <= kMemberSlots; ++slot) {
        const std::string_view line = lines_[slot - 1];
        // The rating is positions 21-30. The record goes above the first empty slot or member
        // rated at most its own, so equal ratings put the newcomer first, and the slot-5 member
        // drops out when all five are full. When every member is rated higher, the record is not
        // entered and the place is still returned.
        if (IsEmptySlot(line) || *ParseRating(Field(line, 21, 10)) <= member->rating) {
            for (int s = kMemberSlots; s > slot; --s)
                lines_[s - 1] = lines_[s - 2];
            lines_[slot - 1] = std::move(record);
            break;
        }
    }
    return place;
}

TopTenEntry PlayerList::TopTen(int place) const
{
    // place must be 1-10; it is not checked here.
    const std::string_view line = lines_[kTopTenFirst + place - 2];
    return {std::string(Field(line, 1, 20)), *ParseDecimal(Field(line, 21, 6))};
}

std::string PlayerList::DistributionLabel() const
{
    return std::string(Field(lines_[kSumsLine - 1], 7, 3));
}

} // namespace corvane::storage
