// The menu screen at the real main window, offscreen: caption colours, flames, side pictures,
// calendar pages, link icons, the clock and the statistics panel.
#include <array>
#include <filesystem>
#include <memory>

#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

#include "presentation/TForm1.h"
#include "presentation/menu/Candelabrum.h"
#include "presentation/menu/FlamePhases.h"
#include "presentation/menu/MenuBadge.h"
#include "presentation/menu/MenuClock.h"
#include "presentation/menu/MenuPicture.h"
#include "presentation/menu/RecolourImage.h"
#include "presentation/menu/SidePicture.h"
#include "presentation/menu/StatisticsPanel.h"
#include "presentation/menu/TwinStatistics.h"
#include "storage/SettingsFile.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"

namespace corvane {
namespace {

// Builds a one-pixel ARGB32 image so each recolour case can be checked by reading pixel (0,0)
// back. ARGB32 keeps straight, not premultiplied, alpha, so the half-transparent case below
// compares unscaled channels.
QImage OnePixel(QRgb colour)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, colour);
    return image;
}

TEST(RecolourImage, EachVariantSwapsTheChannelsOfItsRow)
{
    // Each case pairs a variant with one input pixel and the exact pixel expected after
    // recolouring.
    struct Case {
        int variant;
        QRgb in;
        QRgb out;
    };
    // With input (200,60,30), variant 1 leaves the pixel as it is, and variants 3 to 7 are fixed
    // channel rearrangements. For example, variant 4 swaps red and green to give (60,200,30), and
    // variant 6 swaps red and blue to give (30,60,200).
    const Case cases[] = {
        {1, qRgba(200, 60, 30, 255), qRgba(200, 60, 30, 255)},
        // B' = round(0.7 * 30) = 21, G' = 21 + round(0.4 * 179) = 93.
        {2, qRgba(200, 60, 30, 255), qRgba(200, 93, 21, 255)},
        // Variant 2 leaves a pixel that is not mainly red.
        {2, qRgba(100, 150, 20, 255), qRgba(100, 150, 20, 255)},
        {2, qRgba(90, 40, 90, 255), qRgba(90, 40, 90, 255)},
        {3, qRgba(200, 60, 30, 255), qRgba(200, 200, 30, 255)},
        {4, qRgba(200, 60, 30, 255), qRgba(60, 200, 30, 255)},
        {5, qRgba(200, 60, 30, 255), qRgba(30, 200, 200, 255)},
        {6, qRgba(200, 60, 30, 255), qRgba(30, 60, 200, 255)},
        {7, qRgba(200, 60, 30, 255), qRgba(200, 60, 200, 255)},
        // A half-transparent edge keeps its alpha and its straight channels.
        {4, qRgba(200, 60, 30, 128), qRgba(60, 200, 30, 128)},
        // Out of range: unchanged, never a crash.
        {0, qRgba(200, 60, 30, 255), qRgba(200, 60, 30, 255)},
        {8, qRgba(200, 60, 30, 255), qRgba(200, 60, 30, 255)},
    };
    // SCOPED_TRACE tags every failed expectation with the variant and the input pixel in hex, so a
    // failure names its row.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " pixel " << std::hex << c.in);
        QImage image = OnePixel(c.in);
        RecolourImage(image, c.variant);
        EXPECT_EQ(image.pixel(0, 0), c.out);
    }
    // A null image must pass through without a crash and stay null.
    QImage empty;
    RecolourImage(empty, 3);
    EXPECT_TRUE(empty.isNull());
}

TEST(FlamePhases, EveryFlameRepeatsAfterSixTicksAndShowsEachFrameOnce)
{
    // Steps one full cycle of kFlamePhases ticks from phase 0 and marks every frame each flame
    // shows. seen holds six slots per flame, so frame indices must lie in 0..5 or the indexing
    // goes out of range.
    int phase = 0;
    std::array<std::array<bool, 6>, kFlames> seen {};
    for (int tick = 0; tick < kFlamePhases; ++tick) {
        const auto frames = FlameFrames(phase);
        for (int f = 0; f < kFlames; ++f)
            seen[f][frames[f]] = true;
        phase = NextFlamePhase(phase);
    }
    // After a full cycle the phase must have wrapped to 0, and every flame must have shown all six
    // frames.
    EXPECT_EQ(phase, 0);
    for (int f = 0; f < kFlames; ++f) {
        for (int frame = 0; frame < 6; ++frame)
            EXPECT_TRUE(seen[f][frame]) << "flame " << f << " frame " << frame;
    }
    // Phase 1 pins the exact frame of each flame, so the flames are staggered rather than in step.
    // A phase of 9 must step back to 0.
    EXPECT_EQ(FlameFrames(1), (std::array<int, kFlames> {1, 2, 3, 1, 5, 0}));
    EXPECT_EQ(NextFlamePhase(9), 0);
}

