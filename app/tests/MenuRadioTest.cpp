// The radio icon and the music buttons at the real main window, offscreen: the radio pack and station
// lists in a scratch program folder, pages and streams from a server on 127.0.0.1, and streams played
// into recording twins (or, once, into the real player).
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/DialogPrompts.h"
#include "presentation/TForm1.h"
#include "presentation/menu/MenuBalloon.h"
#include "presentation/menu/SidePicture.h"
#include "presentation/packs/PackFile.h"
#include "presentation/radio/MpvStream.h"
#include "presentation/radio/MusicButton.h"
#include "presentation/radio/RadioIcon.h"
#include "presentation/radio/rules/RadioSettingsFile.h"
#include "presentation/radio/tests/LocalStation.h"
#include "presentation/radio/tests/RecordingStream.h"
#include "storage/Cp1251.h"
#include "storage/FileBytes.h"
#include "storage/SettingsFile.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"
#include "windows/TFormRadio.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using radio::MusicButtonKind;
using radio::RecordingStream;
using Calls = std::vector<std::string>;

// Station name used in the station list, the saved settings and every expected call and hint; it
// holds non-ASCII letters, so it also passes through the list's cp1251 conversion.
const std::string kStation = "Радио Тест";

// Reads a picture from the built-in Qt resources under :/images/ and converts it to ARGB32, so
// comparisons do not depend on the stored format.
QImage Builtin(const QString& name)
{
    return QImage(QStringLiteral(":/images/") + name).convertToFormat(QImage::Format_ARGB32);
}

// A null picture never counts as showing anything; otherwise both sides are converted to ARGB32
// and compared pixel by pixel.
bool Shows(const QImage& shown, const QString& name)
{
    return !shown.isNull() && shown.convertToFormat(QImage::Format_ARGB32) == Builtin(name);
}

// Five tracks "Artist N~Title_N.mp3"; `count` lines of them.
std::string Playlist(int count)
{
    // Each line ends in CRLF; Playlist(2) gives the lines "Artist_1~Title_1.mp3" and
    // "Artist_2~Title_2.mp3", Playlist(0) an empty page.
    std::string page;
    for (int n = 1; n <= count; ++n)
        page += "Artist_" + std::to_string(n) + "~Title_" + std::to_string(n) + ".mp3\r\n";
    return page;
}

class MenuRadioFixture : public ::testing::Test {
protected:
    // One local server serves the whole suite, made before the first test and deleted after the
    // last; a page set by one test stays for the next unless cleared.
    static void SetUpTestSuite() { station_ = new radio::LocalStation; }
    static void TearDownTestSuite() { delete station_; }
    static radio::LocalStation* station_;

    ScratchProgram folder {"menu-radio"};
    CountingPrompts prompts;
    // Separate recording streams let the radio's calls and the music's calls be checked apart.
    RecordingStream radioStream;
    RecordingStream musicStream;
    std::unique_ptr<TForm1> form;

    // The radio's settings file inside the scratch folder.
    fs::path Ini() const { return folder.path() / "QelRadio.ini"; }

    // The built radio pack and a station list of one station on the local server.
    void InstallRadio(bool pack = true, bool list = true)
    {
        // copy_file fails when the target exists, so a test that installs more than once removes
        // the pack first.
        if (pack) fs::copy_file(CORVANE_RADIO_PACK, folder.path() / "QelRadio02.dll");
        if (list) ASSERT_TRUE(storage::ReplaceFile(folder.path() / "QelRadio.rad", StationList()));
    }
    std::string StationList() const
    {
        // One comment line and one '#'-separated record pointing at the endless stream on the
        // local server, converted from UTF-8 to cp1251 before it is written.
        return storage::Cp1251FromUtf8("# test\r\nRUS#RU00001#" + kStation + "#Russian Federation#"
            + station_->Url("/endless.mp3") + "#RRADIO_LOGO_RADIOUN#\r\n");
    }
    void SaveRadio(bool on)
    {
        // Starts from the default radio and sets the station, its URL, logo resource, switch and
        // volume 40; the 40 reappears as "volume 40" in the expected calls.
        radio::TRadio r = radio::DefaultRadio();
        r.Name = kStation;
        r.URL = station_->Url("/endless.mp3");
        r.Resurs = "RRADIO_LOGO_RADIOUN";
        r.Enabled = on;
        r.Volume = 40;
        ASSERT_TRUE(radio::SaveRadioSettings(Ini(), r));
    }

