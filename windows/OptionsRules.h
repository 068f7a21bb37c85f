// The options window's rules, apart from its widgets: which choices are offered and enabled, and what a
// choice falls back to when the pack it needs is missing. Plain C++, checked without a screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace corvane::windows {

inline constexpr int kOptionsPages = 9;

// The pages in their order, index 0-8.
enum class OptionsPage { General, Cards, Decks, Game, Fonts, Background, SaveGames, Packs, Design };

// The page the window opens on: the one open when it was last closed during this run.
class RememberedPage {
public:
    int Page() const { return page_; }
    // Anything outside 0-8 keeps the page it had.
    void Closed(int page);

private:
    int page_ = 0;
};

// `RadioGroup2`'s items.
enum class BackModification { ChangeDecks = 0, AlwaysOne = 1, Random = 2 };

struct ModificationChoice {
    BackModification chosen = BackModification::ChangeDecks;
    std::array<bool, 3> enabled {true, true, false}; // by item
    bool alwaysOne = false; // what the setting becomes
};

// The radio group for a back set: sets 8-11 change the back at random and offer nothing else; the
// others offer the daily change or always one, a random choice reading as the daily change.
ModificationChoice ModificationFor(int backSet, BackModification wanted);
// The item the settings stand for.
BackModification ModificationOf(int backSet, bool alwaysOne);

// `SpinEdit1`: 50-150 is a size percentage; anything else is ignored.
std::optional<int> UsableFontPercent(int typed);

// `ComboBoxFont`'s styles, in the list's order.
enum class FontStyle { Decor = 0, Serif = 1, Fixed = 2, Conew = 3 };

struct StyleFont {
    std::string name;
    int percent = 100;
    bool operator==(const StyleFont&) const = default;
};

// What "Default" puts back: all four styles, whichever is selected.
std::array<StyleFont, 4> DefaultFonts();

// The background lists are of no use while both screens show the graphics pack's picture.
bool BackgroundListsEnabled(int menuDesign, int tableDesign);

// The three design lists: menu and table design 0-1, dialog design 1-4.
struct Designs {
    int menu = 0;
    int table = 0;
    int dialog = 1;
    bool notice = false; // the attention window names the missing graphics pack
    bool operator==(const Designs&) const = default;
};

// `ComboBoxD3`'s items stand for designs 1-4 in the list's order.
int DialogDesignOfItem(int item);
int ItemOfDialogDesign(int design);

// A menu design that needs the graphics pack goes back to 0 without a word when the pack is missing.
Designs ChooseMenuDesign(Designs now, int item, bool graphicsPackPresent);
// A table or dialog design that needs the pack puts all three lists back to their first item and
// names the pack when it is missing; a choice that needs no pack is taken as it is.
Designs ChooseTableDesign(Designs now, int item, bool graphicsPackPresent);
Designs ChooseDialogDesign(Designs now, int item, bool graphicsPackPresent);

// The touch ("Salute") boxes work only with the graphics pack: without it they are disabled and cleared.
struct SaluteBoxes {
    bool enabled = false;
    bool buttons = false;
    bool cards = false;
};
SaluteBoxes SaluteFor(bool graphicsPackPresent, bool touchButtons, bool touchCards);

// Window modes 1-5 offered for a screen's work area: the small window and full screen always, the
// three fixed larger windows only when their client area fits; the mode in use stays listed.
std::vector<int> OfferedWindowModes(int workWidth, int workHeight, int current);

// The packs offered for download on the packs page, in button order 1-9.
inline constexpr std::array<const char*, 9> kDownloadPacks = {"QelCards06A.dll", "QelCards06B.dll",
    "QelBackG03.dll", "QelCalendar01.dll", "QelRadio.rad", "QelRadio02.dll", "QelCVoice3.dll", "QelCards06C.dll",
    "QelCGraph1.dll"};

// The pack number 1-9 that holds a face deck 1-47; 0 for the built-in deck 0 or anything else.
int PackOfFaceDeck(int deck);

// The computer players and the aids are for games against the computer: with network games chosen
// they are shown but not offered.
constexpr bool AidsOffered(bool networkGame)
{
    return !networkGame;
}

// Frame delays of a recording, `SpinEditSG1`: 10-5000 ms; anything else is ignored.
std::optional<int> UsableFrameDelay(int typed);

} // namespace corvane::windows
