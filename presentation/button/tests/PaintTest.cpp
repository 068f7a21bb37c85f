// Painting a card button offscreen: the gradient rows, the end widths, the pressed shift, the disabled
// caption and the focus marks, on the real built-in edge pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include "presentation/button/ButtonGeometry.h"
#include "presentation/button/ButtonPainter.h"
#include "presentation/button/Gradients.h"
#include "presentation/button/TQelCardsButton.h"
#include "resources/Images.h"

namespace corvane {
namespace {

// Paints into a transparent ARGB32 image of the face's size, so any pixel the painter leaves keeps
// alpha 0.
QImage Paint(const ButtonFace& face, const ButtonItemState& state = {})
{
    QImage image(face.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintCardsButton(p, face, state);
    return image;
}

// A face of the given size and scheme with a white caption; every other field keeps ButtonFace's
// defaults.
ButtonFace Face(QSize size, TColorSB scheme = TColorSB::DRed)
{
    ButtonFace face;
    face.size = size;
    face.scheme = scheme;
    face.fontColour = Qt::white;
    return face;
}

// Counts the pixels whose RGB equals the colour's, ignoring alpha.
int CountColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    return n;
}

// Every classic and vela edge picture for heights 30, 45 and 60 must load from the resources at
// height h - 1, the ends EdgeWidth(h) wide and the middle slice 2.
TEST(ButtonPaint, TheEdgePicturesAreBuiltIn)
{
    for (const ButtonStyle style : {ButtonStyle::Classic, ButtonStyle::Vela}) {
        for (const int h : {30, 45, 60}) {
            for (const EdgePart part : {EdgePart::Left, EdgePart::Right, EdgePart::Middle}) {
                const QString name = EdgePictureName(h, style, part);
                const QImage picture(QStringLiteral(":/images/") + name);
                ASSERT_FALSE(picture.isNull()) << name.toStdString();
                EXPECT_EQ(picture.height(), h - 1) << name.toStdString();
                EXPECT_EQ(picture.width(), part == EdgePart::Middle ? 2 : EdgeWidth(h)) << name.toStdString();
            }
        }
    }
}

// At a natural height each of the first 29 rows, sampled at x 8 and x 90, holds the gradient row
// recoloured into the scheme with no lightening.
TEST(ButtonPaint, NaturalHeightDrawsTheGradientInTheScheme)
{
    for (const TColorSB scheme : {TColorSB::DGreen, TColorSB::DNavy, TColorSB::DOrang}) {
        const QImage image = Paint(Face({100, 30}, scheme));
        const auto rows = GradientRows(HeightClass::H30);
        for (int i = 1; i <= 29; ++i) {
            const Rgb c = Recoloured(rows[i - 1], scheme, 0);
            EXPECT_EQ(image.pixelColor(8, i - 1), QColor(c.r, c.g, c.b)) << "row " << i;
            EXPECT_EQ(image.pixelColor(90, i - 1), QColor(c.r, c.g, c.b)) << "row " << i;
        }
        // The last row is left as it was.
        EXPECT_EQ(image.pixelColor(50, 29).alpha(), 0);
    }
}

TEST(ButtonPaint, OtherHeightsStretchTheSliceBetweenNarrowerEnds)
{
    const QImage image = Paint(Face({100, 36}));
    // Ends of round(13 * 36 / 45) = 10: the left end covers columns 0..9, the right one 89..98.
    EXPECT_GT(image.pixelColor(9, 18).alpha(), 0);
    EXPECT_GT(image.pixelColor(89, 18).alpha(), 0);
    EXPECT_EQ(image.pixelColor(99, 18).alpha(), 0);
    // Height 36 is not natural, so the 44-pixel slice is stretched and its top-left colour shows
    // at the top of the middle.
    const QImage slice(QStringLiteral(":/images/R44_2"));
    EXPECT_EQ(image.pixelColor(50, 0).rgb(), slice.pixelColor(0, 0).rgb());
}

// Compares each pressed pixel with the normal one up and left of it, allowing a summed channel
// difference of 3.
TEST(ButtonPaint, PressedShiftsPictureAndCaptionByOnePixel)
{
    ButtonFace face = Face({120, 45}, TColorSB::DBlue);
    face.caption = QStringLiteral("Ok");
    const QImage normal = Paint(face);
    const QImage pressed = Paint(face, {.pressed = true});
    EXPECT_NE(normal, pressed);
    int compared = 0;
    for (int y = 0; y + 1 < 45; ++y) {
        for (int x = 0; x + 1 < 120; ++x) {
            // Half-transparent rims may differ by a rounding step.
            const QColor a = pressed.pixelColor(x + 1, y + 1);
            const QColor b = normal.pixelColor(x, y);
            ASSERT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
                    + std::abs(a.alpha() - b.alpha()),
                3)
                << x << "," << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

// The caption turns silver for disabled only when grayDis is set, and painted silver pixels appear
// only in the disabled state.
TEST(ButtonPaint, DisabledCaptionIsSilverOnlyWithGrayDis)
{
    ButtonFace face = Face({140, 45});
    face.caption = QStringLiteral("WWWWWW");
    face.fontColour = QColor(0, 0, 255);
    const QColor silver(192, 192, 192);
    EXPECT_EQ(CaptionColour(face, {.disabled = true}), face.fontColour);
    face.grayDis = true;
    EXPECT_EQ(CaptionColour(face, {.disabled = true}), silver);
    EXPECT_EQ(CountColour(Paint(face), silver), 0);
    EXPECT_GT(CountColour(Paint(face, {.disabled = true}), silver), 0);
    // The hover colour needs LightFont.
    EXPECT_EQ(CaptionColour(face, {.mouseIn = true}), face.fontColour);
    face.lightFont = true;
    EXPECT_EQ(CaptionColour(face, {.mouseIn = true}), face.colorMouse);
}

// For each scheme and style, focus must add more than three mark-coloured pixels: classic draws a
// ring whose top edge crosses x 60, vela dots whose left centre has the mark colour; clearing
// kontur removes them.
TEST(ButtonPaint, FocusMarksOnlyWhenFocusedAndKontur)
{
    const struct {
        TColorSB scheme;
        ButtonStyle style;
    } cases[] = {
        {TColorSB::DRed, ButtonStyle::Classic},
        {TColorSB::DOrang, ButtonStyle::Classic},
        {TColorSB::DCards, ButtonStyle::Classic},
        {TColorSB::DRed, ButtonStyle::Vela},
        {TColorSB::DNavy, ButtonStyle::Vela},
    };
    for (const auto& c : cases) {
        ButtonFace face = Face({120, 30}, c.scheme);
        face.style = c.style;
        const QColor mark = FocusColour(c.scheme, c.style);
        const int before = CountColour(Paint(face), mark);
        const int focused = CountColour(Paint(face, {.focused = true}), mark);
        EXPECT_GT(focused, before + 3) << int(c.scheme);
        if (c.style == ButtonStyle::Classic) {
            const FocusRing ring = ClassicFocusRing(face.size, 0);
            EXPECT_EQ(Paint(face, {.focused = true}).pixelColor(60, ring.rect.top()).rgb(), mark.rgb());
        } else {
            const FocusDots dots = VelaFocusDots(face.size, 0);
            const QPoint centre = dots.left + QPoint(dots.diameter / 2, dots.diameter / 2);
            EXPECT_EQ(Paint(face, {.focused = true}).pixelColor(centre).rgb(), mark.rgb());
        }
        face.kontur = false;
        EXPECT_EQ(CountColour(Paint(face, {.focused = true}), mark), before);
    }
}

// A default button is 100 x 30, DRed, kontur and smooth on, vela off; D60 resizes it to 60 high
// and KLightSB holds 150 to 100.
TEST(ButtonWidget, DefaultsPropertiesAndDownState)
{
    TQelCardsButton button;
    EXPECT_EQ(button.size(), QSize(100, 30));
    EXPECT_EQ(button.ColorSB(), TColorSB::DRed);
    EXPECT_TRUE(button.Kontur());
    EXPECT_TRUE(button.Smooth());
    EXPECT_FALSE(button.Vela());
    button.SetHeightSB(THeightSB::D60);
    EXPECT_EQ(button.height(), 60);
    button.SetKLightSB(150);
    EXPECT_EQ(button.KLightSB(), 100);
    button.setText(QStringLiteral("Ok"));
    const QImage normal = button.grab().toImage();
    button.setDown(true);
    EXPECT_TRUE(button.ItemState().pressed);
    // The down state must change what is drawn.
    EXPECT_NE(button.grab().toImage(), normal);
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_TRUE(button.ItemState().disabled);

    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.setEnabled(true);
    button.click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace corvane

