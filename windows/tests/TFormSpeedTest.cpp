#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "windows/TFormSpeed.h"

namespace corvane::windows {
namespace {

constexpr int kEnglish = 0;

TEST(TFormSpeed, ShowsTheCurrentSpeedAndItsTexts)
{
    const TFormSpeed window(2, 1, kEnglish, QFont());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Choice of speed"));
    EXPECT_EQ(window.Label0()->text(), QStringLiteral("Select a flight speed of cards:"));
    EXPECT_EQ(window.TrackBar1()->minimum(), 1);
    EXPECT_EQ(window.TrackBar1()->maximum(), 6);
    EXPECT_EQ(window.TrackBar1()->value(), 2);
    EXPECT_EQ(window.Speed(), 2);
}

TEST(TFormSpeed, AStoredSpeedOutOfRangeOpensAtTheDefault)
{
    for (const int bad : {0, 7, -3})
        EXPECT_EQ(TFormSpeed(bad, 1, kEnglish, QFont()).Speed(), 4) << bad;
}

// There is no cancel: the close box, Escape and Ok all keep the value the slider was left at.
TEST(TFormSpeed, EveryWayOutKeepsTheSliderValue)
{
    enum class Way { CloseBox, Escape, Ok };
    for (const Way way : {Way::CloseBox, Way::Escape, Way::Ok}) {
        TFormSpeed window(3, 1, kEnglish, QFont());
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
        EXPECT_FALSE(window.Timer48().isActive()) << "closing stops the icon";
    }
}

TEST(TFormSpeed, TheIconIntervalFollowsTheSlider)
{
    TFormSpeed window(4, 1, kEnglish, QFont());
    window.show();
    EXPECT_EQ(window.Timer48().interval(), 65);
    window.TrackBar1()->setValue(1);
    QTest::qWait(150);
    EXPECT_EQ(window.Timer48().interval(), 110);
    window.TrackBar1()->setValue(6);
    QTest::qWait(250);
    EXPECT_EQ(window.Timer48().interval(), 25);
}

TEST(SpeedPlacement, DesignsPlaceTheControlsAndDesignFourFallsBackWithoutItsPicture)
{
    struct Case {
        int design;
        bool packPicture;
        int shown, height, panel, track, button;
    };
    const Case cases[] = {
        {1, false, 1, 275, 70, 135, 220},
        {2, false, 2, 260, 55, 120, 205},
        {3, false, 3, 295, 95, 155, 240},
        {4, false, 1, 275, 70, 135, 220},
        {4, true, 4, 275, 70, 135, 220},
        {0, false, 1, 275, 70, 135, 220},
        {9, true, 1, 275, 70, 135, 220},
    };
    for (const Case& c : cases) {
        const SpeedPlacement p = SpeedPlacementFor(c.design, c.packPicture);
        EXPECT_EQ(p.design, c.shown) << c.design;
        EXPECT_EQ(p.clientWidth, 310);
        EXPECT_EQ(p.clientHeight, c.height) << c.design;
        EXPECT_EQ(p.panelTop, c.panel) << c.design;
        EXPECT_EQ(p.trackTop, c.track) << c.design;
        EXPECT_EQ(p.buttonTop, c.button) << c.design;
    }
    const int intervals[] = {110, 95, 80, 65, 40, 25};
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(IconIntervalMs(s), intervals[s - 1]) << s;
    EXPECT_EQ(IconIntervalMs(0), 65) << "out of range reads as the default speed";
}

} // namespace
} // namespace corvane::windows