// The real main window on its menu, for settings written before it starts.
class MenuFixture : public ::testing::Test {
protected:
    // Each test gets its own scratch folder, which Open fills with the settings file before the
    // window starts.
    ScratchProgram folder {"menu-screen"};
    CountingPrompts prompts;
    std::unique_ptr<TForm1> form;
    // The menu's clock; a test may move it on.
    QDateTime now;
    // What the statistics panel reads; none: the game's own, no service.
    WorldStatisticsSource* statistics = nullptr;
    // The club's chat and news; none: no club.
    ChatDesk* chat = nullptr;

    // Saves the settings first so StartUp reads them, and optionally adds the calendar pack's
    // folder to the pack folders. It then shows the window, starts it and leaves the title screen,
    // so every test begins on the menu. Calling Open again replaces form, which lets a test loop
    // over window modes.
    void Open(const storage::Settings& settings, bool withCalendar, QDateTime moment = QDateTime(
                                                                          QDate(2026, 12, 25), QTime(15, 0, 0)))
    {
        storage::SaveSettings(settings, storage::ProgramFiles::In(folder.path(), folder.path()), false);
        TForm1::Options options = folder.Options();
        if (withCalendar) options.packFolders.push_back(std::filesystem::path(CORVANE_CALENDAR_PACK).parent_path());
        now = moment;
        // The lambda reads now on each call, so a test moves the menu's time just by assigning to
        // now.
        options.clock = [this] { return now; };
        // Both pointers are passed as they stand, so a null leaves the window with no statistics
        // service and no club.
        options.statistics = statistics;
        options.chat = chat;
        form = std::make_unique<TForm1>(options, prompts);
        form->show();
        ASSERT_TRUE(form->StartUp());
        form->EndTitleScreen();
    }

    MenuScreen& menu() { return form->menu(); }
};

// Turns music and sound off so the tests run silent, and sets windowSize to the chosen mode.
storage::Settings Plain(int mode = 1)
{
    storage::Settings s;
    s.music = false;
    s.sound = false;
    s.windowSize = mode;
    return s;
}

TEST_F(MenuFixture, SevenCaptionClicksBringTheFirstColoursBack)
{
    Open(Plain(), false);
    const QImage first = menu().caption().image();
    const QImage firstStrap = menu().strap().image();
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(firstStrap.isNull());
    // Each click moves captionTint up by one, and the seventh wraps it: click 1 gives 2, click 6
    // gives 7, click 7 gives 1. The tint is checked both on the menu and in the window's settings.
    for (int click = 1; click <= 7; ++click) {
        QTest::mouseClick(&menu().caption(), Qt::LeftButton);
        const int expected = click == 7 ? 1 : click + 1;
        EXPECT_EQ(menu().captionTint(), expected);
        EXPECT_EQ(form->settings().captionTint, expected);
        // While the tint is 2 to 7, both the caption and the strap must differ from their starting
        // pictures. After the seventh click, both must match those pictures pixel for pixel.
        if (click < 7) {
            EXPECT_NE(menu().caption().image(), first) << "click " << click;
            EXPECT_NE(menu().strap().image(), firstStrap) << "click " << click;
        }
    }
    EXPECT_EQ(menu().caption().image(), first);
    EXPECT_EQ(menu().strap().image(), firstStrap);
}

TEST_F(MenuFixture, SixTicksBringEveryFlameBack)
{
    Open(Plain(), false);
    const std::array<int, 3> left = menu().candelabrum(0).frames();
    const std::array<int, 3> right = menu().candelabrum(1).frames();
    // One tick must change the left candelabrum's frames. After kFlamePhases ticks in all, both
    // candelabra must be back on their first frames.
    menu().Tick();
    EXPECT_NE(menu().candelabrum(0).frames(), left);
    for (int k = 1; k < kFlamePhases; ++k)
        menu().Tick();
    EXPECT_EQ(menu().candelabrum(0).frames(), left);
    EXPECT_EQ(menu().candelabrum(1).frames(), right);
    // The flames are driven by timer1 at a 20 ms interval.
    EXPECT_TRUE(menu().timer1().isActive());
    EXPECT_EQ(menu().timer1().interval(), 20);
}

