// The resource names of the spoken cards in the voice pack: suit + rank + "Voice" + language code.
#pragma once

#include <array>
#include <string>

#include "engine/Card.h"

namespace corvane::voice {

inline constexpr int kLanguageCount = 10;
// In the order of the interface languages.
inline constexpr std::array<const char*, kLanguageCount> kLanguageCodes {
    "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};

// The jokers of other games, which the pack holds too.
enum class Joker { Blue, Red, Black };
inline constexpr std::array<Joker, 3> kJokers {Joker::Blue, Joker::Red, Joker::Black};

// A language index outside 0-9 (a settings byte naming no language) is English, as for the texts.
const char* LanguageCode(int language);

// "Ch3QVoiceRus" for the queen of hearts in Russian; empty for anything but a card nine to ace.
std::string VoiceName(Card card, int language);
// "XJBl", "XJRd" or "XJBk" + "Voice" + language code.
std::string JokerVoiceName(Joker joker, int language);

} // namespace corvane::voice
