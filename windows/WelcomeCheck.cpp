#include "WelcomeCheck.h"

#include "WordText.h"
#include "storage/Cp1251.h"
#include "storage/FixedFields.h"

namespace corvane::windows {

using words::W;

namespace {

// The text as the player list stores it, one byte per character; nullopt when it is too long or the code
// page lacks a character.
std::optional<std::string> ListBytes(const QString& text, int limit)
{
    if (text.size() > limit) return std::nullopt;
    const std::string utf8 = text.toStdString();
    std::string bytes = storage::Cp1251FromUtf8(utf8);
    // The converter writes "?" for what it cannot encode, so only a round trip tells.
    if (storage::Utf8FromCp1251(bytes) != utf8) return std::nullopt;
    return bytes;
}

WelcomeVerdict Refusal(W message, WelcomeFocus focus, std::optional<QString> lastName = {})
{
    return {message, focus, std::move(lastName), std::nullopt};
}

} // namespace

WelcomeCheck::WelcomeCheck(int slot, std::optional<storage::Member> member, int language)
    : slot_(slot)
    , member_(std::move(member))
    , language_(language)
{
}

WelcomeStart WelcomeCheck::Start(
    const QString& lastName, const std::optional<QString>& renameCurrentName) const
{
    if (ForMember()) {
        const QString name
            = member_ ? QString::fromStdString(storage::Utf8FromCp1251(member_->name)) : QString();
        return {name, false, false, WelcomeFocus::Password};
    }
    QString name;
    if (renameCurrentName)
        name = *renameCurrentName;
    else
        name = lastName.size() <= kNameLength ? lastName : WordText(W::Incognito, language_);
    return {name.trimmed(), true, true, WelcomeFocus::Name};
}

WelcomeVerdict WelcomeCheck::Submit(const QString& name, const QString& password, const QString& repeat) const
{
    // A name of spaces only would leave a blank line in the list, so it counts as empty.
    if (name.trimmed().isEmpty() || !ListBytes(name, kNameLength))
        return Refusal(W::IncorrectName, WelcomeFocus::Name);
    return ForMember() ? SubmitMember(name, password) : SubmitNewPlayer(name, password, repeat);
}

// A member proves himself with the password of his line, compared after padding to five characters.
WelcomeVerdict WelcomeCheck::SubmitMember(const QString& name, const QString& password) const
{
    const auto bytes = ListBytes(password, kPasswordLength);
    const std::string padded = bytes ? storage::LeftAligned(*bytes, kPasswordLength) : std::string();
    if (!member_ || !bytes || padded != member_->password)
        return Refusal(W::IncorrectPassword, WelcomeFocus::Password, name);

    WelcomeResult result;
    result.start = true;
    result.name20 = storage::LeftAligned(member_->name, kNameLength);
    result.password5 = padded;
    result.storedPassword = storage::StoredPassword(padded);
    // Only the last three characters of the games field are read, so counts wrap at 1000.
    result.games = member_->games % 1000;
    result.total = member_->cycleScore;
    result.lastName = name;
    return {std::nullopt, WelcomeFocus::Password, name, std::move(result)};
}

// A new player's password must be typed twice alike and fit the list's code page.
WelcomeVerdict WelcomeCheck::SubmitNewPlayer(
    const QString& name, const QString& password, const QString& repeat) const
{
    if (password != repeat) return Refusal(W::PasswordsDiffer, WelcomeFocus::Password, name);
    const auto bytes = ListBytes(password, kPasswordLength);
    if (!bytes) return Refusal(W::IncorrectPassword, WelcomeFocus::Password, name);

    WelcomeResult result;
    result.start = true;
    result.name20 = storage::LeftAligned(*ListBytes(name, kNameLength), kNameLength);
    result.password5 = storage::LeftAligned(*bytes, kPasswordLength);
    result.storedPassword = storage::StoredPassword(result.password5);
    result.lastName = name;
    return {std::nullopt, WelcomeFocus::Name, name, std::move(result)};
}

} // namespace corvane::windows
