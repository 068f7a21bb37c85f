// What each of the 47 pack decks is made from: a free SVG deck that Debian ships, or a style the
// generator draws. Decks that share their nines, tens or aces with another deck (the pip and ace codes)
// take them from that deck's source.
#pragma once

#include "tools/deckpack/DeckStyle.h"

#include <QString>
#include <optional>
#include <vector>

namespace deckart {

struct SvgSource {
    QString file;     // the deck's SVG as the Debian package installs it
    QString title;    // the deck's own name
    QString package;  // the Debian package
    QString licence;
    QString authors;
};

struct DeckEntry {
    int deck = 0;
    std::optional<SvgSource> svg; // empty: drawn in style
    DeckStyle style;              // also gives a real deck's suit signs and inks for its trump marks
};

// Decks 1-47, in order.
const std::vector<DeckEntry>& Decks();
const DeckEntry& DeckAt(int deck);

} // namespace deckart
