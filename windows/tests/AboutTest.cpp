#include <gtest/gtest.h>

#include "windows/AboutCredits.h"
#include "windows/TFormAbout.h"

namespace corvane::windows {
namespace {

TEST(About, EveryCreditIsShownWithItsLicenceAndTheVersion)
{
    const QString html = AboutHtml(0);
    EXPECT_TRUE(html.contains(QString::fromLatin1(kProgramVersion)));
    for (const Credit& c : Credits()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.name).toHtmlEscaped()));
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.licence).toHtmlEscaped()));
    }
    // Every rendered deck's source with its licence, from the record the build keeps.
    EXPECT_TRUE(html.contains("Card art"));
    EXPECT_TRUE(html.contains("Tigullio International"));
    EXPECT_TRUE(html.contains("LGPL-2+"));
}

} // namespace
} // namespace corvane::windows
