/*
 * Holds six constant country tables, one per continent, and converts between a country's
 * five-character code and its table entry. A code's number is the entry's index in its continent's
 * table. Parse checks the code's shape and that bound, Find indexes the table with what Parse
 * returned, and ShortName falls back to the Unknown entry when Find fails. Code and FlagName go
 * the other way, turning a continent and number back into text. Nothing is changed at run time, so
 * no state is shared and no order of calls is needed.
 */
#include "Countries.h"

#include <array>

namespace corvane::storage {

namespace {

// Entry 0 of every table, so "c-000" parses for each continent 1-6 and names this entry; ShortName
// also returns its short name for any code that fails to parse.
constexpr Country kUnknown{"Unknown", "Неизвестно", "Unknown"};

// Russia keeps number 1, the code the settings and the club start from.
constexpr std::array<Country, 49> kEurope{{
    kUnknown,
    {"Russia", "Россия", "Russia"},
    {"Albania", "Албания", "Albania"},
    {"Andorra", "Андорра", "Andorra"},
    {"Austria", "Австрия", "Austria"},
    {"Belarus", "Беларусь", "Belarus"},
    {"Belgium", "Бельгия", "Belgium"},
    {"Bosnia and Herzegovina", "Босния и Герцеговина", "Bosnia_Herz."},
    {"Bulgaria", "Болгария", "Bulgaria"},
    {"Croatia", "Хорватия", "Croatia"},
    {"Cyprus", "Кипр", "Cyprus"},
    {"Czech Republic", "Чехия", "Czech_Rep."},
    {"Denmark", "Дания", "Denmark"},
    {"Estonia", "Эстония", "Estonia"},
    {"Faroe Islands", "Фарерские острова", "Faroe_Isl."},
    {"Finland", "Финляндия", "Finland"},
    {"France", "Франция", "France"},
    {"Germany", "Германия", "Germany"},
    {"Gibraltar", "Гибралтар", "Gibraltar"},
    {"Greece", "Греция", "Greece"},
    {"Hungary", "Венгрия", "Hungary"},
    {"Iceland", "Исландия", "Iceland"},
    {"Ireland", "Ирландия", "Ireland"},
    {"Isle of Man", "Остров Мэн", "Isle_of_Man"},
    {"Italy", "Италия", "Italy"},
    {"Latvia", "Латвия", "Latvia"},
    {"Liechtenstein", "Лихтенштейн", "Liechtenstein"},
    {"Lithuania", "Литва", "Lithuania"},
    {"Luxembourg", "Люксембург", "Luxembourg"},
    {"Malta", "Мальта", "Malta"},
    {"Moldova", "Молдова", "Moldova"},
    {"Monaco", "Монако", "Monaco"},
    {"Montenegro", "Черногория", "Montenegro"},
    {"Netherlands", "Нидерланды", "Netherlands"},
    {"North Macedonia", "Северная Македония", "N._Macedonia"},
    {"Norway", "Норвегия", "Norway"},
    {"Poland", "Польша", "Poland"},
    {"Portugal", "Португалия", "Portugal"},
    {"Romania", "Румыния", "Romania"},
    {"San Marino", "Сан-Марино", "San_Marino"},
    {"Serbia", "Сербия", "Serbia"},
    {"Slovakia", "Словакия", "Slovakia"},
    {"Slovenia", "Словения", "Slovenia"},
    {"Spain", "Испания", "Spain"},
    {"Sweden", "Швеция", "Sweden"},
    {"Switzerland", "Швейцария", "Switzerland"},
    {"Ukraine", "Украина", "Ukraine"},
    {"United Kingdom", "Великобритания", "UK"},
    {"Vatican", "Ватикан", "Vatican"},
}};

// As in every table, a country's code is its position here, so inserting or removing an entry
// shifts the codes of all entries after it, while appending keeps existing codes. The declared
// size must equal the entry count: extra entries fail to compile, and a size larger than the list
// adds empty entries that Parse would accept.
constexpr std::array<Country, 52> kAsia{{
    kUnknown,
    {"Afghanistan", "Афганистан", "Afghanistan"},
    {"Armenia", "Армения", "Armenia"},
    {"Azerbaijan", "Азербайджан", "Azerbaijan"},
    {"Bahrain", "Бахрейн", "Bahrain"},
    {"Bangladesh", "Бангладеш", "Bangladesh"},
    {"Bhutan", "Бутан", "Bhutan"},
    {"Brunei", "Бруней", "Brunei"},
    {"Cambodia", "Камбоджа", "Cambodia"},
    {"China", "Китай", "China"},
    {"Cocos Islands", "Кокосовые острова", "Cocos_Isl."},
    {"Georgia", "Грузия", "Georgia"},
    {"Hong Kong", "Гонконг", "Hong_Kong"},
    {"India", "Индия", "India"},
    {"Indonesia", "Индонезия", "Indonesia"},
    {"Iran", "Иран", "Iran"},
    {"Iraq", "Ирак", "Iraq"},
    {"Israel", "Израиль", "Israel"},
    {"Japan", "Япония", "Japan"},
    {"Jordan", "Иордания", "Jordan"},
    {"Kazakhstan", "Казахстан", "Kazakhstan"},
    {"Kuwait", "Кувейт", "Kuwait"},
    {"Kyrgyzstan", "Киргизия", "Kyrgyzstan"},
    {"Laos", "Лаос", "Laos"},
    {"Lebanon", "Ливан", "Lebanon"},
    {"Macau", "Макао", "Macau"},
    {"Malaysia", "Малайзия", "Malaysia"},
    {"Maldives", "Мальдивы", "Maldives"},
    {"Mongolia", "Монголия", "Mongolia"},
    {"Myanmar", "Мьянма", "Myanmar"},
    {"Nepal", "Непал", "Nepal"},
    {"North Korea", "КНДР", "North_Korea"},
    {"Oman", "Оман", "Oman"},
    {"Pakistan", "Пакистан", "Pakistan"},
    {"Palestine", "Палестина", "Palestine"},
    {"Philippines", "Филиппины", "Philippines"},
    {"Qatar", "Катар", "Qatar"},
    {"Saudi Arabia", "Саудовская Аравия", "Saudi_Arabia"},
    {"Singapore", "Сингапур", "Singapore"},
    {"South Korea", "Южная Корея", "South_Korea"},
    {"Sri Lanka", "Шри-Ланка", "Sri_Lanka"},
    {"Syria", "Сирия", "Syria"},
    {"Taiwan", "Тайвань", "Taiwan"},
    {"Tajikistan", "Таджикистан", "Tajikistan"},
    {"Thailand", "Таиланд", "Thailand"},
    {"Timor-Leste", "Восточный Тимор", "Timor-Leste"},
    {"Turkey", "Турция", "Turkey"},
    {"Turkmenistan", "Туркмения", "Turkmenistan"},
    {"United Arab Emirates", "Объединённые Арабские Эмираты", "UAE"},
    {"Uzbekistan", "Узбекистан", "Uzbekistan"},
    {"Vietnam", "Вьетнам", "Vietnam"},
    {"Yemen", "Йемен", "Yemen"},
}};

// The first three entries hold numbers 1-3 ahead of the alphabetical rest, e.g. "3-001" is the
// United States and "3-002" Canada.
constexpr std::array<Country, 36> kNorthAmerica{{
    kUnknown,
    {"United States", "США", "USA"},
    {"Canada", "Канада", "Canada"},
    {"Mexico", "Мексика", "Mexico"},
    {"Anguilla", "Ангилья", "Anguilla"},
    {"Antigua and Barbuda", "Антигуа и Барбуда", "Antigua_Barb."},
    {"Aruba", "Аруба", "Aruba"},
    {"Bahamas", "Багамы", "Bahamas"},
    {"Barbados", "Барбадос", "Barbados"},
    {"Belize", "Белиз", "Belize"},
    {"Bermuda", "Бермуды", "Bermuda"},
    {"British Virgin Islands", "Британские Виргинские острова", "Brit._Virgin_Isl."},
    {"Cayman Islands", "Каймановы острова", "Cayman_Isl."},
    {"Costa Rica", "Коста-Рика", "Costa_Rica"},
    {"Cuba", "Куба", "Cuba"},
    {"Curacao", "Кюрасао", "Curacao"},
    {"Dominica", "Доминика", "Dominica"},
    {"Dominican Republic", "Доминиканская Республика", "Dominican_Rep."},
    {"El Salvador", "Сальвадор", "El_Salvador"},
    {"Greenland", "Гренландия", "Greenland"},
    {"Grenada", "Гренада", "Grenada"},
    {"Guadeloupe", "Гваделупа", "Guadeloupe"},
    {"Guatemala", "Гватемала", "Guatemala"},
    {"Haiti", "Гаити", "Haiti"},
    {"Honduras", "Гондурас", "Honduras"},
    {"Jamaica", "Ямайка", "Jamaica"},
    {"Martinique", "Мартиника", "Martinique"},
    {"Nicaragua", "Никарагуа", "Nicaragua"},
    {"Panama", "Панама", "Panama"},
    {"Puerto Rico", "Пуэрто-Рико", "Puerto_Rico"},
    {"Saint Kitts and Nevis", "Сент-Китс и Невис", "St._Kitts_Nevis"},
    {"Saint Lucia", "Сент-Люсия", "St._Lucia"},
    {"Saint Vincent and the Grenadines", "Сент-Винсент и Гренадины", "St._Vincent"},
    {"Trinidad and Tobago", "Тринидад и Тобаго", "Trinidad_Tobago"},
    {"Turks and Caicos Islands", "Тёркс и Кайкос", "Turks_Caicos"},
    {"US Virgin Islands", "Виргинские острова США", "US_Virgin_Isl."},
}};

// The smallest table, 15 entries: numbers 0-14 are valid, so "4-014" finds Venezuela and "4-015"
// fails Parse's bound check.
constexpr std::array<Country, 15> kSouthAmerica{{
    kUnknown,
    {"Argentina", "Аргентина", "Argentina"},
    {"Bolivia", "Боливия", "Bolivia"},
    {"Brazil", "Бразилия", "Brazil"},
    {"Chile", "Чили", "Chile"},
    {"Colombia", "Колумбия", "Colombia"},
    {"Ecuador", "Эквадор", "Ecuador"},
    {"Falkland Islands", "Фолклендские острова", "Falkland_Isl."},
    {"French Guiana", "Французская Гвиана", "French_Guiana"},
    {"Guyana", "Гайана", "Guyana"},
    {"Paraguay", "Парагвай", "Paraguay"},
    {"Peru", "Перу", "Peru"},
    {"Suriname", "Суринам", "Suriname"},
    {"Uruguay", "Уругвай", "Uruguay"},
    {"Venezuela", "Венесуэла", "Venezuela"},
}};

// Australia and New Zealand take numbers 1 and 2 ahead of the alphabetical entries, so "5-002" is
// New Zealand.
constexpr std::array<Country, 24> kOceania{{
    kUnknown,
    {"Australia", "Австралия", "Australia"},
    {"New Zealand", "Новая Зеландия", "New_Zealand"},
    {"American Samoa", "Американское Самоа", "Amer._Samoa"},
    {"Cook Islands", "Острова Кука", "Cook_Isl."},
    {"Fiji", "Фиджи", "Fiji"},
    {"French Polynesia", "Французская Полинезия", "Fr._Polynesia"},
    {"Guam", "Гуам", "Guam"},
    {"Kiribati", "Кирибати", "Kiribati"},
    {"Marshall Islands", "Маршалловы Острова", "Marshall_Isl."},
    {"Micronesia", "Микронезия", "Micronesia"},
    {"Nauru", "Науру", "Nauru"},
    {"New Caledonia", "Новая Каледония", "New_Caledonia"},
    {"Niue", "Ниуэ", "Niue"},
    {"Norfolk Island", "Остров Норфолк", "Norfolk_Isl."},
    {"Northern Mariana Islands", "Северные Марианские острова", "N._Mariana_Isl."},
    {"Palau", "Палау", "Palau"},
    {"Papua New Guinea", "Папуа — Новая Гвинея", "Papua_N._Guinea"},
    {"Samoa", "Самоа", "Samoa"},
    {"Solomon Islands", "Соломоновы Острова", "Solomon_Isl."},
    {"Tonga", "Тонга", "Tonga"},
    {"Tuvalu", "Тувалу", "Tuvalu"},
    {"Vanuatu", "Вануату", "Vanuatu"},
    {"Wallis and Futuna", "Уоллис и Футуна", "Wallis_Futuna"},
}};

// The largest table, 55 entries, so Africa's valid numbers run 0-54; a code's three digits can
// address at most 1000 entries (0-999).
constexpr std::array<Country, 55> kAfrica{{
    kUnknown,
    {"Algeria", "Алжир", "Algeria"},
    {"Angola", "Ангола", "Angola"},
    {"Benin", "Бенин", "Benin"},
    {"Botswana", "Ботсвана", "Botswana"},
    {"Burkina Faso", "Буркина-Фасо", "Burkina_Faso"},
    {"Burundi", "Бурунди", "Burundi"},
    {"Cabo Verde", "Кабо-Верде", "Cabo_Verde"},
    {"Cameroon", "Камерун", "Cameroon"},
    {"Central African Republic", "Центральноафриканская Республика", "C._African_Rep."},
    {"Chad", "Чад", "Chad"},
    {"Comoros", "Коморы", "Comoros"},
    {"Congo", "Республика Конго", "Congo"},
    {"Cote d'Ivoire", "Кот-д’Ивуар", "Cote_dIvoire"},
    {"DR Congo", "ДР Конго", "DR_Congo"},
    {"Djibouti", "Джибути", "Djibouti"},
    {"Egypt", "Египет", "Egypt"},
    {"Equatorial Guinea", "Экваториальная Гвинея", "Eq._Guinea"},
    {"Eritrea", "Эритрея", "Eritrea"},
    {"Eswatini", "Эсватини", "Eswatini"},
    {"Ethiopia", "Эфиопия", "Ethiopia"},
    {"Gabon", "Габон", "Gabon"},
    {"Gambia", "Гамбия", "Gambia"},
    {"Ghana", "Гана", "Ghana"},
    {"Guinea", "Гвинея", "Guinea"},
    {"Guinea-Bissau", "Гвинея-Бисау", "Guinea-Bissau"},
    {"Kenya", "Кения", "Kenya"},
    {"Lesotho", "Лесото", "Lesotho"},
    {"Liberia", "Либерия", "Liberia"},
    {"Libya", "Ливия", "Libya"},
    {"Madagascar", "Мадагаскар", "Madagascar"},
    {"Malawi", "Малави", "Malawi"},
    {"Mali", "Мали", "Mali"},
    {"Mauritania", "Мавритания", "Mauritania"},
    {"Mauritius", "Маврикий", "Mauritius"},
    {"Morocco", "Марокко", "Morocco"},
    {"Mozambique", "Мозамбик", "Mozambique"},
    {"Namibia", "Намибия", "Namibia"},
    {"Niger", "Нигер", "Niger"},
    {"Nigeria", "Нигерия", "Nigeria"},
    {"Rwanda", "Руанда", "Rwanda"},
    {"Sao Tome and Principe", "Сан-Томе и Принсипи", "Sao_Tome"},
    {"Senegal", "Сенегал", "Senegal"},
    {"Seychelles", "Сейшельские Острова", "Seychelles"},
    {"Sierra Leone", "Сьерра-Леоне", "Sierra_Leone"},
    {"Somalia", "Сомали", "Somalia"},
    {"South Africa", "Южно-Африканская Республика", "South_Africa"},
    {"South Sudan", "Южный Судан", "South_Sudan"},
    {"Sudan", "Судан", "Sudan"},
    {"Tanzania", "Танзания", "Tanzania"},
    {"Togo", "Того", "Togo"},
    {"Tunisia", "Тунис", "Tunisia"},
    {"Uganda", "Уганда", "Uganda"},
    {"Zambia", "Замбия", "Zambia"},
    {"Zimbabwe", "Зимбабве", "Zimbabwe"},
}};

// Indexed by the continent's digit minus one, so the order must follow the enum: "Europe" at 0 for
// digit 1, "Africa" at 5 for digit 6.
constexpr std::array<std::string_view, Countries::kContinents> kContinentNames{
    "Europe", "Asia", "North America", "South America", "Oceania", "Africa"};

// A plain ASCII range test that does not depend on the locale, used for the three number digits of
// a code.
bool Digit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

// Each span views a static constexpr table, so it stays valid for the whole program.
std::span<const Country> Countries::Of(Continent continent)
{
    switch (continent) {
    case Continent::Europe: return kEurope;
    case Continent::Asia: return kAsia;
    case Continent::NorthAmerica: return kNorthAmerica;
    case Continent::SouthAmerica: return kSouthAmerica;
    case Continent::Oceania: return kOceania;
    case Continent::Africa: return kAfrica;
    }
    // Reached only for a value outside the enumerators, such as a cast from 0 or 7; the empty span
    // has size 0, so a size check rejects every number for it.
    return {};
}

std::string_view Countries::ContinentName(Continent continent)
{
    // Continent 0 wraps the unsigned subtraction to the largest size_t, which fails the bound test
    // below just as 7 and above do, giving an empty view instead of an out-of-range read.
    const auto index = static_cast<std::size_t>(continent) - 1;
    return index < kContinentNames.size() ? kContinentNames[index] : std::string_view();
}

std::optional<CountryCode> Countries::Parse(std::string_view code)
{
    // Checks the shape before any arithmetic: exactly five bytes, a continent digit 1-6, a hyphen
    // and three ASCII digits. So "1-01", "7-001", "1_001" and " 1-001" all fail here, and no
    // whitespace or sign is allowed.
    if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-' || !Digit(code[2]) || !Digit(code[3]) ||
        !Digit(code[4]))
        return std::nullopt;
    // The first byte was checked to be '1'-'6', so the cast always yields a named enumerator,
    // Europe=1 through Africa=6.
    const auto continent = static_cast<Continent>(code[0] - '0');
    // E.g. "2-042" gives 0*100 + 4*10 + 2 = 42; leading zeros are required, so the number runs
    // 0-999.
    const int number = (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
    // Rejects numbers past the table's end, e.g. "4-015" against South America's 15 entries;
    // number 0 passes and names Unknown.
    if (static_cast<std::size_t>(number) >= Of(continent).size()) return std::nullopt;
    return CountryCode{continent, number};
}

std::string Countries::Code(CountryCode code)
{
    std::string text = "0-000";
    text[0] = static_cast<char>('0' + static_cast<int>(code.continent));
    // The hundreds, tens and units digits of the number, e.g. {Asia, 42} gives "2-042"; the % 10
    // keeps each position to a single digit.
    text[2] = static_cast<char>('0' + code.number / 100 % 10);
    text[3] = static_cast<char>('0' + code.number / 10 % 10);
    text[4] = static_cast<char>('0' + code.number % 10);
    return text;
}

std::optional<Country> Countries::Find(std::string_view code)
{
    const std::optional<CountryCode> parsed = Parse(code);
    if (!parsed) return std::nullopt;
    // Needs no further check, since Parse already rejected any number at or beyond the table size.
    return Of(parsed->continent)[static_cast<std::size_t>(parsed->number)];
}

std::string_view Countries::ShortName(std::string_view code)
{
    const std::optional<Country> country = Find(code);
    // The fallback is the same text as entry 0, so a caller cannot tell a code that failed to
    // parse from one naming entry 0.
    return country ? country->shortName : kUnknown.shortName;
}

std::string Countries::FlagName(CountryCode code)
{
    // Reuses Code, so the name always has the zero-padded form, e.g. {Europe, 1} gives
    // "Flag1-001"; nothing here checks that the picture exists.
    return "Flag" + Code(code);
}

} // namespace corvane::storage
