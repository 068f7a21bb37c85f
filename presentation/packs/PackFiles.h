// The file names of the optional packs.
#pragma once

#include <QString>

namespace corvane::packs {

inline const QString kCardsA = QStringLiteral("QelCards06A.dll"); // face decks 1-31
inline const QString kCardsB
    = QStringLiteral("QelCards06B.dll"); // decks 32-39, back sets, narrow built-in backs
inline const QString kCardsC = QStringLiteral("QelCards06C.dll"); // face decks 40-47
inline const QString kBackgrounds = QStringLiteral("QelBackG03.dll");
inline const QString kGraphics = QStringLiteral("QelCGraph1.dll"); // graphics design 1

} // namespace corvane::packs