    void Open(int mode, std::string site = {}, bool fromServer = false,
        radio::StreamControl* realRadio = nullptr, Prompts* through = nullptr)
    {
        // Settings are written before the window is built, so StartUp reads music on, sound off,
        // the window size mode and the server-list choice.
        storage::Settings s;
        s.music = true;
        s.sound = false;
        s.windowSize = mode;
        s.radioFromServer = fromServer;
        storage::SaveSettings(s, storage::ProgramFiles::In(folder.path(), folder.path()), false);
        TForm1::Options options = folder.Options();
        options.seed = 5;
        options.publisherSite = std::move(site);
        // A real stream, when given, replaces the radio's recording twin; `through` replaces the
        // counting prompts with other prompts.
        options.radioStream = realRadio ? realRadio : &radioStream;
        options.musicStream = &musicStream;
        form = std::make_unique<TForm1>(options, through ? *through : prompts);
        form->show();
        ASSERT_TRUE(form->StartUp());
    }
    // Opens as above, then goes past the title screen to the menu.
    void OpenMenu(int mode, std::string site = {}, bool fromServer = false)
    {
        Open(mode, std::move(site), fromServer);
        form->EndTitleScreen();
    }

    MenuRadio& radio() { return form->radio(); }
    RadioIcon& icon() { return radio().icon(); }
    MusicButton& button(MusicButtonKind b) { return radio().musicButton(b); }
    MenuBalloon& balloon() { return form->menu().balloon(); }
    void TriggerRadioItem()
    {
        // Actions without data are skipped; each action whose data is the radio item is triggered.
        for (QAction* a : form->popupMenu().actions())
            if (a->data().isValid() && a->data().toInt() == static_cast<int>(words::W::Radio)) a->trigger();
    }
    // Enter and leave are sent straight to the widget, since no pointer moves in these tests;
    // sendEvent delivers them before returning.
    void Enter(QWidget& w)
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&w, &enter);
    }
    void Leave(QWidget& w)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
    }
};
// Set in SetUpTestSuite, so it is null only outside the suite.
radio::LocalStation* MenuRadioFixture::station_ = nullptr;

TEST_F(MenuRadioFixture, TheIconShowsTheLampOfTheRadiosState)
{
    const struct {
        const char* what;
        bool pack;
        bool list;
        bool on;
        const char* lamp;
    } cases[] = {
        {"no pack", false, true, true, "GRadioB"},
        {"no list", true, false, true, "GRadioB"},
        {"off", true, true, false, "GRadioR"},
        {"on", true, true, true, "GRadioG"},
    };
    // Without the pack or the list the lamp is blue; with both it is red when the station is off
    // and green when on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old window is closed before its files are removed and rewritten.
        form.reset();
        fs::remove(folder.path() / "QelRadio02.dll");
        fs::remove(folder.path() / "QelRadio.rad");
        InstallRadio(c.pack, c.list);
        SaveRadio(c.on);
        OpenMenu(4);
        ASSERT_TRUE(icon().isVisible());
        // In mode 4 the icon is 220×125.
        EXPECT_EQ(icon().size(), QSize(220, 125));
        EXPECT_TRUE(Shows(icon().over(), QString::fromLatin1(c.lamp)));
        // The hint carries the station name only when both pack and list are there.
        const QString name = c.pack && c.list ? QString::fromStdString(kStation) : QString();
        EXPECT_EQ(icon().hint(), QStringLiteral("Qel Internet-Radio: ") + name);
    }
}

TEST_F(MenuRadioFixture, TheIconSitsClearOfTheMenuInLargeWindowsAndIsHiddenInSmallerOnes)
{
    InstallRadio();
    SaveRadio(false);
    // Modes 1 and 3 hide the icon; modes 4 and 5 must place it inside the window and clear of four
    // menu widgets.
    for (const int mode : {1, 3, 4, 5}) {
        SCOPED_TRACE(mode);
        form.reset();
        OpenMenu(mode);
        if (mode < 4) {
            EXPECT_FALSE(icon().isVisible()) << "windows scaled below 1.6 have no room for it";
            continue;
        }
        ASSERT_TRUE(icon().isVisible());
        const QRect at = icon().geometry();
        EXPECT_TRUE(form->rect().contains(at)) << "inside the window";
        MenuScreen& menu = form->menu();
        for (QWidget* other : std::initializer_list<QWidget*> {&menu.newPlayerButton(), &menu.exitButton(),
                 &menu.playerButton(5), &menu.sidePicture(1)})
            EXPECT_FALSE(at.intersects(other->geometry())) << other->objectName().toStdString();
    }
}

