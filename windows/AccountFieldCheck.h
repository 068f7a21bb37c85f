// The account window's field rules: which characters each edit takes and when its text is a valid nick,
// password, city or e-mail address. A space is never allowed: the service's records are split at spaces.
#pragma once

#include <QString>

namespace corvane::windows {

enum class AccountField { Nick, Password, City, EMail };

enum class FieldCheck { Invalid, Valid, ValidCyrillic };

// The Latin letters, the digits and ! ( ) , - . @ _ everywhere; the Cyrillic letters in the city only.
bool AccountCharAllowed(AccountField field, QChar ch);

// Nick 2-12, password 4-12, city 2-15 (Cyrillic allowed), e-mail 2-30 with an "@" that is neither first nor
// last.
FieldCheck CheckAccountField(AccountField field, const QString& text);

// The most characters the field's edit takes.
int LongestAccountField(AccountField field);

// A profile text travels in a raw form and a "~"-separated record closed by "$": those three signs and
// the line breaks would cut it or its neighbours, so they are not taken.
inline constexpr int kProfileTextLength = 100;
bool ProfileCharAllowed(QChar ch);

inline bool Valid(FieldCheck check)
{
    return check != FieldCheck::Invalid;
}

} // namespace corvane::windows