TEST_F(MenuFixture, WithTheGifOptionOffTheSidePicturesRestOnFramesZeroAndOne)
{
    storage::Settings s = Plain();
    s.animation = false;
    Open(s, false);
    // Both side pictures must be real animations with more than one frame, yet stopped, with
    // picture k resting on frame k.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(menu().sidePicture(k).frameCount(), 1) << "a real animation";
        EXPECT_FALSE(menu().sidePicture(k).running());
        EXPECT_EQ(menu().sidePicture(k).currentFrame(), k);
    }
    // A 300 ms wait with the event loop running shows that no timer moves them while animation is
    // off.
    QTest::qWait(300);
    EXPECT_EQ(menu().sidePicture(0).currentFrame(), 0);
    EXPECT_EQ(menu().sidePicture(1).currentFrame(), 1);
    // Turning animation on runs both pictures. Turning it off again must return the right picture
    // to frame 1.
    menu().SetAnimation(true);
    EXPECT_TRUE(menu().sidePicture(0).running());
    EXPECT_TRUE(menu().sidePicture(1).running());
    menu().SetAnimation(false);
    EXPECT_EQ(menu().sidePicture(1).currentFrame(), 1);
}

TEST_F(MenuFixture, WithoutTheCalendarPackThereAreNoPagesAndTheCandelabraStandInside)
{
    Open(Plain(3), false);
    // Expected positions go through ScaleState for mode 3 rather than fixed pixels. Without pages,
    // the candelabra sit at natural x 60 and 600.
    const ScaleState sc = ScaleState::ForMode(3);
    EXPECT_FALSE(menu().calendarPage(0).isVisible());
    EXPECT_FALSE(menu().calendarPage(1).isVisible());
    // Without the pack there is no calendar timer either.
    EXPECT_FALSE(menu().timerCal().isActive());
    EXPECT_EQ(menu().candelabrum(0).pos(), QPoint(sc.PlaceNaturalX(60, 100), sc.PlaceNaturalY(30, 200)));
    EXPECT_EQ(menu().candelabrum(1).pos(), QPoint(sc.PlaceNaturalX(600, 100), sc.PlaceNaturalY(30, 200)));
}

TEST_F(MenuFixture, WithTheCalendarPackThePagesShowAndTheCandelabraMoveOut)
{
    Open(Plain(3), true);
    const ScaleState sc = ScaleState::ForMode(3);
    ASSERT_TRUE(menu().calendarPage(0).isVisible());
    ASSERT_TRUE(menu().calendarPage(1).isVisible());
    // The pages sit at natural x 150 and 550. Their 60×100 size is passed unscaled, and the
    // candelabra move out to natural x 40 and 620.
    EXPECT_EQ(menu().calendarPage(0).geometry(), QRect(sc.PlaceNaturalX(150, 60), sc.PlaceNaturalY(95, 100), 60, 100));
    EXPECT_EQ(menu().calendarPage(1).geometry(), QRect(sc.PlaceNaturalX(550, 60), sc.PlaceNaturalY(95, 100), 60, 100));
    EXPECT_EQ(menu().candelabrum(0).x(), sc.PlaceNaturalX(40, 100));
    EXPECT_EQ(menu().candelabrum(1).x(), sc.PlaceNaturalX(620, 100));
    // The calendar timer runs every 10000 ms.
    EXPECT_TRUE(menu().timerCal().isActive());
    EXPECT_EQ(menu().timerCal().interval(), 10000);
    EXPECT_EQ(menu().calendarPage(0).image().size(), QSize(60, 100));
    // The right page turns on the calendar timer's tick.
    const QImage before = menu().calendarPage(1).image();
    // TimerCalTimer is called directly instead of waiting ten seconds for the timer.
    menu().TimerCalTimer();
    EXPECT_NE(menu().calendarPage(1).image(), before);
}

