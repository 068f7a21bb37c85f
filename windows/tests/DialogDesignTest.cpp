/*
 * Checks the functions that choose a dialog's design, name its header pictures and colours, load a
 * picture and cut icon frames. HeaderPicturesFor maps a design, a window's picture names and a
 * language suffix to plate, title, background and overlay pictures and a header height.
 * ShownDialogDesign decides which design is really shown from the setting and whether the pack's
 * window picture loaded. ColoursFor gives the window, text and button colours. IconFrame either
 * cuts one frame from a strip or turns a single picture.
 */
#include <gtest/gtest.h>

#include "windows/DialogDesign.h"
#include "windows/IconFrames.h"

namespace corvane::windows {
namespace {

using D = DialogDesign;
using S = PictureSource;

TEST(DialogDesign, EachDesignNamesItsPicturesForTheWindowAndLanguage)
{
    // The third field is the width that appears in the Aristocratic plate's name: 300 gives
    // "GCap300" and 550 gives "GCap550".
    const DialogPictureNames speed {QStringLiteral("Speed"), QStringLiteral("GFormSpeed"), 300};
    const DialogPictureNames endGame {QStringLiteral("EndGame"), QStringLiteral("GFormEndG"), 550};
    struct Case {
        D design;
        DialogPictureNames names;
        const char* suffix;
        int height;
        DialogPicture plate, title, background, overlay;
        bool writes;
    };
    // Worked: Concise joins title and suffix ("SpeedRus") and moves the end-game title 125 to the
    // right; Ribbons joins the prefix and suffix ("GFormSpeedEng") at offset −20, −5 and picks a
    // ribbon plate by window; Purple has no header height and uses the bare prefix as background
    // with prefix plus suffix as overlay. Only Aristocratic has writesTitle true.
    const Case cases[] = {
        {D::Aristocratic, speed, "Rus", 64, {"GCap300", S::BuiltIn, {0, 0}}, {}, {}, {}, true},
        {D::Aristocratic, endGame, "Eng", 64, {"GCap550", S::BuiltIn, {0, 0}}, {}, {}, {}, true},
        {D::Concise, speed, "Rus", 48, {}, {"SpeedRus", S::BuiltIn, {0, 0}}, {}, {}, false},
        {D::Concise, endGame, "Deu", 48, {}, {"EndGameDeu", S::BuiltIn, {125, 0}}, {}, {}, false},
        {D::Ribbons, speed, "Eng", 90, {"GLenta280x090", S::GraphicsPack, {10, 0}},
            {"GFormSpeedEng", S::GraphicsPack, {-20, -5}}, {}, {}, false},
        {D::Ribbons, endGame, "Chi", 120, {"GLenta380x120", S::GraphicsPack, {85, 0}},
            {"GFormEndGChi", S::GraphicsPack, {-20, -5}}, {}, {}, false},
        {D::Purple, speed, "Cze", 0, {}, {}, {"GFormSpeed", S::GraphicsPack, {0, 0}},
            {"GFormSpeedCze", S::GraphicsPack, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.design) << " " << c.names.title.toStdString());
        const DialogHeaderPictures h = HeaderPicturesFor(c.design, c.names, QString::fromLatin1(c.suffix));
        EXPECT_EQ(h.design, c.design);
        EXPECT_EQ(h.height, c.height);
        EXPECT_EQ(h.plate, c.plate) << h.plate.name.toStdString();
        EXPECT_EQ(h.title, c.title) << h.title.name.toStdString();
        EXPECT_EQ(h.background, c.background);
        EXPECT_EQ(h.overlay, c.overlay);
        EXPECT_EQ(h.writesTitle, c.writes);
    }
}

TEST(DialogDesign, ADesignOfThePackIsShownOnlyWithItsWindowPicture)
{
    struct Case {
        int setting;
        bool loaded;
        D shown;
    };
    // Settings 2, 3 and 4 give Concise, Ribbons and Purple only when the picture loaded; setting
    // 1, any unloaded case and the out-of-range settings 0, 5 and −1 all give Aristocratic.
    const Case cases[] = {
        {1, false, D::Aristocratic}, {2, true, D::Concise}, {2, false, D::Aristocratic},
        {3, true, D::Ribbons}, {3, false, D::Aristocratic}, {4, true, D::Purple},
        {4, false, D::Aristocratic}, {0, true, D::Aristocratic}, {5, true, D::Aristocratic},
        {-1, true, D::Aristocratic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownDialogDesign(c.setting, c.loaded), c.shown) << c.setting << " " << c.loaded;
}

TEST(DialogDesign, OnlyDesignFourIsBlackWithGoldText)
{
    for (const D d : {D::Aristocratic, D::Concise, D::Ribbons}) {
        const DialogColours c = ColoursFor(d);
        EXPECT_FALSE(c.window.isValid()) << "the system's button face";
        EXPECT_EQ(c.text, QColor(Qt::black));
        EXPECT_EQ(c.button, QColor(Qt::white));
    }
    const DialogColours purple = ColoursFor(D::Purple);
    EXPECT_EQ(purple.window, QColor(Qt::black));
    // In design four the text and the buttons share one colour, and a lightness above 100 keeps it
    // readable on the black window.
    EXPECT_EQ(purple.text, purple.button);
    EXPECT_GT(purple.text.lightness(), 100);
}

TEST(DialogDesign, AMissingPictureLoadsAsNull)
{
    // A pack picture with no reader, a built-in name that does not exist and an empty request all
    // load as null; the last one ignores a reader that would return a picture.
    EXPECT_TRUE(LoadDialogPicture({"GFormSpeed", S::GraphicsPack, {}}, {}).isNull()) << "no reader";
    EXPECT_TRUE(LoadDialogPicture({"NoSuchPicture", S::BuiltIn, {}}, {}).isNull());
    EXPECT_TRUE(LoadDialogPicture({}, [](const QString&) { return QImage(4, 4, QImage::Format_ARGB32); }).isNull())
        << "no picture asked for";
}

// Columns x < side / 2 take left and the rest take right; for side 48, columns 0–23 are left and
// 24–47 right.
QImage Square(int side, QColor left, QColor right)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            image.setPixelColor(x, y, x < side / 2 ? left : right);
    return image;
}

TEST(IconFrames, AStripIsCutIntoTenFrames)
{
    // Ten squares of 48 pixels make the 480-wide strip; frame f is filled with red f * 20, so its
    // red value identifies the frame.
    QImage strip(480, 48, QImage::Format_ARGB32);
    for (int f = 0; f < kIconFrames; ++f)
        for (int x = 0; x < 48; ++x)
            for (int y = 0; y < 48; ++y)
                strip.setPixelColor(f * 48 + x, y, QColor(f * 20, 0, 0));
    for (const int frame : {0, 3, 9, 10, 13, -1}) {
        const QImage f = IconFrame(strip, frame);
        ASSERT_EQ(f.size(), QSize(48, 48)) << frame;
        // The frame index wraps modulo ten for negatives too: 13 gives frame 3 (red 60) and −1
        // gives ((−1 % 10) + 10) % 10 = 9 (red 180).
        EXPECT_EQ(f.pixelColor(24, 24).red(), ((frame % 10 + 10) % 10) * 20) << frame;
    }
    EXPECT_TRUE(IconFrame(QImage(), 2).isNull());
}

// A single picture turns about its upright axis: whole at first, edge-on half way, mirrored after.
TEST(IconFrames, ASinglePictureTurns)
{
    // Red on the left half and blue on the right, so a mirrored frame can be told from the upright
    // one.
    const QImage icon = Square(48, Qt::red, Qt::blue);
    const QImage first = IconFrame(icon, 0).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(first.pixelColor(4, 24), QColor(Qt::red));
    EXPECT_EQ(first.pixelColor(44, 24), QColor(Qt::blue));
    // Frame 5 is the edge-on frame: column 4, near the left side, is fully transparent.
    const QImage edge = IconFrame(icon, 5).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(edge.pixelColor(4, 24).alpha(), 0) << "edge-on, the sides are clear";
    const QImage back = IconFrame(icon, 9).convertToFormat(QImage::Format_ARGB32);
    // In frame 9 the picture is mirrored, so column 20, left of centre, now shows blue and column
    // 28 red.
    EXPECT_EQ(back.pixelColor(20, 24), QColor(Qt::blue)) << "past half way the picture shows mirrored";
    EXPECT_EQ(back.pixelColor(28, 24), QColor(Qt::red));
}

} // namespace
} // namespace corvane::windows
