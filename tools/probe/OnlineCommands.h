// The probe commands that read service replies as the game does and write reals as it sends them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// A text as typed on one probe line: "\s" stands for a space.
std::string SpacedText(std::string_view word);

// "reply-value <first|last> <text>", "reply-record <text>", "login-reply <text>", "real-text <number>";
// "\s" in a text stands for a space. nullopt when words[0] names none of them.
std::optional<std::string> RunOnlineCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
