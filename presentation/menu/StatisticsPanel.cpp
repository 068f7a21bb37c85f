/*
 * Shows one statistics kind in a fixed 115 x 64 widget. DrawStatisticsPanel reads the kind's
 * content through ReadPanel. Compose paints it into picture_ over the optional background and the
 * face, and paintEvent only copies that picture. DrawForCurrentMinute picks the kind directly.
 * StatisticsPanelTick picks it through PanelSwitch, so ticks read at most once a minute. The tool
 * tip carries the content's hint.
 */
#include "StatisticsPanel.h"

#include <QPainter>

#include "presentation/menu/MenuPanelScale.h"
#include "presentation/table/TableLook.h"

namespace corvane {

namespace {

constexpr int kDigitTop = 15;
// A squeezed digit is drawn into a box DigitRow::width wide and this high, with its top at
// kDigitTop.
constexpr int kDigitHeight = 40;
constexpr int kIconSize = 16;

QString SuffixText(ValueSuffix suffix)
{
    switch (suffix) {
    case ValueSuffix::Kilo:
        return QStringLiteral("K");
    case ValueSuffix::Mega:
        return QStringLiteral("M");
    case ValueSuffix::Giga:
        return QStringLiteral("G");
    case ValueSuffix::None:
        break;
    }
    return {};
}

} // namespace

StatisticsPanel::StatisticsPanel(const TableLook& look, const words::WordLookup& words,
    WorldStatisticsSource& source, Now now, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , words_(words)
    , source_(source)
    , now_(now ? std::move(now) : Now([] { return QTime::currentTime(); }))
    , picture_(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied)
{
    setObjectName(QStringLiteral("ImClock2"));
    setFixedSize(kWidth, kHeight);
    picture_.fill(Qt::transparent);
}

void StatisticsPanel::DrawStatisticsPanel(int kind)
{
    // Hiding comes before ReadPanel, so a small window makes no service reads.
    if (!MenuPanelsFit(look_.scale())) {
        hide();
        return;
    }
    content_ = ReadPanel(kind, source_, account_, words_.Index());
    Compose();
    // Qt shows the tool tip when the mouse rests on the panel.
    setToolTip(QString::fromStdString(content_.hint));
    update();
}

void StatisticsPanel::DrawForCurrentMinute()
{
    // Takes the kind straight from the minute and reads at once; switch_ is left untouched.
    DrawStatisticsPanel(PanelKindForMinute(now_().minute()));
}

void StatisticsPanel::StatisticsPanelTick()
{
    const QTime t = now_();
    // Draws only when the switch hands back a kind, on the first tick in a minute's second 1.
    if (const std::optional<int> kind = switch_.Tick(t.minute(), t.second())) DrawStatisticsPanel(*kind);
}

void StatisticsPanel::Compose()
{
    picture_.fill(Qt::transparent);
    QPainter p(&picture_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!background_.isNull()) p.drawImage(0, 0, background_);
    p.drawImage(0, 0, look_.Named(QStringLiteral("GClockBG")));
    const QImage icon = look_.Named(QString::fromStdString(content_.icon));
    if (!icon.isNull()) p.drawImage(QRect(10, 10, kIconSize, kIconSize), icon);

    // Digit picture names are G, the kind's colour letter and Clock, then the character: colour
    // 'G' with '1' gives GGClock1, and a minus gives GGClockM.
    const QString prefix = QStringLiteral("G") + QChar::fromLatin1(content_.colour) + QStringLiteral("Clock");
    // A value longer than DigitPlaces handles draws no digits, leaving the face and any suffix.
    if (const std::optional<DigitRow> row = DigitPlaces(content_.value.size())) {
        for (std::size_t i = 0; i < content_.value.size(); ++i) {
            const char c = content_.value[i];
            const QString name = prefix + (c == '-' ? QStringLiteral("M") : QString(QChar::fromLatin1(c)));
            const QImage digit = look_.Named(name);
            // A missing digit picture leaves its place empty and the row goes on.
            if (digit.isNull()) continue;
            const int x = row->xs[i];
            if (row->width == 0)
                p.drawImage(x, kDigitTop, digit);
            else
                p.drawImage(QRect(x, kDigitTop, row->width, kDigitHeight), digit);
        }
    }

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    const auto write = [&](const QString& text, const QColor& colour, int points, int x, int y) {
        font.setPointSize(points);
        p.setFont(font);
        p.setPen(colour);
        // Adding the ascent makes y the top of the text rather than its baseline.
        p.drawText(x, y + QFontMetrics(font).ascent(), text);
    };
    const QColor cyan(0, 255, 255);
    if (content_.suffix != ValueSuffix::None) write(SuffixText(content_.suffix), cyan, 12, 90, 25);
    if (content_.kind == 1) write(QStringLiteral("IQ"), QColor(255, 0, 0), 8, 90, 10);
    if (content_.kind == 2) write(QStringLiteral("D"), cyan, 8, 90, 10);
}

void StatisticsPanel::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, picture_);
}

} // namespace corvane