TEST_F(MenuFixture, EveryLinkIconAnswersAClickWithoutAWindowBehindIt)
{
    Open(Plain(), false);
    // statistics and chat are null here, so each of the six clicks happens with no service and no
    // club. The window must still be on the menu afterwards.
    for (const MenuLink which : {MenuLink::OtherGames, MenuLink::AndroidPackage, MenuLink::Tournament,
             MenuLink::WorldTopTen, MenuLink::WorldStatistics, MenuLink::Account}) {
        MenuPicture& icon = menu().link(which);
        EXPECT_TRUE(icon.isVisible());
        EXPECT_FALSE(icon.image().isNull());
        QTest::mouseClick(&icon, Qt::LeftButton);
    }
    EXPECT_EQ(form->currentScreen(), TForm1::Screen::Menu);
}

TEST_F(MenuFixture, TheClockAndThePanelStandUnderTheCandelabraOnlyInTheLargeWindows)
{
    // Open runs once for each of the eight combinations, replacing form, so every layout is
    // checked on a fresh window.
    for (const bool withCalendar : {false, true}) {
        for (const int mode : {1, 3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (withCalendar ? " with" : " without") << " pages");
            Open(Plain(mode), withCalendar);
            MenuClock& clock = menu().clock();
            StatisticsPanel& panel = menu().statisticsPanel();
            // Below mode 4, the clock and the panel are hidden and the first clock place is empty,
            // so there is nothing more to check.
            if (mode < 4) {
                EXPECT_FALSE(clock.isVisible());
                EXPECT_FALSE(panel.isVisible());
                EXPECT_TRUE(menu().clockPlaces()[0].isEmpty());
                continue;
            }
            ASSERT_TRUE(clock.isVisible());
            ASSERT_TRUE(panel.isVisible());
            // The clock stands under candelabrum 0, above side button 1. The panel stands under
            // candelabrum 1, above side button 2.
            const std::array<QWidget*, 2> widgets {&clock, &panel};
            const std::array<TQelCardsButton*, 2> below {&menu().sideButton(1), &menu().sideButton(2)};
            for (int k = 0; k < 2; ++k) {
                const QRect candle = menu().candelabrum(k).geometry();
                // room is the free gap between the bottom of the candelabrum and the top of the
                // button. The 115×64 place starts 7 px left of the candelabrum, with its row 36 on
                // the middle of the gap: for room 100, its top is candle.bottom() + 1 + 50 - 36 =
                // bottom + 15.
                const int room = below[k]->y() - candle.bottom() - 1;
                const QRect place(
                    candle.left() - 7, candle.bottom() + 1 + RoundEven(room / 2.0) - 36, 115, 64);
                EXPECT_EQ(menu().clockPlaces()[k], place) << k;
                EXPECT_EQ(widgets[k]->geometry(), place) << k;
                // Nothing a player clicks is covered.
                EXPECT_FALSE(place.intersects(below[k]->geometry())) << k;
            }
            // No service: the panel of minute 0 (kind 1) shows "00" and says why.
            EXPECT_EQ(panel.content().kind, 1);
            EXPECT_EQ(panel.content().value, "00");
            EXPECT_EQ(panel.toolTip(), QStringLiteral("Dynamic IQ for Windows (percent): NO CONNECT"));
            // Over the window's own background: no hole where the face is transparent.
            EXPECT_EQ(clock.picture().pixelColor(0, 0).alpha(), 255);
            EXPECT_EQ(panel.picture().pixelColor(0, 0).alpha(), 255);
        }
    }
}

TEST_F(MenuFixture, TheClockAndThePanelFollowTheMenusClockAndTheGivenService)
{
    TwinStatistics twin;
    // At 12:36 the panel kind is 36 mod 7 + 1 = 2, and it must show "1" with the Mega suffix.
    // reads is noted so the later minute change can be counted as exactly one more read.
    twin.statX = std::array<std::int64_t, 12> {1'234'567, 0, 1, 3};
    twin.counter = 42;
    statistics = &twin;
    Open(Plain(5), false, QDateTime(QDate(2026, 3, 1), QTime(12, 36, 0, 100)));
    MenuClock& clock = menu().clock();
    StatisticsPanel& panel = menu().statisticsPanel();
    EXPECT_EQ(panel.content().kind, 2); // 36 mod 7 + 1
    EXPECT_EQ(panel.content().value, "1");
    EXPECT_EQ(panel.content().suffix, ValueSuffix::Mega);
    const int reads = twin.reads;

    // The colon blinks with the menu's clock, not the system's.
    const QImage dark = clock.picture();
    now = now.addMSecs(600);
    menu().Tick();
    const QImage lit = clock.picture();
    EXPECT_NE(lit, dark);
    now = QDateTime(QDate(2026, 3, 1), QTime(12, 36, 30, 200));
    menu().Tick();
    EXPECT_EQ(clock.picture(), dark);

    // In the next minute's first second the panel switches once, on the menu's tick.
    now = QDateTime(QDate(2026, 3, 1), QTime(12, 37, 1, 0));
    // Starting at 12:37:01.000, fifty ticks 20 ms apart stay inside that first second. The panel
    // must switch to kind 37 mod 7 + 1 = 3 and read the service exactly once more, not once per
    // tick.
    for (int tick = 0; tick < 50; ++tick) {
        menu().Tick();
        now = now.addMSecs(20);
    }
    EXPECT_EQ(panel.content().kind, 3);
    EXPECT_EQ(twin.reads, reads + 1);
    EXPECT_EQ(panel.toolTip(), QStringLiteral("Best Windows Player: NO CONNECT"));
}

