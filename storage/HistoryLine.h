// The lines of a history file: game lines and the end line of 114 characters, the sums line of 30.
#pragma once

#include <string>
#include <string_view>

#include "ByteSums.h"
#include "HisStr.h"
#include "HistoryStamp.h"

namespace corvane::storage {

inline constexpr std::size_t kHistoryLineLength = 114;
inline constexpr std::size_t kSummedLength = 99;
inline constexpr std::size_t kSumsLineLength = 30;

// The sums of a line's first 99 bytes.
ByteSums LineSums(std::string_view line);

// The mark of positions 90-99 for a kind of game; "#" for a value outside the four kinds. A game with
// aids has "H" (hints), "E" (expert players) or "B" (both) at position 91 instead of "#".
std::string TypeMark(std::uint8_t kind, GameAid aid = GameAid::None);
// The aid of a game line's mark at position 91; None for "#" or anything else.
GameAid AidOfLine(std::string_view gameLine);

// A game line; every field keeps its width (games above 999 keep their last three digits, a result or
// rating too long for ten characters is held at the nearest value that fits).
std::string GameLineText(const HisStr& record, const HistoryStamp& stamp);

// "$", the marker byte and "}", padded with "#" to 99, then its line sums.
std::string EndLineText();

// The totals of the line sums as three numbers of ten digits.
std::string SumsLineText(const ByteSums& totals);

} // namespace corvane::storage
