// Word-table texts as Qt strings.
#pragma once

#include <QString>

#include "words/Words.h"

namespace corvane {

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A two-line entry holds a line feed and a carriage return between its lines.
inline QString Lines(std::u16string_view text)
{
    return ToQString(text).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

} // namespace corvane