TEST_F(MenuRadioFixture, ALeftClickSwitchesTheStationOnAndOff)
{
    InstallRadio();
    SaveRadio(false);
    OpenMenu(4);
    QTest::mouseClick(&icon(), Qt::LeftButton);
    const std::string url = station_->Url("/endless.mp3");
    // The first click creates the stream with its URL and name, sets the saved volume and plays;
    // the second only stops it.
    EXPECT_EQ(radioStream.calls, (Calls {"create " + url + " " + kStation, "volume 40", "play"}));
    EXPECT_TRUE(Shows(icon().over(), QStringLiteral("GRadioG")));
    QTest::mouseClick(&icon(), Qt::LeftButton);
    EXPECT_EQ(radioStream.calls.back(), "stop");
    EXPECT_TRUE(Shows(icon().over(), QStringLiteral("GRadioR")));
    // A left click never opens the radio window.
    EXPECT_EQ(prompts.radioWindows, 0);
}

TEST_F(MenuRadioFixture, TheBalloonNamesTheStation)
{
    InstallRadio();
    SaveRadio(false);
    OpenMenu(5);
    Enter(icon());
    EXPECT_TRUE(balloon().isVisible());
    EXPECT_EQ(balloon().title(), QStringLiteral("Qel Internet-Radio:"));
    EXPECT_EQ(balloon().text(), QString::fromStdString(kStation));
    Leave(icon());
    EXPECT_FALSE(balloon().isVisible());
}

TEST_F(MenuRadioFixture, ARightClickAndTheMenuItemOpenTheRadioWindowAndTheIconFollowsItsSwitch)
{
    InstallRadio();
    SaveRadio(false);
    OpenMenu(4);
    // What the window's switch does.
    prompts.onRadio = [](const RadioWindowRequest& request) {
        request.choice.Toggle();
        request.switched(request.choice.radio().Enabled);
    };
    // The scripted window flips the choice and reports the new switch; the station was saved off,
    // so the right click turns it on and the menu item then turns it off.
    QTest::mouseClick(&icon(), Qt::RightButton);
    EXPECT_EQ(prompts.radioWindows, 1);
    EXPECT_TRUE(radio().On());
    // The expected picture is read from the installed pack under RRADIO_MAING.
    const PackFile pack(QString::fromStdString((folder.path() / "QelRadio02.dll").string()));
    const QImage on = pack.Read(ImageKind::Png, QStringLiteral("RRADIO_MAING"));
    ASSERT_FALSE(on.isNull());
    EXPECT_EQ(icon().over().convertToFormat(QImage::Format_ARGB32), on.convertToFormat(QImage::Format_ARGB32))
        << "the switch's picture lies over the lamp";
    TriggerRadioItem();
    EXPECT_EQ(prompts.radioWindows, 2);
    EXPECT_FALSE(radio().On());
    EXPECT_EQ(radioStream.calls.back(), "stop");
    EXPECT_TRUE(prompts.attentions.isEmpty());
}

TEST_F(MenuRadioFixture, TheRealRadioWindowOpensOnTheStationAndItsSwitchReachesTheIcon)
{
    InstallRadio();
    SaveRadio(false);
    TForm1* window = nullptr;
    // The parent getter captures window by reference, so it returns the main window once it is
    // assigned after Open; the other two give 0 and a default font.
    DialogPrompts dialogs([&] { return static_cast<QWidget*>(window); }, [] { return 0; }, [] { return QFont(); });
    Open(4, {}, false, nullptr, &dialogs);
    window = form.get();
    form->EndTitleScreen();
    bool seen = false;
    // Runs inside the modal window's own event loop, after the right click has opened it. A failed
    // ASSERT leaves only this lambda, so seen stays false and the check after the click fails.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<windows::TFormRadio*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        seen = true;
        EXPECT_EQ(shown->ComboBox2()->currentText(), QString::fromStdString(kStation));
        shown->Image1Click();
        shown->accept();
    });
    // The click returns only after the modal window has been accepted.
    QTest::mouseClick(&icon(), Qt::RightButton);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(radio().On());
    EXPECT_EQ(radioStream.calls.back(), "play");
    EXPECT_FALSE(Shows(icon().over(), QStringLiteral("GRadioR"))) << "the switch's picture replaced the lamp";
}

