// Checks that every translation must pass, whoever wrote it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "words/Words.h"

using namespace corvane::words;

namespace {

// A text that may be empty in one language: none so far.
const std::set<std::pair<int, int>> kAllowedEmpty = {};

std::string Shown(std::u16string_view text)
{
    return ToUtf8(text);
}

std::string Where(int entry, int language)
{
    return "entry " + std::to_string(entry) + ", language " + std::to_string(language) + " ("
        + Shown(Languages()[language].name) + ")";
}

// Calls check(entry, language, text, english) for every text of every language.
template <typename Check> void ForEveryText(Check check)
{
    for (int n = 1; n <= EntryCount; ++n) {
        const std::u16string_view english = Text(static_cast<W>(n), Language::English);
        for (int language = 0; language < LanguageCount; ++language)
            check(n, language, Text(static_cast<W>(n), language), english);
    }
}

std::size_t Count(std::u16string_view text, std::u16string_view part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(Translation, EveryTextIsPresent)
{
    // A translation file with a missing line leaves the last entries empty.
    ForEveryText([](int n, int language, std::u16string_view text, std::u16string_view) {
        if (!kAllowedEmpty.contains({n, language})) {
            EXPECT_FALSE(text.empty()) << Where(n, language);
        }
    });
}

TEST(Translation, TellingEntriesReadExactly)
{
    struct Telling {
        W entry;
        std::u16string_view texts[LanguageCount];
    };
    const Telling cases[] = {
        {W::Options,
            {u"Options", u"Опции", u"Optionen", u"Options", u"Opciones", u"選項", u"Opzioni", u"Možnosti",
                u"オプション", u"옵션"}},
        {W::ExitToMenu,
            {u"Exit to menu", u"Выход в меню", u"Zurück ins Menü", u"Quitter le menu", u"Salir al menú",
                u"退出菜單", u"Esci dal menu", u"Návrat do menu", u"メニューに戻る", u"메뉴로 나가기"}},
        {W::CantSaveOptions,
            {u"Can`t save options!", u"Не могу сохранить опции!", u"Optionen kann nicht gespeichert werden!",
                u"Impossible d`enregistrer les options!", u"¡No se pueden guardar opciones!",
                u"無法保存選項！", u"Impossibile salvare le opzioni!", u"Možnosti nelze uložit!",
                u"オプションを保存できません！", u"옵션을 저장할 수 없습니다!"}},
        {W::OpenCardsAtEnd,
            {u"Open cards at the end of the game", u"Открывать карты в конце игры",
                u"Karten am Ende des Spiels zeigen", u"Afficher les cartes à la fin du jeu",
                u"Mostrar cartas al final del juego", u"在遊戲結束時出示卡片",
                u"Mostra le carte alla fine del gioco", u"Otevřete karty na konci hry",
                u"ゲーム終了時にカードを開く", u"게임 종료 시 카드 열기"}},
    };
    for (const Telling& c : cases)
        for (int language = 0; language < LanguageCount; ++language)
            EXPECT_EQ(Shown(Text(c.entry, language)), Shown(c.texts[language]))
                << Where(static_cast<int>(c.entry), language);
}

TEST(Translation, LineBreaksAreKeptAsTheEnglishHasThem)
{
    ForEveryText([](int n, int language, std::u16string_view text, std::u16string_view english) {
        EXPECT_EQ(Count(text, u"\n\r"), Count(english, u"\n\r")) << Where(n, language);
        // Only the pair breaks a line; a lone LF or CR is a slip.
        EXPECT_EQ(Count(text, u"\n"), Count(text, u"\n\r")) << Where(n, language);
        EXPECT_EQ(Count(text, u"\r"), Count(text, u"\n\r")) << Where(n, language);
    });
}

TEST(Translation, SpacesAtTheEdgesAreKept)
{
    // A value is appended after a trailing space; the club-list heading is padded on both sides.
    ForEveryText([](int n, int language, std::u16string_view text, std::u16string_view english) {
        if (text.empty()) return;
        if (english.ends_with(u' ')) {
            EXPECT_TRUE(text.ends_with(u' ')) << Where(n, language);
        }
        if (english.starts_with(u' ')) {
            EXPECT_TRUE(text.starts_with(u' ')) << Where(n, language);
        }
    });
}

TEST(Translation, NoStrayCharacters)
{
    ForEveryText([](int n, int language, std::u16string_view text, std::u16string_view) {
        for (const char16_t c : text) {
            // The apostrophe is written as the grave accent.
            EXPECT_NE(c, u'\'') << Where(n, language);
            EXPECT_NE(c, u'\u2019') << Where(n, language);
            // Tabs would split the probe's listing; other control characters show as boxes.
            if (c != u'\n' && c != u'\r') {
                EXPECT_FALSE(c < 0x20 || c == 0x7F) << Where(n, language) << ": control character " << int(c);
            }
            EXPECT_NE(c, u'\uFFFD') << Where(n, language);
        }
    });
}

TEST(Translation, QuotedFileNameStaysQuoted)
{
    // The file name goes between entries 70 and 71, so the quotation marks must stay at the seam.
    for (int language = 0; language < LanguageCount; ++language) {
        const std::u16string_view before = Text(W::FileQuoteOpen, language);
        const std::u16string_view after = Text(W::FileBadAttributes, language);
        EXPECT_EQ(
            std::count(before.begin(), before.end(), u'"') + std::count(after.begin(), after.end(), u'"'), 2)
            << Where(70, language);
        EXPECT_TRUE(before.ends_with(u'"')) << Where(70, language);
        EXPECT_TRUE(after.starts_with(u'"')) << Where(71, language);
    }
}

} // namespace
