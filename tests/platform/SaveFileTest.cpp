#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SaveFile.h"
#include "tests/support/Mounts.h"

namespace jx {
namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Longer than the old content, so a half-done replacement would show.
const std::string kNew(10000, 'n');

TEST(SaveFileWhole, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    QTemporaryDir folder;
    const QString path = folder.filePath("a.txt");
    ASSERT_TRUE(SaveFileWhole(path, "first"));
    EXPECT_EQ(Read(path), "first");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(SaveFileWhole(path, kNew));
    EXPECT_EQ(Read(path).toStdString(), kNew);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Listing(folder.path()), QStringList{"a.txt"});  // no temporary left

    // Through a link the linked file is replaced and the link stays a link.
    ASSERT_TRUE(QFile::link(path, folder.filePath("link.txt")));
    ASSERT_TRUE(SaveFileWhole(folder.filePath("link.txt"), "via link"));
    EXPECT_EQ(Read(path), "via link");
    EXPECT_TRUE(QFileInfo(folder.filePath("link.txt")).isSymLink());
}

TEST(SaveFileWhole, AFolderInThePlaceOrAMissingFolderFailsAndLeavesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.txt"));
    EXPECT_FALSE(SaveFileWhole(folder.filePath("taken.txt"), kNew));
    EXPECT_FALSE(SaveFileWhole(folder.filePath("absent/x.txt"), kNew));
    EXPECT_TRUE(QFileInfo(folder.filePath("taken.txt")).isDir());
    EXPECT_EQ(Listing(folder.path()), QStringList{"taken.txt"});
}

TEST(SaveFileWhole, AFullDiskKeepsTheOldFileByteForByteAndCreatesNoNewOne) {
    std::string whyNot;
    const auto disk = test::ScopedMount::SmallTmpfs(64 * 1024, whyNot);
    if (!disk) GTEST_SKIP() << whyNot;
    const QString folder = QString::fromStdString(disk->folder());
    Write(folder + "old.txt", "the old content");
    ASSERT_TRUE(test::FillFilesystem(disk->folder()));
    const QStringList before = Listing(folder);

    EXPECT_FALSE(SaveFileWhole(folder + "old.txt", kNew));
    EXPECT_FALSE(SaveFileWhole(folder + "new.txt", kNew));
    EXPECT_FALSE(SaveFileWhole(folder + "new.txt", "x"));  // even one byte finds no room
    EXPECT_EQ(Read(folder + "old.txt"), "the old content");
    EXPECT_EQ(Listing(folder), before);
}

TEST(SaveFileWhole, AReadOnlyFolderKeepsTheOldFileForRootToo) {
    QTemporaryDir folder;
    Write(folder.filePath("old.txt"), "the old content");
    std::string whyNot;
    const auto readOnly = test::ScopedMount::ReadOnly(folder.path().toStdString(), whyNot);
    if (!readOnly) GTEST_SKIP() << whyNot;
    EXPECT_FALSE(SaveFileWhole(folder.filePath("old.txt"), kNew));
    EXPECT_FALSE(SaveFileWhole(folder.filePath("new.txt"), kNew));
    EXPECT_EQ(Read(folder.filePath("old.txt")), "the old content");
    EXPECT_EQ(Listing(folder.path()), QStringList{"old.txt"});
}

}  // namespace
}  // namespace jx
