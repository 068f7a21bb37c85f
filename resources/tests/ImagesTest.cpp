#include "resources/Images.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTransform>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Expected {
    QString name;
    int width;
    int height;
    QByteArray format;
};

const QString suits[] = {"Ch", "Bu", "Kr", "Pi"};
const QString ranks[] = {"09", "10", "2J", "3Q", "4K", "5A"};
const QString days[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"};

// Every built-in picture the table, the menu and the dialogs ask for, with its size and file kind.
std::vector<Expected> catalogue()
{
    std::vector<Expected> list;
    for (const QString& suit : suits) {
        for (const QString& rank : ranks) {
            list.push_back({suit + rank, 69, 94, "bmp"});
            list.push_back({suit + rank + "B", 146, 198, "png"});
        }
    }
    for (const QString& day : days) {
        list.push_back({day, 69, 94, "bmp"});
        list.push_back({day + "R", 94, 69, "bmp"});
        list.push_back({day + "B", 146, 198, "png"});
        list.push_back({day + "RB", 198, 146, "png"});
    }
    for (const char* symbol : {"Cher", "Bubi", "Kres", "Piki"}) {
        list.push_back({symbol, 20, 20, "bmp"});
        list.push_back({QString(symbol) + "B", 40, 40, "png"});
    }
    for (const char* bar : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}) {
        list.push_back({bar, 160, 20, "png"});
        list.push_back({QString(bar) + "B", 320, 40, "png"});
    }
    for (const char* colour : {"R", "Y", "B"}) {
        list.push_back({QString("Zvezda") + colour + "Sm", 25, 25, "png"});
        list.push_back({QString("Zvezda") + colour, 50, 50, "png"});
    }
    for (const char* language : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
        list.push_back({QString("Cap") + language, 800, 140, "png"});
    // The dialogs' title pictures of design 2.
    for (const char* language : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
        for (const char* window : {"Speed", "Count", "Trump", "Radio", "History", "About", "Welcome", "Wait"})
            list.push_back({QString(window) + language, 300, 48, "png"});
    // The menu's straps, plain and for network games.
    for (const char* language : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"}) {
        list.push_back({QString("Elite") + language, 700, 80, "png"});
        list.push_back({QString("Net__") + language, 700, 80, "png"});
    }
    // The menu's link icons, account lamps and panel medals.
    for (const char* icon : {"AdvGiftR", "Android", "GooglePlay", "Earth48", "Stats", "Account48", "GHelp48", "GTour48"})
        list.push_back({icon, 48, 48, "png"});
    for (const char* lamp : {"LampR24", "LampY24", "LampG24", "GTourOn", "GTourOff"})
        list.push_back({lamp, 24, 24, "png"});
    for (const char* medal : {"GMEDAL01", "GMEDAL02", "GMEDAL03"})
        list.push_back({medal, 40, 40, "png"});
    // The menu's radio: the shelf, the set and its lamps drawn over it; the music player's buttons.
    list.push_back({"GPolkaNw", 220, 54, "png"});
    for (const char* set : {"GRadioA", "GRadioB", "GRadioR", "GRadioG"})
        list.push_back({set, 145, 90, "png"});
    for (const char* button : {"MP_Play", "MP_Pause", "MP_Next", "MP_Volume"})
        list.push_back({button, 60, 60, "png"});
    const std::vector<Expected> single {
        {"GifMenu1", 160, 200, "gif"},
        {"GifMenu2", 160, 200, "gif"},
        {"GPw", 64, 64, "gif"},
        {"GCandleL", 100, 200, "png"},
        {"GCandleR", 100, 200, "png"},
        {"GFlames", 120, 30, "png"},
        {"TabloSm", 155, 95, "png"},
        {"TabloBg", 310, 190, "png"},
        {"Hand_Up", 40, 60, "png"},
        {"Hand_Down", 40, 60, "png"},
        {"HandSmUp", 20, 30, "png"},
        {"HandSmDown", 20, 30, "png"},
        {"RamkaERSm", 130, 90, "png"},
        {"RamkaEBSm", 130, 90, "png"},
        {"RamkaERBg", 260, 180, "png"},
        {"RamkaEBBg", 260, 180, "png"},
        {"GKolodaSmall", 58, 25, "png"},
        {"GKolodaSmallB", 116, 50, "png"},
        {"GKolodaLarge", 60, 60, "png"},
        {"GKolodaLargeB", 120, 120, "png"},
        {"GTimerR", 50, 50, "png"},
        {"GTimerY", 50, 50, "png"},
        {"FonG", 760, 500, "jpeg"},
        {"FonGB", 1920, 922, "jpeg"},
        {"GIFBackGr", 760, 500, "png"},
        {"GTitle", 600, 160, "png"},
        {"PngMenu1", 160, 200, "png"},
        {"PngMenu2", 160, 200, "png"},
        {"Logo", 64, 64, "png"},
        {"GFree", 10, 10, "png"},
        {"AdvBar3", 350, 80, "png"},
        {"Attention48", 48, 48, "png"},
        {"GCap300", 300, 64, "png"},
        {"GCap550", 550, 64, "png"},
        {"GSpeedCard", 128, 128, "png"},
    };
    list.insert(list.end(), single.begin(), single.end());
    // The title screen's runners and the menu clock's and statistics panel's pictures.
    for (int n = 1; n <= 4; ++n)
        list.push_back({QString("Runner%1").arg(n), 60, 70, "png"});
    list.push_back({"GClockBG", 115, 64, "png"});
    for (int d = 0; d <= 9; ++d)
        list.push_back({QString("GBClock%1").arg(d), d == 4 ? 19 : 18, 40, "png"});
    list.push_back({"GBClockP", 3, 27, "png"});
    for (const char* colour : {"R", "A", "G", "Y", "V", "L", "N"}) {
        for (int d = 0; d <= 9; ++d)
            list.push_back({QString("G") + colour + "Clock" + QString::number(d), 18, 40, "png"});
        list.push_back({QString("G") + colour + "ClockM", 18, 40, "png"});
    }
    list.push_back({"Windows", 48, 48, "png"});
    list.push_back({"GQels128", 128, 128, "png"});
    // The end-of-game and top ten windows.
    for (const char* outcome : {"GEndBest", "GEndGood", "GEndBads"})
        list.push_back({outcome, 100, 200, "gif"});
    for (const char* club : {"GClubB", "GClubF", "GClubG"})
        list.push_back({club, 60, 75, "gif"});
    for (int place = 1; place <= 10; ++place)
        list.push_back({QString("GPlace%1").arg(place, 2, 10, QChar('0')), 40, 28, "png"});
    for (const char* language : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
        list.push_back({QString("EndGame") + language, 300, 48, "png"});
    list.push_back({"GMedal", 64, 64, "png"});
    list.push_back({"GQelsT128", 128, 128, "png"});
    list.push_back({"GTopTen", 240, 120, "gif"});
    list.push_back({"GTopTenPaper", 450, 570, "png"});
    // The options window: its design-2 titles and the language flags.
    for (const char* language : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
        list.push_back({QString("Options") + language, 300, 48, "png"});
    for (const char* flag : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"})
        list.push_back({QString("FlagO") + flag, 100, 68, "png"});
    return list;
}

QImage load(const QString& name)
{
    return QImage(":/images/" + name).convertToFormat(QImage::Format_ARGB32);
}

class ImagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "images_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
        corvane::InitImages();
    }
};

TEST_F(ImagesTest, EveryPictureLoadsAtItsSizeAndKind)
{
    for (const Expected& entry : catalogue()) {
        SCOPED_TRACE(entry.name.toStdString());
        QImageReader reader(":/images/" + entry.name);
        EXPECT_EQ(reader.format(), entry.format);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(entry.width, entry.height));
    }
}

// Large cards are drawn with rounded corners over the table, so their corners must be see-through.
TEST_F(ImagesTest, LargeCardsHaveClearCornersAndAnOpaqueMiddle)
{
    QStringList names;
    for (const QString& suit : suits) {
        for (const QString& rank : ranks)
            names << suit + rank + "B";
    }
    for (const QString& day : days)
        names << day + "B" << day + "RB";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = load(name);
        const int w = image.width() - 1;
        const int h = image.height() - 1;
        for (const QPoint& corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        EXPECT_EQ(qAlpha(image.pixel(w / 2, h / 2)), 255);
        EXPECT_EQ(qAlpha(image.pixel(w / 2, 3)), 255);
    }
}

// Small symbols are drawn with silver as the transparent colour: silver round the symbol, ink inside.
TEST_F(ImagesTest, SmallSuitSymbolsSitOnSilver)
{
    for (const char* name : {"Cher", "Bubi", "Kres", "Piki"}) {
        SCOPED_TRACE(name);
        const QImage image = load(name);
        EXPECT_EQ(image.pixel(0, 0) & 0xffffff, 0xc0c0c0u);
        EXPECT_EQ(image.pixel(19, 19) & 0xffffff, 0xc0c0c0u);
        EXPECT_NE(image.pixel(10, 10) & 0xffffff, 0xc0c0c0u);
    }
}

bool looksRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// A swapped suit would show as a wrong index colour: hearts and diamonds red, clubs and spades not.
TEST_F(ImagesTest, CornerIndexHasTheSuitColour)
{
    struct Case {
        QString suffix;
        QRect index;
    };
    const Case sizes[] = {{"", QRect(1, 1, 13, 24)}, {"B", QRect(2, 2, 24, 44)}};
    for (const Case& size : sizes) {
        for (const QString& suit : suits) {
            for (const QString& rank : ranks) {
                const QString name = suit + rank + size.suffix;
                SCOPED_TRACE(name.toStdString());
                const QImage image = load(name);
                int red = 0;
                for (int y = size.index.top(); y <= size.index.bottom(); ++y) {
                    for (int x = size.index.left(); x <= size.index.right(); ++x)
                        red += looksRed(image.pixel(x, y)) ? 1 : 0;
                }
                if (suit == "Ch" || suit == "Bu")
                    EXPECT_GT(red, 10);
                else
                    EXPECT_EQ(red, 0);
            }
        }
    }
}

TEST_F(ImagesTest, FacesAndBacksAreAllDifferent)
{
    for (const QString& suffix : {QString(), QString("B")}) {
        std::vector<std::pair<QString, QImage>> pictures;
        for (const QString& suit : suits) {
            for (const QString& rank : ranks)
                pictures.emplace_back(suit + rank + suffix, load(suit + rank + suffix));
        }
        for (const QString& day : days)
            pictures.emplace_back(day + suffix, load(day + suffix));
        for (size_t i = 0; i < pictures.size(); ++i) {
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_NE(pictures[i].second, pictures[j].second)
                    << pictures[i].first.toStdString() << " = " << pictures[j].first.toStdString();
        }
    }
}

// Every frame of a recording gets a palette of its own: the recording's felt must leave most of it to
// the cards, and an opaque picture of flat fields is what the GIF's compression packs well.
TEST_F(ImagesTest, TheRecordingFeltIsOpaqueAndOfFewColours)
{
    const QImage felt = load("GIFBackGr");
    QSet<QRgb> colours;
    for (int y = 0; y < felt.height(); ++y) {
        for (int x = 0; x < felt.width(); ++x) {
            ASSERT_EQ(qAlpha(felt.pixel(x, y)), 255) << x << "," << y;
            colours.insert(felt.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 64);
    // Flat felt: the middle of the table and a spot near the rail are single colours.
    EXPECT_EQ(felt.pixel(380, 250), felt.pixel(300, 200));
    EXPECT_EQ(felt.pixel(60, 60), felt.pixel(700, 440));
}

// The pile shows the day's back lying on its side: the same picture, turned.
TEST_F(ImagesTest, TurnedBacksAreTheUprightBacksTurned)
{
    for (const QString& day : days) {
        for (const QString& size : {QString(), QString("B")}) {
            SCOPED_TRACE((day + size).toStdString());
            const QImage upright = load(day + size);
            const QImage turned = load(day + "R" + size);
            const bool matches = turned == upright.transformed(QTransform().rotate(90))
                || turned == upright.transformed(QTransform().rotate(270));
            EXPECT_TRUE(matches);
        }
    }
}

// The welcome window's padlock moves: a looping GIF whose key turns and whose shackle opens, so its
// frames are not all alike.
TEST_F(ImagesTest, TheWelcomePadlockIsAnAnimationThatMoves)
{
    QImageReader reader(":/images/GPw");
    ASSERT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.loopCount(), -1) << "loops for ever";
    const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32);
    int changed = 0, frames = 1;
    while (reader.canRead()) {
        const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (frame.isNull()) break;
        ++frames;
        changed += frame != first;
    }
    EXPECT_GE(frames, 20);
    EXPECT_GE(changed, frames / 2);
}

} // namespace

// The title screen draws its runners opaque on its silver panel: their ground must be that silver.
TEST_F(ImagesTest, RunnersStandOnTheTitlePanelsSilver)
{
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QImage runner = load(QString("Runner%1").arg(n));
        for (const QPoint& corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 69), QPoint(59, 69)})
            EXPECT_EQ(runner.pixel(corner), qRgb(192, 192, 192));
        EXPECT_NE(runner.pixel(30, 30), qRgb(192, 192, 192)); // the figure itself
    }
}
