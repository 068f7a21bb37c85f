// The probe command that lists the word table of one language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// "words <language>": every entry as "<number>\t<text>" in UTF-8, then "end", joined by '\n' (the one
// command whose answer has many lines). A language from 10 to 255 is a settings byte naming no language
// and lists English. nullopt when words[0] is not "words"; a malformed command throws ProbeError.
std::optional<std::string> RunWordsCommand(const std::vector<std::string_view>& words);

} // namespace corvane::probe
