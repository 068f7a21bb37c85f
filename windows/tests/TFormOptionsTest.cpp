/*
 * Checks the options window TFormOptions, which reads and writes a storage::Settings and asks for
 * every side effect through OptionsEffects. Twin implements that interface by logging each call as
 * text. Its list of present pack files decides whether loads succeed, and it keeps a download's
 * completion callback so a test can finish the download later. Each test builds the window from a
 * Twin, a DialogLook and a start page. It then finds controls by object name, changes them, and
 * checks the settings, the logged calls, the notices and the sounds.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "windows/DialogHeader.h"
#include "windows/TFormOptions.h"
#include "words/Texts.h"
#include "words/Words.h"

namespace corvane::windows {
namespace {

// A solid image of a given size and colour, for places where the window needs a picture of a known
// size.
QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The main window's side as a record of the calls, with packs that are there or not.
struct Twin final : OptionsEffects {
    storage::Settings settings;
    QStringList calls;
    QStringList packs; // present pack files
    // Each line passed to Attention, in order.
    QStringList attention;
    std::vector<Sound> sounds;
    Done pending; // the download under way
    // The file of the latest Download call.
    QString downloading;

    bool Has(const char* file) const { return packs.contains(QString::fromLatin1(file)); }

    storage::Settings& Settings() override { return settings; }
    void ApplyLanguage() override { calls << "ApplyLanguage"; }
    // Logs the size as it is at the moment of the call, so a test can see that the setting was
    // written first.
    void ResizeWindow() override { calls << QStringLiteral("ResizeWindow %1").arg(settings.windowSize); }
    void SetMusic() override { calls << "SetMusic"; }
    void SetAnimation() override { calls << "SetAnimation"; }
    void ApplyCursor() override { calls << "ApplyCursor"; }
    void ApplyButtons() override { calls << "ApplyButtons"; }
    void SetNetworkGame() override { calls << "SetNetworkGame"; }
    void ApplyFonts() override { calls << "ApplyFonts"; }
    void RebuildMenu() override { calls << "RebuildMenu"; }
    void CheckRadio() override { calls << "CheckRadio"; }
    // Succeeds for the built-in deck or when the deck's pack is present. Otherwise it resets
    // faceDeck to 0 and fails, leaving the window to show the fallback.
    bool LoadDeck() override
    {
        calls << QStringLiteral("LoadDeck %1").arg(settings.faceDeck);
        const int pack = PackOfFaceDeck(settings.faceDeck);
        if (pack == 0 || Has(kDownloadPacks[pack - 1])) return true;
        settings.faceDeck = 0;
        return false;
    }
    // One pack serves every back set above 0; without it, backSet is reset to 0 and the load
    // fails.
    bool LoadBacks() override
    {
        calls << QStringLiteral("LoadBacks %1").arg(settings.backSet);
        if (settings.backSet == 0 || Has("QelCards06B.dll")) return true;
        settings.backSet = 0;
        return false;
    }
    // Picture 2 with variant 0 needs no pack; everything else needs the background pack. It does
    // not touch the settings, so any fallback after a failure is the window's own doing.
    bool ReloadBackground() override
    {
        calls << QStringLiteral("ReloadBackground %1 %2").arg(settings.backgroundPicture).arg(settings.backgroundVariant);
        return (settings.backgroundPicture == 2 && settings.backgroundVariant == 0) || Has("QelBackG03.dll");
    }
    std::array<QImage, 4> SampleFaces() const override
    {
        // The colour depends on the deck number, so two decks give different previews to compare.
        const QColor colour = QColor::fromHsv(settings.faceDeck * 7, 200, 200);
        return {Filled({69, 94}, colour), Filled({69, 94}, colour), Filled({69, 94}, colour), Filled({69, 94}, colour)};
    }
    bool PackPresent(const QString& file) const override { return packs.contains(file); }
    // A null image without the graphics pack and a 480x48 strip with it; the design test's header
    // heights follow from this.
    QImage OptionIcon() const override { return Has("QelCGraph1.dll") ? Filled({480, 48}, Qt::green) : QImage(); }
    void Attention(const QString& line) override { attention << line; }
    void Play(Sound sound) override { sounds.push_back(sound); }
    void Passport() override { calls << "Passport"; }
    // The download never finishes by itself. The test later calls pending with true or false to
    // play the end of a successful or failed download.
    void Download(const QString& file, Progress, Done done) override
    {
        downloading = file;
        pending = std::move(done);
    }
};

DialogLook Look()
{
    DialogLook look;
    // Only "GFormOpt" gives a picture, 500x400, which sets the window's size as the first test
    // checks.
    look.graphics = [](const QString& name) -> QImage {
        if (name == QLatin1String("GFormOpt")) return Filled({500, 400}, Qt::black);
        return {};
    };
    return look;
}

template <typename T>
T* Find(TFormOptions& w, const char* name)
{
    // A missing child adds a non-fatal failure naming the object.
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(OptionsWindow, NinePagesAndTheGamePageShowsItsBoxAndTheAids)
{
    Twin twin;
    // The last argument is the page to open on; here it is 0, the General page.
    TFormOptions w(twin, Look(), 0);
    EXPECT_EQ(w.size(), QSize(500, 400));
    ASSERT_EQ(w.PageControl1()->count(), 9);
    const char* titles[] = {"General", "Cards", "Decks", "Game", "Fonts", "BG", "Save games", "DLL", "Design"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.PageControl1()->tabText(i), QString::fromLatin1(titles[i]));
    QWidget* game = w.PageControl1()->widget(3);
    // Only the page's own children count, not the controls inside the two group boxes.
    const QList<QWidget*> shown = game->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->objectName(), QStringLiteral("GroupBox2"));
    EXPECT_EQ(shown[1]->objectName(), QStringLiteral("AidsOptions")) << "the computer players and the aids";
    EXPECT_EQ(Find<QCheckBox>(w, "CheckBox5")->text(), QStringLiteral("Open cards at the end of the game"));
    EXPECT_EQ(Find<QComboBox>(w, "ComboBox1")->count(), 48);
    EXPECT_EQ(Find<QComboBox>(w, "ComboBox1")->itemText(47), QStringLiteral("Czech"));
    EXPECT_EQ(Find<QComboBox>(w, "ComboBox2")->count(), 13);
    EXPECT_EQ(Find<QComboBox>(w, "ComboBox2")->itemText(2), QStringLiteral("Medieval-2"));
    EXPECT_EQ(Find<QComboBox>(w, "ComboBoxLan")->count(), 10);
    EXPECT_EQ(Find<QComboBox>(w, "ComboBoxFont")->itemText(3), QStringLiteral("Special font 2"));
    EXPECT_EQ(w.DownloadButton(5)->text(), QStringLiteral("QelRadio.rad"));
    EXPECT_TRUE(twin.calls.contains("CheckRadio")); // the buttons' evaluation on showing ends with it
}

TEST(OptionsWindow, CheckBoxesWriteTheSettingAndAskForTheirEffect)
{
    struct Case {
        const char* box;
        // A pointer to a bool member of Settings, so one table covers every box; it is read
        // through .* below.
        bool storage::Settings::*field;
        const char* effect; // none: the setting alone
    };
    const Case cases[] = {
        {"CheckBox1", &storage::Settings::sound, nullptr},
        {"CheckBox2", &storage::Settings::music, "SetMusic"},
        {"CheckBox3", &storage::Settings::animation, "SetAnimation"},
        {"CheckBox4", &storage::Settings::flyingCards, nullptr},
        {"CheckBoxCur", &storage::Settings::ownCursor, "ApplyCursor"},
        {"CheckBoxBut", &storage::Settings::newButtons, "ApplyButtons"},
        {"CheckBoxNet", &storage::Settings::networkGame, "SetNetworkGame"},
        {"CheckBox5", &storage::Settings::openCards, nullptr},
        {"CheckBoxSG1", &storage::Settings::saveGif, nullptr},
    };
    for (const Case& c : cases) {
        Twin twin;
        TFormOptions w(twin, Look(), 0);
        QCheckBox* box = Find<QCheckBox>(w, c.box);
        const bool before = twin.settings.*c.field;
        EXPECT_EQ(box->isChecked(), before) << c.box;
        // The calls made while building the window are dropped, so only the click's effect
        // remains.
        twin.calls.clear();
        box->click();
        EXPECT_EQ(twin.settings.*c.field, !before) << c.box;
        // A box with no effect must log nothing at all, not just lack the wrong call.
        if (c.effect) EXPECT_EQ(twin.calls, QStringList {c.effect}) << c.box;
        else EXPECT_TRUE(twin.calls.isEmpty()) << c.box;
    }
}

// Ticking the new-buttons box restyles the window's own buttons too, including the download
// buttons.
TEST(OptionsWindow, NewButtonsRestyleTheWindowsOwnButtons)
{
    Twin twin;
    TFormOptions w(twin, Look(), 0);
    EXPECT_FALSE(w.Button1()->Vela());
    Find<QCheckBox>(w, "CheckBoxBut")->click();
    EXPECT_TRUE(w.Button1()->Vela());
    EXPECT_TRUE(w.DownloadButton(9)->Vela());
}

TEST(OptionsWindow, GifControlsFollowTheirBox)
{
    Twin twin;
    // Page 6 holds the save-game controls. The delay box is disabled until the save box is ticked.
    TFormOptions w(twin, Look(), 6);
    auto* delay = Find<QSpinBox>(w, "SpinEditSG1");
    EXPECT_FALSE(delay->isEnabled());
    Find<QCheckBox>(w, "CheckBoxSG1")->click();
    EXPECT_TRUE(delay->isEnabled());
    // 7 is below the usable range, so frameDelay keeps its earlier 1000.
    delay->setValue(7);
    EXPECT_EQ(twin.settings.frameDelay, 1000);
    delay->setValue(250);
    EXPECT_EQ(twin.settings.frameDelay, 250);
    Find<QComboBox>(w, "ComboBoxSG1")->setCurrentIndex(1);
    // Combo index 1 is stored as capture area 2.
    EXPECT_EQ(twin.settings.captureArea, 2);
}

TEST(OptionsWindow, LanguageChangesEverythingAtOnce)
{
    Twin twin;
    TFormOptions w(twin, Look(), 0);
    // The language is stored and ApplyLanguage is called, and the title and tab texts are taken
    // again for the new language.
    Find<QComboBox>(w, "ComboBoxLan")->setCurrentIndex(1);
    EXPECT_EQ(twin.settings.language, 1);
    EXPECT_TRUE(twin.calls.contains("ApplyLanguage"));
    EXPECT_EQ(w.windowTitle(), ToQString(words::Text(words::W::Options, 1)));
    EXPECT_EQ(w.PageControl1()->tabText(0), ToQString(words::Text(words::W::General, 1)));
    Find<QComboBox>(w, "ComboBoxLan")->setCurrentIndex(0);
    // Once changed while open, the game page's box takes its other caption.
    EXPECT_EQ(Find<QCheckBox>(w, "CheckBox5")->text(), QStringLiteral("Show cards at end of game"));
}

TEST(OptionsWindow, WindowSizeResizesByMode)
{
    Twin twin;
    TFormOptions w(twin, Look(), 0);
    QComboBox* sizes = Find<QComboBox>(w, "ComboBoxWSize");
    ASSERT_GE(sizes->count(), 2);
    EXPECT_EQ(sizes->itemText(1), QStringLiteral("Full screen"));
    sizes->setCurrentIndex(1);
    // Combo index 1 is stored as window size 2, and ResizeWindow sees that value.
    EXPECT_EQ(twin.settings.windowSize, 2);
    EXPECT_TRUE(twin.calls.contains("ResizeWindow 2"));
}

TEST(OptionsWindow, FaceDeckWithoutItsPackGoesBackToTheBuiltIn)
{
    Twin twin;
    twin.packs << "QelCards06A.dll";
    // Opens on the Cards page with only the first face pack present.
    TFormOptions w(twin, Look(), 1);
    QComboBox* decks = Find<QComboBox>(w, "ComboBox1");
    // Deck 5 comes from pack 1, which is present, so it is kept and its 260x96 preview is drawn.
    decks->setCurrentIndex(5);
    EXPECT_EQ(twin.settings.faceDeck, 5);
    const QImage five = w.Image1()->pixmap().toImage();
    EXPECT_EQ(five.size(), QSize(260, 96));
    // Deck 42 needs pack 8, which is absent, so LoadDeck resets the deck to 0. The combo follows
    // back to 0 and the preview is redrawn.
    decks->setCurrentIndex(42);
    EXPECT_TRUE(twin.calls.contains("LoadDeck 42"));
    EXPECT_EQ(twin.settings.faceDeck, 0);
    EXPECT_EQ(decks->currentIndex(), 0);
    EXPECT_NE(w.Image1()->pixmap().toImage(), five);
}

TEST(OptionsWindow, BackSetsChooseTheirModification)
{
    Twin twin;
    twin.packs << "QelCards06B.dll";
    // Opens on the Decks page with the back pack present, so sets above 0 load.
    TFormOptions w(twin, Look(), 2);
    QComboBox* sets = Find<QComboBox>(w, "ComboBox2");
    auto* change = Find<QRadioButton>(w, "RadioGroup2Item0");
    auto* one = Find<QRadioButton>(w, "RadioGroup2Item1");
    auto* random = Find<QRadioButton>(w, "RadioGroup2Item2");
    // Set 9 allows only Random, as ModificationFor decides.
    sets->setCurrentIndex(9);
    EXPECT_TRUE(random->isChecked());
    EXPECT_FALSE(change->isEnabled());
    EXPECT_FALSE(one->isEnabled());
    sets->setCurrentIndex(3);
    EXPECT_TRUE(change->isChecked());
    EXPECT_TRUE(one->isEnabled());
    EXPECT_FALSE(random->isEnabled());
    // A click on an enabled item writes the always-one setting straight away.
    one->click();
    EXPECT_TRUE(twin.settings.alwaysOneBack);
    // Without the pack the set goes back to the built-in one.
    twin.packs.clear();
    // With the pack gone, LoadBacks fails and the window puts both the setting and the combo back
    // at 0.
    sets->setCurrentIndex(10);
    EXPECT_EQ(twin.settings.backSet, 0);
    EXPECT_EQ(sets->currentIndex(), 0);
}

TEST(OptionsWindow, FontsTakeOnlyUsablePercentsAndDefaultsRestoreAllStyles)
{
    Twin twin;
    twin.settings.fontFixed = "Serif";
    twin.settings.sizeDecor = 120;
    // Opens on the Fonts page with a changed fixed-style family and a decor size of 120, to show
    // that the window reads them.
    TFormOptions w(twin, Look(), 4);
    auto* percent = Find<QSpinBox>(w, "SpinEdit1");
    EXPECT_EQ(percent->value(), 120);
    // 200 is outside 50 to 150, so the setting stays at 120.
    percent->setValue(200);
    EXPECT_EQ(twin.settings.sizeDecor, 120);
    percent->setValue(150);
    EXPECT_EQ(twin.settings.sizeDecor, 150);
    EXPECT_EQ(twin.settings.fontDecor, "Comic Sans MS") << "a size leaves the family as it was";
    EXPECT_TRUE(twin.calls.contains("ApplyFonts"));
    Find<QComboBox>(w, "ComboBoxFont")->setCurrentIndex(1);
    // Choosing another style shows that style's own percent, which is still the default 100.
    EXPECT_EQ(percent->value(), 100);
    // Restores the default family and 100 percent for all four styles, not only the style shown.
    Find<QPushButton>(w, "Button2")->click();
    EXPECT_EQ(twin.settings.fontFixed, "FixedSys");
    EXPECT_EQ(twin.settings.fontConew, "Courier New");
    EXPECT_EQ(twin.settings.sizeDecor, 100);
    // The label text carries exactly one line break.
    EXPECT_EQ(Find<QLabel>(w, "Label1")->text().count(QLatin1Char('\n')), 1);
}

TEST(OptionsWindow, BackgroundFallsBackWithoutItsPackAndIsOffWithBothPurple)
{
    Twin twin;
    TFormOptions w(twin, Look(), 5);
    auto* picture = Find<QComboBox>(w, "ComboBoxBG1");
    auto* variant = Find<QComboBox>(w, "ComboBoxBG2");
    // The stored picture 2 shows as combo index 1, one below it.
    EXPECT_EQ(picture->currentIndex(), 1);
    // Index 6 asks for picture 7, which fails without the pack, so the window puts the picture
    // back to 2 and the combo to 1.
    picture->setCurrentIndex(6);
    EXPECT_TRUE(twin.calls.contains("ReloadBackground 7 0"));
    EXPECT_EQ(twin.settings.backgroundPicture, 2);
    EXPECT_EQ(picture->currentIndex(), 1);
    // With both packs present, the variant and the designs below are taken.
    twin.packs << "QelBackG03.dll" << "QelCGraph1.dll";
    variant->setCurrentIndex(4);
    EXPECT_EQ(twin.settings.backgroundVariant, 4);
    Find<QComboBox>(w, "ComboBoxD1")->setCurrentIndex(1);
    EXPECT_TRUE(picture->isEnabled());
    // With menu and table design both at 1, both background lists are disabled.
    Find<QComboBox>(w, "ComboBoxD2")->setCurrentIndex(1);
    EXPECT_FALSE(picture->isEnabled());
    EXPECT_FALSE(variant->isEnabled());
}

TEST(OptionsWindow, DesignsWithoutTheGraphicsPackFallBackWithTheNotice)
{
    Twin twin;
    twin.settings.touchButtons = true;
    // Opens on the Design page without the graphics pack, and with touchButtons set to show that
    // it gets cleared.
    TFormOptions w(twin, Look(), 8);
    EXPECT_FALSE(Find<QCheckBox>(w, "CheckBoxD1")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(w, "CheckBoxD1")->isChecked());
    // Without the pack the box is disabled, and opening the page already clears the setting.
    EXPECT_FALSE(twin.settings.touchButtons);
    Find<QComboBox>(w, "ComboBoxD2")->setCurrentIndex(1);
    EXPECT_EQ(twin.settings.tableDesign, 0);
    EXPECT_EQ(Find<QComboBox>(w, "ComboBoxD2")->currentIndex(), 0);
    // A table design that needs the pack falls back and names the missing file once.
    EXPECT_EQ(twin.attention, QStringList {"Can`t find the file QelCGraph1.dll"});
    Find<QComboBox>(w, "ComboBoxD1")->setCurrentIndex(1);
    EXPECT_EQ(twin.settings.menuDesign, 0);
    // The menu design falls back quietly, so no second notice is added.
    EXPECT_EQ(twin.attention.size(), 1);
}

TEST(OptionsWindow, DialogDesignRedrawsTheWindow)
{
    Twin twin;
    twin.packs << "QelCGraph1.dll";
    // With the graphics pack present, the window starts with a header picture 64 pixels high.
    TFormOptions w(twin, Look(), 8);
    ASSERT_NE(w.Image0(), nullptr);
    EXPECT_EQ(w.Image0()->height(), 64);
    // Item 3 selects dialog design 4, which shows as Purple and has no header picture.
    Find<QComboBox>(w, "ComboBoxD3")->setCurrentIndex(3);
    EXPECT_EQ(storage::DialogDesign(twin.settings), 4);
    EXPECT_EQ(w.ShownDesign(), DialogDesign::Purple);
    EXPECT_EQ(w.Image0(), nullptr);
    Find<QComboBox>(w, "ComboBoxD3")->setCurrentIndex(1);
    EXPECT_EQ(storage::DialogDesign(twin.settings), 2);
    ASSERT_NE(w.Image0(), nullptr);
    // Design 2 brings the header back at 48 pixels, the height of the icon strip.
    EXPECT_EQ(w.Image0()->height(), 48);
    EXPECT_TRUE(Find<QCheckBox>(w, "CheckBoxD1")->isEnabled());
}

TEST(OptionsWindow, DownloadButtonsOnlyForMissingPacksAndAfterADownload)
{
    Twin twin;
    twin.packs << "QelCards06B.dll";
    // Opens on the DLL page with the back pack already present.
    TFormOptions w(twin, Look(), 7);
    // The button for a pack that is present is disabled, and so is its companion button.
    EXPECT_FALSE(w.DownloadButton(2)->isEnabled());
    EXPECT_EQ(w.DownloadButton(2)->KLightSB(), 50);
    EXPECT_FALSE(Find<QPushButton>(w, "ButtonDLLCardsB_2")->isEnabled());
    ASSERT_TRUE(w.DownloadButton(3)->isEnabled());
    EXPECT_EQ(w.DownloadButton(3)->toolTip(), QStringLiteral("Download QelBackG03.dll"));
    w.DownloadButton(3)->click();
    EXPECT_EQ(twin.downloading, QStringLiteral("QelBackG03.dll"));
    // While a download runs, every other download button is disabled.
    EXPECT_TRUE(w.Downloading());
    EXPECT_FALSE(w.DownloadButton(4)->isEnabled()); // one download at a time
    twin.calls.clear();
    // The file is added before the completion is played, as if the download had written it.
    twin.packs << "QelBackG03.dll";
    twin.pending(true);
    EXPECT_FALSE(w.Downloading());
    // Success plays one Notice, disables the buttons of the pack just fetched, enables the rest
    // again and ends with CheckRadio.
    EXPECT_EQ(twin.sounds, std::vector<Sound> {Sound::Notice});
    EXPECT_FALSE(w.DownloadButton(3)->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(w, "ButtonDLLBackG_1")->isEnabled());
    EXPECT_TRUE(w.DownloadButton(4)->isEnabled());
    EXPECT_EQ(twin.calls.last(), QStringLiteral("CheckRadio"));
    w.DownloadButton(4)->click();
    twin.pending(false);
    // A failed download plays Refusal and leaves its button enabled for another try.
    EXPECT_EQ(twin.sounds.back(), Sound::Refusal);
    EXPECT_TRUE(w.DownloadButton(4)->isEnabled());
}

TEST(OptionsWindow, RadioListSourceChecksTheRadio)
{
    Twin twin;
    TFormOptions w(twin, Look(), 7);
    twin.calls.clear();
    // Picking the disk as the radio list source clears radioFromServer and rechecks the radio at
    // once.
    Find<QRadioButton>(w, "RGRadioDisk")->click();
    EXPECT_FALSE(twin.settings.radioFromServer);
    EXPECT_TRUE(twin.calls.contains("CheckRadio"));
}

TEST(OptionsWindow, ThePageOpenAtClosingReopens)
{
    Twin twin;
    RememberedPage page;
    {
        TFormOptions w(twin, Look(), page.Page());
        EXPECT_EQ(w.Page(), 0);
        w.PageControl1()->setCurrentIndex(int(OptionsPage::Fonts));
        page.Closed(w.Page());
    }
    TFormOptions again(twin, Look(), page.Page());
    // The second window opens on the Fonts page, index 4, where the first was closed.
    EXPECT_EQ(again.Page(), 4);
}

} // namespace
} // namespace corvane::windows
