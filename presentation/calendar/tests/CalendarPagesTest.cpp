// The calendar pages drawn from the built calendar pack, and what happens without it.
#include "presentation/calendar/BuildCalendarPages.h"
#include "presentation/calendar/CalendarPages.h"
#include "presentation/calendar/rules/CalendarPictures.h"
#include "presentation/packs/PackFile.h"

#include "words/Words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace corvane {
namespace {

using namespace std::chrono;
namespace L = words::Language;

// Builds the date without checking it, so the result can be invalid.
year_month_day Date(int y, unsigned m, unsigned d)
{
    return year{y} / month{m} / day{d};
}

PackLocator BuiltPack()
{
    // The locator searches the folder that holds the built pack file named by
    // CORVANE_CALENDAR_PACK.
    return PackLocator({QFileInfo(QStringLiteral(CORVANE_CALENDAR_PACK)).absolutePath()});
}

// Pixels of a strong red in a band of the page.
int RedPixels(const QImage& page, int top, int bottom)
{
    // Scans rows top through bottom − 1 across the full width, counting opaque pixels that are
    // strongly red with little green and blue.
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 180 && c.green() < 90 && c.blue() < 90) ++count;
        }
    }
    return count;
}

bool SameImage(const QImage& a, const QImage& b)
{
    // Both images are converted to ARGB32 first, so a difference in format alone does not make
    // equal pixels compare unequal.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// Named pictures in memory, standing in for a pack.
class Pictures : public ImageSource {
public:
    std::map<QString, QImage> images;
    QImage Read(ImageKind kind, const QString& name) const override
    {
        const auto found = images.find(name);
        // Only Png reads of a known name succeed. Any other request gives a null image, which
        // stands for a missing picture.
        return kind == ImageKind::Png && found != images.end() ? found->second : QImage{};
    }
};

QImage Filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(CalendarPack, HoldsEveryPictureAndEachFitsItsPage)
{
    const PackFile pack(QStringLiteral(CORVANE_CALENDAR_PACK));
    ASSERT_TRUE(pack.IsOpen());
    for (const std::string& name : calendar::AllCalendarPictures()) {
        SCOPED_TRACE(name);
        const QImage image = pack.Read(ImageKind::Png, QString::fromStdString(name));
        ASSERT_FALSE(image.isNull());
        // The blank page sits at 0,0, four-letter names (the signs, "R_01" and so on) sit at the
        // sign corner, and every other picture sits at the picture corner. Each must fit inside
        // the 60 × 100 page.
        const QPoint corner = name == calendar::kBlankPage ? QPoint(0, 0)
            : name.size() == 4                             ? QPoint(calendar::kSignX, calendar::kSignY)
                                                           : QPoint(calendar::kPictureX, calendar::kPictureY);
        EXPECT_LE(corner.x() + image.width(), calendar::kPageWidth);
        EXPECT_LE(corner.y() + image.height(), calendar::kPageHeight);
        EXPECT_TRUE(image.hasAlphaChannel());
    }
    const QImage base = pack.Read(ImageKind::Png, QStringLiteral("R_BASE"));
    EXPECT_EQ(base.size(), QSize(calendar::kPageWidth, calendar::kPageHeight));
}

TEST(CalendarPages, CosmonauticsAndOrthodoxEasterOnOneSunday)
{
    TInfoCal cal;
    // The Orthodox computus for 2026 gives a = 3, b = 5 and drift 13, so 22 March plus 21 days is
    // 12 April. That makes four pages: the date, the eastern year and two holidays.
    ASSERT_TRUE(BuildCalendarPages(cal, BuiltPack(), Date(2026, 4, 12), L::English));
    ASSERT_EQ(cal.Count, 4);
    EXPECT_EQ(cal.Hint[0], QStringLiteral("Aries"));
    EXPECT_EQ(cal.Hint[1], QStringLiteral("Year Of The Horse"));
    EXPECT_EQ(cal.Hint[2], QStringLiteral("Day of cosmonautics (Russian Festival)"));
    EXPECT_EQ(cal.Hint[3], QStringLiteral("Easter (The Orthodox holiday)"));
    // There is no fifth page, so its hint stays empty.
    EXPECT_TRUE(cal.Hint[4].isEmpty());
    for (int page = 0; page < cal.Count; ++page) {
        EXPECT_EQ(cal.TB[std::size_t(page)].size(), QSize(calendar::kPageWidth, calendar::kPageHeight));
    }
    // Each page shows its own picture.
    EXPECT_FALSE(SameImage(cal.TB[1], cal.TB[2]));
    EXPECT_FALSE(SameImage(cal.TB[2], cal.TB[3]));
}

TEST(CalendarPages, SundayIsRed)
{
    TInfoCal sunday, monday;
    // 12 April 2026 is a Sunday and 13 April a Monday. Only the Sunday's date band should hold red
    // ink.
    ASSERT_TRUE(BuildCalendarPages(sunday, BuiltPack(), Date(2026, 4, 12), L::English));
    ASSERT_TRUE(BuildCalendarPages(monday, BuiltPack(), Date(2026, 4, 13), L::English));
    // The band of the day number and the month name.
    EXPECT_GT(RedPixels(sunday.TB[0], 22, 58), 20);
    EXPECT_EQ(RedPixels(monday.TB[0], 22, 58), 0);
}

TEST(CalendarPages, HintsFollowTheLanguage)
{
    TInfoCal cal;
    // 9 May falls on or after 21 April, so the sign is Taurus. 81 years in 2026 means the entry's
    // event year reads 1945.
    ASSERT_TRUE(BuildCalendarPages(cal, BuiltPack(), Date(2026, 5, 9), L::Russian));
    ASSERT_EQ(cal.Count, 3);
    EXPECT_EQ(cal.Hint[0], QStringLiteral("Телец"));
    EXPECT_EQ(cal.Hint[1], QStringLiteral("Год Лошади"));
    EXPECT_EQ(cal.Hint[2],
        QStringLiteral("День Победы в Великой Отечественной войне (81-я годовщина, Российский праздник)"));
}

TEST(CalendarPages, RightPageTurnsEveryTickAndStaysWithTheEasternYearOnAnOrdinaryDay)
{
    CalendarPages pages;
    ASSERT_TRUE(pages.Build(BuiltPack(), Date(2026, 4, 12), L::English));
    EXPECT_EQ(pages.Left().hint, QStringLiteral("Aries"));
    QStringList shown;
    for (int tick = 0; tick < 4; ++tick) {
        shown << pages.Right().hint;
        pages.Advance();
    }
    EXPECT_EQ(shown, (QStringList{"Year Of The Horse", "Day of cosmonautics (Russian Festival)",
                         "Easter (The Orthodox holiday)", "Year Of The Horse"}));

    pages.Advance();
    pages.Advance(); // the Easter page
    ASSERT_TRUE(pages.Build(BuiltPack(), Date(2026, 4, 13), L::English));
    // With count 2, Advance always returns page 2, so the eastern year stays on the right page.
    EXPECT_EQ(pages.Count(), 2);
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(pages.Right().hint, QStringLiteral("Year Of The Horse"));
        pages.Advance();
    }
}

