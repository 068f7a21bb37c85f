// The options window over the real main window: its changes show on the menu at once.
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "app/OptionsBridge.h"
#include "presentation/TForm1.h"
#include "presentation/menu/MenuPicture.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormOptions.h"
#include "words/Texts.h"

namespace corvane {
namespace {

struct CountingOptionsPrompts final : Prompts {
    void Error(const QString&) override { }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString& line, const QString&, const QString&) override { attentions << line; }
    PlayerEntry Welcome(int, const std::optional<storage::Member>&, const QString&, const std::optional<QString>&) override
    {
        return {};
    }
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    void Options() override { ++options; }
    void NotYet() override { ++notYet; }

    QStringList attentions;
    int options = 0;
    int notYet = 0;
};

struct OptionsAtTheMenu : ::testing::Test {
    ScratchProgram folder {"options"};
    CountingOptionsPrompts prompts;
    std::unique_ptr<TForm1> form;
    std::vector<Sound> sounds;
    std::unique_ptr<OptionsBridge> effects;

    void SetUp() override
    {
        form = std::make_unique<TForm1>(folder.Options(), prompts);
        form->show();
        ASSERT_TRUE(form->StartUp());
        form->EndTitleScreen();
        effects = std::make_unique<OptionsBridge>(*form, prompts, [this](Sound s) { sounds.push_back(s); });
    }

    std::unique_ptr<windows::TFormOptions> Open(int page = 0)
    {
        return std::make_unique<windows::TFormOptions>(*effects, windows::DialogLook {}, page, form.get());
    }
};

TEST_F(OptionsAtTheMenu, TheMenusOptionsButtonOpensTheWindow)
{
    Q_EMIT form->menu().OptionsChosen();
    EXPECT_EQ(prompts.options, 1);
    EXPECT_EQ(prompts.notYet, 0);
}

TEST_F(OptionsAtTheMenu, LanguageChangesTheMenuAtOnce)
{
    auto window = Open();
    EXPECT_EQ(form->menu().newPlayerButton().text(), ToQString(words::Text(words::W::NewPlayer, 0)));
    window->findChild<QComboBox*>(QStringLiteral("ComboBoxLan"))->setCurrentIndex(1);
    EXPECT_EQ(form->settings().language, 1);
    EXPECT_EQ(form->menu().newPlayerButton().text(), ToQString(words::Text(words::W::NewPlayer, 1)));
}

TEST_F(OptionsAtTheMenu, MultiplayerSwitchesTheStrap)
{
    auto window = Open();
    const QImage offline = form->menu().strap().image();
    window->findChild<QCheckBox*>(QStringLiteral("CheckBoxNet"))->click();
    EXPECT_TRUE(form->settings().networkGame);
    EXPECT_NE(form->menu().strap().image(), offline);
    window->findChild<QCheckBox*>(QStringLiteral("CheckBoxNet"))->click();
    EXPECT_EQ(form->menu().strap().image(), offline);
}

TEST_F(OptionsAtTheMenu, WindowSizeResizesTheMainWindow)
{
    auto window = Open();
    EXPECT_EQ(form->size(), QSize(760, 500));
    auto* sizes = window->findChild<QComboBox*>(QStringLiteral("ComboBoxWSize"));
    sizes->setCurrentIndex(1); // full screen
    EXPECT_EQ(form->settings().windowSize, 2);
    const QRect area = form->screen()->availableGeometry();
    EXPECT_EQ(form->width(), area.width() - (form->frameGeometry().width() - form->width()));
    sizes->setCurrentIndex(0);
    EXPECT_EQ(form->size(), QSize(760, 500));
}

TEST_F(OptionsAtTheMenu, ADeckWithoutItsPackGoesBackWithTheNotice)
{
    auto window = Open(1);
    auto* decks = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    decks->setCurrentIndex(12);
    EXPECT_EQ(form->settings().faceDeck, 0);
    EXPECT_EQ(decks->currentIndex(), 0);
    ASSERT_FALSE(prompts.attentions.isEmpty());
    EXPECT_TRUE(prompts.attentions.last().endsWith(QStringLiteral("QelCards06A.dll")));
}

TEST_F(OptionsAtTheMenu, DownloadWithoutAServiceFailsAtOnce)
{
    auto window = Open(7);
    ASSERT_TRUE(window->DownloadButton(1)->isEnabled());
    window->DownloadButton(1)->click();
    for (int i = 0; i < 200 && window->Downloading(); ++i) QTest::qWait(10);
    EXPECT_FALSE(window->Downloading());
    EXPECT_EQ(sounds, std::vector<Sound> {Sound::Refusal});
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "QelCards06A.dll"));
}

} // namespace
} // namespace corvane
