/*
 * Answers "words" with the listing that words::Listing builds for a language byte from 0 to 255.
 */
#include "WordsCommands.h"

#include "ProbeArgs.h"
#include "words/Listing.h"

namespace corvane::probe {

std::optional<std::string> RunWordsCommand(const std::vector<std::string_view>& words)
{
    if (words.empty() || words[0] != "words") return std::nullopt;
    NeedArgs(words, 1);
    return words::Listing(ParseNumber(words[1], 0, 255, "language"));
}

} // namespace corvane::probe
