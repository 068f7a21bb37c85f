// The ASCII notation of cards used by the probe, the tests and the simulator:
// ranks 9 T J Q K A, suits H D C S, "--" an empty slot, "xx" a set-aside slot, "L"+suit a left bower
// in trump view.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Card.h"

namespace corvane {

std::optional<Byte> ParseSuit(char letter); // H D C S
char SuitLetter(Byte suit); // '#' for no suit

// A slot with its value: the rank value, 7 for a left bower, 99 for "--", 0 for "xx".
std::optional<Slot> ParseSlot(std::string_view text);
std::string CardText(Card c);

} // namespace corvane
