// The menu's link icons, by what a click on them asks for.
#pragma once

namespace corvane {

enum class MenuLink {
    OtherGames, // ImageAdvL1
    AndroidPackage, // ImageAdvL2
    OnlineHelp, // ImHp
    Tournament, // ImTR
    StorePage, // ImageAdvL3
    WorldTopTen, // ImageAdvR2
    WorldStatistics, // ImageAdvR3
    Account, // ImAc
};

// Account states: 1 not logged in (red lamp), 2 logged in (yellow), 3 a game on the rating (green).
enum class AccountLamp { Red = 1, Yellow = 2, Green = 3 };

} // namespace corvane
