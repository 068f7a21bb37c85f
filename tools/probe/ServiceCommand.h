// The probe command that performs one service operation through the game's own client.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// "service <base address> <operation> <name>=<value> …": the outcome and the reply's value and records on
// one line; "\s" in a value stands for a space. nullopt when words[0] is not "service". Needs a
// QCoreApplication.
std::optional<std::string> RunServiceCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
