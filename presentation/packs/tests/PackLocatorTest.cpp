/*
 * Tests how `PackLocator` picks files from its ordered list of folders. `Find` returns the
 * absolute path in the first folder holding a regular file of that name, or an empty string.
 * `DownloadTarget` places new files in the last folder. `Standard` searches the current folder and
 * then its parent. `DownloadPath` builds the server path for a pack name.
 */
#include "presentation/packs/PackLocator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvane {
namespace {

// Creates an empty file; the file is closed when `file` goes out of scope, and a failed open ends
// only this helper, not the calling test.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(PackLocator, FirstFolderHoldingTheFileWins)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath("near");
    QDir(root.path()).mkpath("far");
    const QString near = root.filePath("near"), far = root.filePath("far");
    Touch(near + "/Both.dll");
    Touch(far + "/Both.dll");
    Touch(far + "/FarOnly.dll");
    QDir(near).mkpath("Folder.dll"); // a folder of that name is no pack

    // `near` is listed first, so it is searched first and `far` is the last folder.
    const PackLocator locator({near, far});
    EXPECT_EQ(locator.Find("Both.dll"), QDir(near).absoluteFilePath("Both.dll"));
    EXPECT_EQ(locator.Find("FarOnly.dll"), QDir(far).absoluteFilePath("FarOnly.dll"));
    EXPECT_EQ(locator.Find("Folder.dll"), QString());
    EXPECT_EQ(locator.Find("Nowhere.dll"), QString());
    EXPECT_EQ(locator.Find(""), QString());
    // New downloads go to the last folder, here `far`, even though `near` is searched first.
    EXPECT_EQ(locator.DownloadTarget("New.dll"), QDir(far).absoluteFilePath("New.dll"));
}

TEST(PackLocator, StandardOrderIsCurrentFolderThenItsParent)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath("game");
    Touch(root.filePath("Shared.dll"));
    Touch(root.filePath("game/Own.dll"));
    Touch(root.filePath("Own.dll"));
    // The current folder is restored before any expectation runs, so the later tests are not left
    // inside the temporary folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.filePath("game")));
    const PackLocator locator = PackLocator::Standard();
    const QString shared = locator.Find("Shared.dll"), own = locator.Find("Own.dll");
    const QString target = locator.DownloadTarget("New.dll");
    QDir::setCurrent(before);
    // Canonical paths are compared because `Standard` may spell the same file differently from
    // `root.filePath`, for example relative or through a link.
    EXPECT_EQ(
        QFileInfo(shared).canonicalFilePath(), QFileInfo(root.filePath("Shared.dll")).canonicalFilePath());
    EXPECT_EQ(
        QFileInfo(own).canonicalFilePath(), QFileInfo(root.filePath("game/Own.dll")).canonicalFilePath());
    EXPECT_EQ(QFileInfo(target).absoluteDir().canonicalPath(), QDir(root.path()).canonicalPath());
}

TEST(PackLocator, DownloadAddressPath)
{
    // The server path is a fixed folder followed by the pack name unchanged.
    EXPECT_EQ(PackLocator::DownloadPath("QelBackG03.dll"), "/downloads/progr/cards/QelBackG03.dll");
}

} // namespace
} // namespace corvane
