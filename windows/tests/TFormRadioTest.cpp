/*
 * Checks the radio window against a real RadioChoice over a recording stream. Each test can
 * therefore read both the TRadio state the window changes and the stream calls it caused.
 * RadioWindow owns the radio, the stream and the choice. It hands the window a parser over a fixed
 * station list and a picture reader that logs every name asked for. Tests then drive the two combo
 * boxes, the switch picture, the volume buttons and the ways out, and a table checks sizes and
 * colours by dialog design.
 */
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "presentation/radio/rules/StationList.h"
#include "presentation/radio/tests/RecordingStream.h"
#include "storage/Cp1251.h"
#include "windows/DialogHeader.h"
#include "windows/TFormRadio.h"

namespace corvane::windows {
namespace {

using radio::RecordingStream;
using radio::TRadio;

// Two countries with two stations each, after a comment line, with CRLF line ends; the text is
// turned into code page 1251 before any parsing.
const std::string kList = storage::Cp1251FromUtf8(
    "# test list\r\n"
    "RUS#RU00001#Радио Маяк#Russian Federation#http://127.0.0.1:9/mayak#RRADIO_LOGO_MAYAK#\r\n"
    "RUS#RU00002#Вести ФМ#Russian Federation#http://127.0.0.1:9/vesti#RRADIO_LOGO_VESTIFM#\r\n"
    "DE0#DE00001#Deutschlandfunk#Deutschland#http://127.0.0.1:9/dlf#RRADIO_LOGO_DLF#\r\n"
    "DE0#DE00002#Deutschlandfunk Kultur#Deutschland#http://127.0.0.1:9/kultur#RRADIO_LOGO_DLFKULTUR#\r\n");

// Only language, design and graphics are set; every other DialogLook field keeps its default.
DialogLook LanguageLook(int language, int design = 1, GraphicsPictures graphics = {})
{
    DialogLook look;
    look.language = language;
    look.design = design;
    look.graphics = std::move(graphics);
    return look;
}

// A window over a radio, a recording stream and pictures that write down which were asked for.
struct RadioWindow {
    // The fields are declared radio, stream, choice in that order, so choice is built from a radio
    // and stream that already exist. Moving choice above them would hand it unbuilt objects.
    explicit RadioWindow(TRadio start, std::string list = kList, int language = 0, int design = 1,
        GraphicsPictures graphics = {})
        : radio(std::move(start))
        , choice(radio, stream)
    {
        // The window is made last, inside the constructor body, so it can take choice and capture
        // this. The list lambda copies the text, so each call parses the same list.
        window = std::make_unique<TFormRadio>(
            choice, [list] { return radio::ParseStationList(list); },
            [this](const QString& name) {
                // Every name is recorded and answered with a red 10x10 image, so no picture ever
                // comes back missing.
                asked.push_back(name);
                QImage image(10, 10, QImage::Format_ARGB32);
                image.fill(Qt::red);
                return image;
            },
            LanguageLook(language, design, std::move(graphics)));
    }
    TRadio radio;
    RecordingStream stream;
    radio::RadioChoice choice;
    QStringList asked;
    std::unique_ptr<TFormRadio> window;
};

// Matches the first station of kList by name, URL and logo, so the window opens on that country
// and station.
TRadio Mayak(bool on)
{
    TRadio r = radio::DefaultRadio();
    r.CanUse = true;
    r.Name = "Радио Маяк";
    r.URL = "http://127.0.0.1:9/mayak";
    r.Resurs = "RRADIO_LOGO_MAYAK";
    r.Enabled = on;
    return r;
}

TEST(TFormRadio, OpensOnTheSavedCountryAndStation)
{
    TRadio start = Mayak(false);
    RadioWindow w(start);
    EXPECT_EQ(w.window->ComboBox1()->count(), 28);
    EXPECT_EQ(w.window->ComboBox1()->currentIndex(), 0);
    ASSERT_EQ(w.window->ComboBox2()->count(), 2);
    EXPECT_EQ(w.window->ComboBox2()->currentText(), QStringLiteral("Радио Маяк"));
    EXPECT_EQ(w.radio.Name, "Радио Маяк");
    EXPECT_TRUE(w.stream.calls.empty()) << "opening the window changes nothing";
    EXPECT_TRUE(w.asked.contains(QStringLiteral("RRADIO_MAINR")));
    EXPECT_TRUE(w.asked.contains(QStringLiteral("RRADIO_VOLUME03")));
    EXPECT_TRUE(w.asked.contains(QStringLiteral("RRADIO_LOGO_MAYAK")));
    // The client size of design 1.
    EXPECT_EQ(w.window->width(), 340);
    EXPECT_EQ(w.window->height(), 295);
}

TEST(TFormRadio, ChoosingACountryOrAStation)
{
    struct Case {
        const char* what;
        bool on;
        int country;
        int station; // -1: no station chosen after the country
        std::string name;
        std::vector<std::string> calls;
    };
    // Any change stops the stream first, and only a radio that is on creates and plays the new
    // station, at its volume of 30. A country with no stations in the list sends nothing at all
    // and keeps the name.
    const std::vector<Case> cases {
        {"another country, radio off: its first station, silent", false, 16, -1, "Deutschlandfunk", {"stop"}},
        {"another country, radio on: its first station plays", true, 16, -1, "Deutschlandfunk",
            {"stop", "create http://127.0.0.1:9/dlf Deutschlandfunk", "volume 30", "play"}},
        {"a station of the list, radio on", true, 0, 1, "Вести ФМ",
            {"stop", "create http://127.0.0.1:9/vesti Вести ФМ", "volume 30", "play"}},
        {"a country without stations keeps the station", true, 12, -1, "Радио Маяк", {}},
    };
    for (const Case& c : cases) {
        RadioWindow w(Mayak(c.on));
        w.window->ComboBox1()->setCurrentIndex(c.country);
        if (c.station >= 0) w.window->ComboBox2()->setCurrentIndex(c.station);
        EXPECT_EQ(w.radio.Name, c.name) << c.what;
        // KakStations follows the chosen country index.
        EXPECT_EQ(w.radio.KakStations, c.country) << c.what;
        EXPECT_EQ(w.stream.calls, c.calls) << c.what;
        // The station box's tooltip carries the station name.
        EXPECT_EQ(w.window->ComboBox2()->toolTip().toStdString(), c.name) << c.what;
    }
}

TEST(TFormRadio, TheSwitchAndTheVolume)
{
    RadioWindow w(Mayak(false));
    QSignalSpy switched(w.window.get(), &TFormRadio::Switched);
    QTest::mouseClick(w.window->Image1(), Qt::LeftButton);
    EXPECT_TRUE(w.radio.Enabled);
    ASSERT_EQ(switched.count(), 1);
    // Switched carries the new on state.
    EXPECT_TRUE(switched.at(0).at(0).toBool());
    // A radio that is on asks for the G variant of the main picture.
    EXPECT_EQ(w.asked.back(), QStringLiteral("RRADIO_MAING"));
    // Calling the slot directly switches the radio back off.
    w.window->Image1Click();
    EXPECT_FALSE(w.radio.Enabled);

    w.asked.clear();
    // One step is 10, so 30 becomes 40 and the volume picture asked for becomes 04.
    QTest::mouseClick(w.window->ButtonPlus(), Qt::LeftButton);
    EXPECT_EQ(w.radio.Volume, 40);
    EXPECT_TRUE(w.asked.contains(QStringLiteral("RRADIO_VOLUME04")));
    // Six steps down from 40 stop at 0 rather than going below, and the last stream call sets
    // volume 0 even with the radio off.
    for (int i = 0; i < 6; ++i) QTest::mouseClick(w.window->ButtonMinus(), Qt::LeftButton);
    EXPECT_EQ(w.radio.Volume, 0);
    EXPECT_EQ(w.stream.calls.back(), "volume 0");
}

TEST(TFormRadio, AStationListThatDoesNotOpenLeavesTheListEmpty)
{
    // An empty list gives no stations; changing the country then leaves the station name and the
    // stream untouched, even with the radio on.
    RadioWindow w(Mayak(true), "");
    EXPECT_EQ(w.window->ComboBox2()->count(), 0);
    EXPECT_EQ(w.radio.Name, "Радио Маяк");
    w.window->ComboBox1()->setCurrentIndex(16);
    EXPECT_EQ(w.window->ComboBox2()->count(), 0);
    EXPECT_TRUE(w.stream.calls.empty());
}

TEST(TFormRadio, EscapeAndOkCloseTheWindowTheRadioPlaysOn)
{
    for (const bool escape : {true, false}) {
        RadioWindow w(Mayak(true));
        w.window->show();
        if (escape)
            QTest::keyClick(w.window.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(w.window->Button1(), Qt::LeftButton);
        // Both ways out hide the window without touching the stream or switching the radio off.
        EXPECT_FALSE(w.window->isVisible());
        EXPECT_TRUE(w.radio.Enabled);
        EXPECT_TRUE(w.stream.calls.empty());
    }
}

// The header, the rows and the lists' colours by dialog design; the graphics pack's designs fall back
// to design 1 without it.
TEST(TFormRadio, FollowsTheDialogDesign)
{
    struct Case {
        int setting;
        bool pack;
        DialogDesign shown;
        int height, header, countriesTop;
        const char* listText;
        const char* packTitle; // asked of the graphics pack; empty: nothing asked for the title
    };
    const Case cases[] = {
        {1, true, DialogDesign::Aristocratic, 295, 64, 175, "#000000", ""},
        {2, true, DialogDesign::Concise, 279, 48, 159, "#000000", ""},
        {3, true, DialogDesign::Ribbons, 325, 90, 205, "#000000", "GFormRadioRus"},
        {4, true, DialogDesign::Purple, 320, 0, 205, "#ffff00", "GFormRadioRus"},
        {4, false, DialogDesign::Aristocratic, 295, 64, 175, "#000000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " " << c.pack);
        QStringList packAsked;
        // When c.pack is false every picture comes back empty, which makes setting 4 fall back to
        // design 1.
        GraphicsPictures graphics = [&packAsked, &c](const QString& name) {
            packAsked << name;
            QImage image(20, 20, QImage::Format_ARGB32);
            image.fill(Qt::blue);
            return c.pack ? image : QImage();
        };
        RadioWindow w(Mayak(false), kList, 1, c.setting, graphics);
        EXPECT_EQ(w.window->frame().shown(), c.shown);
        // The fallback is reported exactly when the pack is missing.
        EXPECT_EQ(w.window->DesignFellBack(), c.pack == false);
        EXPECT_EQ(w.window->height(), c.height);
        // Design 4 has no header widget, which reads as height 0.
        EXPECT_EQ(w.window->Image0() ? w.window->Image0()->height() : 0, c.header);
        EXPECT_EQ(w.window->ComboBox1()->y(), c.countriesTop);
        EXPECT_TRUE(w.window->ComboBox1()->styleSheet().contains(QLatin1String(c.listText)));
        // The title picture is checked only where the case names one.
        if (*c.packTitle) {
            EXPECT_TRUE(packAsked.contains(QLatin1String(c.packTitle)));
        }
        if (c.shown == DialogDesign::Aristocratic) {
            // Only the design-1 header writes the title as text.
            EXPECT_EQ(w.window->Image0()->caption(), QStringLiteral("РАДИО"));
        }
    }
}

} // namespace
} // namespace corvane::windows
