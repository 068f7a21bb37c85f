// A wait that keeps the windows painting: the given seam when there is one (tests skip the time), else a
// local event loop for that long.
#pragma once

#include <chrono>
#include <functional>

namespace corvane {

void PauseWithEvents(const std::function<void(std::chrono::milliseconds)>& seam, std::chrono::milliseconds ms);

} // namespace corvane
