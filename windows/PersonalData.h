// The personal data a world top-ten row carries (nick, country, city, sex), kept in the settings, and
// the rules its edits follow. Plain rules.
#pragma once

#include <string>
#include <string_view>

#include "storage/Settings.h"

namespace corvane::windows {

struct PersonalData {
    std::string nick = "Incognito"; // UTF-8, 2-12 characters
    std::string country = "1-001"; // five characters
    std::string city = "Moscow"; // 2-15 characters
    std::string sex = "M"; // "M" or "W" as the settings keep it
};

inline constexpr std::string_view kIncognito = "Incognito";

PersonalData PersonalDataOf(const storage::Settings& settings);
void StorePersonalData(storage::Settings& settings, const PersonalData& data);

// The sex as the service takes it: "M" or "F".
std::string ServiceSex(std::string_view sex);

// A nick of 2-12 characters: Latin letters, digits and ! ( ) , - . @ _, no space.
bool ValidPersonalNick(std::string_view utf8);
// A city of 2-15 characters of the same, Cyrillic letters too.
bool ValidPersonalCity(std::string_view utf8);

// The statistics' "I like this game!" needs a nick of the player's own, not the default.
bool NickOfHisOwn(std::string_view nick);

} // namespace corvane::windows
