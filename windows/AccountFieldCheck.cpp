/*
 * Checks the account window's fields. Each field has a length range, every character must pass the
 * shared name-character test (Cyrillic letters only in the city), and an e-mail also needs an "@"
 * that is neither first nor last. A passing text also reports whether it held any Cyrillic letter.
 */
#include "AccountFieldCheck.h"

#include "storage/NameCharacters.h"

namespace corvane::windows {

namespace {

struct Length {
    int least;
    int most;
};

Length LengthOf(AccountField field)
{
    switch (field) {
    case AccountField::Nick: return {2, 12};
    case AccountField::Password: return {4, 12};
    case AccountField::City: return {2, 15};
    case AccountField::EMail: return {2, 30};
    }
    // Reached only for a value outside the enumeration.
    return {0, 0};
}

bool Cyrillic(QChar ch)
{
    return storage::IsCyrillicLetter(ch.unicode());
}

} // namespace

bool AccountCharAllowed(AccountField field, QChar ch)
{
    using storage::CyrillicLetters;
    return storage::IsNameCharacter(
        ch.unicode(), field == AccountField::City ? CyrillicLetters::Allowed : CyrillicLetters::Refused);
}

bool ProfileCharAllowed(QChar ch)
{
    // Refuses everything below the space, including line breaks, along with the three record
    // separators.
    return ch.unicode() >= u' ' && !QStringView(u"&~$").contains(ch);
}

int LongestAccountField(AccountField field)
{
    return LengthOf(field).most;
}

FieldCheck CheckAccountField(AccountField field, const QString& text)
{
    const Length length = LengthOf(field);
    // size() counts UTF-16 units, so the limits are in those units.
    if (text.size() < length.least || text.size() > length.most) return FieldCheck::Invalid;
    bool cyrillic = false;
    for (const QChar ch : text) {
        if (!AccountCharAllowed(field, ch)) return FieldCheck::Invalid;
        cyrillic = cyrillic || Cyrillic(ch);
    }
    // For example, "a@b" passes while "@ab" and "ab@" fail.
    if (field == AccountField::EMail && (!text.contains(u'@') || text.front() == u'@' || text.back() == u'@'))
        return FieldCheck::Invalid;
    return cyrillic ? FieldCheck::ValidCyrillic : FieldCheck::Valid;
}

} // namespace corvane::windows
