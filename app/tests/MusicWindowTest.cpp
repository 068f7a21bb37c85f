// The menu's tune in the real main window, heard through a recording player: on at the title and the
// menu, off at the table from the first deal, on again back at the menu, started again by Timer2 when
// it has played to its end, and never with the music setting off.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "resources/Images.h"
#include "resources/Music.h"
#include "storage/SettingsFile.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Records each file opened and counts starts and stops. Start does nothing while already playing,
// so starts counts only real starts. End clears playing without counting a stop, to stand for the
// tune reaching its end, which Timer2 must notice.
class RecordingMusic final : public MusicPlayer {
public:
    void Open(const fs::path& file) override { opened.push_back(file); }
    void Start() override
    {
        if (playing) return;
        playing = true;
        ++starts;
    }
    void Stop() override
    {
        playing = false;
        ++stops;
    }
    bool Playing() const override { return playing; }
    // The tune has played to its end.
    void End() { playing = false; }

    std::vector<fs::path> opened;
    int starts = 0;
    int stops = 0;
    bool playing = false;
};

struct MusicWindow : ::testing::Test {
    ScratchProgram folder {"music"};
    CountingPrompts prompts;
    RecordingMusic music;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<LocalSeatPlayer> player;

    TForm1::Options Options()
    {
        TForm1::Options options = folder.Options();
        // A fixed seed and the recording player go into every window this fixture opens.
        options.seed = 3;
        options.music = &music;
        return options;
    }
    void Open(const TForm1::Options& options)
    {
        form = std::make_unique<TForm1>(options, prompts);
        player = std::make_unique<LocalSeatPlayer>(*form, LocalSeatPlayer::Pace {0, 1});
        form->show();
        ASSERT_TRUE(form->StartUp());
    }
    void SaveMusicSetting(bool on)
    {
        storage::Settings settings;
        settings.music = on;
        const auto files = storage::ProgramFiles::In(folder.path(), folder.path());
        ASSERT_EQ(storage::SaveSettings(settings, files, false), storage::SaveOutcome::Saved);
    }
    // The window runs its timers a while.
    static void Run(int ms) { QTest::qWait(ms); }
};

TEST_F(MusicWindow, PlaysOnTheTitleAndMenuStopsAtTheDealAndComesBackAtTheMenu)
{
    Open(Options());
    // The tune is written as temp81_25.mid into the scratch folder, and its bytes must equal
    // MidiSong exactly.
    const fs::path tune = folder.path() / "temp81_25.mid";
    ASSERT_EQ(music.opened, std::vector<fs::path> {tune});
    std::ifstream in(tune, std::ios::binary);
    const std::string written {std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(QByteArray::fromStdString(written), MidiSong()) << "the built-in tune in the temporary file";
    EXPECT_TRUE(prompts.errors.isEmpty());

    EXPECT_TRUE(music.playing) << "on at the title screen";
    form->EndTitleScreen();
    Run(150);
    EXPECT_TRUE(music.playing);
    // starts stays 1 across leaving the title screen, so the menu kept the running tune instead of
    // stopping and restarting it.
    EXPECT_EQ(music.starts, 1) << "the menu goes on with the tune that plays";

    // With the auto player idle, the new game stops at the table after the first deal. Timer2 must
    // then leave the tune off.
    player->SetActive(false);
    QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
    ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    EXPECT_FALSE(music.playing) << "the first deal stops the tune";
    EXPECT_GE(music.stops, 1);
    Run(200);
    EXPECT_FALSE(music.playing) << "Timer2 leaves the table quiet";
    EXPECT_EQ(music.starts, 1);

    // Letting the auto player play on until the menu returns must start the tune a second time.
    player->SetActive(true);
    player->Step();
    ASSERT_TRUE(WaitFor([&] { return form->currentScreen() == TForm1::Screen::Menu; }));
    EXPECT_TRUE(music.playing) << "back at the menu";
    EXPECT_EQ(music.starts, 2);
}

TEST_F(MusicWindow, Timer2StartsTheTuneAgainWhenItHasEnded)
{
    Open(Options());
    // On the title screen and then on the menu, ending the tune must lead Timer2 to start it again
    // within 2000 ms, exactly once.
    for (const bool title : {true, false}) {
        if (!title) form->EndTitleScreen();
        const int before = music.starts;
        music.End();
        EXPECT_TRUE(WaitFor([&] { return music.playing; }, 2000)) << (title ? "title" : "menu");
        EXPECT_EQ(music.starts, before + 1);
    }
}

TEST_F(MusicWindow, WithTheMusicSettingOffTheTuneNeverStarts)
{
    SaveMusicSetting(false);
    Open(Options());
    // The tune file is still opened once with music off, but never started.
    EXPECT_EQ(music.opened.size(), 1u) << "prepared all the same";
    Run(150);
    form->EndTitleScreen();
    Run(150);
    EXPECT_EQ(music.starts, 0);
    EXPECT_FALSE(music.playing);
}

TEST_F(MusicWindow, ATuneFileThatCannotBeWrittenIsReportedAndTheGameGoesOn)
{
    TForm1::Options options = Options();
    // A missing temporary folder makes writing the tune fail. The window must report it once with
    // this exact text and still reach the menu.
    options.temporaryFolder = folder.path() / "no such folder";
    Open(options);
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(prompts.errors[0], QStringLiteral("Can`t create music file!"));
    form->EndTitleScreen();
    EXPECT_EQ(form->currentScreen(), TForm1::Screen::Menu);
}

TEST_F(MusicWindow, ATuneFileFromAnEarlierStartIsKept)
{
    { std::ofstream(folder.path() / "temp81_25.mid") << "an earlier tune"; }
    Open(Options());
    std::ifstream in(folder.path() / "temp81_25.mid");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier tune");
    EXPECT_TRUE(prompts.errors.isEmpty());
}

} // namespace
} // namespace corvane

