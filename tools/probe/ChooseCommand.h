// The "choose" command: a computer player's card in trick play, from a described trick.
#pragma once

#include <string>

#include "ProbeArgs.h"

namespace corvane::probe {

// choose p=1 leader=1 maker=3 trump=S hand=... table=... played=... voids=...: answers "<hand index> <card>";
// throws ProbeError when the trick is malformed.
std::string ChooseCommand(Words words);

} // namespace corvane::probe
