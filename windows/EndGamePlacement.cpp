#include "EndGamePlacement.h"

namespace corvane::windows {

namespace {

constexpr int kWidth = 560;
constexpr int kHeaderWidth = 550;
constexpr int kBody = 250; // the animation, with room for the lines, the medal and the coins
constexpr int kBottom = 95; // the club and the OK button

int HeaderHeight(DialogDesign design)
{
    switch (design) {
    case DialogDesign::Aristocratic:
        return 64;
    case DialogDesign::Concise:
        return 48;
    case DialogDesign::Ribbons:
        return 120;
    case DialogDesign::Purple:
        break;
    }
    return 80; // design 4's title stands on its window picture
}

} // namespace

EndGamePlacement EndGamePlacementFor(DialogDesign shown)
{
    EndGamePlacement at;
    at.design = shown;
    const int headerHeight = HeaderHeight(shown);
    at.headerHeight = shown == DialogDesign::Purple ? 0 : headerHeight;
    const int top = headerHeight + 12;
    at.animation = QRect(15, top, 100, 200);
    at.text = QRect(125, top, kWidth - 125 - 15, kBody);
    at.clientHeight = top + kBody + kBottom;
    at.club = QRect(30, at.clientHeight - 85, 60, 75);
    at.button = QRect((kWidth - 200) / 2, at.clientHeight - 62, 200, 45);
    return at;
}

DialogPictureNames EndGamePictureNames()
{
    return {QStringLiteral("EndGame"), QStringLiteral("GFormEndG"), kHeaderWidth};
}

} // namespace corvane::windows
