/*
 * Checks TFormCount, a dialog built from a player name, a storage::TCount of seven strings and a
 * DialogLook. It shows a heading and seven caption and value pairs in the order of the TCount
 * fields. The labels take the look's serif family at two pixel sizes, and Ok or Escape hides the
 * window.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "windows/TFormCount.h"

namespace corvane::windows {
namespace {

// Builds a look with only the serif font set, leaving every other member at its default.
DialogLook SerifLook(const QFont& serif)
{
    DialogLook look;
    look.serif = serif;
    return look;
}

TEST(TFormCount, ShowsEachCounterBesideItsCaptionInOrder)
{
    // The seven counters are strings shown exactly as given; "0,50" is not parsed or reformatted.
    const storage::TCount count {"41", "1", "120", "-30", "90", "0,50", "0,43"};
    const TFormCount window(QStringLiteral("Alice"), count, SerifLook(QFont(QStringLiteral("DejaVu Serif"))));
    // The title puts two spaces between "Player:" and the name.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Player:  Alice"));
    EXPECT_EQ(window.Heading()->text(), QStringLiteral("Information about game"));
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("General number of game:"), QStringLiteral("41")},
        {QStringLiteral("Number of round in a current cycle:"), QStringLiteral("1")},
        {QStringLiteral("The initial score:"), QStringLiteral("120")},
        {QStringLiteral("The current score:"), QStringLiteral("-30")},
        {QStringLiteral("The general score:"), QStringLiteral("90")},
        {QStringLiteral("The initial rating:"), QStringLiteral("0,50")},
        {QStringLiteral("The current rating:"), QStringLiteral("0,43")},
    };
    // CaptionLabel(i) and ValueLabel(i) both follow the TCount field order, 0 to 6.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(window.CaptionLabel(i)->text(), rows[i].first) << i;
        EXPECT_EQ(window.ValueLabel(i)->text(), rows[i].second) << i;
    }
}

TEST(TFormCount, LabelsUseTheSerifFamilyAtTheirTwoHeights)
{
    const QFont serif(QStringLiteral("DejaVu Serif"));
    // An empty TCount is enough here, since only fonts are compared.
    const TFormCount window(QStringLiteral("Bob"), {}, SerifLook(serif));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(window.CaptionLabel(i)->font().family(), serif.family());
        // Captions are 16 pixels and values 24, both in the look's serif family.
        EXPECT_EQ(window.CaptionLabel(i)->font().pixelSize(), 16);
        EXPECT_EQ(window.ValueLabel(i)->font().family(), serif.family());
        EXPECT_EQ(window.ValueLabel(i)->font().pixelSize(), 24);
    }
}

TEST(TFormCount, OkAndEscapeClose)
{
    // Each way of closing gets its own freshly shown window.
    for (const bool escape : {false, true}) {
        TFormCount window(QStringLiteral("Bob"), {}, DialogLook {});
        window.show();
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.OkButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible()) << escape;
    }
}

} // namespace
} // namespace corvane::windows
