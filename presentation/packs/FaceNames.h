// Names of the face images and suit symbols of every face deck, and which pack holds a deck.
// Suits are numbered 1..4 (hearts, diamonds, clubs, spades), ranks 1..6 (nine to ace).
#pragma once

#include <QString>

namespace corvane {

inline constexpr int kFaceDeckCount = 48; // 0 is the built-in deck

// The deck's three-letter code, empty for the built-in deck and numbers out of range.
QString DeckCode(int deck);
// Nine and ten carry the pip code, aces the ace code; both usually equal the deck code.
QString PipCode(int deck);
QString AceCode(int deck);
QString SymbolCode(int deck);

// suit + rank + code + size, e.g. "Pi3QMed", "Bu5ACorB".
QString FaceName(int suit, int rank, int deck, bool large);
// "Cher", "Bubi", "Kres", "Piki" + symbol code (+ "B" for the large symbol).
QString SymbolName(int suit, int deck, bool large);

// The pack holding the deck, or an empty string for the built-in deck.
QString FacePackFile(int deck);
// Wide decks have large images of 146 x 198, narrow ones 126 x 198.
bool IsWideDeck(int deck);

// Whether a resource name is a face (any rank "02" to "5A"), as opposed to a symbol or back.
bool IsFaceName(const QString& name);

} // namespace corvane
