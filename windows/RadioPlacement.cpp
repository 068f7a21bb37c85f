#include "RadioPlacement.h"

namespace corvane::windows {

RadioPlacement RadioPlacementFor(int design)
{
    switch (design) {
    case 2:
        return {2, 340, 279, 48, 59, 159, 184, 209, 244};
    case 3:
        return {3, 340, 325, 90, 105, 205, 230, 255, 290};
    case 4:
        return {4, 340, 320, 0, 105, 205, 230, 255, 290};
    default:
        return {};
    }
}

} // namespace corvane::windows
