// The game recording in the real main window, offscreen: a whole game, a game left early or closed,
// and a "GIFGame" that cannot be made.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "presentation/recording/tests/GifFileReader.h"
#include "resources/Images.h"
#include "storage/HistoryFile.h"
#include "storage/SettingsFile.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

struct RecordingWindow : ::testing::Test {
    ScratchProgram folder {"recording-window"};
    CountingPrompts prompts {QStringLiteral("Recorder")};
    std::unique_ptr<TForm1> form;
    std::unique_ptr<LocalSeatPlayer> player;
    static constexpr int kDelayMs = 300;

    void Open(bool saveGif = true)
    {
        storage::Settings settings;
        settings.saveGif = saveGif;
        settings.frameDelay = kDelayMs;
        { std::ofstream(folder.path() / "Corvix.ini", std::ios::binary) << storage::SettingsText(settings); }
        TForm1::Options options = folder.Options();
        options.seed = 3;
        options.gifTick = std::chrono::milliseconds(5);
        form = std::make_unique<TForm1>(options, prompts);
        // Some pace, so that the recording sees the game move.
        player = std::make_unique<LocalSeatPlayer>(*form, LocalSeatPlayer::Pace {0.05, 5});
        form->show();
        ASSERT_TRUE(form->StartUp());
        ASSERT_EQ(form->settings().saveGif, saveGif);
        form->EndTitleScreen();
        QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
        ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    }

    std::vector<fs::path> Recordings() const
    {
        std::vector<fs::path> files;
        if (fs::is_directory(folder.path() / "GIFGame"))
            for (const auto& e : fs::directory_iterator(folder.path() / "GIFGame"))
                files.push_back(e.path());
        return files;
    }

    void ExpectOneCompleteRecording()
    {
        const auto files = Recordings();
        ASSERT_EQ(files.size(), 1u) << "one file, no temporary one left";
        EXPECT_EQ(files[0].extension(), ".gif");
        const ReadGif gif = ReadGifFile(files[0]);
        ASSERT_TRUE(gif.ok);
        EXPECT_EQ(gif.screen, form->size());
        ASSERT_GT(gif.frames.size(), 1u);
        for (std::size_t i = 0; i + 1 < gif.frames.size(); ++i)
            ASSERT_EQ(gif.frames[i].delayHundredths, kDelayMs / 10) << "frame " << i;
        EXPECT_EQ(gif.frames.back().delayHundredths, 500) << "the last frame stays five seconds";
        EXPECT_EQ(gif.frames[0].area, QRect(QPoint(0, 0), form->size()));
    }
};

TEST_F(RecordingWindow, AWholeGameIsRecorded)
{
    Open();
    ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }, 120000));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(QLatin1Char('\n')).toStdString();
    ExpectOneCompleteRecording();
    const ReadGif gif = ReadGifFile(Recordings()[0]);
    EXPECT_GT(gif.frames.size(), 20u) << "the deals were seen";
    EXPECT_LT(gif.frames.size(), 250u * 12) << "at most 250 a deal";
}

TEST_F(RecordingWindow, AGameLeftEarlyOrClosedLeavesACompleteRecording)
{
    for (const bool closeWindow : {false, true}) {
        SCOPED_TRACE(closeWindow ? "window closed" : "left to the menu");
        fs::remove_all(folder.path() / "GIFGame");
        Open();
        ASSERT_TRUE(WaitFor([this] { return form->session()->table().rec.dealPhase == 2; }));
        QTest::qWait(100);
        if (closeWindow) {
            form->close();
            ExpectOneCompleteRecording();
        } else {
            ASSERT_TRUE(form->QuitToMenu());
            ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }));
            ExpectOneCompleteRecording();
        }
        EXPECT_TRUE(prompts.errors.isEmpty());
        player.reset();
        form.reset();
        EXPECT_EQ(Recordings().size(), 1u) << "closing the window adds nothing";
    }
}

TEST_F(RecordingWindow, AGifFolderThatCannotBeMadeIsReportedOnceAndTheGameGoesOn)
{
    { std::ofstream(folder.path() / "GIFGame") << "a file where the folder belongs"; }
    Open();
    ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }, 120000));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(prompts.errors[0], QStringLiteral("Error of disk writing!"));
    EXPECT_TRUE(storage::CheckHistoryFile(folder.path() / "History", 1).valid) << "the game was played out";
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "GIFGame"));
}

TEST_F(RecordingWindow, NothingIsRecordedWithTheSettingOff)
{
    Open(false);
    ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }, 120000));
    EXPECT_FALSE(fs::exists(folder.path() / "GIFGame"));
}

} // namespace
} // namespace corvane

