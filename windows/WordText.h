// Word-table texts as the QStrings that widgets show.
#pragma once

#include <QString>

#include "words/Texts.h"
#include "words/Words.h"

namespace corvane::windows {

inline QString WordText(words::W entry, int language)
{
    return ToQString(words::Text(entry, words::UsableLanguage(language)));
}

// The suffix of the pictures that carry the language's text ("Eng", "Rus", ...).
inline QString PictureSuffix(int language)
{
    return QString::fromLatin1(words::Info(words::UsableLanguage(language)).pictureSuffix);
}

} // namespace corvane::windows
