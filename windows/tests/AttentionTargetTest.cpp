#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "windows/AttentionLayout.h"
#include "windows/AttentionTarget.h"

namespace corvane::windows {
namespace {

TEST(AttentionLayout, TheWindowGrowsWithItsWidestLine)
{
    EXPECT_EQ(AttentionClientWidth(0), 400);
    EXPECT_EQ(AttentionClientWidth(120), 400);
    // The width never drops below 400, and a 300-pixel line widens it to 409. The button is 10
    // pixels narrower than the client area in both cases.
    EXPECT_EQ(AttentionClientWidth(300), 409);
    EXPECT_EQ(AttentionButtonWidth(409), 399);
    EXPECT_EQ(AttentionButtonWidth(400), 390);
}

TEST(AttentionTarget, AddressesStayAsTheyAreAndPathsBecomeFileUrls)
{
    struct Case {
        QString text;
        QUrl expected;
    };
    const Case cases[] = {
        {QStringLiteral("https://example.org/page?a=1"),
            QUrl(QStringLiteral("https://example.org/page?a=1"))},
        {QStringLiteral("mailto:someone@example.org"), QUrl(QStringLiteral("mailto:someone@example.org"))},
        {QStringLiteral("  http://example.org  "), QUrl(QStringLiteral("http://example.org"))},
        {QStringLiteral("/opt/corvane/Corvix.chm"), QUrl(QStringLiteral("file:///opt/corvane/Corvix.chm"))},
        {QStringLiteral("www.example.org"), QUrl(QStringLiteral("http://www.example.org"))},
        {QString(), QUrl()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttentionTarget(c.text), c.expected) << c.text.toStdString();
}

TEST(AttentionTarget, ExistingRelativeFileOpensAsAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = QDir::currentPath();
    // The current directory is switched so that the relative name resolves inside the temporary
    // folder. It is restored right after the call, before the expectations run.
    QDir::setCurrent(dir.path());
    QFile file(QStringLiteral("readme.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QUrl url = AttentionTarget(QStringLiteral("readme.txt"));
    QDir::setCurrent(saved);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), QDir(dir.path()).absoluteFilePath(QStringLiteral("readme.txt")));
}

} // namespace
} // namespace corvane::windows