TEST_F(MenuRadioFixture, WithoutTheRadioEveryWayInSaysWhichFilesAreMissing)
{
    // Pack missing, list present.
    InstallRadio(false, true);
    OpenMenu(4);
    QTest::mouseClick(&icon(), Qt::LeftButton);
    QTest::mouseClick(&icon(), Qt::RightButton);
    TriggerRadioItem();
    const QString message = QStringLiteral("Can`t find QelRadio.rad + QelRadio02.dll");
    // Left click, right click and menu item each give the same message, open no window and touch
    // no stream.
    EXPECT_EQ(prompts.attentions, (QStringList {message, message, message}));
    EXPECT_EQ(prompts.radioWindows, 0);
    EXPECT_TRUE(radioStream.calls.empty());
}

TEST_F(MenuRadioFixture, TheServersListCountsOnlyWhenItArrives)
{
    InstallRadio();
    SaveRadio(false);
    OpenMenu(4, station_->Site(), true);
    // With the server as source, a list on disk does not count, and the icon shows blue.
    EXPECT_FALSE(radio().radio().CanUse) << "no list on the server, though one lies on disk";
    EXPECT_TRUE(Shows(icon().over(), QStringLiteral("GRadioB")));

    form.reset();
    // Once the page is served, the list is saved as QelRadio.ser and used from there.
    station_->SetPage("/downloads/progr/cards/QelRadio.rad", StationList());
    OpenMenu(4, station_->Site(), true);
    EXPECT_TRUE(radio().radio().CanUse);
    EXPECT_TRUE(fs::exists(folder.path() / "QelRadio.ser"));
    EXPECT_EQ(radio().StationListPath(), folder.path() / "QelRadio.ser");
    // The page is cleared again, as the server outlives this test.
    station_->SetPage("/downloads/progr/cards/QelRadio.rad", {});
}

TEST_F(MenuRadioFixture, AStationLeftOnTakesThePlaceOfTheTuneWhenTheTitleEnds)
{
    InstallRadio();
    SaveRadio(true);
    Open(4);
    // With the station saved on, the title screen still plays nothing; ending it turns the music
    // setting off and starts the station in its place.
    EXPECT_TRUE(radioStream.calls.empty()) << "nothing plays during the title screen";
    EXPECT_TRUE(form->settings().music);
    form->EndTitleScreen();
    EXPECT_FALSE(form->settings().music);
    EXPECT_EQ(radioStream.calls,
        (Calls {"create " + station_->Url("/endless.mp3") + " " + kStation, "volume 40", "play"}));
}

TEST_F(MenuRadioFixture, ExitWritesTheRunsChoiceAndLeavesAFileNobodyReadAlone)
{
    InstallRadio();
    SaveRadio(false);
    OpenMenu(4);
    QTest::mouseClick(&icon(), Qt::LeftButton);
    // Closing the window stops the station and writes the run's choice to the settings file.
    form->close();
    EXPECT_EQ(radioStream.calls.back(), "stop") << "the station stops at exit";
    radio::TRadio saved;
    ASSERT_TRUE(radio::ReadRadioSettings(Ini(), saved));
    EXPECT_TRUE(saved.Enabled);
    EXPECT_EQ(saved.Name, kStation);

    // Without the pack nothing was read, so nothing is written over the file.
    form.reset();
    fs::remove(folder.path() / "QelRadio02.dll");
    SaveRadio(false);
    // Up to 4096 bytes are read before and after a run without the pack; they must match byte for
    // byte.
    const std::string before = storage::ReadFileBytes(Ini(), 4096).bytes;
    OpenMenu(4);
    form->close();
    EXPECT_EQ(storage::ReadFileBytes(Ini(), 4096).bytes, before);
}

