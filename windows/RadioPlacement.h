// Where the radio window's controls go in each dialog design (1-4).
#pragma once

namespace corvane::windows {

struct RadioPlacement {
    int design = 1;
    int clientWidth = 340;
    int clientHeight = 295;
    int headerHeight = 64;
    int picturesTop = 75; // the switch and the logo
    int countriesTop = 175;
    int stationsTop = 200;
    int volumeTop = 225;
    int okTop = 260;
};

// Design 1 for anything outside 2-4.
RadioPlacement RadioPlacementFor(int design);

} // namespace corvane::windows
