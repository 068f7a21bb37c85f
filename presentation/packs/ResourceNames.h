// Resource names are plain words, so that no name can reach outside its pack.
#pragma once

#include <QString>

namespace corvane {

// Letters, digits, '_' and '-' only, and not empty.
bool IsPlainResourceName(const QString& name);

} // namespace corvane
