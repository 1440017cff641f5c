// Saving a project goes through a new file beside it: a save that fails on a full disk leaves
// neither that file nor a journal, a kill part way leaves one the next start removes, and the
// old project stays whole either way.
#include "OwnFiles.h"
#include "TestSupport.h"
#include "mainui.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class ProjectSave : public melodrix::test::HomeTest {
protected:
    void TearDown() override { melodrix::ownfiles::Open(std::string()); }
};

// A database of about 2 MiB.
bool makeDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
              && sqlite3_exec(db,
                              "create table t(x blob);"
                              "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000)"
                              " insert into t select randomblob(1000) from n;",
                              nullptr, nullptr, nullptr)
                     == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST_F(ProjectSave, AFailedOrKilledSaveLeavesTheOldProjectAndNoOtherFile)
{
    const QString database = home.path(QStringLiteral("data/MusicLibrary.db"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(database).absolutePath()));
    const std::string record = home.path(QStringLiteral("data/tagsaves")).toStdString();
    EXPECT_EQ(melodrix::ownfiles::Open(record), 0);
    ASSERT_TRUE(makeDatabase(database));
    const QString folder = home.path(QStringLiteral("Music"));
    const QString project = folder + QStringLiteral("/old.vornikdata");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the old project");
    }
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed part way" : "disk full");
        const pid_t pid = fork();
        if (pid == 0) {
            // A write past the limit fails as on a full disk, or ends the program there.
            if (!killed)
                signal(SIGXFSZ, SIG_IGN);
            const rlimit cap{256 << 10, 256 << 10};
            setrlimit(RLIMIT_FSIZE, &cap);
            alarm(60);
            _exit(BackupDatabase(database, project) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (killed) {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);   // the new file stays
            melodrix::ownfiles::Open(std::string());
            EXPECT_EQ(melodrix::ownfiles::Open(record), 1);   // the next start
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 1);
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.vornikdata")});
        EXPECT_EQ(readBytes(project), QByteArray("the old project"));
    }
    EXPECT_TRUE(BackupDatabase(database, project));
    EXPECT_TRUE(readBytes(project).startsWith(QByteArray("SQLite format 3\0", 16)));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.vornikdata")});
    EXPECT_TRUE(QDir(QString::fromStdString(record)).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
