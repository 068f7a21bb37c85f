#include "PersonalData.h"

#include <QString>

#include "storage/Countries.h"
#include "storage/NameCharacters.h"

namespace corvane::windows {

namespace {

using Letters = storage::CyrillicLetters;

bool FieldAllowed(std::string_view utf8, int shortest, int longest, Letters letters)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.size() < shortest || text.size() > longest) return false;
    for (const QChar ch : text)
        if (!storage::IsNameCharacter(ch.unicode(), letters)) return false;
    return true;
}

} // namespace

PersonalData PersonalDataOf(const storage::Settings& settings)
{
    PersonalData data;
    if (!settings.nick.empty()) data.nick = settings.nick;
    if (storage::Countries::Parse(settings.country)) data.country = settings.country;
    if (!settings.city.empty()) data.city = settings.city;
    data.sex = settings.sex == "W" ? "W" : "M";
    return data;
}

void StorePersonalData(storage::Settings& settings, const PersonalData& data)
{
    settings.nick = data.nick;
    settings.country = data.country;
    settings.city = data.city;
    settings.sex = data.sex;
}

std::string ServiceSex(std::string_view sex)
{
    return sex == "W" || sex == "F" ? "F" : "M";
}

bool ValidPersonalNick(std::string_view utf8)
{
    return FieldAllowed(utf8, 2, 12, Letters::Refused);
}

bool ValidPersonalCity(std::string_view utf8)
{
    return FieldAllowed(utf8, 2, 15, Letters::Allowed);
}

bool NickOfHisOwn(std::string_view nick)
{
    return nick != kIncognito && ValidPersonalNick(nick);
}

} // namespace corvane::windows