TEST_F(MenuRadioFixture, TheMusicButtonsNeedFiveLinesARoomyWindowAndTheMenu)
{
    const struct {
        int lines;
        int mode;
        bool shown;
    } cases[] = {{5, 4, true}, {4, 4, false}, {0, 4, false}, {5, 3, false}, {5, 5, true}};
    for (const auto& c : cases) {
        // Fewer than five playlist lines, or a window mode below 4, hide the three buttons; five
        // lines in mode 4 or 5 show them.
        SCOPED_TRACE(testing::Message() << c.lines << " lines, mode " << c.mode);
        form.reset();
        station_->SetPage("/musik/_playlist.html", Playlist(c.lines));
        Open(c.mode, station_->Site());
        EXPECT_FALSE(button(MusicButtonKind::PlayPause).isVisible()) << "not on the title screen";
        form->EndTitleScreen();
        const int height = form->height();
        // Buttons are 61 pixels square, 70 above the bottom edge, with lefts indexed by the button
        // kind minus one, so the kinds are numbered 1 to 3; in a 600-pixel window their top is at
        // 530.
        const int lefts[] = {10, 75, 140};
        for (const MusicButtonKind b : {MusicButtonKind::PlayPause, MusicButtonKind::Next, MusicButtonKind::Volume}) {
            EXPECT_EQ(button(b).isVisible(), c.shown);
            if (c.shown) {
                EXPECT_EQ(button(b).geometry(), QRect(lefts[static_cast<int>(b) - 1], height - 70, 61, 61));
            }
        }
    }
    // After the last case (five lines, mode 5) nothing plays until the play button is pressed.
    EXPECT_FALSE(radio().music()->Play()) << "the music waits for its button";
}

