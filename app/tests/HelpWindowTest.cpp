// The help window over the compiled-in pages, by itself and as the main window opens it.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "app/DialogPrompts.h"
#include "presentation/TForm1.h"
#include "resources/help/HelpResources.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormHelp.h"

namespace corvane {
namespace {

using words::HelpButton;
using words::HelpContext;

std::string Shown(const windows::TFormHelp& help)
{
    const QUrl url = help.Source();
    return (url.path() + (url.hasFragment() ? QLatin1Char('#') + url.fragment() : QString())).toStdString();
}

TEST(HelpWindow, BrowsesBackForwardHomeAndContents)
{
    InitHelp();
    windows::TFormHelp help(words::Language::English, {});
    help.show();
    help.Open(HelpContext::Rules);
    EXPECT_EQ(Shown(help), "/help/en/rules.html#rules");
    EXPECT_FALSE(help.Button(HelpButton::Back)->isEnabled());

    QTest::mouseClick(help.Button(HelpButton::Contents), Qt::LeftButton);
    EXPECT_EQ(Shown(help), "/help/en/index.html#contents");
    ASSERT_TRUE(help.Button(HelpButton::Back)->isEnabled());
    QTest::mouseClick(help.Button(HelpButton::Back), Qt::LeftButton);
    EXPECT_EQ(Shown(help), "/help/en/rules.html#rules");
    ASSERT_TRUE(help.Button(HelpButton::Forward)->isEnabled());
    QTest::mouseClick(help.Button(HelpButton::Forward), Qt::LeftButton);
    EXPECT_EQ(Shown(help), "/help/en/index.html#contents");
    // Home is where the help opened.
    QTest::mouseClick(help.Button(HelpButton::Home), Qt::LeftButton);
    EXPECT_EQ(help.Source().path(), QStringLiteral("/help/en/rules.html"));
    // The page is really there, pictures and all.
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("right bower")));
}

TEST(HelpWindow, LinksStayInTheReadersLanguageWhereItHasThePage)
{
    InitHelp();
    windows::TFormHelp help(words::Language::German, {});
    help.show();
    // German has no page of its own about the table: the English one stands in.
    help.Open(HelpContext::Table);
    EXPECT_EQ(Shown(help), "/help/en/table.html#picture");
    // Its link to the rules leads to the German rules.
    Q_EMIT help.Browser()->anchorClicked(QUrl(QStringLiteral("rules.html#cycle")));
    EXPECT_EQ(Shown(help), "/help/de/rules.html#cycle");
    // And a link to another page German lacks, back to English.
    Q_EMIT help.Browser()->anchorClicked(QUrl(QStringLiteral("controls.html#keys")));
    EXPECT_EQ(Shown(help), "/help/en/controls.html#keys");
    // An anchor of the page shown stays on it.
    Q_EMIT help.Browser()->anchorClicked(QUrl(QStringLiteral("#mouse")));
    EXPECT_EQ(Shown(help), "/help/en/controls.html#mouse");
}

// The main window with the real help window behind its "Help".
struct HelpAtMainWindow : ::testing::Test {
    void SetUp() override
    {
        InitHelp();
        form = std::make_unique<TForm1>(program.Options(), prompts);
        form->show();
        ASSERT_TRUE(form->StartUp());
        form->EndTitleScreen();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<windows::TFormHelp*>(w)) delete w;
    }
    windows::TFormHelp* OpenHelp() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<windows::TFormHelp*>(w); h && h->isVisible()) return h;
        return nullptr;
    }
    QAction* HelpItem() const
    {
        for (QAction* a : form->popupMenu().actions())
            if (a->data().toInt() == static_cast<int>(words::W::Help)) return a;
        return nullptr;
    }

    ScratchProgram program {"help"};
    int language = words::Language::English;
    DialogPrompts dialogs {[this] { return static_cast<QWidget*>(form.get()); }, [this] { return language; },
        [] { return QFont(); }};
    // The main window's questions go to the real dialogs only where the test needs them.
    struct Forward final : Prompts {
        explicit Forward(DialogPrompts& d)
            : dialogs(d)
        {
        }
        void Error(const QString& t) override { errors << t; }
        void Information(const QString& t) override { infos << t; }
        bool AskYesNo(const QString&) override { return true; }
        void Attention(const QString& l1, const QString&, const QString&) override { attentions << l1; }
        PlayerEntry Welcome(int, const std::optional<storage::Member>&, const QString&,
            const std::optional<QString>&) override
        {
            return {};
        }
        Byte Trump(Byte) override { return Suit::None; }
        void GeneralCount(const QString&, const storage::TCount&) override { }
        void Help(HelpContext c) override { dialogs.Help(c); }
        void NotYet() override { }
        DialogPrompts& dialogs;
        QStringList errors, infos, attentions;
    } prompts {dialogs};
    std::unique_ptr<TForm1> form;
};

TEST_F(HelpAtMainWindow, PopupHelpOpensTheContentsWithoutAnyExcuse)
{
    ASSERT_NE(HelpItem(), nullptr);
    HelpItem()->trigger();
    windows::TFormHelp* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Shown(*help), "/help/en/index.html#contents");
    // The English help is there, so nothing says it is missing or untranslated.
    EXPECT_TRUE(prompts.infos.isEmpty()) << prompts.infos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.attentions.isEmpty()) << prompts.attentions.join(QLatin1Char('|')).toStdString();

    // Asked again, the one window goes back to the contents.
    Q_EMIT help->Browser()->anchorClicked(QUrl(QStringLiteral("rules.html#rating")));
    HelpItem()->trigger();
    EXPECT_EQ(OpenHelp(), help);
    EXPECT_EQ(Shown(*help), "/help/en/index.html#contents");
}

TEST_F(HelpAtMainWindow, F1OpensTheMenusPageInTheChosenLanguage)
{
    language = words::Language::Russian;
    QTest::keyClick(form.get(), Qt::Key_F1);
    windows::TFormHelp* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Shown(*help), "/help/ru/windows.html#menu");
    // Scrolled to the anchor: the menu's section is not the top of the page.
    QApplication::processEvents();
    EXPECT_GT(help->Browser()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(help->windowTitle().left(7), QStringLiteral("Справка"));

    // Another language, another window.
    language = words::Language::Japanese;
    HelpItem()->trigger();
    windows::TFormHelp* japanese = OpenHelp();
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(japanese->language(), words::Language::Japanese);
    EXPECT_EQ(Shown(*japanese), "/help/ja/index.html#contents");
}

} // namespace
} // namespace corvane