TEST_F(MenuFixture, NeitherTheClocksNorTheTopButtonsCoverACandelabrum)
{
    // A candelabrum pixel counts as covered when its alpha is nonzero and it lies under a top
    // button or a clock place. The test requires no such pixel.
    const std::array<QImage, 2> pictures {QImage(QStringLiteral(":/images/GCandleL")),
        QImage(QStringLiteral(":/images/GCandleR"))};
    for (const bool withCalendar : {false, true}) {
        for (const int mode : {1, 3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (withCalendar ? " with" : " without") << " pages");
            Open(Plain(mode), withCalendar);
            for (int k = 0; k < 2; ++k) {
                const QRect candle = menu().candelabrum(k).geometry();
                // sideButton(k + 1) is the top button above candelabrum k.
                std::vector<QRect> over {menu().sideButton(k + 1).geometry()}; // Button9, Button10
                if (!menu().clockPlaces()[k].isEmpty()) over.push_back(menu().clockPlaces()[k]);
                for (const QRect& r : over) {
                    // The overlap is moved into the candelabrum's own coordinates so it indexes
                    // the picture directly. An empty overlap yields no rows to scan.
                    const QRect shared = (r & candle).translated(-candle.topLeft());
                    int covered = 0;
                    for (int y = shared.top(); y <= shared.bottom(); ++y) {
                        for (int x = shared.left(); x <= shared.right(); ++x)
                            covered += qAlpha(pictures[k].pixel(x, y)) > 0 ? 1 : 0;
                    }
                    EXPECT_EQ(covered, 0) << "candelabrum " << k << " under " << r.x() << "," << r.y();
                }
            }
        }
    }
}

TEST_F(MenuFixture, EverySideButtonsCaptionFitsItsButtonInEveryLanguage)
{
    for (const int mode : {1, 3, 5}) {
        for (int language = 0; language < 10; ++language) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " language " << language);
            storage::Settings s = Plain(mode);
            s.language = language;
            Open(s, false);
            for (int k = 0; k < 6; ++k) {
                const TQelCardsButton& b = menu().sideButton(k);
                // In each mode and in all ten languages, every side button's caption must fit
                // within the button's width in its own font.
                EXPECT_LE(QFontMetrics(b.font()).horizontalAdvance(b.text()), b.width()) << b.text().toStdString();
                // QFont::pixelSize is -1 when a font is sized in points, so this also checks that
                // the font is sized in pixels, at least 8.
                EXPECT_GE(b.font().pixelSize(), 8) << b.text().toStdString();
            }
        }
    }
}

// The club's side as the main window sees it: badges set by the test, and what the window asked for.
class DeskRecord final : public ChatDesk {
public:
    // Counts the chat and news openings and records each calendar tick with its screen.
    void OpenChat() override { ++chats; }
    void OpenNews() override { ++news; }
    void CalendarTick(DeskScreen screen) override { ticks.push_back(screen); }
    ChatBadges Badges() const override { return badges; }
    // Keeps the callback the window installs, so a test can fire it after changing badges and can
    // check that the window clears it on destruction.
    void SetBadgesChanged(std::function<void()> changed) override { this->changed = std::move(changed); }

    ChatBadges badges;
    std::function<void()> changed;
    int chats = 0;
    int news = 0;
    std::vector<DeskScreen> ticks;
};

TEST_F(MenuFixture, WithoutAClubThereAreNoBadges)
{
    Open(Plain(), false);
    EXPECT_FALSE(menu().badge(0).isVisible());
    EXPECT_FALSE(menu().badge(1).isVisible());
}

