// The continent and country lists of the club's windows, and a country's name in the player's language.
#pragma once

#include <QString>

#include "storage/Countries.h"

class QComboBox;

namespace corvane::windows {

// The country's Russian name in Russian, its English name in every other language.
QString CountryName(const storage::Country& country, int language);

// The six continents, in the order of their digits in a country code.
void FillContinents(QComboBox& box, int language);

// The continent's countries, each with its code as the item's data and, when asked and drawn, its flag.
// Which entry is current stays the window's choice.
void FillCountries(QComboBox& box, storage::Continent continent, int language, bool flags);

} // namespace corvane::windows
