/*
 * Checks TFormLink, an attention dialog with a picture, three text lines and an Ok button. Its
 * width comes from the widest line as measured by a TextMeasure callback. The tests inject
 * measures that give exact pixel widths so the arithmetic can be checked to the pixel. They then
 * check the layout, the hiding of empty lines, the third line's link behaviour, closing, and the
 * captions for another language.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "windows/TFormLink.h"

namespace corvane {
namespace {

// Language 0 gives the English captions; language 1 gives the Russian ones checked at the end.
constexpr int kEnglish = 0;

// Ten pixels per character, so a 30-character line measures 300.
int TenPerCharacter(const QString& text)
{
    return static_cast<int>(text.size()) * 10;
}

// Every non-empty text measures `width`.
TextMeasure Fixed(int width)
{
    return [width](const QString& text) { return text.isEmpty() ? 0 : width; };
}

// The width is max(400, 59 + widest + 50). A 300-pixel line gives 409; 290 and 291 still give 400,
// and 292 gives 401. The button is ten pixels narrower than the window, and the height is always
// 90.
TEST(TFormLink, WidthFollowsTheWidestLine)
{
    struct Case {
        const char* what;
        QString l1, l2, l3;
        TextMeasure measure;
        int clientWidth;
    };
    const QString thirty(30, u'w');
    const Case cases[] = {
        {"three empty texts", {}, {}, {}, nullptr, 400},
        {"a single short line", QStringLiteral("Lost connection."), {}, {}, nullptr, 400},
        {"a line of 300 pixels", thirty, {}, {}, TenPerCharacter, 409},
        {"the widest line need not be first", QStringLiteral("a"), thirty, QStringLiteral("bb"),
            TenPerCharacter, 409},
        {"59 + 290 is below 350", {}, {}, thirty, Fixed(290), 400},
        {"59 + 291 reaches 350", {}, {}, thirty, Fixed(291), 400},
        {"59 + 292 passes 350", {}, {}, thirty, Fixed(292), 401},
    };
    for (const Case& c : cases) {
        const TFormLink window(c.l1, c.l2, c.l3, kEnglish, nullptr, c.measure);
        EXPECT_EQ(window.width(), c.clientWidth) << c.what;
        EXPECT_EQ(window.height(), 90) << c.what;
        // The button's width is tied to the window's, so it spans the width with 5 pixels to spare
        // on each side.
        EXPECT_EQ(window.Button1()->width(), c.clientWidth - 10) << c.what;
    }
}

// The expected width is computed from MeasureInAttentionFont itself, so the test holds whatever
// fonts are installed.
TEST(TFormLink, DefaultMeasureIsTheRegularAttentionFont)
{
    const QString line(60, u'W');
    const int measured = TFormLink::MeasureInAttentionFont(line);
    ASSERT_GT(measured, 0);
    const TFormLink window(line, {}, {}, kEnglish);
    EXPECT_EQ(window.width(), std::max(400, 59 + measured + 50));
}

TEST(TFormLink, PlacesPictureLinesAndButton)
{
    TFormLink window(QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), kEnglish);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Attention"));
    // The picture sits at (5,5) and is 48 square. The labels begin at x 59 and step down by 16
    // pixels from 5.
    EXPECT_EQ(window.Image1()->geometry(), QRect(5, 5, 48, 48));
    EXPECT_FALSE(window.Image1()->pixmap().isNull());
    const QLabel* labels[] = {window.Label1(), window.Label2(), window.Label3()};
    const int tops[] = {5, 21, 37};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i]->pos(), QPoint(59, tops[i])) << i;
        EXPECT_TRUE(labels[i]->font().bold()) << i;
        EXPECT_EQ(labels[i]->font().pixelSize(), 20) << i;
    }
    EXPECT_EQ(window.Button1()->text(), QStringLiteral("Ok"));
    // The button top 58 plus its height 27 ends at 85, inside the 90-pixel height.
    EXPECT_EQ(window.Button1()->pos(), QPoint(5, 58));
    EXPECT_EQ(window.Button1()->height(), 27);
    // Only the third line is made to look like a link: underlined, with a hand cursor, in blue.
    EXPECT_TRUE(window.Label3()->font().underline());
    EXPECT_EQ(window.Label3()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.Label3()->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// A line with empty text is hidden but still holds that text, and the Ok button shows in every
// case.
TEST(TFormLink, EmptyTextsHideTheirLines)
{
    const std::array<QString, 3> cases[] = {
        {QString(), QString(), QString()},
        {QStringLiteral("only"), QString(), QString()},
        {QString(), QStringLiteral("middle"), QStringLiteral("c:/file.txt")},
    };
    for (const auto& texts : cases) {
        TFormLink window(texts[0], texts[1], texts[2], kEnglish);
        // isVisible is only true inside a shown window, so the window is shown before the labels
        // are checked.
        window.show();
        const QLabel* labels[] = {window.Label1(), window.Label2(), window.Label3()};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(labels[i]->isVisible(), !texts[i].isEmpty()) << i;
            EXPECT_EQ(labels[i]->text(), texts[i]) << i;
        }
        EXPECT_TRUE(window.Button1()->isVisible());
    }
}

// Only a left click on the third line emits ThirdLineClicked, carrying that line's text, and the
// window stays open afterwards.
TEST(TFormLink, OnlyTheThirdLineReportsAClickWithItsText)
{
    TFormLink window(
        QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("https://example.org"), kEnglish);
    window.show();
    // The spy records each emission with its arguments; at(0).at(0) is the first argument of the
    // first emission.
    QSignalSpy spy(&window, &TFormLink::ThirdLineClicked);
    QTest::mouseClick(window.Label1(), Qt::LeftButton);
    QTest::mouseClick(window.Label2(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseClick(window.Label3(), Qt::RightButton);
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseClick(window.Label3(), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("https://example.org"));
    EXPECT_TRUE(window.isVisible());
}

TEST(TFormLink, OkAndEscapeClose)
{
    for (const bool escape : {false, true}) {
        TFormLink window(QStringLiteral("x"), {}, {}, kEnglish);
        window.show();
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.Button1(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible()) << escape;
    }
}

TEST(TFormLink, CaptionFollowsTheLanguage)
{
    // Language 1 changes the title and the button text together.
    const TFormLink window({}, {}, {}, 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Внимание"));
    EXPECT_EQ(window.Button1()->text(), QStringLiteral("ОК"));
}

} // namespace
} // namespace corvane
