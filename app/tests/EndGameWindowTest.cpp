// The end-of-game and local top ten windows with the real pictures: the built-in animations and the
// graphics pack the build makes.
#include <filesystem>

#include <QMovie>
#include <QTest>

#include <gtest/gtest.h>

#include "app/GraphicsPackPictures.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormEndGame.h"
#include "windows/TFormTopTen.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using windows::DialogDesign;
using windows::DialogLook;
using windows::EndPlayer;
using windows::TFormEndGame;
using windows::TFormTopTen;

// The scratch folder starts without the graphics pack, so designs above 1 fall back until a test
// copies the pack into it.
struct EndGameWindow : ::testing::Test {
    ScratchProgram folder {"endgame"};

    DialogLook Look(int design) const
    {
        DialogLook look;
        look.design = design;
        look.serif = QFont(QStringLiteral("Comic Sans MS"));
        look.decor = look.serif;
        // The pack is looked for only in the scratch folder.
        look.graphics = GraphicsPackPictures(PackLocator({QString::fromStdString(folder.path().string())}));
        return look;
    }
};

// With the animation flag false the movie stands still on one frame chosen by the place, and the
// club picture follows the kind of player.
TEST_F(EndGameWindow, WithoutAnimationEachOutcomeStandsOnItsFrameAndTheClubFollowsThePlayer)
{
    struct Case {
        windows::EndGameInput input;
        int frame; // counted from 0
        const char* club;
    };
    // Place 1 shows frame 24 with club F, place 4 over LAN shows frame 23 with club G, and place 0
    // with a negative second value shows frame 2 with club B.
    const Case cases[] = {
        {{1, 300, EndPlayer::Computer}, 24, "GClubF"},
        {{4, 90, EndPlayer::Lan}, 23, "GClubG"},
        {{0, -20, EndPlayer::Account}, 2, "GClubB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.place);
        TFormEndGame window(c.input, Look(1), false, {});
        // On failure the message names the animation file the plan chose.
        ASSERT_TRUE(window.Animation()->isValid()) << window.plan().animation.toStdString();
        EXPECT_EQ(window.Animation()->currentFrameNumber(), c.frame);
        EXPECT_EQ(window.Animation()->state(), QMovie::NotRunning);
        EXPECT_TRUE(window.Club()->fileName().endsWith(QString::fromLatin1(c.club)));
        // A frame count of at least frame plus one shows the chosen frame exists in the movie,
        // e.g. frame 24 needs 25 frames.
        EXPECT_GE(window.Animation()->frameCount(), c.frame + 1) << "a real animation";
    }
}

TEST_F(EndGameWindow, TheGoodAnimationPlaysOnceAndTheBadOneLoops)
{
    // Place 5 gets the animation that plays once and place 0 the one that loops; both are started
    // by passing true.
    TFormEndGame good({5, 60, EndPlayer::Computer}, Look(1), true, {});
    TFormEndGame bad({0, 60, EndPlayer::Computer}, Look(1), true, {});
    QMovie& goodMovie = *good.Animation();
    const int last = goodMovie.frameCount() - 1;
    // Waits up to 10 seconds for the good movie to stop by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return goodMovie.state() != QMovie::Running; }, 10000));
    EXPECT_EQ(goodMovie.currentFrameNumber(), last) << "it rests on its last frame";
    // By then the looping movie must still be running.
    EXPECT_EQ(bad.Animation()->state(), QMovie::Running);
}

TEST_F(EndGameWindow, ItsSoundPlaysOnceAsItOpens)
{
    std::vector<Sound> played;
    // The sound is played by the constructor, so it is recorded before any show or exec.
    const TFormEndGame window({1, 10, EndPlayer::Computer}, Look(1), false, [&](Sound s) { played.push_back(s); });
    EXPECT_EQ(played, std::vector<Sound> {Sound::EndBest});
}

TEST_F(EndGameWindow, APackDesignFallsBackWithoutThePackAndShowsItsPicturesWithIt)
{
    // Without the pack every pack design falls back to the aristocratic design and reports that it
    // did.
    for (const int design : {2, 3, 4}) {
        const TFormEndGame window({1, 10, EndPlayer::Computer}, Look(design), false, {});
        EXPECT_TRUE(window.DesignFellBack()) << design;
        EXPECT_EQ(window.placement().design, DialogDesign::Aristocratic) << design;
    }
    // The build's pack file is copied under the name the locator finds, after which design 4 is
    // shown as purple.
    fs::copy_file(CORVANE_GRAPHICS_PACK, folder.path() / "QelCGraph1.dll");
    TFormEndGame purple({1, 10, EndPlayer::Computer}, Look(4), false, {});
    EXPECT_FALSE(purple.DesignFellBack());
    EXPECT_EQ(purple.placement().design, DialogDesign::Purple);
    purple.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&purple));
    const QImage shot = purple.grab().toImage();
    // The grabbed picture must be exactly the client size the placement gives.
    EXPECT_EQ(shot.size(), QSize(purple.placement().clientWidth, purple.placement().clientHeight));
    // A point 8 pixels above the bottom in the middle must be dark, below lightness 60.
    EXPECT_LT(shot.pixelColor(shot.width() / 2, shot.height() - 8).lightness(), 60) << "the dark window picture";
}

// A fresh list's table is drawn and the number ink of several places is sampled.
TEST_F(EndGameWindow, TheTopTenPaperHasTheFirstThreePlacesInRed)
{
    storage::PlayerList list = storage::PlayerList::Fresh("PC ");
    windows::TopTenPlan plan = windows::PlanTopTen(list, windows::TopTenTable::GamesWithPc, 0);
    TFormTopTen window(plan, windows::TopTenTable::GamesWithPc, Look(1), false);
    const QImage area = window.PictureArea();
    ASSERT_EQ(area.size(), QSize(windows::kTopTenAreaWidth, windows::kTopTenAreaHeight));
    // The ink of a place's number: the reddest and the bluest pixel of its row's number column.
    const auto ink = [&](int place) {
        // Rows are 33 pixels apart from a first baseline at 150: place 4 sits at 249 and place 10
        // at 447.
        const int baseline = 150 + 33 * (place - 1);
        // The search starts from white and keeps the darkest pixel in a box from 2 pixels left of
        // the place column to the name column, 15 pixels high up to the baseline.
        QColor strongest = Qt::white;
        for (int x = windows::kTopTenPlaceX - 2; x < windows::kTopTenNameX; ++x)
            for (int y = baseline - 14; y <= baseline; ++y)
                if (area.pixelColor(x, y).lightness() < strongest.lightness()) strongest = area.pixelColor(x, y);
        return strongest;
    };
    for (const int place : {1, 2, 3}) {
        const QColor c = ink(place);
        // Places 1 to 3 must be red: red exceeds blue by more than 80.
        EXPECT_GT(c.red(), c.blue() + 80) << place;
    }
    for (const int place : {4, 10}) {
        const QColor c = ink(place);
        // Places 4 and 10 must be blue: blue exceeds red by more than 40.
        EXPECT_GT(c.blue(), c.red() + 40) << place;
    }
}

} // namespace
} // namespace corvane
