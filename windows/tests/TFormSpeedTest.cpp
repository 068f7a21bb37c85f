/*
 * Tests the speed dialog, a slider from 1 to 6 with an animated icon, across languages, designs
 * and font percentages. FakePack stands in for the graphics pack: it records each name asked for
 * and answers with plain coloured pictures. Screen grabs and the recorded names therefore show
 * which pictures each design used. Designs 2 to 4 rely on the pack and fall back to design 1
 * without it. The last two tests check DialogHeader's title shrinking, the placement table and the
 * icon intervals directly, with no dialog.
 */
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "windows/DialogHeader.h"
#include "windows/IconFrames.h"
#include "windows/TFormSpeed.h"
#include "words/Words.h"

namespace corvane::windows {
namespace {

constexpr int kEnglish = 0;
constexpr int kRussian = 1;

DialogLook Look(int design, int language = kEnglish)
{
    DialogLook look;
    look.design = design;
    look.language = language;
    return look;
}

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A graphics pack of plain pictures: the window picture blue, its title a red square in the corner,
// the icon ten frames each of its own shade of green; it records what was asked of it.
struct FakePack {
    QStringList asked;
    // False makes every picture come back empty, so the pack counts as missing.
    bool present = true;

    GraphicsPictures Reader()
    {
        return [this](const QString& name) -> QImage {
            asked << name;
            if (!present) return {};
            // The exact name is tested before the prefix; in the other order the window picture
            // would come back as the 20x20 title square.
            if (name == QLatin1String("GFormSpeed")) return Filled({310, 275}, Qt::blue);
            if (name.startsWith(QLatin1String("GFormSpeed"))) return Filled({20, 20}, Qt::red);
            if (name == QLatin1String("GIcon48Speed")) {
                // A 480x48 strip holds ten 48-pixel frames side by side, frame f filled with green
                // 100 + 15f. A pixel's green value therefore tells which frame was painted, from
                // 100 for frame 0 to 235 for frame 9.
                QImage strip(480, 48, QImage::Format_ARGB32);
                for (int f = 0; f < kIconFrames; ++f)
                    for (int x = 0; x < 48; ++x)
                        for (int y = 0; y < 48; ++y)
                            strip.setPixelColor(f * 48 + x, y, QColor(0, 100 + 15 * f, 0));
                return strip;
            }
            // Any other name gets a dark red 280x90 picture.
            return Filled({280, 90}, Qt::darkRed);
        };
    }
};

TEST(TFormSpeed, ShowsTheCurrentSpeedAndItsTexts)
{
    const TFormSpeed window(2, Look(1));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Choice of speed"));
    EXPECT_EQ(window.Label0()->text(), QStringLiteral("Select a flight speed of cards:"));
    EXPECT_EQ(window.Image0()->caption(), QStringLiteral("SPEED"));
    EXPECT_EQ(window.TrackBar1()->minimum(), 1);
    EXPECT_EQ(window.TrackBar1()->maximum(), 6);
    EXPECT_EQ(window.TrackBar1()->value(), 2);
    EXPECT_EQ(window.Speed(), 2);

    const TFormSpeed russian(2, Look(1, kRussian));
    EXPECT_EQ(russian.Image0()->caption(), QStringLiteral("СКОРОСТЬ"));
}

// Every language's prompt fits its column, the longer ones written smaller.
TEST(TFormSpeed, ThePromptFitsItsColumnInEveryLanguage)
{
    // The wrapped, centred prompt must fit the label's height, and no prompt font may exceed 20
    // pixels.
    for (int language = 0; language < words::LanguageCount; ++language) {
        const TFormSpeed window(4, Look(1, language));
        const QLabel& prompt = *window.Label0();
        const QRect needed = QFontMetrics(prompt.font()).boundingRect(
            prompt.contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, prompt.text());
        EXPECT_LE(needed.height(), prompt.height()) << language;
        EXPECT_LE(prompt.font().pixelSize(), 20) << language;
    }
}

TEST(TFormSpeed, AStoredSpeedOutOfRangeOpensAtTheDefault)
{
    // 0 and 7 lie just outside 1 to 6 and -3 far below; each opens at 4.
    for (const int bad : {0, 7, -3})
        EXPECT_EQ(TFormSpeed(bad, Look(1)).Speed(), 4) << bad;
}

// There is no cancel: the close box, Escape and Ok all keep the value the slider was left at.
TEST(TFormSpeed, EveryWayOutKeepsTheSliderValue)
{
    enum class Way { CloseBox, Escape, Ok };
    for (const Way way : {Way::CloseBox, Way::Escape, Way::Ok}) {
        TFormSpeed window(3, Look(1));
        window.show();
        window.TrackBar1()->setValue(6);
        if (way == Way::CloseBox)
            window.close();
        else if (way == Way::Escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.Button1(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible()) << static_cast<int>(way);
        EXPECT_EQ(window.Speed(), 6) << static_cast<int>(way);
        // Any way out also stops the icon timer.
        EXPECT_FALSE(window.Timer48().isActive()) << "closing stops the icon";
    }
}

TEST(TFormSpeed, TheIconTurnsAtTheIntervalOfTheSlider)
{
    FakePack pack;
    DialogLook look = Look(4);
    look.graphics = pack.Reader();
    TFormSpeed window(4, look);
    ASSERT_EQ(window.placement().design, DialogDesign::Purple);
    window.show();
    // Speed 4 turns the icon every 65 ms.
    EXPECT_EQ(window.Timer48().interval(), 65);
    window.TrackBar1()->setValue(1);
    QTest::qWait(150);
    EXPECT_EQ(window.Timer48().interval(), 110);
    window.TrackBar1()->setValue(6);
    // The frame is read before the wait, so the wait must show the icon has moved on.
    const int frame = window.IconFrameShown();
    QTest::qWait(250);
    EXPECT_EQ(window.Timer48().interval(), 25);
    EXPECT_NE(window.IconFrameShown(), frame) << "the icon has turned on";
}

// A design that needs the graphics pack is shown only when the pack's window picture loads; otherwise
// the window shows design 1 and says so, for the setting to follow.
TEST(TFormSpeed, DesignsOfTheGraphicsPackFallBackToOneWithoutIt)
{
    struct Case {
        int design;
        bool pack;
        DialogDesign shown;
        bool fellBack;
    };
    const Case cases[] = {
        {1, true, DialogDesign::Aristocratic, false},
        {1, false, DialogDesign::Aristocratic, false},
        {2, true, DialogDesign::Concise, false},
        {2, false, DialogDesign::Aristocratic, true},
        {3, true, DialogDesign::Ribbons, false},
        {3, false, DialogDesign::Aristocratic, true},
        {4, true, DialogDesign::Purple, false},
        {4, false, DialogDesign::Aristocratic, true},
        {7, false, DialogDesign::Aristocratic, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << c.design << (c.pack ? " with" : " without") << " the pack");
        FakePack pack;
        pack.present = c.pack;
        DialogLook look = Look(c.design);
        look.graphics = pack.Reader();
        const TFormSpeed window(4, look);
        EXPECT_EQ(window.placement().design, c.shown);
        EXPECT_EQ(window.DesignFellBack(), c.fellBack);
        // The height comes from the placement table of the design actually shown.
        EXPECT_EQ(window.height(), SpeedPlacementFor(c.shown).clientHeight);
        const bool purple = c.shown == DialogDesign::Purple;
        EXPECT_EQ(window.Image0() == nullptr, purple) << "design 4 has no header";
        EXPECT_EQ(window.Image1() == nullptr, purple) << "nor the picture";
        EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Panel1")) == nullptr, purple) << "nor the bar";
        EXPECT_EQ(!window.background().isNull(), purple);
        EXPECT_EQ(!window.icon().isNull(), purple);
        // Design 7 is out of range and shows as design 1 without being reported as a fallback.
        if (c.design == 1) EXPECT_TRUE(pack.asked.isEmpty()) << "design 1 never opens the pack";
    }
    // Without any reader the pack counts as missing.
    const TFormSpeed bare(4, Look(4));
    EXPECT_TRUE(bare.DesignFellBack());
}

TEST(TFormSpeed, DesignThreeTakesTheRibbonAndTheTitleOfTheLanguageFromThePack)
{
    FakePack pack;
    DialogLook look = Look(3, kRussian);
    look.graphics = pack.Reader();
    const TFormSpeed window(4, look);
    EXPECT_TRUE(pack.asked.contains(QStringLiteral("GLenta280x090")));
    EXPECT_TRUE(pack.asked.contains(QStringLiteral("GFormSpeedRus")));
    // Design 3 builds its header from the pack's ribbon and title pictures instead of text.
    EXPECT_FALSE(window.Image0()->plate().isNull());
    EXPECT_FALSE(window.Image0()->titlePicture().isNull());
    EXPECT_TRUE(window.Image0()->caption().isEmpty()) << "only design 1 writes the title";
}

// Design 4 paints the pack's window picture, its title over it and the icon's frame at (55, 138).
TEST(TFormSpeed, DesignFourPaintsThePackPicturesAndTheIconFrame)
{
    FakePack pack;
    DialogLook look = Look(4);
    look.graphics = pack.Reader();
    TFormSpeed window(4, look);
    window.show();
    // Waits until the window is on screen, then lets the icon timer tick before grabbing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::red)) << "the title overlay at the corner";
    EXPECT_EQ(shot.pixelColor(30, 120), QColor(Qt::blue)) << "the window picture";
    // The icon's centre, 24 pixels into its 48-pixel frame placed at (55, 138).
    const QColor icon = shot.pixelColor(55 + 24, 138 + 24);
    EXPECT_EQ(icon.red(), 0);
    // The green value names the frame: 100 + 15 × frame, so frame 3 would read 145.
    EXPECT_EQ(icon.green(), 100 + 15 * window.IconFrameShown()) << "the frame the timer reached";
    EXPECT_EQ(shot.pixelColor(55 + 24, 138 - 2), QColor(Qt::blue)) << "nothing drawn above the icon";
}

// The prompt and digits in the "serif" style, the button in the "decor" style, both at 20, and the
// design-1 title at 40, each at its style's percentage.
TEST(TFormSpeed, FontsFollowTheirStylesPercentages)
{
    struct Case {
        int serif, decor;
        int text, button, caption;
    };
    // Each size is the base times the percentage over 100. Serif 125 gives text 25 and title 50;
    // decor 50 gives a button of 10.
    const Case cases[] = {{100, 100, 20, 20, 40}, {125, 50, 25, 10, 50}, {50, 150, 10, 30, 20}, {75, 75, 15, 15, 30}};
    for (const Case& c : cases) {
        DialogLook look = Look(1);
        look.serifPercent = c.serif;
        look.decorPercent = c.decor;
        const TFormSpeed window(4, look);
        const QLabel* digit = nullptr;
        // The digit label is found by its text "3"; if several matched, the last one would win.
        for (const QLabel* l : window.findChildren<QLabel*>())
            if (l->text() == QLatin1String("3")) digit = l;
        ASSERT_NE(digit, nullptr);
        EXPECT_EQ(digit->font().pixelSize(), c.text) << c.serif;
        EXPECT_TRUE(digit->font().bold());
        EXPECT_EQ(window.Button1()->font().pixelSize(), c.button) << c.decor;
        EXPECT_EQ(window.Image0()->captionFont().pixelSize(), c.caption) << c.serif;
    }
}

TEST(DialogHeader, ATitleTooWideForThePlateIsWrittenSmaller)
{
    const DialogHeaderPictures plate = HeaderPicturesFor(DialogDesign::Aristocratic, SpeedPictureNames(), "Eng");
    QFont font;
    font.setPixelSize(40);
    const DialogHeader shortTitle(plate, {}, QStringLiteral("Speed"), font, nullptr);
    EXPECT_EQ(shortTitle.captionFont().pixelSize(), 40);
    const DialogHeader longTitle(plate, {}, QStringLiteral("A title far too long for any plate"), font, nullptr);
    EXPECT_LT(longTitle.captionFont().pixelSize(), 40);
    // The smaller title must fit in 300 pixels across.
    EXPECT_LE(QFontMetrics(longTitle.captionFont()).horizontalAdvance(longTitle.caption()), 300);
}

TEST(SpeedPlacement, EachDesignPlacesTheControls)
{
    struct Case {
        DialogDesign design;
        int height, header, panel, image, label, track, digits, button;
    };
    using D = DialogDesign;
    const Case cases[] = {
        {D::Aristocratic, 275, 64, 70, 85, 95, 135, 175, 220},
        {D::Concise, 260, 48, 55, 70, 80, 120, 160, 205},
        {D::Ribbons, 295, 90, 95, 105, 115, 155, 195, 240},
        {D::Purple, 275, 0, 70, 85, 95, 135, 175, 220},
    };
    for (const Case& c : cases) {
        const SpeedPlacement p = SpeedPlacementFor(c.design);
        SCOPED_TRACE(static_cast<int>(c.design));
        EXPECT_EQ(p.design, c.design);
        // All four designs share a width of 310.
        EXPECT_EQ(p.clientWidth, 310);
        EXPECT_EQ(p.clientHeight, c.height);
        EXPECT_EQ(p.headerHeight, c.header);
        EXPECT_EQ(p.panelTop, c.panel);
        EXPECT_EQ(p.imageTop, c.image);
        EXPECT_EQ(p.labelTop, c.label);
        EXPECT_EQ(p.trackTop, c.track);
        EXPECT_EQ(p.digitsTop, c.digits);
        EXPECT_EQ(p.buttonTop, c.button);
    }
    // The interval for speed s sits at index s - 1, shorter as the speed rises.
    const int intervals[] = {110, 95, 80, 65, 40, 25};
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(IconIntervalMs(s), intervals[s - 1]) << s;
    // 0 reads as speed 4, the same default the dialog opens at.
    EXPECT_EQ(IconIntervalMs(0), 65) << "out of range reads as the default speed";
}

} // namespace
} // namespace corvane::windows
