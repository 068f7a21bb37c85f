#include "presentation/packs/BackSetReader.h"

#include "presentation/packs/SmallImages.h"

namespace corvane {

// Reads every back of a set, upright and turned, each at its expected size. Small images are
// converted to bitmaps. Slots past the set's count stay as null images.
BackSet ReadBackSet(ImageFetch& fetch, int set, const QString& sizeSuffix)
{
    const bool small = sizeSuffix.isEmpty();
    // An empty suffix means the small class. "U" means the narrow 126 x 198 size, and any other
    // suffix means the wide 146 x 198.
    const QSize upright = small            ? kSmallFaceSize
        : sizeSuffix == QLatin1String("U") ? QSize(126, 198)
                                           : QSize(146, 198);
    // Turned backs are the same picture on its side, so width and height swap.
    const QSize turned = upright.transposed();
    BackSet result;
    result.count = BackCount(set);
    for (int back = 1; back <= result.count; ++back) {
        QImage up = fetch.Get(ImageKind::Png, BackName(back, false, set, sizeSuffix), upright);
        QImage side = fetch.Get(ImageKind::Png, BackName(back, true, set, sizeSuffix), turned);
        result.backs[back - 1] = small ? ToBitmap(up, upright) : up;
        result.turnedBacks[back - 1] = small ? ToBitmap(side, turned) : side;
    }
    return result;
}

} // namespace corvane
