/*
 * Turns a help context and a language index into a page path and an anchor for the help window,
 * and supplies the window's button captions. Resolve finds the context's page and anchor in a
 * fixed table and hands them to Page. Page asks the exists_ check the caller supplied whether that
 * page is in the language's folder, and uses the English folder when it is not. Every language
 * index passes through UsableLanguage first, so an out-of-range value reads English. The static
 * helpers read only the constant tables and need no instance.
 */
#include "HelpPages.h"

#include "Words.h"

namespace corvane::words {

namespace {

struct ContextPlace {
    HelpContext context;
    std::string_view page;
    std::string_view anchor;
};

constexpr std::array<ContextPlace, kHelpContexts.size()> kPlaces {{
    {HelpContext::Contents, "index.html", "contents"},
    {HelpContext::MainMenu, "windows.html", "menu"},
    {HelpContext::Rules, "rules.html", "rules"},
    {HelpContext::Table, "table.html", "picture"},
    {HelpContext::Controls, "controls.html", "controls"},
    {HelpContext::Welcome, "windows.html", "welcome"},
    {HelpContext::TrumpChoice, "windows.html", "trump-choice"},
    {HelpContext::GeneralScore, "windows.html", "general-score"},
    {HelpContext::Speed, "windows.html", "speed"},
    {HelpContext::Radio, "windows.html", "radio"},
    {HelpContext::Attention, "windows.html", "attention"},
    {HelpContext::Options, "windows.html", "options"},
    {HelpContext::EndGame, "windows.html", "end-game"},
    {HelpContext::TopTen, "windows.html", "top-ten"},
    {HelpContext::History, "windows.html", "history"},
    {HelpContext::About, "windows.html", "about"},
}};

// Searches the rows in order and returns the first match. A context with no row gets the first
// row, the contents page.
const ContextPlace& PlaceOf(HelpContext context)
{
    for (const ContextPlace& p : kPlaces)
        if (p.context == context) return p;
    return kPlaces[0];
}

// The row is the language index, so this order must follow the Language constants, from English 0
// to Korean 9.
constexpr std::array<std::string_view, LanguageCount> kFolders {
    "en", "ru", "de", "fr", "es", "zh", "it", "cs", "ja", "ko"};

// Back, Forward, Home, Contents, Close.
constexpr std::array<std::array<std::u16string_view, 5>, LanguageCount> kCaptions {{
    {u"Back", u"Forward", u"Home", u"Contents", u"Close"},
    {u"Назад", u"Вперёд", u"Начало", u"Содержание", u"Закрыть"},
    {u"Zurück", u"Vor", u"Start", u"Inhalt", u"Schließen"},
    {u"Retour", u"Suivant", u"Début", u"Sommaire", u"Fermer"},
    {u"Atrás", u"Adelante", u"Inicio", u"Índice", u"Cerrar"},
    {u"後退", u"前進", u"首頁", u"目錄", u"關閉"},
    {u"Indietro", u"Avanti", u"Inizio", u"Indice", u"Chiudi"},
    {u"Zpět", u"Vpřed", u"Začátek", u"Obsah", u"Zavřít"},
    {u"戻る", u"進む", u"ホーム", u"目次", u"閉じる"},
    {u"뒤로", u"앞으로", u"처음", u"목차", u"닫기"},
}};

} // namespace

HelpPages::HelpPages(std::function<bool(const std::string&)> exists)
    : exists_(std::move(exists))
{
}

HelpTarget HelpPages::Resolve(int language, HelpContext context) const
{
    const ContextPlace& place = PlaceOf(context);
    return Page(language, place.page, place.anchor);
}

HelpTarget HelpPages::Page(int language, std::string_view page, std::string_view anchor) const
{
    // The index is clamped first. Language 77 therefore looks in "en/" and reports fellBack false,
    // because the wanted language is already English.
    const int wanted = UsableLanguage(language);
    const auto in = [&](int l) { return std::string(Folder(l)) + "/" + std::string(page); };
    // Example: German (2) with "rules.html" asks exists_ about "de/rules.html". If that is false,
    // the result is "en/rules.html" with language 0 and fellBack true; the English path itself is
    // never checked.
    if (exists_(in(wanted))) return {in(wanted), std::string(anchor), wanted, false};
    return {in(Language::English), std::string(anchor), Language::English, wanted != Language::English};
}

std::string_view HelpPages::Folder(int language)
{
    return kFolders[static_cast<std::size_t>(UsableLanguage(language))];
}

std::string_view HelpPages::PageOf(HelpContext context)
{
    return PlaceOf(context).page;
}

std::string_view HelpPages::AnchorOf(HelpContext context)
{
    return PlaceOf(context).anchor;
}

std::u16string_view HelpPages::Caption(HelpButton button, int language)
{
    // The column is the button's enum position, so each row's five captions must keep the order
    // Back, Forward, Home, Contents, Close.
    return kCaptions[static_cast<std::size_t>(UsableLanguage(language))][static_cast<std::size_t>(button)];
}

} // namespace corvane::words
