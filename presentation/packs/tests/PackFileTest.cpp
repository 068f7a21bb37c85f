/*
 * Tests the pack reader against sample packs in the Qt resource format. The checker
 * `IsResourceFile` and `PackFile` must accept the built samples and reject each spoiled copy made
 * by `Damaged`, which patches header and tree words in big-endian order. The tests also check that
 * reads are keyed by kind and name, and that one pack cannot reach another pack's pictures or the
 * built-in ones. They check that each open pack appears as one `pack-*` root under `:/` and
 * disappears when closed. Face pictures are stored with their ellipse inverted and come back as
 * the plain source after one `InvertFaceEllipse`.
 */
#include "presentation/packs/PackFile.h"
#include "presentation/packs/FaceInversion.h"
#include "presentation/packs/ResourceCheck.h"
#include "presentation/packs/tests/SampleImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace corvane {
namespace {

// Folder of the sample packs and their source pictures, fixed when the tests are built.
const QString kSamples = QStringLiteral(CORVANE_PACK_SAMPLES);

// An unreadable or absent file gives an empty array, which `Damaged` and the tests treat as just
// another input.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the big-endian 32-bit word that starts at byte `at`; header words of the sample pack are
// read this way.
quint32 Word(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Takes `bytes` by value, so the good sample stays intact while each damaged copy gets one word
// overwritten.
QByteArray WithWord(QByteArray bytes, int at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
    return bytes;
}

// The sample backs pack spoiled in the ways a download or a disk can spoil it.
std::vector<std::pair<const char*, QByteArray>> Damaged()
{
    const QByteArray good = ReadAll(kSamples + "/QelCards06B.dll");
    // Header words at offsets 8 and 12 give where the tree and the picture data start; the tree
    // and data cases below patch words relative to them.
    const int tree = Word(good, 8), data = Word(good, 12);
    return {
        {"empty", QByteArray()},
        {"not a resource file", QByteArray("MZ\x90\0 this is a library, not a pack", 36)},
        {"magic only", QByteArray("qres")},
        {"header cut short", good.left(18)},
        {"cut in half", good.left(good.size() / 2)},
        {"last byte missing", good.left(good.size() - 1)},
        {"unknown version", WithWord(good, 4, 4)},
        {"tree beyond the end", WithWord(good, 8, good.size() + 10)},
        {"first picture longer than the file", WithWord(good, data, 0x7FFFFFFF)},
        {"root with too many children", WithWord(good, tree + 6, 100000)},
        {"root whose child is itself", WithWord(good, tree + 10, 0)},
    };
}

// Every built pack and the built-in resource file must pass, and every entry of `Damaged` must
// fail.
TEST(ResourceCheck, BuiltPacksPassAndSpoiledOnesFail)
{
    for (const char* pack : {"QelCards06A.dll", "QelCards06B.dll", "QelBackG03.dll", "builtin.rcc"})
        EXPECT_TRUE(IsResourceFile(ReadAll(kSamples + "/" + pack))) << pack;
    for (const auto& [what, bytes] : Damaged())
        EXPECT_FALSE(IsResourceFile(bytes)) << what;
}

// Each damaged copy is written over the same file name, so every `PackFile` opens a fresh file
// under a name a real pack would have.
TEST(PackFile, DamagedOrAbsentFilesStayClosed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [what, bytes] : Damaged()) {
        const QString path = dir.filePath("QelCards06B.dll");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const PackFile pack(path);
        EXPECT_FALSE(pack.IsOpen()) << what;
        // A closed pack must still answer reads, with a null image, rather than fail.
        EXPECT_TRUE(pack.Read(ImageKind::Png, "Ob01MoU").isNull()) << what;
    }
    // An empty path, a missing file and a folder all stay closed.
    EXPECT_FALSE(PackFile("").IsOpen());
    EXPECT_FALSE(PackFile(dir.filePath("absent.dll")).IsOpen());
    EXPECT_FALSE(PackFile(dir.path()).IsOpen());
}

TEST(PackFile, ReadsByKindAndNameOnlyWhatItHolds)
{
    const PackFile backs(kSamples + "/QelCards06B.dll");
    const PackFile backgrounds(kSamples + "/QelBackG03.dll");
    ASSERT_TRUE(backs.IsOpen());
    ASSERT_TRUE(backgrounds.IsOpen());
    EXPECT_TRUE(samples::HasTag(backs.Read(ImageKind::Png, "Ob01MoU"), "Ob01MoU"));
    EXPECT_TRUE(samples::HasTag(backgrounds.Read(ImageKind::Jpeg, "Fon07B1"), "Fon07B1", 8));
    // Two packs open at once keep to their own pictures, and the kinds are apart.
    EXPECT_TRUE(backs.Read(ImageKind::Jpeg, "Fon07B1").isNull());
    EXPECT_TRUE(backgrounds.Read(ImageKind::Png, "Ob01MoU").isNull());
    EXPECT_TRUE(backs.Read(ImageKind::Jpeg, "Ob01MoU").isNull());
    EXPECT_TRUE(backs.Read(ImageKind::Png, "Ob99XX").isNull());
    // Names cannot climb out of the pack into the program's pictures.
    for (const char* name : {"../../images/Ch09", "../PNG/Ob01MoU", "", "Ob01 MoU"})
        EXPECT_TRUE(backs.Read(ImageKind::Png, name).isNull()) << name;
}

// Lists the roots that open packs add to the resource tree, matched by the `pack-*` pattern.
QStringList PackRoots()
{
    return QDir(":/").entryList({"pack-*"}, QDir::AllEntries);
}

// Opening and destroying the same pack three times must leave exactly one root while it is open
// and none after, so roots are not leaked or stacked.
TEST(PackFile, ClosingUnregistersThePack)
{
    ASSERT_TRUE(PackRoots().isEmpty());
    for (int i = 0; i < 3; ++i) {
        const PackFile pack(kSamples + "/QelCards06B.dll");
        ASSERT_TRUE(pack.IsOpen());
        EXPECT_EQ(PackRoots().size(), 1);
        EXPECT_FALSE(pack.Read(ImageKind::Png, "Ob10XXRFloU").isNull());
    }
    EXPECT_TRUE(PackRoots().isEmpty());
}

TEST(PackFile, FacePackStoresTheEllipseInverted)
{
    const PackFile pack(kSamples + "/QelCards06A.dll");
    ASSERT_TRUE(pack.IsOpen());
    for (const char* name : {"Ch09Med", "Pi5AMedB", "Kr2JSkTB"}) {
        const QImage plain
            = QImage(kSamples + "/src/a/" + name + ".png").convertToFormat(QImage::Format_RGB32);
        QImage stored = pack.Read(ImageKind::Png, name).convertToFormat(QImage::Format_RGB32);
        EXPECT_NE(stored, plain) << name;
        // The corner pixel lies outside the ellipse, so it matches the source even though the
        // picture as a whole differs.
        EXPECT_EQ(stored.pixel(0, 0), plain.pixel(0, 0)) << name;
        InvertFaceEllipse(stored);
        EXPECT_EQ(stored, plain) << name;
    }
    // Symbols are not faces and are stored as they are.
    EXPECT_EQ(pack.Read(ImageKind::Png, "CherMed").convertToFormat(QImage::Format_RGB32),
        QImage(kSamples + "/src/a/CherMed.png").convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace corvane