TEST(CalendarPages, PagesStandOnTheBackgroundUnderThem)
{
    CalendarPages pages;
    const QImage left = Filled(calendar::kPageWidth, calendar::kPageHeight, QColor(0, 128, 0));
    const QImage right = Filled(calendar::kPageWidth, calendar::kPageHeight, QColor(0, 0, 128));
    ASSERT_TRUE(pages.Build(BuiltPack(), Date(2026, 4, 12), L::English, left, right));
    // The page's rounded corner lets the background show.
    EXPECT_EQ(pages.Left().picture.pixelColor(0, calendar::kPageHeight - 1), QColor(0, 128, 0));
    EXPECT_EQ(pages.Right().picture.pixelColor(0, calendar::kPageHeight - 1), QColor(0, 0, 128));
}

TEST(CalendarPages, NoPackNoPages)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const PackLocator nowhere({empty.path()});
    TInfoCal cal;
    EXPECT_FALSE(BuildCalendarPages(cal, nowhere, Date(2026, 4, 12), L::English));
    // A failed build leaves nothing drawn: the count is 0 and the first page is null.
    EXPECT_EQ(cal.Count, 0);
    EXPECT_TRUE(cal.TB[0].isNull());

    CalendarPages pages;
    ASSERT_TRUE(pages.Build(BuiltPack(), Date(2026, 4, 12), L::English));
    // A failed rebuild also clears pages that an earlier build produced.
    EXPECT_FALSE(pages.Build(nowhere, Date(2026, 4, 12), L::English));
    EXPECT_FALSE(pages.HasPages());
    EXPECT_TRUE(pages.Left().picture.isNull());
    EXPECT_TRUE(pages.Right().hint.isEmpty());

    // A damaged file under the pack's name counts as no pack.
    QFile damaged(QDir(empty.path()).filePath(kCalendarPack));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("qres\0\0\0\3garbage that is no resource file", 40);
    damaged.close();
    EXPECT_FALSE(pages.Build(nowhere, Date(2026, 4, 12), L::English));
}

