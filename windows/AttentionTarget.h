// What the shell opens for the clickable third line of the attention window.
#pragma once

#include <QString>
#include <QUrl>

namespace corvane::windows {

// An address with a scheme as it is, a file path as a file URL, anything else as a typed address.
QUrl AttentionTarget(const QString& text);

} // namespace corvane::windows
