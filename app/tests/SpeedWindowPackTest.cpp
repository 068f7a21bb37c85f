// The speed window with the real pictures: the built-in ones and the graphics pack the build makes.
#include <filesystem>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "app/GraphicsPackPictures.h"
#include "tests/support/ScratchProgram.h"
#include "windows/DialogHeader.h"
#include "windows/TFormSpeed.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using windows::DialogDesign;
using windows::DialogLook;
using windows::TFormSpeed;

// Language numbers passed into DialogLook.language; the Japanese test below uses 8.
constexpr int kEnglish = 0;
constexpr int kRussian = 1;

// Each test gets its own scratch program folder, so the graphics pack is present only in tests
// that call PutPack.
struct SpeedWindowPack : ::testing::Test {
    ScratchProgram folder {"speed"};

    DialogLook Look(int design, int language = kEnglish) const
    {
        DialogLook look;
        look.design = design;
        look.language = language;
        look.serif = QFont(QStringLiteral("Comic Sans MS"));
        look.decor = look.serif;
        // The pictures are searched for only in the scratch folder, so every look built before
        // PutPack sees no pack and every look built after it does.
        look.graphics = GraphicsPackPictures(PackLocator({QString::fromStdString(folder.path().string())}));
        return look;
    }
    // Copies the pack the build makes under the file name the locator looks for;
    // std::filesystem::copy_file with default options fails on an existing target, so call it at
    // most once per test.
    void PutPack() const { fs::copy_file(CORVANE_GRAPHICS_PACK, folder.path() / "QelCGraph1.dll"); }
};

TEST_F(SpeedWindowPack, WithoutThePackEveryDesignShowsDesignOne)
{
    // Without the pack, designs 2, 3 and 4 fall back to design 1 (Aristocratic) and report it
    // through DesignFellBack; design 1 itself is no fallback, and every window shows the built-in
    // 300 x 64 plate.
    for (const int design : {1, 2, 3, 4}) {
        const TFormSpeed window(4, Look(design));
        EXPECT_EQ(window.placement().design, DialogDesign::Aristocratic) << design;
        EXPECT_EQ(window.DesignFellBack(), design != 1) << design;
        EXPECT_EQ(window.Image0()->plate().size(), QSize(300, 64)) << "the built-in plate";
    }
}

TEST_F(SpeedWindowPack, WithThePackEachDesignHasItsPictures)
{
    PutPack();
    // Design 2 needs nothing from the pack: its Russian title picture is built in.
    const TFormSpeed concise(4, Look(2, kRussian));
    EXPECT_EQ(concise.placement().design, DialogDesign::Concise);
    EXPECT_EQ(concise.Image0()->titlePicture().size(), QSize(300, 48)) << "\"SpeedRus\", built in";

    // Design 3 takes its 280 x 90 plate and its Russian title picture from the pack.
    const TFormSpeed ribbons(4, Look(3, kRussian));
    EXPECT_EQ(ribbons.placement().design, DialogDesign::Ribbons);
    EXPECT_EQ(ribbons.Image0()->plate().size(), QSize(280, 90));
    EXPECT_FALSE(ribbons.Image0()->titlePicture().isNull()) << "\"GFormSpeedRus\" from the pack";

    // Design 4 exists only in the pack: a 310 x 275 background, an overlay, and an icon strip of
    // ten 48-pixel frames (10 x 48 = 480 wide), with no second image.
    const TFormSpeed purple(4, Look(4));
    EXPECT_EQ(purple.placement().design, DialogDesign::Purple);
    EXPECT_FALSE(purple.DesignFellBack());
    EXPECT_EQ(purple.background().size(), QSize(310, 275));
    EXPECT_FALSE(purple.overlay().isNull());
    EXPECT_EQ(purple.icon().size(), QSize(480, 48)) << "ten frames of 48";
    EXPECT_EQ(purple.Image1(), nullptr);
}

// Japanese has no pictures of its own: the English ones.
TEST_F(SpeedWindowPack, JapaneseTakesTheEnglishTitlePicture)
{
    PutPack();
    constexpr int kJapanese = 8;
    const TFormSpeed english(4, Look(2, kEnglish));
    const TFormSpeed japanese(4, Look(2, kJapanese));
    EXPECT_FALSE(japanese.Image0()->titlePicture().isNull());
    // Both windows must end up with the very same picture, not merely some picture.
    EXPECT_EQ(japanese.Image0()->titlePicture(), english.Image0()->titlePicture());
}

// Each design looks like itself: the grey window with a wine-red plate, the black one of the pack.
// With CORVANE_SPEED_SHOTS set to a folder the pictures are saved there to be looked at.
TEST_F(SpeedWindowPack, EachDesignPaintsItsLook)
{
    PutPack();
    const QString shots = qEnvironmentVariable("CORVANE_SPEED_SHOTS");
    // Two languages times four designs: eight windows, each shown and grabbed.
    for (const int language : {kEnglish, kRussian}) {
        for (const int design : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "design " << design << " language " << language);
            TFormSpeed window(4, Look(design, language));
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QImage shot = window.grab().toImage();
            // The width is fixed at 310 while the height comes from the design's placement, so the
            // grab must match both.
            ASSERT_EQ(shot.size(), QSize(310, window.placement().clientHeight));
            if (!shots.isEmpty())
                shot.save(QStringLiteral("%1/speed-d%2-l%3.png").arg(shots).arg(design).arg(language));
            // Samples near the bottom-left corner, where the window's own background shows.
            const QColor corner = shot.pixelColor(1, shot.height() - 2);
            if (design == 4) {
                EXPECT_LT(corner.lightness(), 40) << "black";
                // Samples the middle of the 48-pixel icon (offset 24 in each direction from 55,
                // 138); a dark pixel there would mean the icon did not paint over the medallion.
                const QColor icon = shot.pixelColor(55 + 24, 138 + 24);
                EXPECT_GT(icon.lightness(), 40) << "the icon turns on the medallion";
            } else {
                EXPECT_GT(corner.lightness(), 150) << "the system's button face";
            }
            if (design == 1) {
                // A point on design 1's plate: red more than twice green marks the wine-red
                // colour.
                const QColor plate = shot.pixelColor(5 + 30, 50);
                EXPECT_GT(plate.red(), 2 * plate.green()) << "the wine-red plate";
            }
        }
    }
}

} // namespace
} // namespace corvane
