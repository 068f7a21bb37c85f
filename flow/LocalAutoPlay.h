// The local player played by the computer players' rules: the headless seat, the tests and the
// benches press what those rules would choose for position 3.
#pragma once

#include "flow/TableFlow.h"

namespace corvane {

// One action of the local player when it has something to do; otherwise nothing.
Outcome PlayLocalLikeComputer(TableFlow& flow);

} // namespace corvane
