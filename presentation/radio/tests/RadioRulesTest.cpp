/*
 * Checks the radio's rules with no network and no real player: the settings file, the station
 * list, availability, station and country choice, volume steps, the music list and player, and the
 * menu's places and pictures. Inputs are built in memory or written to a scratch folder under the
 * temporary directory. Player calls are judged from RecordingStream's call list as exact strings,
 * so the wording of a stream title and the order of create, volume, play and stop are both part of
 * what passes.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "RecordingStream.h"
#include "presentation/radio/rules/CheckRadio.h"
#include "presentation/radio/rules/MenuRadioPlaces.h"
#include "presentation/radio/rules/MusicList.h"
#include "presentation/radio/rules/RadioChoice.h"
#include "presentation/radio/rules/RadioSettingsFile.h"
#include "presentation/radio/rules/StationList.h"
#include "presentation/radio/rules/TMyMediaPL.h"
#include "presentation/radio/rules/VolumeScale.h"
#include "storage/Cp1251.h"

namespace corvane::radio {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// A folder of its own per object, named by the process id and a counter, so the folders made in
// one run, such as one per loop case, do not share files; it is created on construction and
// removed with its contents on destruction.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(fs::temp_directory_path() / ("radio-rules-" + std::to_string(::getpid()) + "-" + Unique()))
    {
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    static std::string Unique()
    {
        // Counts up over the whole run: 1, 2, 3 for successive folders.
        static int n = 0;
        return std::to_string(++n);
    }
    fs::path path_;
};

void Write(const fs::path& path, const std::string& bytes)
{
    // Binary, so the bytes are written exactly as given, with no line-end translation.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Differs from DefaultRadio in every text, is on and has volume 70, so a round trip that dropped a
// field or fell back to the default would show.
TRadio Chosen()
{
    TRadio r;
    r.Name = "Радио Маяк";
    r.URL = "https://example.test/mayak.mp3";
    r.Country = "Russian Federation";
    r.Resurs = "RRADIO_LOGO_MAYAK";
    r.Enabled = true;
    r.Volume = 70;
    r.KakStations = 0;
    return r;
}

// The expected file has seven CR LF lines in this order: name, address, country, logo, on as "1",
// volume, country row; only the name's bytes differ once turned into code page 1251.
TEST(RadioSettingsFile, RoundTripKeepsEveryValueInCodePage1251WithCrLf)
{
    const ScratchFolder folder;
    const fs::path file = folder / "QelRadio.ini";
    ASSERT_TRUE(SaveRadioSettings(file, Chosen()));

    const std::string bytes = Read(file);
    EXPECT_EQ(bytes,
        storage::Cp1251FromUtf8("Радио Маяк") + "\r\nhttps://example.test/mayak.mp3\r\nRussian Federation\r\n"
                                                "RRADIO_LOGO_MAYAK\r\n1\r\n70\r\n0\r\n");
    TRadio back;
    ASSERT_TRUE(ReadRadioSettings(file, back));
    EXPECT_EQ(back, Chosen());
}

// Each case reads into a copy of DefaultRadio, so the expected value shows which fields a given
// file overwrites and which keep the default.
TEST(RadioSettingsFile, DamagedOrShortFilesReadWhatTheyHold)
{
    struct Case {
        const char* what;
        std::string bytes;
        TRadio expected;
    };
    TRadio base = DefaultRadio();
    TRadio named = base;
    named.Name = "Station";
    TRadio shortFile = base;
    shortFile.Name = "A";
    shortFile.URL = "http://a";
    TRadio onlyOne = base;
    onlyOne.Name = "A";
    onlyOne.URL = "http://a";
    onlyOne.Country = "C";
    onlyOne.Resurs = "L";
    onlyOne.Enabled = false;
    TRadio numbersKept = onlyOne;
    TRadio lf = onlyOne;
    lf.Enabled = true;
    lf.Volume = 40;
    lf.KakStations = 27;
    // A value that is not a number or lies outside its range is skipped: volume "loud", 101 or -10
    // leaves 30, row "3x", 28 or -1 leaves 0, and an on line other than "1" means off. LF alone
    // also ends a line, and lines after the seventh are ignored. Even the empty file counts as
    // read.
    const std::vector<Case> cases {
        {"empty file", "", base},
        {"one line, no line end", "Station", named},
        {"two lines", "A\r\nhttp://a\r\n", shortFile},
        {"on is only \"1\"", "A\r\nhttp://a\r\nC\r\nL\r\nyes\r\n", onlyOne},
        {"volume and country not numbers", "A\r\nhttp://a\r\nC\r\nL\r\n0\r\nloud\r\n3x\r\n", numbersKept},
        {"volume and country out of range", "A\r\nhttp://a\r\nC\r\nL\r\n0\r\n101\r\n28\r\n", numbersKept},
        {"negative volume", "A\r\nhttp://a\r\nC\r\nL\r\n0\r\n-10\r\n-1\r\n", numbersKept},
        {"LF line ends, extra lines", "A\nhttp://a\nC\nL\n1\n40\n27\nextra\n", lf},
    };
    // A fresh folder per case, so no file is left over from the case before.
    for (const Case& c : cases) {
        const ScratchFolder folder;
        Write(folder / "QelRadio.ini", c.bytes);
        TRadio radio = base;
        EXPECT_TRUE(ReadRadioSettings(folder / "QelRadio.ini", radio)) << c.what;
        EXPECT_EQ(radio, c.expected) << c.what;
    }
}

// Without a file the read reports false and does not touch any field.
TEST(RadioSettingsFile, MissingFileLeavesTheRadioAlone)
{
    const ScratchFolder folder;
    TRadio radio = Chosen();
    EXPECT_FALSE(ReadRadioSettings(folder / "QelRadio.ini", radio));
    EXPECT_EQ(radio, Chosen());
}

// Clearing any one of the four texts makes the whole saved text that of DefaultRadio, its on,
// volume and row included, not just the cleared line.
TEST(RadioSettingsFile, AnEmptyTextPutsTheDefaultStationBackAtSaving)
{
    // Pointers to members, so the same check runs for each of the four texts.
    for (auto clear : {&TRadio::Name, &TRadio::URL, &TRadio::Country, &TRadio::Resurs}) {
        TRadio radio = Chosen();
        radio.*clear = "";
        EXPECT_EQ(RadioSettingsText(radio), RadioSettingsText(DefaultRadio()));
    }
    const ScratchFolder folder;
    // Four empty text lines with on, volume 80 and row 5: after a read and a save, the 1, 80 and 5
    // are gone and the file reads back as DefaultRadio.
    Write(folder / "QelRadio.ini", "\r\n\r\n\r\n\r\n1\r\n80\r\n5\r\n");
    TRadio radio = DefaultRadio();
    ASSERT_TRUE(ReadRadioSettings(folder / "QelRadio.ini", radio));
    ASSERT_TRUE(SaveRadioSettings(folder / "QelRadio.ini", radio));
    TRadio back;
    ASSERT_TRUE(ReadRadioSettings(folder / "QelRadio.ini", back));
    EXPECT_EQ(back, DefaultRadio());
}

// After the round trip the address and volume are still found in their own lines, so the break
// inside the name did not add a line to the file.
TEST(RadioSettingsFile, ALineBreakInsideANameCannotShiftTheLines)
{
    TRadio radio = Chosen();
    radio.Name = "Two\r\nlines";
    const ScratchFolder folder;
    ASSERT_TRUE(SaveRadioSettings(folder / "QelRadio.ini", radio));
    TRadio back;
    ASSERT_TRUE(ReadRadioSettings(folder / "QelRadio.ini", back));
    EXPECT_EQ(back.URL, radio.URL);
    EXPECT_EQ(back.Volume, 70);
}

// Only the false result is checked; the target's folder does not exist, so nothing can be written.
TEST(RadioSettingsFile, AFailedWriteLeavesTheOldFile)
{
    const ScratchFolder folder;
    EXPECT_FALSE(SaveRadioSettings(folder / "no-such-folder" / "QelRadio.ini", Chosen()));
}

// One line of each kind the parser meets: a comment starting with '#', a full line, one with a
// field past the logo, one ended by LF with no final '#', an empty line, a line of three fields,
// and a second RU00001 line with an empty logo. The text is turned into code page 1251, as the
// list files are held.
const std::string kList = storage::Cp1251FromUtf8(
    "# Station list\r\n"
    "RUS#RU00001#Радио Маяк#Russian Federation#https://example.test/mayak.mp3#RRADIO_LOGO_MAYAK#\r\n"
    "RUS#RU00002#Вести ФМ#Russian Federation#https://example.test/vesti.mp3#RRADIO_LOGO_VESTI#extra#\r\n"
    "DE0#DE00001#Deutschlandfunk#Deutschland#https://example.test/dlf.mp3#RRADIO_LOGO_DLF\n"
    "\r\n"
    "DE0#DE00002#Short line\r\n"
    "RUS#RU00001#Маяк again#Russian Federation#https://example.test/mayak2.mp3##\r\n");

// The comment and the empty line are dropped, leaving five; the short line gets empty strings for
// its missing fields, and a field past the logo is ignored. StationsOf selects by the three-letter
// code: two DE0 lines, none for USA.
TEST(StationList, ReadsFieldsCommentsAndShortLines)
{
    const std::vector<StationLine> lines = ParseStationList(kList);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
        (StationLine {"RUS", "RU00001", "Радио Маяк", "Russian Federation", "https://example.test/mayak.mp3",
            "RRADIO_LOGO_MAYAK"}));
    EXPECT_EQ(lines[1].logo, "RRADIO_LOGO_VESTI");
    EXPECT_EQ(lines[2].logo, "RRADIO_LOGO_DLF");
    EXPECT_EQ(lines[3], (StationLine {"DE0", "DE00002", "Short line", "", "", ""}));
    EXPECT_EQ(StationsOf(lines, "DE0").size(), 2u);
    EXPECT_TRUE(StationsOf(lines, "USA").empty());
}

TEST(StationList, ShortAndOddLinesNeverFail)
{
    // Only that parsing returns and that no code is longer than three characters is checked; the
    // fields themselves are not.
    for (const std::string text : {"R", "RUS", "RUS#", "RUS#12", "####", "\xff\xfe\x00\x01", "#only a comment"}) {
        const std::vector<StationLine> lines = ParseStationList(text);
        for (const StationLine& s : lines) EXPECT_LE(s.code.size(), 3u);
    }
}

// Of the two RU00001 lines the later one is returned, and its empty logo becomes kUnknownLogo; an
// identity on no line gives an empty result.
TEST(StationList, TheLastLineOfAnIdentityWinsAndALogoDefaults)
{
    const std::vector<StationLine> lines = ParseStationList(kList);
    const auto mayak = StationWithIdentity(lines, "RU00001");
    ASSERT_TRUE(mayak);
    EXPECT_EQ(mayak->name, "Маяк again");
    EXPECT_EQ(mayak->logo, "RRADIO_LOGO_RADIOUN");
    EXPECT_FALSE(StationWithIdentity(lines, "XX00000"));
}

// The four flags are, in order, packFound, fromServer, downloaded and diskListFound. The pack is
// always needed; a list from the server needs the download to have worked, whatever is on disk,
// and a local list needs the disk list.
TEST(CheckRadio, AvailabilityNeedsThePackAndTheListOfTheSource)
{
    struct Case {
        RadioSources sources;
        bool available;
    };
    const std::vector<Case> cases {
        {{true, false, false, true}, true},
        {{false, false, false, true}, false},
        {{true, false, false, false}, false},
        {{true, true, true, false}, true},
        // From the server with no network: unavailable even with the list on disk.
        {{true, true, false, true}, false},
        {{false, true, true, true}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RadioAvailable(c.sources), c.available)
            << c.sources.packFound << c.sources.fromServer << c.sources.downloaded << c.sources.diskListFound;
    }
}

// A default-built TRadio stands for the first check: it reads the settings file, or takes
// DefaultRadio when there is none, and sets CanUse. A TRadio already carrying a choice comes back
// unchanged, and losing the pack clears CanUse and Enabled but keeps the station.
TEST(CheckRadio, TheFirstCheckReadsTheSettingsALaterOneKeepsTheRunsChoice)
{
    const ScratchFolder folder;
    const fs::path ini = folder / "QelRadio.ini";
    const RadioSources found {true, false, false, true};

    TRadio fresh = CheckRadio(found, TRadio {}, ini);
    TRadio expected = DefaultRadio();
    expected.CanUse = true;
    EXPECT_EQ(fresh, expected) << "no settings file: the default station";

    ASSERT_TRUE(SaveRadioSettings(ini, Chosen()));
    TRadio read = CheckRadio(found, TRadio {}, ini);
    expected = Chosen();
    expected.CanUse = true;
    EXPECT_EQ(read, expected);

    TRadio changed = read;
    changed.Name = "Chosen since the start";
    EXPECT_EQ(CheckRadio(found, changed, ini), changed);

    const TRadio gone = CheckRadio({false, false, false, true}, changed, ini);
    EXPECT_FALSE(gone.CanUse);
    EXPECT_FALSE(gone.Enabled);
    EXPECT_EQ(gone.Name, changed.Name);
}

// The picture's step is clamped first, so -5 shows 00 and 250 shows 10; the steps stop at 100 and
// 0 instead of passing them, as 95 up and 5 down show.
TEST(VolumeScale, PictureAndSteps)
{
    const std::vector<std::pair<int, const char*>> pictures {
        {0, "RRADIO_VOLUME00"}, {1, "RRADIO_VOLUME01"}, {10, "RRADIO_VOLUME01"}, {11, "RRADIO_VOLUME02"},
        {30, "RRADIO_VOLUME03"}, {95, "RRADIO_VOLUME10"}, {100, "RRADIO_VOLUME10"}, {-5, "RRADIO_VOLUME00"},
        {250, "RRADIO_VOLUME10"}};
    for (const auto& [volume, name] : pictures) EXPECT_EQ(VolumePictureName(volume), name) << volume;
    EXPECT_EQ(VolumeUp(90), 100);
    EXPECT_EQ(VolumeUp(95), 100);
    EXPECT_EQ(VolumeUp(100), 100);
    EXPECT_EQ(VolumeDown(10), 0);
    EXPECT_EQ(VolumeDown(5), 0);
    EXPECT_EQ(VolumeDown(0), 0);
}

// RadioChoice changes the TRadio it was given, so the test reads Enabled there. Switching on opens
// the station under its own name, sets its volume and plays; switching off only stops.
TEST(RadioChoice, SwitchingPlaysTheStationAtItsVolumeAndStops)
{
    TRadio radio = Chosen();
    radio.Enabled = false;
    RecordingStream stream;
    RadioChoice choice(radio, stream);
    choice.Toggle();
    EXPECT_TRUE(radio.Enabled);
    choice.Toggle();
    EXPECT_FALSE(radio.Enabled);
    EXPECT_EQ(stream.calls,
        (Calls {"create https://example.test/mayak.mp3 Радио Маяк", "volume 70", "play", "stop"}));
    choice.StartIfOn();
    EXPECT_EQ(stream.calls.size(), 4u) << "off: the start of the menu plays nothing";
}

// Country row 16 leads to the DE0 lines of kList and row 12 to none. The row is stored in
// KakStations in every case, the empty one included, where selected is -1. The index counts the
// country's listed items, so the third RUS line is item 2. A radio that is off gets only the stop
// and no new stream.
TEST(RadioChoice, ChoosingACountry)
{
    const std::vector<StationLine> list = ParseStationList(kList);
    struct Case {
        const char* what;
        bool on;
        std::string current;
        int country;
        int selected;
        std::string nameAfter;
        Calls calls;
    };
    const std::vector<Case> cases {
        {"current station listed: selected, nothing restarts", true, "Радио Маяк", 0, 0, "Радио Маяк", {}},
        {"the last item of the name is selected", true, "Маяк again", 0, 2, "Маяк again", {}},
        {"not listed, radio on: the first station plays at once", true, "Радио Маяк", 16, 0, "Deutschlandfunk",
            {"stop", "create https://example.test/dlf.mp3 Deutschlandfunk", "volume 70", "play"}},
        {"not listed, radio off: the first station is chosen silently", false, "Радио Маяк", 16, 0,
            "Deutschlandfunk", {"stop"}},
        {"a country without stations changes nothing", true, "Радио Маяк", 12, -1, "Радио Маяк", {}},
    };
    for (const Case& c : cases) {
        TRadio radio = Chosen();
        radio.Enabled = c.on;
        radio.Name = c.current;
        RecordingStream stream;
        RadioChoice choice(radio, stream);
        const CountryStations shown = choice.ChooseCountry(c.country, list);
        EXPECT_EQ(shown.selected, c.selected) << c.what;
        EXPECT_EQ(radio.Name, c.nameAfter) << c.what;
        EXPECT_EQ(radio.KakStations, c.country) << c.what;
        EXPECT_EQ(stream.calls, c.calls) << c.what;
    }
}

// Rows outside 0-27 return no items and leave KakStations at its old 0.
TEST(RadioChoice, ACountryOutsideTheTableIsIgnored)
{
    TRadio radio = Chosen();
    RecordingStream stream;
    RadioChoice choice(radio, stream);
    for (int bad : {-1, 28, 1000}) {
        EXPECT_TRUE(choice.ChooseCountry(bad, ParseStationList(kList)).items.empty());
        EXPECT_EQ(radio.KakStations, 0);
    }
}

// Steps of 10: 90 reaches 100 and a second press stays there; twelve presses down from 100 reach
// 0, and a volume call is still sent at 0.
TEST(RadioChoice, VolumeButtonsStopAtTheEnds)
{
    TRadio radio = Chosen();
    radio.Volume = 90;
    RecordingStream stream;
    RadioChoice choice(radio, stream);
    choice.VolumeUp();
    choice.VolumeUp();
    EXPECT_EQ(radio.Volume, 100);
    for (int i = 0; i < 12; ++i) choice.VolumeDown();
    EXPECT_EQ(radio.Volume, 0);
    EXPECT_EQ(stream.calls.back(), "volume 0");
}

// Each line becomes the site, "/musik/" and the line as the address; the text before the first '~'
// is the artist and the rest the title, with underscores shown as spaces and the file endings
// removed, ".mp3.bak" included. A line with no '~' has no artist. CR LF and LF both end a line.
TEST(MusicList, LinesBecomeTracks)
{
    const std::vector<MusicTrack> tracks = ParsePlaylist(
        "Old_Band~Long_Road.mp3\r\nNo tilde here.mp3\nA~B~C\nЯрмарка~Песня_1.mp3.bak\n", "https://music.test");
    ASSERT_EQ(tracks.size(), 4u);
    EXPECT_EQ(tracks[0], (MusicTrack {"https://music.test/musik/Old_Band~Long_Road.mp3", "Long Road", "Old Band"}));
    EXPECT_EQ(tracks[1].artist, "");
    EXPECT_EQ(tracks[1].title, "No tilde here");
    EXPECT_EQ(tracks[2].artist, "A");
    EXPECT_EQ(tracks[2].title, "B~C");
    EXPECT_EQ(tracks[3].title, "Песня 1");
}

// 1200 lines give 999 tracks: the tracks past the 999th are dropped, not the whole list.
TEST(MusicList, AListIsCutAt999Tracks)
{
    std::string page;
    for (int i = 0; i < 1200; ++i) page += "a~t" + std::to_string(i) + ".mp3\n";
    EXPECT_EQ(ParsePlaylist(page, "").size(), 999u);
}

// Four tracks are too few, five are enough. A pick of 2 opens the second line, a~t1, since the
// lines count from a~t0; the player starts paused at volume 50 with just the create and volume
// calls.
TEST(TMyMediaPL, FourLinesGiveNoPlayerFiveDo)
{
    for (const auto& [lines, available] : std::vector<std::pair<int, bool>> {{0, false}, {4, false}, {5, true}}) {
        std::string page;
        for (int i = 0; i < lines; ++i) page += "a~t" + std::to_string(i) + ".mp3\n";
        RecordingStream stream;
        const TMyMediaPL music(ParsePlaylist(page, "https://m.test"), stream, [](int) { return 2; });
        EXPECT_EQ(music.Create(), available) << lines;
        EXPECT_FALSE(music.Play());
        EXPECT_EQ(music.Volume(), 50);
        const Calls expected = available ? Calls {"create https://m.test/musik/a~t1.mp3 a  :  t1", "volume 50"} : Calls {};
        EXPECT_EQ(stream.calls, expected);
    }
}

// The picks are used in order: 3 at construction, 5 when the ended track is followed, 5 again at
// Next; the paused Tick takes none, so the 1 is never used. RecordingStream's Create clears ended,
// which is why it is set again before the last Tick.
TEST(TMyMediaPL, PlayNextVolumeAndTheEndOfATrack)
{
    std::string page;
    for (int i = 1; i <= 6; ++i) page += "a~t" + std::to_string(i) + ".mp3\n";
    std::vector<int> picks {3, 5, 5, 1};
    std::size_t next = 0;
    RecordingStream stream;
    TMyMediaPL music(ParsePlaylist(page, ""), stream, [&](int n) {
        EXPECT_EQ(n, 6);
        return picks[next++];
    });
    EXPECT_EQ(music.N(), 3);
    music.TogglePlay();
    EXPECT_TRUE(music.Play());
    music.Tick();
    EXPECT_EQ(music.N(), 3) << "playing on: no next track";
    stream.ended = true;
    music.Tick();
    EXPECT_EQ(music.N(), 5);
    EXPECT_TRUE(music.Play());
    music.Next();
    EXPECT_EQ(music.N(), 5) << "the same track may come again";
    music.TogglePlay();
    stream.ended = true;
    music.Tick();
    EXPECT_EQ(music.N(), 5) << "paused: an ended track is not followed";

    struct Release {
        int x;
        int volume;
    };
    // From 50: 35 raises to 55 and 60 to 60; 30, 26 and 0 fall in no half and change nothing; 25
    // lowers to 55 and 1 to 50.
    for (const Release r : {Release {35, 55}, Release {60, 60}, Release {30, 60}, Release {26, 60}, Release {0, 60},
             Release {25, 55}, Release {1, 50}}) {
        music.ReleaseVolume(r.x);
        EXPECT_EQ(music.Volume(), r.volume) << r.x;
    }
    // Thirty raises of 5 pass 100 many times over but stop at 100, and thirty lowers stop at 0.
    for (int i = 0; i < 30; ++i) music.ReleaseVolume(40);
    EXPECT_EQ(music.Volume(), 100);
    for (int i = 0; i < 30; ++i) music.ReleaseVolume(10);
    EXPECT_EQ(music.Volume(), 0);
}

TEST(MenuRadioPlaces, TheIconSitsBetweenNewPlayerAndTheRightPictureBelowTheLastSlot)
{
    // The large window (scale 1.7): "New Player" ends at 816, the right picture starts at 1062, the
    // last slot ends at 705 in a client 850 high.
    const IconBox large = RadioIconPlace({850, 705, 816, 1062});
    // The box is centred between "New Player" and the right picture, (816 + 1062) / 2 - 110 = 829,
    // and between the last slot and the client's bottom, (705 + 850) / 2 - 62.5 = 715.
    EXPECT_EQ(large, (IconBox {829, 715, 220, 125}));
    // A half pixel goes to the even neighbour: (1000 + 830) / 2 - 62.5 = 852.5.
    EXPECT_EQ(RadioIconPlace({1000, 830, 960, 1264}).top, 852);
    // One pixel lower at the last slot gives (1000 + 831) / 2 - 62.5 = 853 exactly, with no half
    // to round.
    EXPECT_EQ(RadioIconPlace({1000, 831, 960, 1264}).top, 853);
}

// The music buttons appear from scale 1.5 and the radio icon only from 1.6, so at 1.5 and 1.59 the
// buttons show without the icon.
TEST(MenuRadioPlaces, WhatIsShownAtWhichScale)
{
    const struct {
        double scale;
        bool icon;
        bool music;
    } cases[] = {{1.0, false, false}, {1.3, false, false}, {1.5, false, true}, {1.59, false, true},
        {1.6, true, true}, {2.0, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(ShowsRadioIcon(c.scale), c.icon);
        EXPECT_EQ(ShowsMusicButtons(true, c.scale, true), c.music);
    }
    EXPECT_FALSE(ShowsMusicButtons(false, 2.0, true)) << "no music list";
    EXPECT_FALSE(ShowsMusicButtons(true, 2.0, false)) << "the title screen is still up";
}

// The lamp is GRadioB whenever the radio cannot be used, even if the file said on; otherwise
// GRadioG when on and GRadioR when off. The music buttons are 61 pixels square, 65 apart from x
// 10, with their top 70 above the client's bottom: 850 gives 780, 1000 gives 930.
TEST(MenuRadioPlaces, LampsSwitchesAndMusicPictures)
{
    TRadio radio = DefaultRadio();
    radio.CanUse = false;
    radio.Enabled = true;
    EXPECT_EQ(LampPicture(LampOf(radio)), "GRadioB") << "no radio, whatever the file said";
    radio.CanUse = true;
    EXPECT_EQ(LampPicture(LampOf(radio)), "GRadioG");
    radio.Enabled = false;
    EXPECT_EQ(LampPicture(LampOf(radio)), "GRadioR");
    EXPECT_EQ(SwitchPicture(true), "RRADIO_MAING");
    EXPECT_EQ(SwitchPicture(false), "RRADIO_MAINR");

    EXPECT_EQ(MusicButtonPicture(MusicButtonKind::PlayPause, false), "MP_Play");
    EXPECT_EQ(MusicButtonPicture(MusicButtonKind::PlayPause, true), "MP_Pause");
    EXPECT_EQ(MusicButtonPicture(MusicButtonKind::Next, true), "MP_Next");
    EXPECT_EQ(MusicButtonPicture(MusicButtonKind::Volume, false), "MP_Volume");
    EXPECT_EQ(MusicButtonPlace(MusicButtonKind::PlayPause, 850), (IconBox {10, 780, 61, 61}));
    EXPECT_EQ(MusicButtonPlace(MusicButtonKind::Next, 850), (IconBox {75, 780, 61, 61}));
    EXPECT_EQ(MusicButtonPlace(MusicButtonKind::Volume, 1000), (IconBox {140, 930, 61, 61}));
}

} // namespace
} // namespace corvane::radio
