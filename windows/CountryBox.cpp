/*
 * Fills the club windows' continent and country boxes, naming each country in the player's
 * language and giving each item its code and, when asked, its flag.
 */
#include "CountryBox.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>

#include "WordText.h"

namespace corvane::windows {

namespace {

using words::W;

// FillContinents adds these in array order, so a row of the box is its position here.
constexpr W kContinentWords[storage::Countries::kContinents]
    = {W::Europe, W::Asia, W::NorthAmerica, W::SouthAmerica, W::Oceania, W::Africa};

} // namespace

QString CountryName(const storage::Country& country, int language)
{
    const std::string_view name = language == words::Language::Russian ? country.russian : country.english;
    // Takes the UTF-8 bytes with their length, so the name need not end in a null.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void FillContinents(QComboBox& box, int language)
{
    for (const W word : kContinentWords) box.addItem(WordText(word, language));
}

void FillCountries(QComboBox& box, storage::Continent continent, int language, bool flags)
{
    // Cleared first, so a new continent replaces the list rather than adding to it.
    box.clear();
    const auto list = storage::Countries::Of(continent);
    for (std::size_t number = 0; number < list.size(); ++number) {
        const storage::CountryCode code {continent, static_cast<int>(number)};
        const QString name = CountryName(list[number], language);
        const QString data = QString::fromStdString(storage::Countries::Code(code));
        const QImage flag = flags
            ? QImage(QStringLiteral(":/images/") + QString::fromStdString(storage::Countries::FlagName(code)))
            : QImage();
        // With flags off, or a flag picture that fails to load, the item has no icon.
        if (flag.isNull())
            box.addItem(name, data);
        else
            box.addItem(QPixmap::fromImage(flag), name, data);
    }
}

} // namespace corvane::windows
