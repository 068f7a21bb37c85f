// The classic style's middle at its three natural heights: one red source colour per pixel row.
#pragma once

#include <span>

#include "presentation/button/ButtonKinds.h"
#include "presentation/button/Recolour.h"

namespace corvane {

// Rows 1 .. height - 1 of the middle part for height 30, 45 or 60 (29, 44 or 59 colours); empty for
// any other class.
std::span<const Rgb> GradientRows(HeightClass heightClass);

} // namespace corvane
