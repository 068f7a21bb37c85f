// The card and background packs as built: each passes the check the game runs before Qt reads a pack,
// holds every picture the loader asks for at the size it expects, stores its faces with the ellipse
// inverted, and no two decks or backs look alike.
#include "presentation/packs/BackNames.h"
#include "presentation/packs/BackgroundNames.h"
#include "presentation/packs/FaceInversion.h"
#include "presentation/packs/FaceNames.h"
#include "presentation/packs/BuiltInImages.h"
#include "presentation/packs/ImageLoader.h"
#include "presentation/packs/PackFile.h"
#include "presentation/packs/PackFiles.h"
#include "presentation/packs/ResourceCheck.h"
#include "resources/Images.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <map>

using namespace corvane;

namespace {

QString PackPath(const QString& file)
{
    // CORVANE_PACK_DIR is a string literal, so it joins with "/" at compile time.
    return QStringLiteral(CORVANE_PACK_DIR "/") + file;
}

// Packs are opened once for all tests.
const PackFile& Pack(const QString& file)
{
    // Each pack file is opened on its first use and stays open for the rest of the test run.
    static std::map<QString, std::unique_ptr<PackFile>> open;
    auto& pack = open[file];
    if (!pack) pack = std::make_unique<PackFile>(PackPath(file));
    return *pack;
}

// How far apart two pictures are: the mean difference of their colour channels, 0-255, at one size.
double Distance(const QImage& a, const QImage& b)
{
    const QSize size(48, 66);
    // Both pictures are stretched to 48×66 without keeping the aspect ratio and lose their alpha
    // channel, so pictures of different sizes or transparency can still be compared.
    const QImage x = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < size.height(); ++row)
        for (int col = 0; col < size.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // The mean is taken over 48·66·3 = 9504 channel values. For example, two pictures that differ
    // by 24 in red alone everywhere score 8, which is just too close for the tests below.
    return sum / (3.0 * size.width() * size.height());
}

TEST(BuiltPacks, EachPassesThePackCheck)
{
    for (const QString& file : {packs::kCardsA, packs::kCardsB, packs::kCardsC, packs::kBackgrounds}) {
        QFile bytes(PackPath(file));
        ASSERT_TRUE(bytes.open(QIODevice::ReadOnly)) << file.toStdString();
        // The raw bytes pass the game's resource check, and the pack also opens through PackFile.
        EXPECT_TRUE(IsResourceFile(bytes.readAll())) << file.toStdString();
        EXPECT_TRUE(Pack(file).IsOpen()) << file.toStdString();
    }
}

TEST(BuiltPacks, EveryDeckHasItsFacesAndTrumpMarks)
{
    // Decks run from 1 to kFaceDeckCount − 1. Each needs all 24 faces at both sizes, plus its
    // small and large trump symbols.
    for (int deck = 1; deck < kFaceDeckCount; ++deck) {
        const PackFile& pack = Pack(FacePackFile(deck));
        const QSize large = IsWideDeck(deck) ? QSize(146, 198) : QSize(126, 198);
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 1; rank <= 6; ++rank)
                for (const bool big : {false, true}) {
                    const QString name = FaceName(suit, rank, deck, big);
                    EXPECT_EQ(pack.Read(ImageKind::Png, name).size(), big ? large : QSize(69, 94)) << name.toStdString();
                }
            EXPECT_EQ(pack.Read(ImageKind::Png, SymbolName(suit, deck, false)).size(), QSize(20, 20)) << deck;
            EXPECT_EQ(pack.Read(ImageKind::Png, SymbolName(suit, deck, true)).size(), QSize(40, 40)) << deck;
        }
    }
}

