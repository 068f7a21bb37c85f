// Word-table texts as the QStrings that widgets show.
#pragma once

#include <QString>

#include "words/Words.h"

namespace corvane::windows {

inline QString WordText(words::W entry, int language)
{
    const std::u16string_view text = words::Text(entry, words::UsableLanguage(language));
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace corvane::windows
