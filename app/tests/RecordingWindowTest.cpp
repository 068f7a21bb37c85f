// The game recording in the real main window, offscreen: a whole game, a game left early or closed,
// a "GIFGame" that cannot be made, the recording's felt and notice, the frames of shown steps, and
// another window mode.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "presentation/recording/SavingNotice.h"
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

    void Open(bool saveGif = true, std::chrono::milliseconds tick = std::chrono::milliseconds(5))
    {
        storage::Settings settings;
        settings.saveGif = saveGif;
        settings.frameDelay = kDelayMs;
        { std::ofstream(folder.path() / "Corvix.ini", std::ios::binary) << storage::SettingsText(settings); }
        TForm1::Options options = folder.Options();
        options.seed = 3;
        options.gifTick = tick;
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

    void ExpectOneCompleteRecording(QSize screen = QSize(760, 500))
    {
        const auto files = Recordings();
        ASSERT_EQ(files.size(), 1u) << "one file, no temporary one left";
        EXPECT_EQ(files[0].extension(), ".gif");
        const ReadGif gif = ReadGifFile(files[0]);
        ASSERT_TRUE(gif.ok);
        EXPECT_EQ(gif.screen, screen);
        ASSERT_GT(gif.frames.size(), 1u);
        for (std::size_t i = 0; i + 1 < gif.frames.size(); ++i)
            ASSERT_EQ(gif.frames[i].delayHundredths, kDelayMs / 10) << "frame " << i;
        EXPECT_EQ(gif.frames.back().delayHundredths, 500) << "the last frame stays five seconds";
        EXPECT_EQ(gif.frames[0].area, QRect(QPoint(0, 0), screen));
    }

    void StartAnotherGame()
    {
        QTest::mouseClick(&form->menu().newPlayerButton(), Qt::LeftButton);
        ASSERT_EQ(form->currentScreen(), TForm1::Screen::Table);
    }

    // The share of the window that shows the recording's felt as it is.
    double FeltShare() const
    {
        const QImage felt = QImage(QStringLiteral(":/images/GIFBackGr")).convertToFormat(QImage::Format_RGB32);
        const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (felt.isNull() || shown.size() != felt.size()) return 0;
        int same = 0;
        for (int y = 0; y < felt.height(); ++y)
            for (int x = 0; x < felt.width(); ++x)
                same += shown.pixel(x, y) == felt.pixel(x, y) ? 1 : 0;
        return double(same) / (felt.width() * felt.height());
    }
};

// Notes where the saving notice was painted.
class NoticeWatch final : public QObject {
public:
    NoticeWatch() { qApp->installEventFilter(this); }
    ~NoticeWatch() override { qApp->removeEventFilter(this); }
    std::vector<QRect> painted;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->objectName() == QStringLiteral("SavingNotice"))
            if (const auto* w = qobject_cast<QWidget*>(o)) painted.push_back(w->geometry());
        return false;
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

TEST_F(RecordingWindow, ARecordedGameIsPlayedOnTheFeltAndEndsUnderTheNotice)
{
    for (const bool saveGif : {true, false}) {
        SCOPED_TRACE(saveGif ? "recording" : "not recording");
        fs::remove_all(folder.path() / "GIFGame");
        Open(saveGif);
        ASSERT_TRUE(WaitFor([this] { return form->session()->table().rec.dealPhase == 2; }));
        if (saveGif)
            EXPECT_GT(FeltShare(), 0.5) << "the felt shows wherever nothing lies on it";
        else
            EXPECT_LT(FeltShare(), 0.05) << "the chosen background";
        NoticeWatch watch;
        ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }, 120000));
        EXPECT_LT(FeltShare(), 0.05) << "the chosen background is back";
        EXPECT_TRUE(form->findChildren<SavingNotice*>().isEmpty());
        if (saveGif) {
            ASSERT_FALSE(watch.painted.empty()) << "shown while the file was saved";
            EXPECT_EQ(watch.painted.front(), QRect(292, 230, 175, 40)) << "in the middle of the window";
        } else {
            EXPECT_TRUE(watch.painted.empty());
        }
        player.reset();
        form.reset();
    }
}

// Frames come from the shown steps too: with a tick that never comes, the game is still seen move.
TEST_F(RecordingWindow, EveryShownStepIsAFrameBetweenTicks)
{
    Open(true, std::chrono::hours(1));
    ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }, 120000));
    ASSERT_NO_FATAL_FAILURE(ExpectOneCompleteRecording());
    const ReadGif gif = ReadGifFile(Recordings()[0]);
    EXPECT_GT(gif.frames.size(), 20u);
}

// Only the small window is recorded: another mode ends the film complete, and only a new game in
// the small window starts another.
TEST_F(RecordingWindow, AnotherWindowModeEndsTheRecordingUntilANewGameInTheSmallWindow)
{
    Open();
    ASSERT_TRUE(WaitFor([this] { return form->session()->table().rec.dealPhase == 2; }));
    QTest::qWait(50);
    form->ApplyWindowMode(3);
    ASSERT_NO_FATAL_FAILURE(ExpectOneCompleteRecording());
    const fs::path first = Recordings()[0];
    const auto bytes = fs::file_size(first);
    form->ApplyWindowMode(1);
    EXPECT_LT(FeltShare(), 0.05) << "the chosen background, the recording has ended";
    ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }, 120000));
    EXPECT_EQ(Recordings(), std::vector<fs::path> {first}) << "no recording when mode 1 came back";
    EXPECT_EQ(fs::file_size(first), bytes);

    StartAnotherGame();
    ASSERT_TRUE(WaitFor([this] { return form->session()->table().rec.dealPhase == 2; }));
    ASSERT_TRUE(form->QuitToMenu());
    ASSERT_TRUE(WaitFor([this] { return form->currentScreen() == TForm1::Screen::Menu; }));
    EXPECT_EQ(Recordings().size(), 2u) << "a new game in the small window records again";
    EXPECT_TRUE(prompts.errors.isEmpty());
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

