// The probe commands that ask the rules engine one question each: hand order, bidding, trick play, scoring.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// The answer line of an engine command; nullopt when words[0] names no engine command.
// A malformed command throws ProbeError.
std::optional<std::string> RunEngineCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
