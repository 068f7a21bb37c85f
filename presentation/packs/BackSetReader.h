// Reads the upright and turned backs of one back set from one source.
#pragma once

#include "presentation/packs/BackNames.h"
#include "presentation/packs/ImageFetch.h"

#include <array>

namespace corvane {

struct BackSet {
    std::array<QImage, kMaxBacks> backs;
    std::array<QImage, kMaxBacks> turnedBacks;
    int count = 7;
};

// sizeSuffix is "", "B" or "U" (BackSizeSuffix); the small class gets 69 x 94 and 94 x 69 bitmaps.
BackSet ReadBackSet(ImageFetch& fetch, int set, const QString& sizeSuffix);

} // namespace corvane