TEST(BuiltPacks, EveryBackSetHasItsBacksUprightAndTurned)
{
    const PackFile& pack = Pack(packs::kCardsB);
    const std::map<QString, QSize> sizes {{QString(), QSize(69, 94)}, {"B", QSize(146, 198)}, {"U", QSize(126, 198)}};
    for (int set = 0; set < kBackSetCount; ++set) {
        for (const auto& [suffix, size] : sizes) {
            // Set 0 is checked only for its "U" backs; its other sizes are not in this pack.
            if (set == 0 && suffix != "U") continue; // the others are built into the program
            for (int back = 1; back <= BackCount(set); ++back) {
                const QString upright = BackName(back, false, set, suffix), turned = BackName(back, true, set, suffix);
                EXPECT_EQ(pack.Read(ImageKind::Png, upright).size(), size) << upright.toStdString();
                // A turned back must have the upright size with width and height swapped.
                EXPECT_EQ(pack.Read(ImageKind::Png, turned).size(), size.transposed()) << turned.toStdString();
            }
        }
    }
}

TEST(BuiltPacks, EveryBackgroundInEveryColourAndSize)
{
    const PackFile& pack = Pack(packs::kBackgrounds);
    for (int picture = 1; picture <= kBackgroundPictures; ++picture)
        for (int variant = 0; variant < kColourVariants; ++variant) {
            if (IsBuiltInBackground(picture, variant)) continue;
            // The sizes are checked against 760×500 for mode 1 and 1920×922 for any other mode.
            for (const int mode : {1, 3}) {
                const QString name = BackgroundName(picture, variant, mode);
                EXPECT_EQ(pack.Read(ImageKind::Jpeg, name).size(), mode == 1 ? QSize(760, 500) : QSize(1920, 922))
                    << name.toStdString();
            }
        }
}

TEST(BuiltPacks, ExtractWritesAFaceAsStoredWithItsEllipseInverted)
{
    QTemporaryDir work;
    for (const QString& name : {QStringLiteral("Pi4KMedB"), QStringLiteral("Ch09Mod"), QStringLiteral("Bu5AChiB")}) {
        // Names containing "Chi" are looked up in deck 45's pack, and the rest in deck 1's.
        const QString pack = FacePackFile(name.contains("Chi") ? 45 : 1);
        const QString out = work.filePath(name + ".png");
        ASSERT_EQ(QProcess::execute(QStringLiteral(CORVANE_PACK_TOOL), {"extract", PackPath(pack), name, "--out", out}), 0);
        QFile extracted(out);
        ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
        // The extract tool must write the stored bytes unchanged.
        EXPECT_EQ(extracted.readAll(), Pack(pack).ReadBytes(ImageKind::Png, name));
        QImage stored(out);
        const QString folder = pack == packs::kCardsA ? "A" : "C";
        const QImage plain = QImage(QStringLiteral(CORVANE_DECK_ART_DIR "/") + folder + '/' + name + ".png")
                                 .convertToFormat(QImage::Format_ARGB32);
        stored = stored.convertToFormat(QImage::Format_ARGB32);
        // The stored face differs from the art as drawn until InvertFaceEllipse is applied, after
        // which the two must be equal.
        EXPECT_NE(stored, plain) << name.toStdString();
        InvertFaceEllipse(stored);
        EXPECT_EQ(stored, plain) << name.toStdString();
    }
}

// Collects every pack and picture the loader reports as missing, so a test can fail on any of
// them.
struct CountedNotices : PackNotices {
    QStringList missing;
    void MissingPack(const QString& fileName) override { missing << fileName; }
    void MissingImage(const QString& name) override { missing << name; }
};

// The game's own loader, looking for packs where the build put them.
struct GameLoader {
    ImageTables tables;
    ImageSettings settings;
    CountedNotices notices;
    BuiltInImages builtIn;
    ImageLoader At(int mode)
    {
        // Each call builds a new loader over the same tables, settings and notices, set to the
        // scale of the given mode.
        ImageLoader loader(tables, settings, notices, PackLocator({QStringLiteral(CORVANE_PACK_DIR)}), builtIn);
        loader.SetScale(ScaleState::ForMode(mode));
        return loader;
    }
};

