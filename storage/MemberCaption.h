// The caption of a member slot on the main menu's buttons.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane::storage {

// The caption of a member line in code page 1251: club view 1 shows games in the cycle and cycle
// score, club view 2 all games and the rating.
std::string MemberCaption(std::string_view memberLine, int clubView);

// The caption in UTF-8, its name shortened while `widthOf` (the text's width in pixels in the "fixed"
// style at height 11) reaches 361; a name that lost more than blanks ends in "...".
std::string FittedMemberCaption(
    std::string_view memberLine, int clubView, const std::function<int(std::string_view utf8)>& widthOf);

} // namespace corvane::storage
