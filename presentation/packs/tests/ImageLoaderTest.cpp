/*
 * Tests for the image loader. Each test copies sample packs into a temporary folder, or writes
 * damaged ones there, and builds a fresh loader for a window mode through At. It then loads faces,
 * backs or backgrounds into the shared tables and checks each picture by its tag, its size and the
 * cell metrics. The fallback tests check that a missing or unusable pack gives exactly one notice,
 * resets the matching setting to its built-in choice and still leaves built-in pictures loaded.
 * Tables, settings and notices belong to the fixture, so they keep their state across the loaders
 * built within one test.
 */
#include "presentation/packs/ImageLoader.h"
#include "presentation/packs/BuiltInImages.h"
#include "presentation/packs/FaceInversion.h"
#include "presentation/packs/tests/SampleImages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvane {
namespace {

// Folder of sample packs and their source pictures, named by the CORVANE_PACK_SAMPLES macro. The
// loader under test finds packs only through the temporary folder, so a pack is visible only once
// Install has copied it there.
const QString kSamples = QStringLiteral(CORVANE_PACK_SAMPLES);

// Collects every notice instead of showing it, so a test can check which pack or image was
// reported and how many times.
struct RecordedNotices : PackNotices {
    QStringList packs, images;
    void MissingPack(const QString& fileName) override { packs << fileName; }
    void MissingImage(const QString& name) override { images << name; }
};

// A folder of chosen sample packs, and a loader that looks only there.
class Loader : public ::testing::Test {
protected:
    // A fatal assertion inside a void helper only leaves the helper, so a failed copy marks the
    // test failed without stopping it.
    void Install(const QStringList& packs)
    {
        for (const QString& pack : packs)
            ASSERT_TRUE(QFile::copy(kSamples + "/" + pack, folder.filePath(pack))) << qPrintable(pack);
    }
    // Installs all four sample packs: two face packs, the background pack and the graphics pack.
    void InstallAll() { Install({"QelCards06A.dll", "QelCards06B.dll", "QelBackG03.dll", "QelCGraph1.dll"}); }
    // Creates or overwrites a pack under a real pack's file name, so garbage or truncated bytes
    // sit exactly where the loader looks.
    void Write(const QString& pack, const QByteArray& bytes)
    {
        QFile file(folder.filePath(pack));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Builds a new loader on every call, so nothing survives from the previous loader except what
    // the shared tables, settings and notices hold. The scale is set before any load, so each load
    // uses that mode's sizes and cell.
    ImageLoader& At(int mode)
    {
        loader
            = std::make_unique<ImageLoader>(tables, settings, notices, PackLocator({folder.path()}), builtIn);
        loader->SetScale(ScaleState::ForMode(mode));
        return *loader;
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir folder;
    ImageTables tables;
    ImageSettings settings;
    RecordedNotices notices;
    BuiltInImages builtIn;
    // Declared after every object passed to its constructor, so it is destroyed before them.
    std::unique_ptr<ImageLoader> loader;
};

// With no packs installed, the default deck 0 must load entirely from built-in pictures in every
// size class. Mode 1 uses 69x94 pictures in a 71x96 small cell. Modes 3 and 5 both load the
// 146x198 "B" pictures, but the cell is 92x125 Medium in mode 3 and 146x198 Large in mode 5.
// Turned backs are the upright size transposed.
TEST_F(Loader, BuiltInDeckNeedsNoPack)
{
    const struct {
        int mode;
        const char* size;
        QSize face, back, turned;
        CardCell cell;
    } cases[] = {
        {1, "", {69, 94}, {69, 94}, {94, 69}, {71, 96, ImageClass::Small}},
        {3, "B", {146, 198}, {146, 198}, {198, 146}, {92, 125, ImageClass::Medium}},
        {5, "B", {146, 198}, {146, 198}, {198, 146}, {146, 198, ImageClass::Large}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(At(c.mode).LoadFaceDeck());
        const QString size = QString::fromLatin1(c.size);
        EXPECT_TRUE(samples::HasTag(tables.Face(1, 1), "Ch09" + size)) << c.mode;
        EXPECT_TRUE(samples::HasTag(tables.Face(4, 6), "Pi5A" + size)) << c.mode;
        EXPECT_TRUE(samples::HasTag(tables.Face(2, 3), "Bu2J" + size)) << c.mode;
        EXPECT_EQ(tables.Face(1, 1).size(), c.face);
        EXPECT_TRUE(samples::HasTag(tables.Back(), "Ob01Mo" + size));
        // Index 6 is the seventh back, which is why the tag carries 07.
        EXPECT_TRUE(samples::HasTag(tables.turnedBacks[6], "Ob07SuR" + size));
        EXPECT_EQ(tables.Back().size(), c.back);
        EXPECT_EQ(tables.TurnedBack().size(), c.turned);
        // The built-in set holds 7 backs, matching BackCount for every set outside 8 to 11.
        EXPECT_EQ(tables.backCount, 7);
        EXPECT_EQ(tables.cell.width, c.cell.width);
        EXPECT_EQ(tables.cell.height, c.cell.height);
        EXPECT_EQ(tables.cell.imageClass, c.cell.imageClass);
        EXPECT_EQ(tables.deckOffset, 0);
    }
    // Built-in faces are not inverted: the centre keeps the name's colour (checked above) and the
    // small class gets opaque bitmaps.
    EXPECT_TRUE(At(1).LoadFaceDeck());
    EXPECT_FALSE(tables.Face(3, 2).hasAlphaChannel());
    EXPECT_TRUE(notices.packs.isEmpty());
    EXPECT_TRUE(notices.images.isEmpty());
}

// Deck 6 mixes two codes: ranks 1 and 2 come from the "Mod" pictures and ranks 3 to 6 from the
// "Cor" ones. Symbols come from the "Mod" code, the large ones with "B" and the small ones
// without. Mode 4 loads large pictures into a Medium cell.
TEST_F(Loader, DeckSixAsksForModPipsAndCorCourtsAndAces)
{
    InstallAll();
    settings.faceDeck = 6;
    EXPECT_TRUE(At(4).LoadFaceDeck());
    EXPECT_TRUE(samples::HasTag(tables.Face(1, 1), "Ch09ModB"));
    EXPECT_TRUE(samples::HasTag(tables.Face(1, 2), "Ch10ModB"));
    EXPECT_TRUE(samples::HasTag(tables.Face(1, 3), "Ch2JCorB"));
    EXPECT_TRUE(samples::HasTag(tables.Face(4, 5), "Pi4KCorB"));
    EXPECT_TRUE(samples::HasTag(tables.Face(1, 6), "Ch5ACorB"));
    EXPECT_TRUE(samples::HasTag(tables.largeSymbols[0], "CherModB"));
    EXPECT_TRUE(samples::HasTag(tables.smallSymbols[2], "KresMod"));
    EXPECT_EQ(tables.cell.width, 121); // round(71 * 1.7), wide deck
    EXPECT_EQ(tables.cell.imageClass, ImageClass::Medium);
    // The deck setting stays 6 because its pack loaded completely.
    EXPECT_EQ(settings.faceDeck, 6);
    EXPECT_TRUE(notices.packs.isEmpty());
}

// Faces inside the sample packs are stored inverted, so the loader must restore each one to its
// plain source picture in src/a. Both sides are converted to RGB32, so a difference in alpha
// format cannot fail the comparison.
TEST_F(Loader, PackFacesAreRestoredToTheirPlainPictures)
{
    InstallAll();
    settings.faceDeck = 1;
    const struct {
        int mode, suit, rank;
        const char* name;
    } cases[] = {{1, 1, 1, "Ch09Med"}, {1, 4, 6, "Pi5AMed"}, {5, 3, 3, "Kr2JMedB"}, {3, 2, 4, "Bu3QMedB"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(At(c.mode).LoadFaceDeck());
        const QImage plain
            = QImage(kSamples + "/src/a/" + c.name + ".png").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(tables.Face(c.suit, c.rank).convertToFormat(QImage::Format_RGB32), plain) << c.name;
    }
}

// Deck 30 is narrow. In mode 5 its cell is 126x198 with a deck offset of 5. Its backs are the "U"
// pictures from the back pack, 126 wide, with turned ones 198x126.
TEST_F(Loader, NarrowDeckTakesItsBuiltInStyleBacksFromTheBackPack)
{
    InstallAll();
    settings.faceDeck = 30;
    ASSERT_TRUE(At(5).LoadFaceDeck());
    EXPECT_EQ(tables.cell.width, 126);
    EXPECT_EQ(tables.cell.height, 198);
    EXPECT_FALSE(tables.wideDeck);
    EXPECT_EQ(tables.deckOffset, 5);
    EXPECT_TRUE(samples::HasTag(tables.Face(2, 4), "Bu3QSkTB"));
    EXPECT_EQ(tables.Face(2, 4).size(), QSize(126, 198));
    EXPECT_TRUE(samples::HasTag(tables.Back(), "Ob01MoU"));
    EXPECT_TRUE(samples::HasTag(tables.TurnedBack(), "Ob01MoRU"));
    EXPECT_EQ(tables.TurnedBack().size(), QSize(198, 126));

    // In the small window the same deck needs only the program's own backs.
    ASSERT_TRUE(QFile::remove(folder.filePath("QelCards06B.dll")));
    // In mode 1 the load succeeds even with the back pack deleted: the cell falls back to 71 wide,
    // the offset to 0, and the backs are the built-in small ones.
    ASSERT_TRUE(At(1).LoadFaceDeck());
    EXPECT_EQ(tables.cell.width, 71);
    EXPECT_EQ(tables.deckOffset, 0);
    EXPECT_TRUE(samples::HasTag(tables.Back(), "Ob01Mo"));
    EXPECT_TRUE(notices.packs.isEmpty());
}

// Back set 9 holds 10 backs in both the small and the "B" size.
TEST_F(Loader, RandomBackSetHoldsTenBacksAndDrawsAtEveryDeal)
{
    InstallAll();
    settings.backSet = 9;
    for (const auto& [mode, size] : {std::pair {1, ""}, std::pair {5, "B"}}) {
        ASSERT_TRUE(At(mode).LoadFaceDeck());
        EXPECT_EQ(tables.backCount, 10);
        EXPECT_TRUE(samples::HasTag(tables.backs[9], QStringLiteral("Ob10XXFlo") + size));
        EXPECT_TRUE(samples::HasTag(tables.turnedBacks[7], QStringLiteral("Ob08XXRFlo") + size));
    }
    std::vector<int> asked;
    int next = 0;
    // Records the upper bound it is asked for and returns 1, 2, 3 and so on.
    const DrawNumber draw = [&](int n) {
        asked.push_back(n);
        return ++next;
    };
    // Each ChooseBackOfDay call draws once with bound 10, and the drawn number becomes backIndex
    // unchanged: deal d gives index d.
    for (int deal = 1; deal <= 10; ++deal) {
        loader->ChooseBackOfDay(QDate(2024, 1, 1), draw);
        EXPECT_EQ(tables.backIndex, deal);
    }
    EXPECT_EQ(asked, std::vector<int>(10, 10));
}

// A draw of 10 picks the last slot of set 9. Reloading with the 7-back set 0 must bring backIndex
// back to 7 or below so that Back() still returns a picture. For set 0 the weekday decides the
// back and the draw's 10 is ignored.
TEST_F(Loader, BackOfDayStaysInsideTheLoadedSet)
{
    InstallAll();
    settings.backSet = 9;
    ASSERT_TRUE(At(1).LoadBacks());
    loader->ChooseBackOfDay(QDate(2024, 1, 1), [](int) { return 10; });
    EXPECT_EQ(tables.backIndex, 10);
    settings.backSet = 0;
    ASSERT_TRUE(loader->LoadBacks());
    EXPECT_LE(tables.backIndex, 7); // a smaller set never leaves the index on an empty slot
    EXPECT_FALSE(tables.Back().isNull());
    loader->ChooseBackOfDay(QDate(2024, 1, 6), [](int) { return 10; }); // Saturday
    EXPECT_EQ(tables.backIndex, 6);
}

// Picture 7, variant 4 takes the unsuffixed name in mode 1 and the "B" name in modes 3 and 5. Only
// modes 3 and 5 stretch the picture, to 990x650 and 1520x1000. The window colour comes from
// variant 4 in every mode.
TEST_F(Loader, BackgroundNameAndSizeFollowTheMode)
{
    InstallAll();
    settings.picture = 7;
    settings.variant = 4;
    const struct {
        int mode;
        const char* name;
        QSize size;
    } cases[] = {{1, "Fon07B1", {76, 50}}, {3, "Fon07B1B", {990, 650}}, {5, "Fon07B1B", {1520, 1000}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(At(c.mode).LoadBackground(false));
        EXPECT_TRUE(samples::HasTag(tables.background, c.name, 8)) << c.mode;
        EXPECT_EQ(tables.background.size(), c.size) << c.mode; // mode 1 keeps the picture as it is
        EXPECT_EQ(tables.windowColour, QColor(0, 128, 128));
    }
    EXPECT_TRUE(notices.packs.isEmpty());
}

// The default picture 2, variant 0 is built in, so no pack is needed. Picture 0 leaves the
// background null and the window green.
TEST_F(Loader, BuiltInOrNoBackgroundNeedsNoPack)
{
    EXPECT_TRUE(At(3).LoadBackground(false)); // picture 2, variant 0
    EXPECT_TRUE(samples::HasTag(tables.background, "FonGB", 8));
    EXPECT_EQ(tables.background.size(), QSize(990, 650));
    settings.picture = 0;
    EXPECT_TRUE(At(1).LoadBackground(false));
    EXPECT_TRUE(tables.background.isNull());
    EXPECT_EQ(tables.windowColour, QColor(0, 128, 0));
    EXPECT_TRUE(notices.packs.isEmpty());
}

// The graphics design background is stretched to 760x500 even in mode 1, where picture backgrounds
// keep their own size, and it sets its own window colour.
TEST_F(Loader, GraphicsDesignBackgroundIsAlwaysStretched)
{
    InstallAll();
    EXPECT_TRUE(At(1).LoadBackground(true));
    EXPECT_TRUE(samples::HasTag(tables.background, "BGLilu", 8));
    EXPECT_EQ(tables.background.size(), QSize(760, 500));
    EXPECT_EQ(tables.windowColour, QColor(120, 0, 200));
}

// With no packs, deck 5 fails with exactly one notice naming its face pack. The setting drops to 0
// and the built-in wide deck is loaded instead.
TEST_F(Loader, MissingFacePackFallsBackOnceAndResetsTheDeck)
{
    settings.faceDeck = 5;
    EXPECT_FALSE(At(1).LoadFaceDeck());
    EXPECT_EQ(notices.packs, QStringList {"QelCards06A.dll"});
    EXPECT_EQ(settings.faceDeck, 0);
    EXPECT_TRUE(samples::HasTag(tables.Face(1, 1), "Ch09"));
    EXPECT_TRUE(tables.wideDeck);
    // The next reload (a change of window mode) plays on with the built-in deck quietly.
    EXPECT_TRUE(At(3).LoadFaceDeck());
    EXPECT_EQ(notices.packs.size(), 1);
}

// Three pack files that must each count as missing: bytes that are not a pack, the first two
// thirds of a good pack, and an intact pack that lacks deck 2. Notices are cleared in every round,
// so each case is checked for exactly one notice, a reset setting and built-in large faces.
TEST_F(Loader, DamagedOrIncompletePacksCountAsMissing)
{
    QFile good(kSamples + "/QelCards06A.dll");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    const struct {
        const char* what;
        QByteArray pack;
        int deck;
    } cases[] = {
        {"garbage", QByteArray("not a pack at all"), 6}, {"truncated", bytes.left(bytes.size() * 2 / 3), 6},
        {"deck 2 is not in it", bytes, 2}, // "Mod" courts are absent: half a deck is never shown
    };
    for (const auto& c : cases) {
        notices.packs.clear();
        Write("QelCards06A.dll", c.pack);
        settings.faceDeck = c.deck;
        EXPECT_FALSE(At(4).LoadFaceDeck()) << c.what;
        EXPECT_EQ(notices.packs, QStringList {"QelCards06A.dll"}) << c.what;
        EXPECT_EQ(settings.faceDeck, 0) << c.what;
        EXPECT_TRUE(samples::HasTag(tables.Face(3, 3), "Kr2JB")) << c.what;
    }
}

// Only the first face pack is installed, so every choice that needs the back pack must fall back.
TEST_F(Loader, MissingBackPack)
{
    Install({"QelCards06A.dll"});
    // A chosen set falls back to the built-in set.
    settings.backSet = 9;
    EXPECT_FALSE(At(1).LoadBacks());
    EXPECT_EQ(settings.backSet, 0);
    EXPECT_TRUE(samples::HasTag(tables.Back(), "Ob01Mo"));
    EXPECT_EQ(notices.packs, QStringList {"QelCards06B.dll"});

    // A narrow deck outside mode 1 needs the back pack for its backs, so the deck goes too.
    notices.packs.clear();
    // In mode 4, narrow deck 30 needs its backs from the missing back pack, so both the deck and
    // the back set are reset and the built-in wide "B" deck loads.
    settings.faceDeck = 30;
    settings.backSet = 3;
    EXPECT_FALSE(At(4).LoadFaceDeck());
    EXPECT_EQ(notices.packs, QStringList {"QelCards06B.dll"});
    EXPECT_EQ(settings.faceDeck, 0);
    EXPECT_EQ(settings.backSet, 0);
    EXPECT_TRUE(tables.wideDeck);
    EXPECT_TRUE(samples::HasTag(tables.Face(1, 1), "Ch09B"));
    EXPECT_TRUE(samples::HasTag(tables.Back(), "Ob01MoB"));

    // A deck from the back pack itself, with a set from it: one notice, not two.
    notices.packs.clear();
    // Deck 35 and back set 3 both live in the missing back pack, yet only one notice is raised for
    // it.
    settings.faceDeck = 35;
    settings.backSet = 3;
    EXPECT_FALSE(At(5).LoadFaceDeck());
    EXPECT_EQ(notices.packs, QStringList {"QelCards06B.dll"});
    EXPECT_EQ(settings.faceDeck, 0);
    EXPECT_EQ(settings.backSet, 0);
}

// Without the background pack, picture 7 falls back to the built-in picture 2, variant 0, with its
// green window.
TEST_F(Loader, MissingBackgroundPacks)
{
    settings.picture = 7;
    settings.variant = 4;
    EXPECT_FALSE(At(3).LoadBackground(false));
    EXPECT_EQ(notices.packs, QStringList {"QelBackG03.dll"});
    EXPECT_EQ(settings.picture, 2);
    EXPECT_EQ(settings.variant, 0);
    EXPECT_TRUE(samples::HasTag(tables.background, "FonGB", 8));
    EXPECT_EQ(tables.windowColour, QColor(0, 128, 0));

    notices.packs.clear();
    // Without the graphics pack, both design settings reset to 0 and mode 1 shows the small
    // built-in background.
    settings.menuDesign = settings.tableDesign = 1;
    EXPECT_FALSE(At(1).LoadBackground(true));
    EXPECT_EQ(notices.packs, QStringList {"QelCGraph1.dll"});
    EXPECT_EQ(settings.menuDesign, 0);
    EXPECT_EQ(settings.tableDesign, 0);
    EXPECT_TRUE(samples::HasTag(tables.background, "FonG", 8));
}

// An empty pack name reads a built-in picture. An unknown name or an absent pack gives a null
// image and no notice. LoadMenuPictures fills the menu pictures from the built-ins.
TEST_F(Loader, SingleImagesFromPacksOrTheProgram)
{
    InstallAll();
    ImageLoader& images = At(1);
    EXPECT_TRUE(samples::HasTag(images.LoadPackImage("Ob02TuFloB", "QelCards06B.dll"), "Ob02TuFloB"));
    EXPECT_TRUE(samples::HasTag(images.LoadPackImage("PngMenu2", ""), "PngMenu2"));
    EXPECT_TRUE(images.LoadPackImage("NoSuchName", "QelCards06B.dll").isNull());
    EXPECT_TRUE(images.LoadPackImage("Ob02TuFloB", "QelCards06C.dll").isNull());
    EXPECT_TRUE(notices.packs.isEmpty()); // the caller decides what a failure means
    images.LoadMenuPictures();
    EXPECT_TRUE(samples::HasTag(tables.menuPictures[0], "PngMenu1"));
    EXPECT_EQ(tables.menuPictures[1].size(), QSize(160, 200));
}

// For the built-in deck 0 and pack deck 1 alike, every small symbol must be 20x20 with a fully
// transparent corner and an opaque centre. Large symbols are 40x40.
TEST_F(Loader, SmallSymbolsAreTransparentAroundTheSuit)
{
    InstallAll();
    for (const int deck : {0, 1}) {
        settings.faceDeck = deck;
        ASSERT_TRUE(At(1).LoadFaceDeck());
        for (const QImage& symbol : tables.smallSymbols) {
            EXPECT_EQ(symbol.size(), QSize(20, 20));
            EXPECT_EQ(qAlpha(symbol.pixel(0, 0)), 0) << deck;
            EXPECT_EQ(qAlpha(symbol.pixel(10, 10)), 255) << deck;
        }
        EXPECT_EQ(tables.largeSymbols[3].size(), QSize(40, 40));
    }
}

// Built-in pictures are read from a resource path that does not exist. The load still succeeds
// with images of the small sizes, and each absent picture is reported through MissingImage, never
// through MissingPack.
TEST_F(Loader, MissingBuiltInPicturesAreReportedAndStoodIn)
{
    BuiltInImages empty(":/no-such-folder");
    ImageLoader bare(tables, settings, notices, PackLocator({folder.path()}), empty);
    bare.SetScale(ScaleState::ForMode(1));
    EXPECT_TRUE(bare.LoadFaceDeck());
    EXPECT_EQ(tables.Face(1, 1).size(), QSize(69, 94));
    EXPECT_EQ(tables.Back().size(), QSize(69, 94));
    EXPECT_TRUE(notices.images.contains("Ch09"));
    EXPECT_TRUE(notices.images.contains("Ob07SuR"));
    EXPECT_TRUE(notices.packs.isEmpty());
}

} // namespace
} // namespace corvane
