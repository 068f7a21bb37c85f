/*
 * Builds main-menu button captions from a member line: the 20-byte name, then a tail that depends
 * on the club view. FittedMemberCaption drops name bytes from the end while the UTF-8 caption is
 * too wide. It marks lost text with "...".
 */
#include "MemberCaption.h"

#include "Cp1251.h"
#include "FixedFields.h"
#include "RatingText.h"

namespace corvane::storage {

namespace {

constexpr int kWidestCaption = 361;
constexpr std::size_t kShortestName = 4;

std::string RatingCell(std::string_view line)
{
    // The last rating character being '#', as in an empty slot, shows six '#'.
    if (At(line, 30) == '#') return "######";
    return TwoDecimalText(ParseRating(Field(line, 21, 10)).value_or(0), 6);
}

std::string CycleGamesCell(std::string_view line)
{
    const std::string_view games = Field(line, 31, 7);
    if (games == "#######") return "###";
    // Games within the cycle as games modulo 20, so 47 shows as 7; an unreadable field counts as
    // 0.
    return RightAligned(std::to_string(ParseDecimal(games).value_or(0) % 20), 3);
}

// Everything after the name.
std::string Tail(std::string_view line, int clubView)
{
    // Club view 2 shows the raw games field; every other value gets the club view 1 tail.
    if (clubView == 2) return "  " + std::string(Field(line, 31, 7)) + "  " + RatingCell(line);
    return "    " + CycleGamesCell(line) + "    " + std::string(Field(line, 39, 6));
}

} // namespace

std::string MemberCaption(std::string_view memberLine, int clubView)
{
    return std::string(Field(memberLine, 1, 20)) + Tail(memberLine, clubView);
}

std::string FittedMemberCaption(
    std::string_view memberLine, int clubView, const std::function<int(std::string_view utf8)>& widthOf)
{
    std::string name(Field(memberLine, 1, 20));
    const std::string tail = Tail(memberLine, clubView);
    bool lostText = false;
    // The name never drops below four bytes, so a caption can stay at or above 361 pixels.
    while (name.size() > kShortestName && widthOf(Utf8FromCp1251(name + tail)) >= kWidestCaption) {
        // Only a dropped byte that is not a blank or '#' counts as lost text.
        lostText = lostText || (name.back() != ' ' && name.back() != '#');
        name.pop_back();
    }
    // The last three kept bytes become "...", which is always possible because at least four
    // remain.
    if (lostText) name.replace(name.size() - 3, 3, "...");
    return Utf8FromCp1251(name + tail);
}

} // namespace corvane::storage
