// Checks that bytes form a complete binary resource file before Qt is allowed to read them:
// Qt trusts the offsets inside, so a truncated or altered pack must be refused here.
#pragma once

#include <QByteArrayView>

namespace corvane {

// True when the header, every tree node, name and data block lie inside the bytes.
bool IsResourceFile(QByteArrayView bytes);

} // namespace corvane
