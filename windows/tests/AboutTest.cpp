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
}

} // namespace
} // namespace corvane::windows
