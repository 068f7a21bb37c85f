// Where the help for players opens: a help context and a language give a page and an anchor. Each
// language has its own folder of pages; a page a language lacks is shown in English.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace corvane::words {

enum class HelpContext {
    Contents, // the pop-up menu's "Help"
    MainMenu, // the main menu (the main window's own context)
    Rules,
    Table, // the labelled picture of the table
    Controls,
    Welcome,
    TrumpChoice,
    GeneralScore,
    Speed,
    Radio,
    Attention,
    Options,
    EndGame,
    TopTen,
    History,
    About,
};
inline constexpr std::array kHelpContexts {HelpContext::Contents, HelpContext::MainMenu, HelpContext::Rules,
    HelpContext::Table, HelpContext::Controls, HelpContext::Welcome, HelpContext::TrumpChoice,
    HelpContext::GeneralScore, HelpContext::Speed, HelpContext::Radio, HelpContext::Attention,
    HelpContext::Options, HelpContext::EndGame, HelpContext::TopTen, HelpContext::History, HelpContext::About};

// The buttons of the help window.
enum class HelpButton { Back, Forward, Home, Contents, Close };

struct HelpTarget {
    std::string path; // inside the help folder: "<language folder>/<page>"
    std::string anchor; // empty: the top of the page
    int language = 0; // the language the page is written in
    bool fellBack = false; // the language asked for has no such page
};

class HelpPages {
public:
    // exists: whether a page ("ru/rules.html") is there.
    explicit HelpPages(std::function<bool(const std::string&)> exists);

    HelpTarget Resolve(int language, HelpContext context) const;
    // A page by name ("rules.html") in the language, or in English when the language lacks it.
    HelpTarget Page(int language, std::string_view page, std::string_view anchor = {}) const;

    static std::string_view Folder(int language);
    static std::string_view PageOf(HelpContext context);
    static std::string_view AnchorOf(HelpContext context);
    static std::u16string_view Caption(HelpButton button, int language);

private:
    std::function<bool(const std::string&)> exists_;
};

} // namespace corvane::words
