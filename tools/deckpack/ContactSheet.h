// A sheet of a pack's pictures for people to look at; not part of any pack.
#pragma once

#include "tools/deckpack/PackArt.h"

#include <QImage>

namespace deckart {

// Faces packs: a row per deck (six faces, a small face and the trump marks); the B pack adds the first
// back of every set; backgrounds: every picture in its first two variants, reduced.
QImage ContactSheet(PackKind kind, const QString& folder);

} // namespace deckart
