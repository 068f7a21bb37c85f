// The button's rules: recolouring, lightening, gradient tables, picture names and geometry.
#include <gtest/gtest.h>

#include "presentation/button/ButtonGeometry.h"
#include "presentation/button/Gradients.h"
#include "presentation/button/Recolour.h"

namespace corvane {
namespace {

// One InScheme expectation: a source colour and what it becomes in the scheme.
struct SchemeCase {
    TColorSB scheme;
    Rgb source;
    Rgb expected;
};

// Most schemes move the red source's channels, e.g. DGreen swaps red and green and DNavy swaps red
// and blue; DOrang acts only where red exceeds both green and blue.
TEST(ButtonRecolour, EachSchemeMapsTheRedSource)
{
    const SchemeCase cases[] = {
        {TColorSB::DRed, {200, 40, 10}, {200, 40, 10}},
        {TColorSB::DGreen, {200, 40, 10}, {40, 200, 10}},
        {TColorSB::DBlue, {200, 40, 10}, {10, 200, 200}},
        {TColorSB::DNavy, {200, 40, 10}, {10, 40, 200}},
        {TColorSB::DYellow, {200, 40, 10}, {200, 200, 10}},
        {TColorSB::DViolet, {200, 40, 10}, {200, 40, 200}},
        // B' = round(0.7 * 10) = 7, G' = 7 + round(0.4 * 193) = 84.
        {TColorSB::DOrang, {200, 40, 10}, {200, 84, 7}},
        // Not redder than green and blue: unchanged.
        {TColorSB::DOrang, {100, 100, 50}, {100, 100, 50}},
        {TColorSB::DOrang, {100, 20, 100}, {100, 20, 100}},
        {TColorSB::DCards, {200, 40, 10}, {140, 0, 200}},
        {TColorSB::DCards, {17, 0, 0}, {12, 0, 17}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InScheme(c.source, c.scheme), c.expected) << int(c.scheme) << " " << c.source.r;
}

// Lightening by k percent moves each channel k percent of the way to 255: Lightened((0, 100, 254),
// 25) gives round(63.75) = 64, round(138.75) = 139 and round(254.25) = 254.
TEST(ButtonRecolour, LighteningMovesEachChannelTowardsWhite)
{
    EXPECT_EQ(Recoloured({17, 0, 0}, TColorSB::DRed, 50), (Rgb {136, 128, 128}));
    EXPECT_EQ(Lightened({17, 0, 0}, 0), (Rgb {17, 0, 0}));
    EXPECT_EQ(Lightened({17, 0, 0}, 100), (Rgb {255, 255, 255}));
    EXPECT_EQ(Lightened({0, 100, 254}, 25), (Rgb {64, 139, 254}));
    // Out of range is held to 0..100.
    EXPECT_EQ(Lightened({0, 0, 0}, 250), (Rgb {255, 255, 255}));
    EXPECT_EQ(Lightened({9, 9, 9}, -5), (Rgb {9, 9, 9}));
}

// RecolouredVela leaves pixels far from pure red, such as white or the dark one, unlightened, and
// for DRed and DCards unchanged; near-red pixels are mapped and lightened.
TEST(ButtonRecolour, NewStyleKeepsPixelsFarFromRed)
{
    const Rgb nearRed {230, 30, 30};
    const Rgb white {255, 255, 255};
    const Rgb dark {70, 0, 0}; // distance 185 from pure red
    EXPECT_EQ(RecolouredVela(white, TColorSB::DCards, 0), white);
    EXPECT_EQ(RecolouredVela(dark, TColorSB::DCards, 40), dark);
    EXPECT_EQ(RecolouredVela(dark, TColorSB::DRed, 40), dark);
    // Other schemes still map a far pixel, without lightening it.
    EXPECT_EQ(RecolouredVela(dark, TColorSB::DGreen, 40), (Rgb {0, 70, 0}));
    EXPECT_EQ(RecolouredVela(nearRed, TColorSB::DCards, 0), (Rgb {138, 21, 230}));
    // (230, 30, 30) becomes (30, 230, 30) in green, then 30 + 0.5 * 225 = 142.5 rounds to 143 and
    // 230 + 12.5 = 242.5 to 243.
    EXPECT_EQ(RecolouredVela(nearRed, TColorSB::DGreen, 50), (Rgb {143, 243, 143}));
    // The classic style lightens everything.
    EXPECT_EQ(Recoloured(white, TColorSB::DCards, 0), (Rgb {179, 0, 255}));
}

// DRed without lightening returns the very same image, seen through the equal cacheKey; other
// schemes recolour each pixel and keep its alpha, as the half-transparent pixel shows.
TEST(ButtonRecolour, PictureKeepsAlphaAndRedWithoutLighteningIsUntouched)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 40, 10, 255));
    picture.setPixel(1, 0, qRgba(128, 0, 0, 100));
    const QImage same = RecolourPicture(picture, TColorSB::DRed, 0, ButtonStyle::Classic);
    EXPECT_EQ(same.cacheKey(), picture.cacheKey());
    const QImage green = RecolourPicture(picture, TColorSB::DGreen, 0, ButtonStyle::Classic);
    EXPECT_EQ(green.pixel(0, 0), qRgba(40, 200, 10, 255));
    EXPECT_EQ(qAlpha(green.pixel(1, 0)), 100);
    EXPECT_EQ(qGreen(green.pixel(1, 0)), 128);
}

