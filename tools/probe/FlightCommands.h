// The probe commands that show the arithmetic of card flights: the drawn steps of one flight and the
// frames of a group move.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// "flight <x1> <y1> <x2> <y2> <speed>": "drawn=<n> path=<x>,<y> ..." (the steps drawn after the start);
// "move-frames <speed> <x1>,<y1>,<x2>,<y2> ..." (up to twelve cards): "frames=<n>".
// nullopt for another command; a malformed one throws ProbeError.
std::optional<std::string> RunFlightCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
