// The file-move helper: no move ever replaces a file, a cross-device move copies, verifies and
// only then unlinks, and a taken name gets its counter inside the file name.
#include "filemove.h"

#include <OwnFiles.h>
#include <TestSupport.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fm = melodrix::filemove;
using melodrix::test::HomeTest;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Makes every rename look like a move to another file system.
fm::Ops crossDevice()
{
    fm::Ops ops;
    ops.renameNoReplace = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    return ops;
}

class FileMoveTest : public HomeTest {
protected:
    void TearDown() override { fm::ResetOpsForTest(); }
    QString p(const char* rel) { return home.path(QString::fromUtf8(rel)); }
};

} // namespace

TEST_F(FileMoveTest, MovesAndRefusesTakenTarget)
{
    ASSERT_TRUE(writeFile(p("a/song.mp3"), "source"));
    ASSERT_TRUE(writeFile(p("b/song.mp3"), "existing"));

    const fm::MoveResult taken = fm::MoveFile(p("a/song.mp3"), p("b/song.mp3"));
    EXPECT_EQ(taken.code, fm::MoveCode::TargetExists);
    EXPECT_EQ(readFile(p("a/song.mp3")), "source");
    EXPECT_EQ(readFile(p("b/song.mp3")), "existing");

    const fm::MoveResult moved = fm::MoveFile(p("a/song.mp3"), p("c/d/song.mp3"), true);
    ASSERT_TRUE(moved.ok()) << moved.detail.toStdString();
    EXPECT_EQ(moved.finalPath, p("c/d/song.mp3"));
    EXPECT_FALSE(QFileInfo::exists(p("a/song.mp3")));
    EXPECT_EQ(readFile(p("c/d/song.mp3")), "source");

    EXPECT_EQ(fm::MoveFile(p("a/song.mp3"), p("e.mp3")).code, fm::MoveCode::SourceMissing);
    EXPECT_EQ(fm::MoveFile(p("c/d/song.mp3"), p("no/parent.mp3")).code, fm::MoveCode::Failed);
    EXPECT_TRUE(QFileInfo::exists(p("c/d/song.mp3")));
}

