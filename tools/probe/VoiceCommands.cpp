/*
 * Answers "voice-name" by parsing a card and a language byte from 0 to 255 and returning
 * VoiceName's resource for them.
 */
#include "VoiceCommands.h"

#include "ProbeArgs.h"
#include "presentation/sound/VoiceNames.h"

namespace corvane::probe {

std::optional<std::string> RunVoiceCommand(const std::vector<std::string_view>& words)
{
    if (words.empty() || words[0] != "voice-name") return std::nullopt;
    NeedArgs(words, 2);
    const Card card = ParseCard(words[1]).card;
    return voice::VoiceName(card, ParseNumber(words[2], 0, 255, "language"));
}

} // namespace corvane::probe
