// The own pointers exist and animate; the touch effect plays its frames over the window and clicks
// afterwards, and clicks at once without a strip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include "presentation/button/CursorAnimator.h"
#include "presentation/button/TQelCardsButton.h"
#include "presentation/button/TouchEffect.h"
#include "resources/Images.h"

namespace corvane {
namespace {

// Polls every 5 ms while processing events until the condition holds or the time runs out, then
// checks once more so that a condition met during the last wait still counts.
bool WaitFor(const std::function<bool()>& condition, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        QTest::qWait(5);
    return condition();
}

// Arrow is expected to have a single frame and every other own cursor more than one; each first
// frame must be kCursorSize square with the cursor's own hot spot.
TEST(OwnCursors, EveryNameHasFramesAndTheAnimatedOnesMore)
{
    for (const OwnCursor cursor : kOwnCursors) {
        const auto frames = OwnCursorFrames(cursor);
        EXPECT_EQ(frames.size() > 1, cursor != OwnCursor::Arrow) << CursorResourceName(cursor).toStdString();
        ASSERT_FALSE(frames.isEmpty()) << CursorResourceName(cursor).toStdString();
        EXPECT_EQ(frames.front().pixmap().size(), QSize(kCursorSize, kCursorSize));
        EXPECT_EQ(frames.front().hotSpot(), CursorHotSpot(cursor));
    }
}

// An own cursor sets a bitmap cursor whose frame counter moves on; showing with the last argument
// false clears Current and falls back to the given system shape.
TEST(OwnCursors, AnimatorCyclesOwnFramesOrShowsTheSystemShape)
{
    QWidget widget;
    CursorAnimator animator(&widget);
    animator.Show(OwnCursor::Hand, Qt::PointingHandCursor, true);
    ASSERT_EQ(animator.Current(), OwnCursor::Hand);
    EXPECT_EQ(widget.cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(WaitFor([&] { return animator.Frame() > 0; }));
    animator.Show(OwnCursor::Hand, Qt::PointingHandCursor, false);
    EXPECT_FALSE(animator.Current().has_value());
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
    animator.Show(OwnCursor::Arrow, Qt::ArrowCursor, true);
    EXPECT_EQ(animator.FrameCount(), 1);
}

// A uniformly half-transparent yellow strip of the given number of kTouchSquare frames laid side
// by side.
QImage Strip(int frames)
{
    QImage strip(kTouchSquare * frames, kTouchSquare, QImage::Format_ARGB32);
    strip.fill(QColor(255, 255, 0, 128));
    return strip;
}

// Counts are capped: a 40-frame strip yields 30, and a 3000 x 50 image yields 0.
TEST(Touch, FrameCountOfAStrip)
{
    EXPECT_EQ(TouchFrameCount(QImage()), 0);
    EXPECT_EQ(TouchFrameCount(Strip(30)), 30);
    EXPECT_EQ(TouchFrameCount(Strip(40)), 30);
    EXPECT_EQ(TouchFrameCount(Strip(3)), 3);
    EXPECT_EQ(TouchFrameCount(QImage(3000, 50, QImage::Format_ARGB32)), 0);
}

void ClickWithMouse(QWidget& w)
{
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(20, 10));
}

// With an empty strip the click is immediate; with a strip the clicked signal waits until the
// overlay has played at least (kTouchFrames - 1) * kTouchFrameMs, and the overlay child then goes
// away.
TEST(Touch, AButtonClicksAfterTheEffectAndAtOnceWithoutAStrip)
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new TQelCardsButton(&window);
    button->move(50, 50);
    window.show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    button->SetTouch(std::make_shared<TouchEffect>([] { return QImage(); }));
    ClickWithMouse(*button);
    EXPECT_EQ(clicks, 1);

    button->SetTouch(std::make_shared<TouchEffect>([] { return Strip(30); }));
    QElapsedTimer clock;
    clock.start();
    ClickWithMouse(*button);
    EXPECT_EQ(clicks, 1); // not yet: the effect plays first
    EXPECT_EQ(window.findChildren<QWidget*>().size(), 2); // the button and the overlay
    ASSERT_TRUE(WaitFor([&] { return clicks == 2; }));
    EXPECT_GE(clock.elapsed(), (kTouchFrames - 1) * kTouchFrameMs);
    EXPECT_TRUE(WaitFor([&] { return window.findChildren<QWidget*>().size() == 1; }));

    // A keyboard or programmatic click plays nothing.
    button->click();
    EXPECT_EQ(clicks, 3);
}

// With the button gone mid-effect, the overlay still removes itself, leaving the window with no
// children.
TEST(Touch, AButtonDeletedDuringTheEffectDoesNotClick)
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new TQelCardsButton(&window);
    window.show();
    button->SetTouch(std::make_shared<TouchEffect>([] { return Strip(30); }));
    ClickWithMouse(*button);
    delete button;
    EXPECT_TRUE(WaitFor([&] { return window.findChildren<QWidget*>().isEmpty(); }));
}

} // namespace
} // namespace corvane

