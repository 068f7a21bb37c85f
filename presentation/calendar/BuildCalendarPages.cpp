/*
 * Draws one day's calendar pages into a TInfoCal from pictures read out of a pack. The pack's
 * blank page is the base of every page: page 0 gets the day number, the month name and the zodiac
 * sign, each later page a planned picture and its hint. A page keeps what it held only when that
 * has exactly the page size, else it starts transparent. The locator overload opens the pack,
 * plans the day and hands over to the drawing overload.
 */
#include "BuildCalendarPages.h"

#include "presentation/calendar/rules/CalendarPictures.h"
#include "presentation/packs/PackFile.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace corvane {

namespace {

constexpr int kDefaultDaySize = 12;
constexpr int kDefaultMonthSize = 8;
constexpr int kDayTop = 22;
constexpr int kMonthTop = 42;
// A longer month name is set a point smaller so that it fits the page.
constexpr int kLongMonthName = 8;
// The pages were designed on a screen of 96 dots per inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Decodes the plan's std::string text as UTF-8, passing its length explicitly.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An empty name gives a null image, which the draw functions skip.
QImage Picture(const ImageSource& pack, const std::string& name)
{
    return name.empty() ? QImage{} : pack.Read(ImageKind::Png, FromUtf8(name));
}

// Reuses the held background only at the exact page size, converted for painting; any other held
// image, a null one included, is replaced by a transparent page.
QImage BlankPage(const QImage& held)
{
    if (held.width() == calendar::kPageWidth && held.height() == calendar::kPageHeight) {
        return held.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage page(calendar::kPageWidth, calendar::kPageHeight, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    return page;
}

// A line of text centred across the page with its top at the given height.
void DrawCentred(QPainter& painter, const QString& text, const QString& family, int points, int top)
{
    QFont font(family);
    // Points become pixels at 96/72, so 12 points give lround(16.0) = 16 pixels and 8 give
    // lround(10.67) = 11.
    font.setPixelSize(int(std::lround(points * kPixelsPerPoint)));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // Centres by truncation: on a 60-wide page a 21-pixel text starts at trunc(19.5) = 19; the
    // ascent puts the text's top at the given height.
    const int x = int(std::trunc((calendar::kPageWidth - metrics.horizontalAdvance(text)) / 2.0));
    painter.drawText(QPoint(x, top + metrics.ascent()), text);
}

void DrawDatePage(QImage& page, const QImage& base, const QImage& sign, const calendar::DatePage& date,
    const CalendarFont& font)
{
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(0, 0, base);
    painter.setPen(date.sunday ? QColor(255, 0, 0) : QColor(0, 0, 0));
    const int daySize = font.daySize > 0 ? font.daySize : kDefaultDaySize;
    const QString month = FromUtf8(date.month);
    int monthSize = font.monthSize > 0 ? font.monthSize : kDefaultMonthSize;
    // Length is in QString units, so a nine-unit name at the default size is drawn at 7 points.
    if (month.size() > kLongMonthName) --monthSize;
    DrawCentred(painter, QString::number(date.day), font.name, daySize, kDayTop);
    DrawCentred(painter, month, font.name, monthSize, kMonthTop);
    // The sign goes on last, above the text.
    if (!sign.isNull()) painter.drawImage(calendar::kSignX, calendar::kSignY, sign);
}

void DrawPicturePage(QImage& page, const QImage& base, const QImage& picture)
{
    QPainter painter(&page);
    painter.drawImage(0, 0, base);
    if (!picture.isNull()) painter.drawImage(calendar::kPictureX, calendar::kPictureY, picture);
}

} // namespace

bool BuildCalendarPages(
    TInfoCal& cal, const ImageSource& pack, const calendar::CalendarPlan& plan, const CalendarFont& font)
{
    const QImage base = pack.Read(ImageKind::Png, QString::fromLatin1(calendar::kBlankPage));
    // Without the base nothing is touched: cal keeps its pages, hints and count.
    if (base.isNull()) return false;

    cal.TB[0] = BlankPage(cal.TB[0]);
    DrawDatePage(cal.TB[0], base, Picture(pack, plan.date.zodiacPicture), plan.date, font);
    cal.Hint[0] = FromUtf8(plan.date.hint);
    // Page 0 is the date, so pages 1 to count - 1 take plan.pictures[0] to [count - 2].
    const int count = std::min(plan.PageCount(), calendar::kMaxPages);
    for (int page = 1; page < count; ++page) {
        const calendar::PicturePage& planned = plan.pictures[std::size_t(page - 1)];
        cal.TB[std::size_t(page)] = BlankPage(cal.TB[std::size_t(page)]);
        DrawPicturePage(cal.TB[std::size_t(page)], base, Picture(pack, planned.picture));
        cal.Hint[std::size_t(page)] = FromUtf8(planned.hint);
    }
    // Hints past the count are cleared, while their images stay as they were.
    for (int page = count; page < calendar::kMaxPages; ++page) cal.Hint[std::size_t(page)].clear();
    cal.Count = count;
    return true;
}

bool BuildCalendarPages(TInfoCal& cal, const PackLocator& locator, std::chrono::year_month_day today,
    int language, const CalendarFont& font)
{
    const PackFile pack(locator.Find(kCalendarPack));
    if (!pack.IsOpen()) return false;
    return BuildCalendarPages(cal, pack, calendar::PlanCalendar(today, language), font);
}

} // namespace corvane
