/*
 * Tests an edit's text one character at a time against the rule it was given.
 */
#include "CharFilter.h"

namespace corvane::windows {

CharFilter::CharFilter(std::function<bool(QChar)> allowed, QObject* parent)
    : QValidator(parent)
    , allowed_(std::move(allowed))
{
}

QValidator::State CharFilter::validate(QString& input, int&) const
{
    for (const QChar ch : input)
        if (!allowed_(ch)) return Invalid;
    // Empty text has nothing to refuse and passes.
    return Acceptable;
}

} // namespace corvane::windows
