// The picture choices the loader reads, and resets when a pack turns out to be missing.
#pragma once

namespace corvane {

struct ImageSettings {
    int faceDeck = 0; // 0 built-in, 1..47 from packs
    int backSet = 0; // 0 built-in, 1..12 from "QelCards06B.dll"
    bool backAlwaysOne = false; // the same back every day instead of the daily change
    int picture = 2; // background picture 1..10, 0 for none
    int variant = 0; // colour variant 0..6
    int menuDesign = 0; // graphics design 0 or 1 of the menu screen
    int tableDesign = 0; // and of the table
};

} // namespace corvane
