/*
 * Keeps the options window's rules as plain functions: the remembered page, the back-set radio
 * group, the checked spin values, the design lists with their fallback when the graphics pack is
 * missing, the window modes offered, and the pack of each face deck. Only RememberedPage holds
 * state, its last page.
 */
#include "OptionsRules.h"

#include <algorithm>

namespace corvane::windows {

namespace {

// Sets 8-11 ("Animals" to "Other") have ten backs and draw one at random at every deal.
bool RandomSet(int backSet)
{
    return backSet >= 8 && backSet <= 11;
}

// Menu 0, table 0, dialog 1, the three lists' first items, with the notice set.
constexpr Designs kWithoutPack {0, 0, 1, true};

// The client sizes of the fixed larger windows, modes 3-5.
struct ModeSize {
    int mode;
    int width;
    int height;
};
constexpr ModeSize kFixedModes[] = {{3, 990, 650}, {4, 1290, 850}, {5, 1520, 1000}};

} // namespace

void RememberedPage::Closed(int page)
{
    if (page >= 0 && page < kOptionsPages) page_ = page;
}

ModificationChoice ModificationFor(int backSet, BackModification wanted)
{
    // A random set forces Random and enables only item 2, leaving the always-one setting false.
    if (RandomSet(backSet)) return {BackModification::Random, {false, false, true}, false};
    const BackModification chosen
        = wanted == BackModification::AlwaysOne ? BackModification::AlwaysOne : BackModification::ChangeDecks;
    return {chosen, {true, true, false}, chosen == BackModification::AlwaysOne};
}

BackModification ModificationOf(int backSet, bool alwaysOne)
{
    if (RandomSet(backSet)) return BackModification::Random;
    return alwaysOne ? BackModification::AlwaysOne : BackModification::ChangeDecks;
}

std::optional<int> UsableFontPercent(int typed)
{
    if (typed < 50 || typed > 150) return std::nullopt;
    return typed;
}

std::array<StyleFont, 4> DefaultFonts()
{
    return {{{"Comic Sans MS", 100}, {"Comic Sans MS", 100}, {"FixedSys", 100}, {"Courier New", 100}}};
}

bool BackgroundListsEnabled(int menuDesign, int tableDesign)
{
    return !(menuDesign == 1 && tableDesign == 1);
}

int DialogDesignOfItem(int item)
{
    // Item 0 gives design 1; out-of-range items clamp, so item 7 gives 4.
    return std::clamp(item, 0, 3) + 1;
}

int ItemOfDialogDesign(int design)
{
    return std::clamp(design, 1, 4) - 1;
}

Designs ChooseMenuDesign(Designs now, int item, bool graphicsPackPresent)
{
    now.notice = false;
    // Only item 1 needs the pack; without it the menu quietly takes 0 and the notice stays false.
    now.menu = item == 1 && graphicsPackPresent ? 1 : 0;
    return now;
}

Designs ChooseTableDesign(Designs now, int item, bool graphicsPackPresent)
{
    now.notice = false;
    now.table = item == 1 ? 1 : 0;
    // A table design needing the missing pack resets all three lists, the dialog one included.
    if (now.table == 1 && !graphicsPackPresent) return kWithoutPack;
    return now;
}

Designs ChooseDialogDesign(Designs now, int item, bool graphicsPackPresent)
{
    now.notice = false;
    now.dialog = DialogDesignOfItem(item);
    if (now.dialog != 1 && !graphicsPackPresent) return kWithoutPack;
    return now;
}

SaluteBoxes SaluteFor(bool graphicsPackPresent, bool touchButtons, bool touchCards)
{
    if (!graphicsPackPresent) return {};
    return {true, touchButtons, touchCards};
}

std::vector<int> OfferedWindowModes(int workWidth, int workHeight, int current)
{
    std::vector<int> modes {1, 2};
    for (const ModeSize& m : kFixedModes)
        if ((m.width <= workWidth && m.height <= workHeight) || m.mode == current) modes.push_back(m.mode);
    return modes;
}

int PackOfFaceDeck(int deck)
{
    // Deck 32 lies in pack 2, deck 45 in pack 8; deck 0 and anything above 47 give 0.
    if (deck >= 1 && deck <= 31) return 1;
    if (deck >= 32 && deck <= 39) return 2;
    if (deck >= 40 && deck <= 47) return 8;
    return 0;
}

std::optional<int> UsableFrameDelay(int typed)
{
    if (typed < 10 || typed > 5000) return std::nullopt;
    return typed;
}

} // namespace corvane::windows