TEST_F(FileMoveTest, CrossDeviceCopiesVerifiesThenUnlinks)
{
    QByteArray big(300000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(writeFile(p("src/song.mp3"), big));
    ::chmod(QFile::encodeName(p("src/song.mp3")).constData(), 0640);
    QFile f(p("src/song.mp3"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000);
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();

    fm::SetOpsForTest(crossDevice());
    const fm::MoveResult r = fm::MoveFile(p("src/song.mp3"), p("dst/song.mp3"), true);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_FALSE(QFileInfo::exists(p("src/song.mp3")));
    EXPECT_EQ(readFile(p("dst/song.mp3")), big);
    const QFileInfo moved(p("dst/song.mp3"));
    EXPECT_EQ(moved.lastModified().toSecsSinceEpoch(), when.toSecsSinceEpoch());
    EXPECT_EQ(moved.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                     | QFile::WriteGroup | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(FileMoveTest, CrossDeviceFailureKeepsSourceAndLeavesNoPartialCopy)
{
    ASSERT_TRUE(writeFile(p("src/song.mp3"), QByteArray(200000, 'x')));
    ASSERT_TRUE(writeFile(p("dst/taken.mp3"), "keep me"));

    fm::Ops ops = crossDevice();
    int calls = 0;
    ops.write = [&calls](int fd, const void* data, size_t size) -> ssize_t {
        if (++calls > 1) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    };
    fm::SetOpsForTest(ops);
    const fm::MoveResult full = fm::MoveFile(p("src/song.mp3"), p("dst/song.mp3"));
    EXPECT_EQ(full.code, fm::MoveCode::CopyFailed);
    EXPECT_EQ(readFile(p("src/song.mp3")), QByteArray(200000, 'x'));
    EXPECT_FALSE(QFileInfo::exists(p("dst/song.mp3")));

    // A short copy that claims success is caught by the size check.
    ops.write = [](int, const void*, size_t size) -> ssize_t { return static_cast<ssize_t>(size); };
    fm::SetOpsForTest(ops);
    EXPECT_EQ(fm::MoveFile(p("src/song.mp3"), p("dst/song.mp3")).code, fm::MoveCode::CopyFailed);
    EXPECT_TRUE(QFileInfo::exists(p("src/song.mp3")));
    EXPECT_FALSE(QFileInfo::exists(p("dst/song.mp3")));

    fm::SetOpsForTest(crossDevice());
    EXPECT_EQ(fm::MoveFile(p("src/song.mp3"), p("dst/taken.mp3")).code, fm::MoveCode::TargetExists);
    EXPECT_EQ(readFile(p("dst/taken.mp3")), "keep me");
    EXPECT_TRUE(QFileInfo::exists(p("src/song.mp3")));
}

// A copy across file systems is written under a hidden name of its own and takes the target's
// name only once whole: a stop in the middle leaves nothing under the target's name, and what
// it leaves is removed at the next start (the trash root and its day folders, never through a
// symlink).
TEST_F(FileMoveTest, UnfinishedCopiesNeverCarryTheTargetsNameAndGoAtTheNextStart)
{
    ASSERT_TRUE(writeFile(p("src/song.mp3"), QByteArray(200000, 'x')));
    fm::Ops ops = crossDevice();
    QStringList writtenTo;
    bool targetSeen = false;
    const QString target = p("trash/2026-12-18/song.mp3");
    ops.write = [&](int fd, const void* data, size_t size) -> ssize_t {
        writtenTo << QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        targetSeen = targetSeen || QFileInfo::exists(target);
        return ::write(fd, data, size);
    };
    fm::SetOpsForTest(ops);
    ASSERT_TRUE(fm::MoveFile(p("src/song.mp3"), target, true).ok());
    fm::ResetOpsForTest();
    ASSERT_FALSE(writtenTo.isEmpty());
    const QString temp = QFileInfo(writtenTo.first()).fileName();
    EXPECT_TRUE(fm::IsUnfinishedCopyName(temp)) << temp.toStdString();
    EXPECT_TRUE(temp.startsWith(QStringLiteral(".song.mp3"))) << temp.toStdString();
    EXPECT_FALSE(targetSeen);
    EXPECT_EQ(readFile(target), QByteArray(200000, 'x'));
    EXPECT_EQ(QDir(p("trash/2026-12-18")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("song.mp3")});

    // What a stopped copy leaves behind, in the root and in a day folder; and the same in a
    // folder reached only through a symlink, which is left alone.
    ASSERT_TRUE(writeFile(p("trash/2026-12-18/.other.mp3.trashcopy-0a1b2c"), "half"));
    ASSERT_TRUE(writeFile(p("trash/.stray.mp3.trashcopy-123456"), "half"));
    ASSERT_TRUE(writeFile(p("trash/2026-12-18/.hidden.mp3"), "kept"));
    ASSERT_TRUE(writeFile(p("outside/.far.mp3.trashcopy-abcdef"), "not ours"));
    ASSERT_EQ(::symlink(p("outside").toUtf8().constData(), p("trash/2026-12-17").toUtf8().constData()), 0);
    EXPECT_EQ(fm::RemoveUnfinishedCopies(p("trash")), 2);
    EXPECT_FALSE(QFileInfo::exists(p("trash/2026-12-18/.other.mp3.trashcopy-0a1b2c")));
    EXPECT_FALSE(QFileInfo::exists(p("trash/.stray.mp3.trashcopy-123456")));
    EXPECT_EQ(readFile(p("trash/2026-12-18/.hidden.mp3")), "kept");
    EXPECT_EQ(readFile(target), QByteArray(200000, 'x'));
    EXPECT_EQ(readFile(p("outside/.far.mp3.trashcopy-abcdef")), "not ours");
    EXPECT_EQ(fm::RemoveUnfinishedCopies(QString()), 0);
}

// A restore from a trash on another file system, killed part way through its copy: the copy in
// the music folder is the program's own, and the next start removes it; the trash keeps the file.
TEST_F(FileMoveTest, ARestoreKilledPartWayLeavesNoCopyAfterTheNextStart)
{
    const std::string record = p("data/record").toStdString();
    ASSERT_TRUE(QDir().mkpath(p("data")));
    EXPECT_EQ(melodrix::ownfiles::Open(record), 0);
    const QByteArray song(600 * 1024, 's');
    ASSERT_TRUE(writeFile(p("trash/2026-12-18/song.mp3"), song));
    ASSERT_TRUE(QDir().mkpath(p("music")));
    const pid_t pid = fork();
    if (pid == 0) {
        // A write past the limit ends the program there, as a kill would.
        const rlimit cap{256 << 10, 256 << 10};
        setrlimit(RLIMIT_FSIZE, &cap);
        alarm(60);
        fm::SetOpsForTest(crossDevice());
        _exit(fm::MoveFile(p("trash/2026-12-18/song.mp3"), p("music/song.mp3")).ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList left = QDir(p("music")).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(fm::IsUnfinishedCopyName(left.first())) << left.first().toStdString();

    melodrix::ownfiles::Open(std::string());
    EXPECT_EQ(melodrix::ownfiles::Open(record), 1);   // the next start
    EXPECT_TRUE(QDir(p("music")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(readFile(p("trash/2026-12-18/song.mp3")), song);
    melodrix::ownfiles::Open(std::string());
}

struct CandidateRow {
    const char* previous;
    int counter;
    const char* next;
};

class NextFreeCandidateTest : public ::testing::TestWithParam<CandidateRow> {};

TEST_P(NextFreeCandidateTest, CounterGoesIntoTheFileName)
{
    const CandidateRow& row = GetParam();
    EXPECT_EQ(fm::NextFreeCandidate(QString::fromUtf8(row.previous), row.counter),
              QString::fromUtf8(row.next));
}

INSTANTIATE_TEST_SUITE_P(Rows, NextFreeCandidateTest,
                         ::testing::Values(CandidateRow{"/t/song.mp3", 1, "/t/song1.mp3"},
                                           CandidateRow{"/t/song1.mp3", 2, "/t/song12.mp3"},
                                           CandidateRow{"/t/a.tar.gz", 3, "/t/a.tar3.gz"},
                                           CandidateRow{"/t/2026.12.17/track", 1,
                                                        "/t/2026.12.17/track1"},
                                           CandidateRow{"/t/.hidden", 1, "/t/.hidden1"},
                                           CandidateRow{"song.mp3", 4, "song4.mp3"}));

TEST_F(FileMoveTest, FreeNameSkipsTakenNames)
{
    ASSERT_TRUE(writeFile(p("src/song.mp3"), "new"));
    ASSERT_TRUE(writeFile(p("trash/song.mp3"), "first"));
    ASSERT_TRUE(writeFile(p("trash/song1.mp3"), "second"));
    const fm::MoveResult r = fm::MoveFileToFreeName(p("src/song.mp3"), p("trash/song.mp3"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.finalPath, p("trash/song12.mp3"));
    EXPECT_EQ(readFile(p("trash/song.mp3")), "first");
    EXPECT_EQ(readFile(p("trash/song1.mp3")), "second");
    EXPECT_EQ(readFile(p("trash/song12.mp3")), "new");
}

TEST_F(FileMoveTest, InsideFolder)
{
    ASSERT_TRUE(writeFile(p("trash/day/a.mp3"), "a"));
    ASSERT_TRUE(writeFile(p("outside/b.mp3"), "b"));
    ASSERT_EQ(::symlink(QFile::encodeName(p("outside/b.mp3")).constData(),
                        QFile::encodeName(p("trash/day/link.mp3")).constData()),
              0);
    const QString root = p("trash");
    EXPECT_TRUE(fm::IsInsideFolder(p("trash/day/a.mp3"), root));
    EXPECT_TRUE(fm::IsInsideFolder(p("trash/day/not-yet.mp3"), root));
    EXPECT_FALSE(fm::IsInsideFolder(p("outside/b.mp3"), root));
    EXPECT_FALSE(fm::IsInsideFolder(p("trash/../outside/b.mp3"), root));
    EXPECT_FALSE(fm::IsInsideFolder(p("trash/day/link.mp3"), root));
    EXPECT_FALSE(fm::IsInsideFolder(root, root));
    EXPECT_FALSE(fm::IsInsideFolder(p("trash/day/a.mp3"), QString()));
    EXPECT_FALSE(fm::IsInsideFolder(p("trashy/a.mp3"), root));
}

// Many moves into one open folder: the folder is made on first use, a taken name gets its
// counter, and nothing is ever replaced.
TEST_F(FileMoveTest, TargetFolderMovesAndCountsTakenNames)
{
    ASSERT_TRUE(writeFile(p("music/a/song.mp3"), "one"));
    ASSERT_TRUE(writeFile(p("music/b/song.mp3"), "two"));
    ASSERT_TRUE(writeFile(p("music/c/song.mp3"), "three"));
    fm::TargetFolder day(p("trash/day/"));
    EXPECT_EQ(day.Path(), p("trash/day"));

    const fm::MoveResult first = day.MoveIn(p("music/a/song.mp3"), QStringLiteral("song.mp3"), 10);
    ASSERT_TRUE(first.ok()) << first.detail.toStdString();
    EXPECT_EQ(first.finalPath, p("trash/day/song.mp3"));
    ASSERT_TRUE(writeFile(p("trash/day/song1.mp3"), "taken"));
    const fm::MoveResult second = day.MoveIn(p("music/b/song.mp3"), QStringLiteral("song.mp3"), 10);
    ASSERT_TRUE(second.ok()) << second.detail.toStdString();
    EXPECT_EQ(second.finalPath, p("trash/day/song12.mp3"));
    EXPECT_EQ(readFile(p("trash/day/song.mp3")), "one");
    EXPECT_EQ(readFile(p("trash/day/song1.mp3")), "taken");
    EXPECT_EQ(readFile(p("trash/day/song12.mp3")), "two");

    // The limit of names: all taken, nothing moves.
    const fm::MoveResult full = day.MoveIn(p("music/c/song.mp3"), QStringLiteral("song.mp3"), 2);
    EXPECT_EQ(full.code, fm::MoveCode::TargetExists);
    EXPECT_EQ(readFile(p("music/c/song.mp3")), "three");

    EXPECT_EQ(day.MoveIn(p("music/a/song.mp3"), QStringLiteral("x.mp3"), 10).code,
              fm::MoveCode::SourceMissing);
    for (const char* bad : {"", ".", "..", "sub/x.mp3"})
        EXPECT_EQ(day.MoveIn(p("music/c/song.mp3"), QString::fromUtf8(bad), 10).code, fm::MoveCode::Failed)
            << bad;
    EXPECT_EQ(readFile(p("music/c/song.mp3")), "three");
}

// A folder deleted while open is made again by the next move; a folder that is a symlink (it
// could lead out of the trash) takes nothing; neither does a source that is not a regular file.
TEST_F(FileMoveTest, TargetFolderRemadeAfterDeletionAndNeverASymlink)
{
    ASSERT_TRUE(writeFile(p("music/a.mp3"), "a"));
    ASSERT_TRUE(writeFile(p("music/b.mp3"), "b"));
    fm::TargetFolder day(p("trash/day"));
    ASSERT_TRUE(day.MoveIn(p("music/a.mp3"), QStringLiteral("a.mp3"), 10).ok());
    ASSERT_TRUE(QDir(p("trash/day")).removeRecursively());
    const fm::MoveResult again = day.MoveIn(p("music/b.mp3"), QStringLiteral("b.mp3"), 10);
    ASSERT_TRUE(again.ok()) << again.detail.toStdString();
    EXPECT_EQ(readFile(p("trash/day/b.mp3")), "b");

    ASSERT_TRUE(writeFile(p("music/c.mp3"), "c"));
    ASSERT_TRUE(QDir().mkpath(p("elsewhere")));
    ASSERT_EQ(::symlink(QFile::encodeName(p("elsewhere")).constData(),
                        QFile::encodeName(p("trash/linked")).constData()),
              0);
    fm::TargetFolder linked(p("trash/linked"));
    EXPECT_EQ(linked.MoveIn(p("music/c.mp3"), QStringLiteral("c.mp3"), 10).code, fm::MoveCode::ParentFailed);
    EXPECT_EQ(readFile(p("music/c.mp3")), "c");
    EXPECT_TRUE(QDir(p("elsewhere")).isEmpty());

    ASSERT_TRUE(QDir().mkpath(p("music/folder.mp3")));
    EXPECT_EQ(day.MoveIn(p("music/folder.mp3"), QStringLiteral("folder.mp3"), 10).code,
              fm::MoveCode::SourceMissing);
    EXPECT_TRUE(QFileInfo(p("music/folder.mp3")).isDir());
}

// Across file systems the open folder copies, verifies and unlinks like MoveFile; a taken name
// found by the exclusive create moves on to the next counter.
TEST_F(FileMoveTest, TargetFolderCrossDevice)
{
    ASSERT_TRUE(writeFile(p("music/song.mp3"), QByteArray(100000, 'z')));
    ASSERT_TRUE(writeFile(p("trash/day/song.mp3"), "taken"));
    fm::SetOpsForTest(crossDevice());
    fm::TargetFolder day(p("trash/day"));
    const fm::MoveResult r = day.MoveIn(p("music/song.mp3"), QStringLiteral("song.mp3"), 10);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(r.finalPath, p("trash/day/song1.mp3"));
    EXPECT_EQ(readFile(p("trash/day/song1.mp3")), QByteArray(100000, 'z'));
    EXPECT_EQ(readFile(p("trash/day/song.mp3")), "taken");
    EXPECT_FALSE(QFileInfo::exists(p("music/song.mp3")));
}