TEST_F(MenuFixture, TheBadgesShowWhatIsNewAndOpenWhatTheyAnnounce)
{
    DeskRecord desk;
    // Only news is New. The chat badge keeps its default, which the window must show as Quiet.
    desk.badges.news = Badge::New;
    chat = &desk;
    Open(Plain(), false);
    MenuBadge& news = menu().badge(0);
    MenuBadge& room = menu().badge(1);
    ASSERT_TRUE(news.isVisible());
    ASSERT_TRUE(room.isVisible());
    EXPECT_EQ(news.caption(), QStringLiteral("Qel News!"));
    EXPECT_EQ(room.caption(), QStringLiteral("Qel Chat!"));
    EXPECT_EQ(news.state(), Badge::New);
    EXPECT_EQ(room.state(), Badge::Quiet);
    // Each badge state maps to its own siren picture name.
    EXPECT_EQ(MenuBadge::SirenName(Badge::New), QStringLiteral("GSirenaR"));
    EXPECT_EQ(MenuBadge::SirenName(Badge::Quiet), QStringLiteral("GSirenaB"));

    // Swapping the states and firing the callback must make the window read Badges() again and
    // update both badges.
    desk.badges = {Badge::Quiet, Badge::New};
    ASSERT_TRUE(desk.changed);
    desk.changed();
    EXPECT_EQ(news.state(), Badge::Quiet);
    EXPECT_EQ(room.state(), Badge::New);

    // Each badge click opens what it announces, exactly once.
    QTest::mouseClick(&news, Qt::LeftButton);
    QTest::mouseClick(&room, Qt::LeftButton);
    EXPECT_EQ(desk.news, 1);
    EXPECT_EQ(desk.chats, 1);
    // The pop-up menu action whose data is the Chat word must open the chat as well, bringing
    // chats to 2.
    for (QAction* a : form->popupMenu().actions())
        if (a->data().toInt() == static_cast<int>(words::W::Chat)) a->trigger();
    EXPECT_EQ(desk.chats, 2) << "the pop-up menu's Chat opens the chat window";
    // Destroying the window must reset the stored callback to empty.
    form.reset();
    EXPECT_FALSE(desk.changed) << "the window lets go of the desk when it goes";
}

TEST_F(MenuFixture, TheCalendarTimerTicksTheClubAndGoesOnWhileTheMenuIsHidden)
{
    DeskRecord desk;
    chat = &desk;
    Open(Plain(3), true);
    ASSERT_TRUE(menu().timerCal().isActive());
    // One calendar tick must reach the club, tagged with the Menu screen.
    menu().TimerCalTimer();
    EXPECT_EQ(desk.ticks, std::vector<DeskScreen> {DeskScreen::Menu});
    // Hiding the menu must leave the calendar timer running.
    menu().hide();
    EXPECT_TRUE(menu().timerCal().isActive()) << "a new message may open the chat window over a game";
}

TEST_F(MenuFixture, TheBadgesFitTheirPlaceAndLeaveTheCaptionCandelabraAndIconsFree)
{
    DeskRecord desk;
    chat = &desk;
    // Badges are checked in three modes and four languages, with calendar pages shown. Each badge
    // must lie inside the window, and its caption must fit between CaptionLeft and its right edge.
    // It must also not overlap the caption, its own candelabrum, or the OtherGames and WorldTopTen
    // icons.
    for (const int mode : {1, 3, 5}) {
        for (const int language : {0, 1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " language " << language);
            storage::Settings s = Plain(mode);
            s.language = language;
            Open(s, true);
            for (int k = 0; k < 2; ++k) {
                const MenuBadge& b = menu().badge(k);
                EXPECT_TRUE(form->rect().contains(b.geometry()));
                EXPECT_LE(QFontMetrics(b.CaptionFont()).horizontalAdvance(b.caption()), b.width() - b.CaptionLeft())
                    << b.caption().toStdString();
                EXPECT_FALSE(b.geometry().intersects(menu().caption().geometry()));
                EXPECT_FALSE(b.geometry().intersects(menu().candelabrum(k).geometry()));
                for (const MenuLink link : {MenuLink::OtherGames, MenuLink::WorldTopTen})
                    EXPECT_FALSE(b.geometry().intersects(menu().link(link).geometry()));
            }
        }
    }
}

} // namespace
} // namespace corvane
