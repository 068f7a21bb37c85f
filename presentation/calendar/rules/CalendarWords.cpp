/*
 * Holds the calendar's fixed word tables, one row per interface language, and returns single
 * entries by language and index. Every table lookup but the anniversary word goes through Pick.
 * Pick takes the row that words::UsableLanguage picks and gives an empty text for an index outside
 * that row, so callers need no range checks. Holiday region codes map to Region by their position
 * in kRegionCodes, and the same position picks the column in kRegions.
 */
#include "CalendarWords.h"

#include "words/Words.h"

#include <array>

namespace corvane::calendar {

namespace {

using Twelve = std::array<std::string_view, 12>;
using Eight = std::array<std::string_view, 8>;
// Every table has one row per language, and all rows keep one order: English, Russian, German,
// French, Spanish, Chinese, Italian, Czech, Japanese, Korean. TInfoX::Parse uses the same order
// for holiday texts.
constexpr int kLanguages = words::LanguageCount;

// Indexed by month minus one; MonthName makes that shift.
constexpr std::array<Twelve, kLanguages> kMonths{{
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
        "November", "December"},
    {"Января", "Февраля", "Марта", "Апреля", "Мая", "Июня", "Июля", "Августа", "Сентября", "Октября",
        "Ноября", "Декабря"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
        "Dezember"},
    {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre",
        "Novembre", "Décembre"},
    {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
        "Noviembre", "Diciembre"},
    {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
        "Novembre", "Dicembre"},
    // Czech reads a date in the genitive, as Russian does.
    {"Ledna", "Února", "Března", "Dubna", "Května", "Června", "Července", "Srpna", "Září", "Října",
        "Listopadu", "Prosince"},
    {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"},
}};

// Indexed by the value ZodiacSign returns, 0 Aries through 11 Pisces, not by the order of the
// months.
constexpr std::array<Twelve, kLanguages> kZodiac{{
    {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
        "Aquarius", "Pisces"},
    {"Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева", "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей",
        "Рыбы"},
    {"Widder", "Stier", "Zwillinge", "Krebs", "Löwe", "Jungfrau", "Waage", "Skorpion", "Schütze", "Steinbock",
        "Wassermann", "Fische"},
    {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire",
        "Capricorne", "Verseau", "Poissons"},
    {"Aries", "Tauro", "Géminis", "Cáncer", "Leo", "Virgo", "Libra", "Escorpio", "Sagitario", "Capricornio",
        "Acuario", "Piscis"},
    {"白羊座", "金牛座", "雙子座", "巨蟹座", "獅子座", "處女座", "天秤座", "天蠍座", "射手座", "摩羯座", "水瓶座",
        "雙魚座"},
    {"Ariete", "Toro", "Gemelli", "Cancro", "Leone", "Vergine", "Bilancia", "Scorpione", "Sagittario",
        "Capricorno", "Acquario", "Pesci"},
    {"Beran", "Býk", "Blíženci", "Rak", "Lev", "Panna", "Váhy", "Štír", "Střelec", "Kozoroh", "Vodnář", "Ryby"},
    {"牡羊座", "牡牛座", "双子座", "蟹座", "獅子座", "乙女座", "天秤座", "蠍座", "射手座", "山羊座", "水瓶座",
        "魚座"},
    {"양자리", "황소자리", "쌍둥이자리", "게자리", "사자자리", "처녀자리", "천칭자리", "전갈자리", "궁수자리",
        "염소자리", "물병자리", "물고기자리"},
}};

// Indexed by EasternAnimal, which counts from the Rat. For 2026, (2026 − 4) % 12 = 6 gives the
// Horse, as the tests expect.
constexpr std::array<Twelve, kLanguages> kEasternYears{{
    {"Year Of The Rat", "Year Of The Ox", "Year Of The Tiger", "Year Of The Rabbit", "Year Of The Dragon",
        "Year Of The Snake", "Year Of The Horse", "Year Of The Goat", "Year Of The Monkey", "Year Of The Rooster",
        "Year Of The Dog", "Year Of The Pig"},
    {"Год Крысы", "Год Быка", "Год Тигра", "Год Кролика", "Год Дракона", "Год Змеи", "Год Лошади", "Год Козы",
        "Год Обезьяны", "Год Петуха", "Год Собаки", "Год Свиньи"},
    {"Jahr der Ratte", "Jahr des Büffels", "Jahr des Tigers", "Jahr des Hasen", "Jahr des Drachen",
        "Jahr der Schlange", "Jahr des Pferdes", "Jahr der Ziege", "Jahr des Affen", "Jahr des Hahns",
        "Jahr des Hundes", "Jahr des Schweins"},
    {"Année du Rat", "Année du Buffle", "Année du Tigre", "Année du Lapin", "Année du Dragon",
        "Année du Serpent", "Année du Cheval", "Année de la Chèvre", "Année du Singe", "Année du Coq",
        "Année du Chien", "Année du Cochon"},
    {"Año de la Rata", "Año del Buey", "Año del Tigre", "Año del Conejo", "Año del Dragón",
        "Año de la Serpiente", "Año del Caballo", "Año de la Cabra", "Año del Mono", "Año del Gallo",
        "Año del Perro", "Año del Cerdo"},
    {"鼠年", "牛年", "虎年", "兔年", "龍年", "蛇年", "馬年", "羊年", "猴年", "雞年", "狗年", "豬年"},
    {"Anno del Topo", "Anno del Bue", "Anno della Tigre", "Anno del Coniglio", "Anno del Drago",
        "Anno del Serpente", "Anno del Cavallo", "Anno della Capra", "Anno della Scimmia", "Anno del Gallo",
        "Anno del Cane", "Anno del Maiale"},
    {"Rok krysy", "Rok buvola", "Rok tygra", "Rok králíka", "Rok draka", "Rok hada", "Rok koně", "Rok kozy",
        "Rok opice", "Rok kohouta", "Rok psa", "Rok prasete"},
    {"ねずみ年", "うし年", "とら年", "うさぎ年", "たつ年", "へび年", "うま年", "ひつじ年", "さる年", "とり年",
        "いぬ年", "いのしし年"},
    {"쥐의 해", "소의 해", "호랑이의 해", "토끼의 해", "용의 해", "뱀의 해", "말의 해", "양의 해", "원숭이의 해",
        "닭의 해", "개의 해", "돼지의 해"},
}};

// Columns follow the Region enum and kRegionCodes position by position. Reordering one of the
// three without the others gives holidays the wrong region word.
constexpr std::array<Eight, kLanguages> kRegions{{
    {"Holiday UK", "Russian Festival", "German holiday", "French holiday", "Spanish holiday",
        "Holiday United States", "The Orthodox holiday", "Catholic feast"},
    {"Праздник Великобритании", "Российский праздник", "Немецкий праздник", "Французский праздник",
        "Испанский праздник", "Праздник США", "Православный праздник", "Католический праздник"},
    {"Feiertag in Großbritannien", "Russischer Feiertag", "Deutscher Feiertag", "Französischer Feiertag",
        "Spanischer Feiertag", "Feiertag in den USA", "Orthodoxer Feiertag", "Katholisches Fest"},
    {"Fête britannique", "Fête russe", "Fête allemande", "Fête française", "Fête espagnole",
        "Fête des États-Unis", "Fête orthodoxe", "Fête catholique"},
    {"Fiesta británica", "Fiesta rusa", "Fiesta alemana", "Fiesta francesa", "Fiesta española",
        "Fiesta de Estados Unidos", "Fiesta ortodoxa", "Fiesta católica"},
    {"英國節日", "俄羅斯節日", "德國節日", "法國節日", "西班牙節日", "美國節日", "東正教節日", "天主教節日"},
    {"Festa britannica", "Festa russa", "Festa tedesca", "Festa francese", "Festa spagnola",
        "Festa degli Stati Uniti", "Festa ortodossa", "Festa cattolica"},
    {"Britský svátek", "Ruský svátek", "Německý svátek", "Francouzský svátek", "Španělský svátek",
        "Svátek USA", "Pravoslavný svátek", "Katolický svátek"},
    {"イギリスの祝日", "ロシアの祝日", "ドイツの祝日", "フランスの祝日", "スペインの祝日", "アメリカの祝日",
        "正教会の祝日", "カトリックの祝日"},
    {"영국 기념일", "러시아 기념일", "독일 기념일", "프랑스 기념일", "스페인 기념일", "미국 기념일",
        "정교회 축일", "가톨릭 축일"},
}};

// Each word is appended to the number of years with no separator, so it carries its own leading
// space, dot or dash. For example, 81 and the Russian word give "81-я годовщина".
constexpr std::array<std::string_view, kLanguages> kAnniversary{"-th anniversary", "-я годовщина",
    ". Jahrestag", "-e anniversaire", " aniversario", " 週年紀念日", "° anniversario", ". výročí", "周年", "주년"};

// Position i here is Region i. A code that is not listed gives Region::None and so no word.
constexpr std::array<std::string_view, 8> kRegionCodes{"ENG", "RUS", "DEU", "FRA", "ISP", "USA", "PRA", "KAT"};

template <typename Row>
std::string_view Pick(const std::array<Row, kLanguages>& table, int language, int index)
{
    // The row comes from words::UsableLanguage, so the language is not range-checked here. The
    // index is checked, and a negative or too-large index gives an empty view instead of a read
    // past the row.
    const Row& row = table[std::size_t(words::UsableLanguage(language))];
    return index >= 0 && std::size_t(index) < row.size() ? row[std::size_t(index)] : std::string_view{};
}

} // namespace

Region RegionOf(std::string_view code)
{
    // A linear, exact and case-sensitive comparison, so only the three-letter code exactly as
    // stored matches.
    for (std::size_t i = 0; i < kRegionCodes.size(); ++i) {
        if (kRegionCodes[i] == code) return static_cast<Region>(i);
    }
    return Region::None;
}

std::string_view MonthName(int language, unsigned month)
{
    // Month 1 becomes index 0. Month 0 becomes −1, and any month above 12 passes the row's end;
    // both give an empty name.
    return Pick(kMonths, language, int(month) - 1);
}

std::string_view ZodiacName(int language, int sign)
{
    return Pick(kZodiac, language, sign);
}

std::string_view EasternYearName(int language, int animal)
{
    return Pick(kEasternYears, language, animal);
}

std::string_view RegionWord(int language, Region region)
{
    // None has the value 8, one past the eight region columns, and is turned away before Pick is
    // called.
    return region == Region::None ? std::string_view{} : Pick(kRegions, language, static_cast<int>(region));
}

std::string_view AnniversaryWord(int language)
{
    // Indexed directly by the row words::UsableLanguage gives, with no index check of its own.
    return kAnniversary[std::size_t(words::UsableLanguage(language))];
}

} // namespace corvane::calendar
