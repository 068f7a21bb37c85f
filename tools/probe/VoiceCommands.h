// The probe command that names a card's spoken resource in the voice pack.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// "voice-name <card> <language>": the resource name, e.g. "Ch3QVoiceRus". A language from 10 to 255 is a
// settings byte naming no language and speaks English. nullopt when words[0] is not "voice-name"; a
// malformed command throws ProbeError.
std::optional<std::string> RunVoiceCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
