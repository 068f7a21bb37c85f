// The players' help: its pages in every language, their links and numbers, and the help window as the
// main window opens it.
#include <map>
#include <regex>
#include <set>

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "app/DialogPrompts.h"
#include "engine/GameRecord.h"
#include "engine/Scoring.h"
#include "resources/help/HelpResources.h"
#include "storage/LocalGame.h"
#include "storage/LocalRating.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormHelp.h"
#include "words/Words.h"

namespace corvane {
namespace {

using words::HelpContext;
using words::HelpPages;

// An empty string stands for a missing page, so an empty file also counts as missing.
std::string ReadPage(const std::string& path)
{
    QFile f(windows::TFormHelp::Root() + QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// Only the exact form with double quotes and no other attribute counts as an anchor.
bool HasAnchor(const std::string& html, const std::string& anchor)
{
    return html.find("<a name=\"" + anchor + "\">") != std::string::npos;
}

// A page counts as present when it reads as non-empty from the help resources, which InitHelp
// loads first.
HelpPages ResourcePages()
{
    InitHelp();
    return HelpPages([](const std::string& path) { return !ReadPage(path).empty(); });
}

// Every page of the help: "<language folder>/<page>".
std::vector<std::string> AllPages()
{
    InitHelp();
    std::vector<std::string> pages;
    QDirIterator it(windows::TFormHelp::Root(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages.push_back(it.next().mid(windows::TFormHelp::Root().size()).toStdString());
    return pages;
}

// Returns -1 for a folder no language uses.
int LanguageOfFolder(const std::string& folder)
{
    for (int l = 0; l < words::LanguageCount; ++l)
        if (HelpPages::Folder(l) == folder) return l;
    return -1;
}

TEST(HelpPages, ResolvesInTheLanguageOrInEnglish)
{
    // Only three pages exist: German has the rules but not the contents.
    const std::set<std::string> present {"en/index.html", "en/rules.html", "de/rules.html"};
    const HelpPages pages([&](const std::string& p) { return present.count(p) > 0; });
    struct Row {
        int language;
        HelpContext context;
        std::string path;
        int shownIn;
        bool fellBack;
    };
    // German rules are found in German; German contents fall back to English; an unknown value 42
    // is read as English without a fallback.
    const Row rows[] = {
        {words::Language::German, HelpContext::Rules, "de/rules.html", words::Language::German, false},
        {words::Language::German, HelpContext::Contents, "en/index.html", words::Language::English, true},
        {words::Language::English, HelpContext::Contents, "en/index.html", words::Language::English, false},
        // A settings byte that names no language reads as English, which is no fallback.
        {42, HelpContext::Rules, "en/rules.html", words::Language::English, false},
    };
    for (const Row& r : rows) {
        const words::HelpTarget t = pages.Resolve(r.language, r.context);
        EXPECT_EQ(t.path, r.path) << r.language;
        // The anchor is the context's own, whichever page was chosen.
        EXPECT_EQ(t.anchor, HelpPages::AnchorOf(r.context));
        EXPECT_EQ(t.language, r.shownIn) << r.language;
        EXPECT_EQ(t.fellBack, r.fellBack) << r.language;
    }
}

TEST(HelpPages, EveryContextOpensAtItsAnchorInEveryLanguage)
{
    const HelpPages pages = ResourcePages();
    for (int l = 0; l < words::LanguageCount; ++l)
        for (HelpContext c : words::kHelpContexts) {
            const words::HelpTarget t = pages.Resolve(l, c);
            const std::string html = ReadPage(t.path);
            // Even a fallback page must exist and carry the context's anchor.
            ASSERT_FALSE(html.empty()) << t.path;
            EXPECT_TRUE(HasAnchor(html, t.anchor)) << t.path << "#" << t.anchor;
            // English and Russian are complete, and every language has the rules.
            if (l == words::Language::English || l == words::Language::Russian || c == HelpContext::Rules) {
                EXPECT_FALSE(t.fellBack) << HelpPages::Folder(l) << " lacks " << t.path;
            }
        }
}

TEST(HelpPages, TranslatedRulesHaveEveryAnchorOfTheEnglishRules)
{
    // The first group captures the anchor's name.
    const std::regex anchor("<a name=\"([^\"]+)\">");
    const std::string english = ReadPage("en/rules.html");
    ASSERT_FALSE(english.empty());
    // Language index 0 is the one compared against and is skipped; a missing translation reads as
    // empty, so each anchor is reported missing.
    for (int l = 1; l < words::LanguageCount; ++l) {
        const std::string page = std::string(HelpPages::Folder(l)) + "/rules.html";
        const std::string html = ReadPage(page);
        for (auto it = std::sregex_iterator(english.begin(), english.end(), anchor); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(HasAnchor(html, (*it)[1])) << page << " lacks #" << (*it)[1];
    }
    // Russian is complete: every English page has its Russian twin with the same anchors.
    for (const std::string& path : AllPages()) {
        // rfind at position 0 is a starts-with test, so only English pages are taken.
        if (path.rfind("en/", 0) != 0) continue;
        const std::string en = ReadPage(path);
        // substr(3) drops the "en/" prefix to name the Russian twin.
        const std::string ru = ReadPage("ru/" + path.substr(3));
        ASSERT_FALSE(ru.empty()) << "ru/" << path.substr(3);
        for (auto it = std::sregex_iterator(en.begin(), en.end(), anchor); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(HasAnchor(ru, (*it)[1])) << "ru/" << path.substr(3) << " lacks #" << (*it)[1];
    }
}

// Links between pages name a page and an anchor; the help resolves the page in the reader's language.
TEST(HelpPages, EveryLinkAndPictureResolves)
{
    const HelpPages pages = ResourcePages();
    const std::regex href("href=\"([^\"]*)\"");
    const std::regex src("src=\"([^\"]*)\"");
    const std::vector<std::string> all = AllPages();
    // At least 18 pages must be found.
    ASSERT_GE(all.size(), 10u + 4u * 2u);
    int links = 0;
    for (const std::string& path : all) {
        const std::string folder = path.substr(0, path.find('/'));
        const int language = LanguageOfFolder(folder);
        // Every top folder must belong to a language.
        ASSERT_GE(language, 0) << path;
        const std::string html = ReadPage(path);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it) {
            const std::string link = (*it)[1];
            // Links to the web and mail addresses are not checked.
            if (link.rfind("http", 0) == 0 || link.rfind("mailto:", 0) == 0) continue;
            // The link splits at '#': "rules.html#deal" gives page "rules.html" and anchor "deal",
            // while "#deal" gives an empty page.
            const auto hash = link.find('#');
            const std::string page = link.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? std::string() : link.substr(hash + 1);
            // An empty page means the same page; otherwise the page is resolved in this page's
            // language, which may fall back to English.
            const std::string target
                = page.empty() ? path : pages.Page(language, page, anchor).path;
            const std::string targetHtml = ReadPage(target);
            ASSERT_FALSE(targetHtml.empty()) << path << " links to a missing " << link;
            if (!anchor.empty()) {
                EXPECT_TRUE(HasAnchor(targetHtml, anchor)) << path << " links to " << link;
            }
            ++links;
        }
        for (auto it = std::sregex_iterator(html.begin(), html.end(), src); it != std::sregex_iterator(); ++it) {
            // Picture paths are resolved relative to the page's resource address, e.g.
            // "../img/a.png" from "de/rules.html" gives ":/help/img/a.png".
            const QUrl picture = QUrl(QStringLiteral("qrc:/help/") + QString::fromStdString(path))
                                     .resolved(QUrl(QString::fromStdString((*it)[1])));
            EXPECT_TRUE(QFile::exists(QLatin1Char(':') + picture.path())) << path << " shows " << (*it)[1];
        }
    }
    EXPECT_GT(links, 0); // the links were found at all
}

// The numbers a player reads in the rules, in every language, are the game's own.
TEST(HelpPages, RulesNumbersAreTheGames)
{
    // What the engine scores for the maker's tricks.
    const auto pointsFor = [](int taken, bool maker) {
        // Seat 1 makes the deal, takes the given tricks and seat 2 takes the rest of 5; the lambda
        // returns one of their deal points.
        Table t;
        t.rec.maker = 1;
        t.rec.tricksWon[1] = taken;
        t.rec.tricksWon[2] = 5 - taken;
        NullEffects none;
        ScoreDeal(t, none);
        return maker ? t.rec.dealPoints[1] : t.rec.dealPoints[2];
    };
    // A result with 1 at index 1 and 0 elsewhere, whose GameResult halved is the factor the rules
    // quote.
    OneBased<int, 3> one {};
    one[1] = 1;
    const std::map<std::string, int> expected {
        {"k-cards", Deck::size()},
        {"k-hand", Slots6::size() - 1},
        {"k-tricks", Slots6::size() - 1},
        {"k-target", kTargetScore},
        {"k-cycle", storage::kCycleLength},
        {"k-made", pointsFor(3, true)},
        {"k-march", pointsFor(5, true)},
        {"k-euchre", pointsFor(2, false)},
        {"k-factor", GameResult(one, 1) / 2},
        // A first game's result over the rating it gives.
        {"k-rating", static_cast<int>(60 / storage::LocalRating(0, 60, 0))},
    };
    // A number is marked as a span whose class starts with "k-" and whose text is only digits.
    const std::regex mark("<span class=\"(k-[a-z]+)\">([0-9]+)</span>");
    for (int l = 0; l < words::LanguageCount; ++l) {
        const std::string page = std::string(HelpPages::Folder(l)) + "/rules.html";
        const std::string html = ReadPage(page);
        std::set<std::string> seen;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), mark); it != std::sregex_iterator(); ++it) {
            const auto e = expected.find((*it)[1]);
            // Any mark the map does not know fails the page.
            ASSERT_NE(e, expected.end()) << page << ": " << (*it)[1];
            EXPECT_EQ(std::stoi((*it)[2]), e->second) << page << ": " << (*it)[1];
            seen.insert((*it)[1]);
        }
        // Each language's rules must show every expected number at least once.
        EXPECT_EQ(seen.size(), expected.size()) << page << " leaves a number out";
    }
}

} // namespace
} // namespace corvane
