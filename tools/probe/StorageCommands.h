// The probe commands that run the storage code on real files: settings, player lists, history.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// The answer line of a storage command ("error: ..." when malformed or failed); nullopt when words[0]
// names no storage command.
std::optional<std::string> RunStorageCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
