// The engine log: "MM.log" is created, started afresh above 10 MiB, and receives no text.
#include "logfile.h"

#include <TestSupport.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using melodrix::test::HomeTest;

namespace {

// Closes the log after each test, also when a failed ASSERT leaves the body early, so an open log
// can't carry over into the next test.
class LogFileTest : public HomeTest {
protected:
    void TearDown() override { DestroyLog(); }
};

// Opening for writing empties an existing file, and resize then sets its length without writing
// data. A failed ASSERT here ends only this helper, not the calling test.
void makeFile(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
}

} // namespace

TEST_F(LogFileTest, RotatesAboveTenMiBAndWritesNothing)
{
    const QString folder = home.path(QStringLiteral("logs"));
    ASSERT_TRUE(CreateFolderM(folder + QStringLiteral("/deeper")));
    // The folder exists by now as the parent of "deeper", so an existing folder must count as
    // success.
    ASSERT_TRUE(CreateFolderM(folder));
    const QString log = folder + QStringLiteral("/MM.log");

    makeFile(log, 11LL * 1024 * 1024);
    ASSERT_TRUE(CreateLog(folder));
    EXPECT_EQ(QFileInfo(log).size(), 0);
    EXPECT_TRUE(CreateLog(folder));   // already open
    EXPECT_TRUE(WriteLog(QStringLiteral("Music Num = 3")));
    // Closed first, so that the CreateLog below opens the 10 MiB file instead of finding the log
    // already open.
    DestroyLog();
    EXPECT_EQ(QFileInfo(log).size(), 0);

    makeFile(log, 10485760);          // exactly 10 MiB is kept
    ASSERT_TRUE(CreateLog(folder));
    EXPECT_EQ(QFileInfo(log).size(), 10485760);
}

TEST_F(LogFileTest, RefusesEmptyOrUnusableFolder)
{
    EXPECT_FALSE(CreateLog(QString()));
    EXPECT_FALSE(CreateLog(home.path(QStringLiteral("missing/folder"))));
    EXPECT_FALSE(CreateFolderM(QString()));
    makeFile(home.path(QStringLiteral("plain")), 1);
    EXPECT_FALSE(CreateFolderM(home.path(QStringLiteral("plain/sub"))));
    EXPECT_TRUE(isFileExists(home.path(QStringLiteral("plain"))));
    EXPECT_FALSE(isFileExists(home.path(QStringLiteral("nothing"))));
}
