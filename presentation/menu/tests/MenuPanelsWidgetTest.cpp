// The menu clock and the statistics panel as the menu drives them: a clock set to chosen times and an
// in-process service that counts its reads.
#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include "presentation/menu/MenuClock.h"
#include "presentation/menu/StatisticsPanel.h"
#include "presentation/menu/TwinStatistics.h"
#include "presentation/packs/BuiltInImages.h"
#include "presentation/table/TableLook.h"
#include "resources/Images.h"

namespace corvane {
namespace {

// Builds a look at scale mode 4, an English word lookup, a settable time and an in-process
// service. The widgets take lambdas that return now, so each test moves their clock by assigning
// to it.
class MenuPanels : public ::testing::Test {
protected:
    // Mode 4 lets the panels draw; only the small-window test sets a smaller one.
    MenuPanels() { look.SetScale(ScaleState::ForMode(4)); }

    // The face with the named pictures drawn over it at their places: what the widget should show.
    QImage Expected(const std::vector<std::pair<QString, QRect>>& pictures) const
    {
        QImage image(115, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // This is the same smoothing as StatisticsPanel::Compose, so squeezed digits match pixel
        // for pixel.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(0, 0, look.Named("GClockBG"));
        for (const auto& [name, place] : pictures) {
            const QImage picture = look.Named(name);
            EXPECT_FALSE(picture.isNull()) << name.toStdString();
            // An empty rectangle means natural size and a sized one means squeezed into it, the
            // same choice Compose makes by DigitRow::width.
            if (place.size().isEmpty())
                p.drawImage(place.topLeft(), picture);
            else
                p.drawImage(place, picture);
        }
        return image;
    }

    static QImage Part(const QImage& image, const QRect& r) { return image.copy(r); }

    ImageTables tables;
    BuiltInImages builtIn;
    TableLook look {tables, builtIn};
    int language = words::Language::English;
    words::WordLookup words {&language};
    QTime now {12, 0, 0};
    TwinStatistics twin;
};

TEST_F(MenuPanels, TheClockAtFivePastNineShowsNineAndFiveWithABlinkingColon)
{
    MenuClock clock(look, [this] { return now; }, nullptr);
    const QRect hoursTens(14, 15, 18, 40);
    const QRect colon(55, 24, 3, 27);
    const QImage dark = Expected({{"GBClock9", {34, 15, 0, 0}}, {"GBClock0", {61, 15, 0, 0}},
        {"GBClock5", {81, 15, 0, 0}}});
    const QImage lit = Expected({{"GBClock9", {34, 15, 0, 0}}, {"GBClock0", {61, 15, 0, 0}},
        {"GBClock5", {81, 15, 0, 0}}, {"GBClockP", {55, 24, 0, 0}}});
    // The times straddle the half second: 500 and below leave the colon off, and 501 and above
    // turn it on.
    for (const int ms : {0, 250, 500, 501, 750, 999}) {
        SCOPED_TRACE(ms);
        now = QTime(9, 5, 7, ms);
        clock.DrawDigitalClock();
        EXPECT_EQ(clock.picture(), ms > 500 ? lit : dark);
        // No hours' tens: the face shows through.
        EXPECT_EQ(Part(clock.picture(), hoursTens), Part(look.Named("GClockBG").convertToFormat(
            QImage::Format_ARGB32_Premultiplied), hoursTens));
    }
    // Lit and dark pictures differ at the colon, so the checks above do tell the two apart.
    EXPECT_NE(Part(dark, colon), Part(lit, colon));
}

TEST_F(MenuPanels, SmallWindowsHideTheClockAndThePanelAndReadNothing)
{
    look.SetScale(ScaleState::ForMode(3)); // s = 1.3
    MenuClock clock(look, [this] { return now; }, nullptr);
    StatisticsPanel panel(look, words, twin, [this] { return now; }, nullptr);
    clock.show();
    panel.show();
    clock.DrawDigitalClock();
    panel.DrawStatisticsPanel(2);
    EXPECT_FALSE(clock.isVisible());
    EXPECT_FALSE(panel.isVisible());
    // Hiding happens before any read, so the service counts none.
    EXPECT_EQ(twin.reads, 0);
}

TEST_F(MenuPanels, ThePanelSwitchesOnceAMinuteAndReadsOnlyThen)
{
    twin.statX = std::array<std::int64_t, 12> {1'234'567, 0, 1, 1};
    twin.counter = 15;
    StatisticsPanel panel(look, words, twin, [this] { return now; }, nullptr);
    now = QTime(12, 35, 30);
    panel.DrawForCurrentMinute();
    EXPECT_EQ(panel.content().kind, 1); // 35 mod 7 + 1
    // Drawing kind 1 asks StatX once.
    EXPECT_EQ(twin.reads, 1);
    // Fifty ticks a second: during 12:36:01 only the first one switches.
    now = QTime(12, 36, 0, 980);
    // A tick in second 0 leaves the latch clear.
    panel.StatisticsPanelTick();
    for (int ms = 0; ms < 1000; ms += 20) {
        now = QTime(12, 36, 1, ms);
        panel.StatisticsPanelTick();
    }
    EXPECT_EQ(panel.content().kind, 2);
    // 1,234,567 games shorten to 1 with an M suffix.
    EXPECT_EQ(panel.content().value, "1");
    EXPECT_EQ(panel.toolTip(), QStringLiteral("Games played with PC"));
    // Fifty ticks in second 1 made a single read.
    EXPECT_EQ(twin.reads, 2);
    for (int s = 2; s < 60; ++s) {
        now = QTime(12, 36, s);
        panel.StatisticsPanelTick();
    }
    EXPECT_EQ(twin.reads, 2);
    // 12:40:01 without an account: kind 7; with one: kind 6.
    now = QTime(12, 40, 1);
    panel.StatisticsPanelTick();
    // 40 mod 7 + 1 is 6, which shows as 7 with no account.
    EXPECT_EQ(panel.content().kind, 7);
    EXPECT_EQ(panel.toolTip(), QStringLiteral("Club members: "));
    twin.points["Me"] = 40;
    panel.SetAccount(PanelAccount {"Me"});
    // A tick in second 2 clears the latch, so the repeated second 1 switches again.
    now = QTime(12, 40, 2);
    panel.StatisticsPanelTick();
    now = QTime(12, 40, 1);
    panel.StatisticsPanelTick();
    EXPECT_EQ(panel.content().kind, 6);
    EXPECT_EQ(panel.content().value, "40");
}

TEST_F(MenuPanels, ValuesAreDrawnInTheKindsDigitsByTheirLength)
{
    // Table 801 is kind 3's table, at offset 0 from the game identity.
    twin.tables[kGameIdentity] = {{"Low", "1-001", -12}};
    twin.counter = 12345;
    StatisticsPanel panel(look, words, twin, [this] { return now; }, nullptr);
    // Kind 3 with a negative best score: minus, 1, 2 at 29, 49, 69 in green.
    panel.DrawStatisticsPanel(3);
    const QImage minus = Expected({{"GGClockM", {29, 15, 0, 0}}, {"GGClock1", {49, 15, 0, 0}},
        {"GGClock2", {69, 15, 0, 0}}});
    const QRect digits(29, 15, 58, 40);
    // The minus is drawn from the M picture, in the same row as the digits.
    EXPECT_EQ(Part(panel.picture(), digits), Part(minus, digits));
    EXPECT_EQ(panel.toolTip(), QStringLiteral("Best Windows Player: Low"));
    // Five characters are squeezed to 12 pixels each.
    panel.DrawStatisticsPanel(7);
    const QImage five = Expected({{"GNClock1", {28, 15, 12, 40}}, {"GNClock2", {40, 15, 12, 40}},
        {"GNClock3", {52, 15, 12, 40}}, {"GNClock4", {64, 15, 12, 40}}, {"GNClock5", {76, 15, 12, 40}}});
    const QRect wide(28, 15, 60, 40);
    EXPECT_EQ(Part(panel.picture(), wide), Part(five, wide));
}

TEST_F(MenuPanels, WithoutAServiceThePanelSaysNoConnectAndGoesOn)
{
    NoService none;
    StatisticsPanel panel(look, words, none, [this] { return now; }, nullptr);
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        panel.DrawStatisticsPanel(kind);
        // A failed read leaves the default 00, drawn at the two-character places 38 and 58 in the
        // kind's colour.
        EXPECT_EQ(panel.content().value, "00");
        EXPECT_TRUE(panel.toolTip().endsWith(QStringLiteral("NO CONNECT")));
        const QImage nought = Expected({{QStringLiteral("G%1Clock0").arg(QChar(panel.content().colour)),
                                           {38, 15, 0, 0}},
            {QStringLiteral("G%1Clock0").arg(QChar(panel.content().colour)), {58, 15, 0, 0}}});
        const QRect digits(38, 15, 38, 40);
        EXPECT_EQ(Part(panel.picture(), digits), Part(nought, digits));
    }
    // A kind outside 1-7 is read as kind 1.
    panel.DrawStatisticsPanel(99);
    // Kind 99 falls back to kind 1.
    EXPECT_EQ(panel.content().kind, 1);
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    // The offscreen platform lets widgets be made and painted with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // This runs before any test builds a look and draws with it.
    corvane::InitImages();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