TEST(CalendarPages, WithoutTheBlankPageNothingIsDrawnAndAMissingPictureLeavesItsPageBlank)
{
    Pictures pictures;
    pictures.images[QStringLiteral("R_01")] = Filled(26, 26, Qt::blue);
    TInfoCal cal;
    const calendar::CalendarPlan plan = calendar::PlanCalendar(Date(2026, 4, 12), L::English);
    // Without R_BASE the build fails even though the sign picture is present.
    EXPECT_FALSE(BuildCalendarPages(cal, pictures, plan, {}));
    EXPECT_EQ(cal.Count, 0);
    EXPECT_TRUE(cal.TB[0].isNull());

    pictures.images[QStringLiteral("R_BASE")] = Filled(calendar::kPageWidth, calendar::kPageHeight, Qt::white);
    ASSERT_TRUE(BuildCalendarPages(cal, pictures, plan, {}));
    EXPECT_EQ(cal.Count, 4);
    // The 26 × 26 blue Aries picture covers the point 5 pixels inside the sign corner. The holiday
    // picture is missing, so its page stays white there and keeps its hint.
    EXPECT_EQ(cal.TB[0].pixelColor(calendar::kSignX + 5, calendar::kSignY + 5), QColor(Qt::blue));
    EXPECT_EQ(cal.TB[2].pixelColor(calendar::kPictureX + 20, calendar::kPictureY + 20), QColor(Qt::white));
    EXPECT_EQ(cal.Hint[2], QStringLiteral("Day of cosmonautics (Russian Festival)"));
}

TEST(CalendarPages, LongMonthNamesAreSetSmaller)
{
    Pictures pictures;
    pictures.images[QStringLiteral("R_BASE")] = Filled(calendar::kPageWidth, calendar::kPageHeight, Qt::white);
    // The width of the ink on the month's line.
    const auto monthInk = [&](year_month_day date) {
        TInfoCal cal;
        EXPECT_TRUE(BuildCalendarPages(cal, pictures, calendar::PlanCalendar(date, L::English), {}));
        int left = calendar::kPageWidth, right = 0;
        // Rows 42 to 59 of page 1 hold the month's line. Any pixel darker than lightness 160 on
        // the white page counts as ink.
        for (int y = 42; y < 60; ++y) {
            for (int x = 0; x < calendar::kPageWidth; ++x) {
                if (cal.TB[0].pixelColor(x, y).lightness() < 160) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left + 1;
    };
    const auto advance = [](const QString& text, int points) {
        QFont font(CalendarFont{}.name);
        // Points become pixels at 96/72, so 8 points is 11 pixels and 7 points is 9 pixels after
        // rounding.
        font.setPixelSize(qRound(points * 96.0 / 72.0));
        return QFontMetrics(font).horizontalAdvance(text);
    };
    // "September" has nine letters and is set at 7 points, "October" keeps the 8 points.
    EXPECT_LT(monthInk(Date(2026, 9, 1)), advance(QStringLiteral("September"), 8) - 2);
    EXPECT_GT(monthInk(Date(2026, 10, 1)), advance(QStringLiteral("October"), 7));
}

TEST(CalendarPages, DateAndMidnightHelpers)
{
    EXPECT_EQ(CalendarPages::DateOf(QDate(2028, 2, 29)), Date(2028, 2, 29));
    // The window is half-open: 10 seconds after midnight rebuilds, while 30 seconds and 23:59:59
    // do not.
    EXPECT_TRUE(CalendarPages::RebuildsAt(QTime(0, 0, 10)));
    EXPECT_FALSE(CalendarPages::RebuildsAt(QTime(0, 0, 30)));
    EXPECT_FALSE(CalendarPages::RebuildsAt(QTime(23, 59, 59)));
}

} // namespace
} // namespace corvane