// Each table has one row per pixel of the height minus one (29, 44, 59), begins and ends with the
// dark line (128, 0, 0) and keeps green equal to blue; Other has no table.
TEST(ButtonGradients, OneRowPerPixelBetweenDarkLines)
{
    const struct {
        HeightClass c;
        std::size_t rows;
        Rgb second;
        Rgb lastRed;
    } cases[] = {
        {HeightClass::H30, 29, {17, 0, 0}, {238, 0, 0}},
        {HeightClass::H45, 44, {11, 0, 0}, {244, 0, 0}},
        {HeightClass::H60, 59, {9, 0, 0}, {246, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto rows = GradientRows(c.c);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.front(), (Rgb {128, 0, 0}));
        EXPECT_EQ(rows.back(), (Rgb {128, 0, 0}));
        EXPECT_EQ(rows[1], c.second);
        EXPECT_EQ(rows[rows.size() - 2], c.lastRed);
        for (const Rgb& row : rows)
            EXPECT_EQ(row.g, row.b);
    }
    EXPECT_EQ(GradientRows(HeightClass::H30)[3], (Rgb {232, 173, 173}));
    EXPECT_EQ(GradientRows(HeightClass::H45)[22], (Rgb {153, 34, 34}));
    EXPECT_EQ(GradientRows(HeightClass::H60)[29], (Rgb {150, 33, 33}));
    EXPECT_TRUE(GradientRows(HeightClass::Other).empty());
}

// Heights up to 30 take the 29-pixel pictures, up to 45 the 44-pixel ones and above that the
// 59-pixel ones; off the natural heights the end width scales, e.g. 80 gives round(17 * 80 / 60) =
// round(22.67) = 23.
TEST(ButtonGeometry, HeightChoosesPicturesAndEndWidth)
{
    const struct {
        int height;
        HeightClass natural;
        int endWidth;
        const char* left;
        const char* slice;
    } cases[] = {
        {20, HeightClass::Other, 5, "R29_L", "R29_2"}, // round(8 * 20 / 30)
        {30, HeightClass::H30, 8, "R29_L", "R29_2"},
        {31, HeightClass::Other, 9, "R44_L", "R44_2"}, // round(13 * 31 / 45)
        {36, HeightClass::Other, 10, "R44_L", "R44_2"},
        {45, HeightClass::H45, 13, "R44_L", "R44_2"},
        {46, HeightClass::Other, 13, "R59_L", "R59_2"}, // round(17 * 46 / 60)
        {60, HeightClass::H60, 17, "R59_L", "R59_2"},
        {80, HeightClass::Other, 23, "R59_L", "R59_2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NaturalClass(c.height), c.natural) << c.height;
        EXPECT_EQ(DrawnEndWidth(c.height), c.endWidth) << c.height;
        EXPECT_EQ(EdgePictureName(c.height, ButtonStyle::Classic, EdgePart::Left), QLatin1String(c.left));
        EXPECT_EQ(EdgePictureName(c.height, ButtonStyle::Classic, EdgePart::Middle), QLatin1String(c.slice));
    }
    EXPECT_EQ(EdgePictureName(45, ButtonStyle::Vela, EdgePart::Right), QStringLiteral("Q44_R"));
    EXPECT_EQ(NaturalHeight(THeightSB::D45), 45);
}

TEST(ButtonGeometry, GlyphAndCaptionPlaces)
{
    // Natural heights use 15, 18, 20; others round(1.6 q).
    EXPECT_EQ(GlyphPlace({100, 30}, {16, 16}, GlyphLayout::Left), QPoint(15, 7));
    EXPECT_EQ(GlyphPlace({100, 45}, {16, 16}, GlyphLayout::Right), QPoint(100 - 16 - 18, 14));
    EXPECT_EQ(GlyphPlace({100, 60}, {20, 20}, GlyphLayout::Bottom), QPoint(40, 20));
    EXPECT_EQ(GlyphPlace({100, 36}, {16, 16}, GlyphLayout::Left), QPoint(16, 10)); // q = 10

    // Without a glyph the caption takes the whole face; the true flag moves it one pixel right and
    // down, and vela lifts it by one.
    EXPECT_EQ(CaptionRect({100, 30}, {}, GlyphLayout::Left, -1, false, ButtonStyle::Classic), QRect(0, 0, 100, 30));
    EXPECT_EQ(CaptionRect({100, 30}, {}, GlyphLayout::Left, -1, true, ButtonStyle::Classic), QRect(1, 1, 100, 30));
    EXPECT_EQ(CaptionRect({100, 30}, {}, GlyphLayout::Left, -1, false, ButtonStyle::Vela), QRect(0, -1, 100, 30));
    // With a margin the glyph side gives up glyph width + 25 (class 1), or + q' + 10 (class 0).
    EXPECT_EQ(CaptionRect({100, 30}, {16, 16}, GlyphLayout::Left, 2, false, ButtonStyle::Classic).left(), 41);
    // At 36 q' is 16, so the right edge gives up 16 + 16 + 10 = 42 pixels.
    EXPECT_EQ(CaptionRect({100, 36}, {16, 16}, GlyphLayout::Right, 2, false, ButtonStyle::Classic).right(),
        99 - (16 + 16 + 10));
    // A margin without a glyph keeps the whole rectangle.
    EXPECT_EQ(CaptionRect({100, 30}, {}, GlyphLayout::Left, 2, false, ButtonStyle::Classic), QRect(0, 0, 100, 30));
}

// Classic rings get a height-dependent inset, top and corner, and an offset of 1 moves the whole
// rectangle by (1, 1); vela dots sit symmetrically on one row.
TEST(ButtonGeometry, FocusMarks)
{
    const struct {
        int height;
        int inset;
        int top;
        int corner;
    } rings[] = {
        {20, 4, 3, 6}, {30, 7, 4, 7}, {36, 8, 5, 10}, {45, 9, 5, 9}, {60, 11, 6, 11}, {70, 16, 6, 12},
    };
    for (const auto& r : rings) {
        const FocusRing ring = ClassicFocusRing({100, r.height}, 0);
        EXPECT_EQ(ring.rect.left(), r.inset) << r.height;
        EXPECT_EQ(ring.rect.top(), r.top) << r.height;
        EXPECT_EQ(ring.rect.right(), 100 - r.inset - 1) << r.height;
        EXPECT_EQ(ring.corner, r.corner) << r.height;
        EXPECT_EQ(ClassicFocusRing({100, r.height}, 1).rect, ring.rect.translated(1, 1));
    }
    const struct {
        int height;
        int diameter;
        int from;
    } dots[] = {{20, 3, 5}, {30, 4, 10}, {36, 5, 10}, {45, 5, 13}, {50, 6, 14}, {60, 6, 15}, {70, 7, 20}};
    for (const auto& d : dots) {
        const FocusDots marks = VelaFocusDots({100, d.height}, 0);
        EXPECT_EQ(marks.diameter, d.diameter) << d.height;
        EXPECT_EQ(marks.left.x(), d.from) << d.height;
        EXPECT_EQ(marks.right.x() + d.diameter, 100 - d.from) << d.height;
        EXPECT_EQ(marks.left.y(), marks.right.y());
    }
    // Focus colours depend on both scheme and style, e.g. DYellow vela marks are pure red.
    EXPECT_EQ(FocusColour(TColorSB::DOrang, ButtonStyle::Classic), QColor(255, 128, 64));
    EXPECT_EQ(FocusColour(TColorSB::DYellow, ButtonStyle::Vela), QColor(255, 0, 0));
    EXPECT_EQ(FocusColour(TColorSB::DCards, ButtonStyle::Vela), QColor(220, 180, 255));
}

} // namespace
} // namespace corvane
