/*
 * Converts between the stored settings and the personal-data record, keeping the record's defaults
 * where a setting is empty or its country does not parse. It also checks nick and city text
 * against the account field rules.
 */
#include "PersonalData.h"

#include <QString>

#include "AccountFieldCheck.h"
#include "storage/Countries.h"

namespace corvane::windows {

namespace {

// The view is converted with its explicit length, so it need not end in a null character; the
// verdict comes from CheckAccountField.
bool FieldAllowed(AccountField field, std::string_view utf8)
{
    return Valid(CheckAccountField(field, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))));
}

} // namespace

PersonalData PersonalDataOf(const storage::Settings& settings)
{
    PersonalData data;
    if (!settings.nick.empty()) data.nick = settings.nick;
    if (storage::Countries::Parse(settings.country)) data.country = settings.country;
    if (!settings.city.empty()) data.city = settings.city;
    // Any other stored value, the empty string included, reads as "M".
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
    // Both the settings' "W" and an already converted "F" give "F"; anything else, even empty,
    // gives "M".
    return sex == "W" || sex == "F" ? "F" : "M";
}

bool ValidPersonalNick(std::string_view utf8)
{
    return FieldAllowed(AccountField::Nick, utf8);
}

bool ValidPersonalCity(std::string_view utf8)
{
    return FieldAllowed(AccountField::City, utf8);
}

bool NickOfHisOwn(std::string_view nick)
{
    return nick != kIncognito && ValidPersonalNick(nick);
}

} // namespace corvane::windows
