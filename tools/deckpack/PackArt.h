// Writes the pictures of one pack into a folder, one file per resource name, ready for corvane-pack.
#pragma once

#include <QString>

namespace deckart {

enum class PackKind { CardsA, CardsB, CardsC, Backgrounds };

struct PackArtOptions {
    PackKind kind = PackKind::CardsA;
    QString folder;
    // The built-in pictures, whose backs the narrow decks' built-in-style backs are made from.
    QString builtInFolder;
};

// Draws in as many threads as there are cores; false with a reason on the first failure.
bool WritePackArt(const PackArtOptions& options, QString& error);

} // namespace deckart
