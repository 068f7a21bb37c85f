// The ten table backgrounds, each in the seven colour variants: Sun, Felt, Gradient, Cloth, Carpet,
// Tree (wood), Casino, Pattern, Silk and Ornament.
#pragma once

#include <QImage>
#include <array>

namespace deckart {

// Picture 1-10 at a size in its seven variants 0-6 (green, red, orange, yellow, light blue, dark blue,
// violet); the picture is worked out once and coloured seven times.
std::array<QImage, 7> DrawBackgroundVariants(int picture, QSize size);

} // namespace deckart
