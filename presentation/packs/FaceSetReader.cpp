/*
 * Reads a deck's 24 faces and its four suit symbols in both sizes through one ImageFetch. Small
 * faces are converted to bitmaps, and faces from a pack have their inverted ellipse restored.
 * Small symbols are keyed against silver; deck 26's small diamonds is flooded with silver first,
 * so it keys out like the others.
 */
#include "presentation/packs/FaceSetReader.h"

#include "presentation/packs/FaceInversion.h"
#include "presentation/packs/FaceNames.h"
#include "presentation/packs/SmallImages.h"

namespace corvane {

namespace {

// The deck whose small diamonds symbol has no silver surround of its own.
constexpr int kDeckWithoutDiamondsSurround = 26;

QImage ReadFace(ImageFetch& fetch, int suit, int rank, int deck, ImageClass imageClass, bool fromPack)
{
    const bool small = imageClass == ImageClass::Small;
    const QSize large = IsWideDeck(deck) ? QSize(146, 198) : QSize(126, 198);
    QImage face
        = fetch.Get(ImageKind::Png, FaceName(suit, rank, deck, !small), small ? kSmallFaceSize : large);
    if (small) face = ToBitmap(face, kSmallFaceSize);
    // The inversion runs after the bitmap conversion, on the final pixels.
    if (fromPack) InvertFaceEllipse(face);
    return face;
}

} // namespace

FaceSet ReadFaceSet(ImageFetch& fetch, int deck, ImageClass imageClass, bool fromPack)
{
    FaceSet set;
    for (int rank = 1; rank <= 6; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            set.faces[(rank - 1) * 4 + suit - 1] = ReadFace(fetch, suit, rank, deck, imageClass, fromPack);
    for (int suit = 1; suit <= 4; ++suit) {
        QImage symbol = ToBitmap(
            fetch.Get(ImageKind::Png, SymbolName(suit, deck, false), kSmallSymbolSize), kSmallSymbolSize);
        // Diamonds is suit 2, and only deck 26 gets this extra silver fill before the keying.
        if (deck == kDeckWithoutDiamondsSurround && suit == 2) FloodSilverFromCorner(symbol);
        set.smallSymbols[suit - 1] = KeyOutSilver(symbol);
        // Large symbols are kept as fetched, with no bitmap conversion or keying.
        set.largeSymbols[suit - 1]
            = fetch.Get(ImageKind::Png, SymbolName(suit, deck, true), kLargeSymbolSize);
    }
    return set;
}

} // namespace corvane