TEST_F(MenuRadioFixture, PlayNextVolumeAndTheEndOfATrack)
{
    station_->SetPage("/musik/_playlist.html", Playlist(5));
    OpenMenu(4, station_->Site());
    ASSERT_TRUE(button(MusicButtonKind::PlayPause).isVisible());
    const radio::TMyMediaPL& music = *radio().music();
    const std::string site = station_->Site();
    // After reaching the menu the music stream has two calls, the second setting volume 50, and no
    // play.
    ASSERT_EQ(musicStream.calls.size(), 2u) << "a track waits, not playing";
    EXPECT_EQ(musicStream.calls[1], "volume 50");
    EXPECT_TRUE(Shows(button(MusicButtonKind::PlayPause).picture(), QStringLiteral("MP_Play")));
    EXPECT_EQ(button(MusicButtonKind::Volume).number(), QStringLiteral("50"));

    // Play and pause.
    QTest::mouseClick(&button(MusicButtonKind::PlayPause), Qt::LeftButton);
    EXPECT_EQ(musicStream.calls.back(), "play");
    EXPECT_TRUE(Shows(button(MusicButtonKind::PlayPause).picture(), QStringLiteral("MP_Pause")));
    QTest::mouseClick(&button(MusicButtonKind::PlayPause), Qt::LeftButton);
    EXPECT_EQ(musicStream.calls.back(), "stop");
    EXPECT_TRUE(Shows(button(MusicButtonKind::PlayPause).picture(), QStringLiteral("MP_Play")));

    // A press shows the button pressed until it is let go.
    QTest::mousePress(&button(MusicButtonKind::Volume), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(button(MusicButtonKind::Volume).pressed());
    QTest::mouseRelease(&button(MusicButtonKind::Volume), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(button(MusicButtonKind::Volume).pressed());
    const struct {
        int x;
        int volume;
    } presses[] = {{10, 50}, {30, 50}, {0, 50}, {35, 55}, {60, 60}, {1, 55}, {25, 50}};
    // Each press starts from the volume the previous one left: x = 35 and 60 raise it by 5 to 55
    // and 60, x = 1 and 25 lower it by 5 back to 50, and x = 10, 30 and 0 leave 50 unchanged.
    for (const auto& press : presses) {
        SCOPED_TRACE(press.x);
        QTest::mouseClick(&button(MusicButtonKind::Volume), Qt::LeftButton, {}, QPoint(press.x, 30));
        EXPECT_EQ(music.Volume(), press.volume);
        EXPECT_EQ(musicStream.calls.back(), "volume " + std::to_string(press.volume));
        EXPECT_EQ(button(MusicButtonKind::Volume).number(), QString::number(press.volume));
    }

    // Next: another track plays at once.
    musicStream.calls.clear();
    QTest::mouseClick(&button(MusicButtonKind::Next), Qt::LeftButton);
    // Next stops the current track, creates the next from the site's /musik/ folder with the
    // display name's underscores turned to spaces, restores volume 50 and plays.
    ASSERT_EQ(musicStream.calls.size(), 4u);
    EXPECT_EQ(musicStream.calls[0], "stop");
    const std::string n = std::to_string(music.N());
    EXPECT_EQ(musicStream.calls[1],
        "create " + site + "/musik/Artist_" + n + "~Title_" + n + ".mp3 Artist " + n + "  :  Title " + n);
    EXPECT_EQ(musicStream.calls[2], "volume 50");
    EXPECT_EQ(musicStream.calls[3], "play");
    EXPECT_TRUE(music.Play());
    EXPECT_TRUE(Shows(button(MusicButtonKind::PlayPause).picture(), QStringLiteral("MP_Pause")));
    // The hint joins artist and title with "  :  "; the balloon shows the artist as its title and
    // the track title as its text.
    EXPECT_EQ(button(MusicButtonKind::PlayPause).hint(),
        QStringLiteral("Artist %1  :  Title %1").arg(music.N()));
    Enter(button(MusicButtonKind::PlayPause));
    EXPECT_EQ(balloon().title(), QStringLiteral("Artist %1").arg(music.N()));
    EXPECT_EQ(balloon().text(), QStringLiteral("Title %1").arg(music.N()));
    Leave(button(MusicButtonKind::PlayPause));
    EXPECT_FALSE(balloon().isVisible());

    // TimerMP follows a track that has ended with the next.
    EXPECT_EQ(radio().timerMP().interval(), 500);
    // TimerMP checks every 500 ms, so each 600 ms wait covers at least one check.
    musicStream.calls.clear();
    QTest::qWait(600);
    EXPECT_TRUE(musicStream.calls.empty()) << "a playing track is left alone";
    // Marking the recording stream ended makes the next check start another track, whose stream
    // then reports not ended.
    musicStream.ended = true;
    QTest::qWait(600);
    ASSERT_FALSE(musicStream.calls.empty());
    EXPECT_EQ(musicStream.calls.back(), "play");
    EXPECT_FALSE(musicStream.ended) << "a new track";
}

TEST_F(MenuRadioFixture, AClickOnTheIconPlaysARealStation)
{
    // The suite's server needs tones made by sox; without them this test cannot run.
    ASSERT_TRUE(station_->Ready()) << "sox could not make the tones";
    InstallRadio();
    SaveRadio(false);
    // A real mpv stream with silent output.
    radio::MpvStream real(radio::MpvStream::Output::Silent);
    ASSERT_TRUE(real.IsReady());
    bool started = false;
    QObject::connect(&real, &radio::MpvStream::Started, [&] { started = true; });
    Open(4, {}, false, &real);
    form->EndTitleScreen();

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(&icon(), Qt::LeftButton);
    // Started is awaited up to 10 seconds, while the time from click to start is printed and must
    // stay under 2 seconds.
    ASSERT_TRUE(radio::WaitFor([&] { return started; }, 10s));
    const qint64 startMs = clock.elapsed();
    std::printf("radio icon: playing %lld ms after the click\n", static_cast<long long>(startMs));
    EXPECT_LT(startMs, 2000);
    // A position past 0.3 s and then a further half second shows audio actually flowing.
    ASSERT_TRUE(radio::WaitFor([&] { return real.Position() > 0.3; }, 5s));
    const double first = real.Position();
    EXPECT_TRUE(radio::WaitFor([&] { return real.Position() > first + 0.5; }, 5s)) << "the position stands still";
    EXPECT_EQ(real.Title(), QString::fromStdString(kStation));
    QTest::mouseClick(&icon(), Qt::LeftButton);
    EXPECT_TRUE(radio::WaitFor([&] { return !real.IsPlaying(); }, 2s));
    // The window was given a pointer to `real`, a local destroyed when the body ends and before
    // the fixture's own window would be; resetting here ends the window first.
    form.reset();
}

} // namespace
} // namespace corvane
