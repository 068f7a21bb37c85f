// Reads the 24 faces and the suit symbols of one deck from one source.
#pragma once

#include "presentation/Layout.h"
#include "presentation/packs/ImageFetch.h"

#include <array>

namespace corvane {

struct FaceSet {
    std::array<QImage, 24> faces;
    std::array<QImage, 4> smallSymbols;
    std::array<QImage, 4> largeSymbols;
};

// Pack faces have their ellipse inverted back; small faces become 69 x 94 bitmaps.
FaceSet ReadFaceSet(ImageFetch& fetch, int deck, ImageClass imageClass, bool fromPack);

} // namespace corvane
