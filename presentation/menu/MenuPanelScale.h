// The clock and the statistics panel are drawn only in windows scaled 1.6 and more.
#pragma once

#include "presentation/Layout.h"

namespace corvane {

inline bool MenuPanelsFit(const ScaleState& scale)
{
    return scale.s >= 1.6;
}

} // namespace corvane