TEST(BuiltPacks, TheGameLoadsEveryDeckWithItsFacesRestored)
{
    GameLoader game;
    for (int deck = 1; deck < kFaceDeckCount; ++deck) {
        game.settings.faceDeck = deck;
        for (const int mode : {1, 3, 5}) {
            ASSERT_TRUE(game.At(mode).LoadFaceDeck()) << "deck " << deck << " mode " << mode;
            // The setting must be unchanged after loading, so the loader did not switch to another
            // deck.
            EXPECT_EQ(game.settings.faceDeck, deck);
        }
        // In the large window the faces are drawn as they were made: the ellipse is inverted back.
        const QString name = FaceName(2, 5, deck, true);
        const QString folder = FacePackFile(deck) == packs::kCardsA ? "A" : FacePackFile(deck) == packs::kCardsB ? "B" : "C";
        const QImage made(QStringLiteral(CORVANE_DECK_ART_DIR "/") + folder + '/' + name + ".png");
        EXPECT_EQ(game.tables.Face(2, 5).convertToFormat(QImage::Format_ARGB32), made.convertToFormat(QImage::Format_ARGB32))
            << name.toStdString();
    }
    EXPECT_TRUE(game.notices.missing.isEmpty()) << game.notices.missing.join(' ').toStdString();
}

TEST(BuiltPacks, TheGameLoadsEveryBackSetAndBackground)
{
    GameLoader game;
    for (const int deck : {0, 30}) { // a wide and a narrow deck
        game.settings.faceDeck = deck;
        for (int set = 0; set < kBackSetCount; ++set) {
            game.settings.backSet = set;
            for (const int mode : {1, 5})
                EXPECT_TRUE(game.At(mode).LoadFaceDeck()) << "set " << set << " mode " << mode;
            // The setting must be unchanged after loading, so the loader kept the requested back
            // set.
            EXPECT_EQ(game.settings.backSet, set);
        }
    }
    for (int picture = 1; picture <= kBackgroundPictures; ++picture)
        for (int variant = 0; variant < kColourVariants; ++variant) {
            game.settings.picture = picture;
            game.settings.variant = variant;
            for (const int mode : {1, 3}) {
                EXPECT_TRUE(game.At(mode).LoadBackground(false)) << picture << '/' << variant;
                EXPECT_FALSE(game.tables.background.isNull());
            }
        }
    EXPECT_TRUE(game.notices.missing.isEmpty()) << game.notices.missing.join(' ').toStdString();
}

TEST(BuiltPacks, NoTwoDecksAlike)
{
    // The kings: every deck draws its own.
    std::vector<QImage> kings;
    // Suit 4, rank 5 at the large size is read from every deck. The loop starts at deck 1, so deck
    // numbers in the messages are the index plus 1.
    for (int deck = 1; deck < kFaceDeckCount; ++deck)
        kings.push_back(Pack(FacePackFile(deck)).Read(ImageKind::Png, FaceName(4, 5, deck, true)));
    for (std::size_t i = 0; i < kings.size(); ++i)
        for (std::size_t j = i + 1; j < kings.size(); ++j)
            EXPECT_GT(Distance(kings[i], kings[j]), 8.0) << "decks " << i + 1 << " and " << j + 1;
}

TEST(BuiltPacks, NoTwoBacksOfASetAlike)
{
    const PackFile& pack = Pack(packs::kCardsB);
    // Set 0 is left out, and only the upright "B" backs of each set are compared pairwise.
    for (int set = 1; set < kBackSetCount; ++set)
        for (int a = 1; a <= BackCount(set); ++a)
            for (int b = a + 1; b <= BackCount(set); ++b)
                EXPECT_GT(Distance(pack.Read(ImageKind::Png, BackName(a, false, set, "B")),
                              pack.Read(ImageKind::Png, BackName(b, false, set, "B"))),
                    8.0)
                    << "set " << set << " backs " << a << " and " << b;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used unless one is already set, so the tests run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The images are set up before any test runs, since the loader's built-in pictures come from
    // them.
    InitImages();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
