// The engine's threads through the interface: pause, resume and stop of the analysis, the exit
// flag, complete tracks dropped by the save thread, and the interface's answers to bad handles.
#include "EngineFixture.h"

#include "filetagreaders.h"
#include "taglibio.h"

#include <QLoggingCategory>

#include <sqlite3.h>

#include <atomic>
#include <future>
#include <string>

using namespace melodrix::test;

namespace {

constexpr int kMissingArtist = 0x400;

class ThreadsTest : public EngineTest {
protected:
    // A player-library run over n tracks, loaded; complete(i) as for writeLibraryDocument.
    void loadLibrary(int n, const std::function<bool(int)>& complete)
    {
        const QByteArray xml = writeLibraryDocument(home, n, complete).toUtf8();
        ASSERT_FALSE(xml.isEmpty());
        ASSERT_EQ(MMLoadMusicLibrary(mm, xml.constData(), dbPath().constData(), MM_RUN_ITUNES), 0);
        tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
        ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
        ASSERT_TRUE(progress.waitForEnd(1));
    }
    void startAnalysis(int options)
    {
        tagCtlCmdParam param{MM_CMD_ANALYZE, &ProgressLog::callback, &progress};
        ASSERT_EQ(MMAnalyzeMusicInfo(mm, &param, options), 0);
    }
    // The first analysis record pauses the analysis from its own callback.
    void pauseAtFirstRecord()
    {
        progress.onRecord = [this](const tagAnaluyzeInfo& info) {
            if (info.iType == 2 && info.pMusic && !pausedOnce.exchange(true))
                MMControlCommand(mm, MM_CMD_ANALYZE, MM_STATE_PAUSE);
        };
    }
    std::atomic<bool> pausedOnce{false};
};

TEST_F(ThreadsTest, PauseThenStopEndsWithoutClosingRecordOrSave)
{
    loadLibrary(4, [](int) { return false; });
    pauseAtFirstRecord();
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(progress.waitForCount(2, 1));
    EXPECT_EQ(mm->GetRunState(), MM_STATE_PAUSE);
    EXPECT_FALSE(mm->WaitForThreads(50));   // held in its pause, not ended

    EXPECT_EQ(MMControlCommand(mm, MM_CMD_ANALYZE, MM_STATE_STOP), 0);
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_EQ(progress.of(2).size(), 1u);   // no closing record
    EXPECT_FALSE(progress.waitForEnd(2, std::chrono::milliseconds(0)));
    EXPECT_EQ(mm->GetRunState(), MM_STATE_IDLE);

    // The first track keeps its new flags in memory; no save thread wrote them.
    const Listed first = listed(0);
    EXPECT_EQ(first.absence, kMissingArtist | 0x100000);
    char* stored = nullptr;
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, first.track, &info, MM_INFO_CURRENT), 0);
    ASSERT_EQ(SelectValueFromDB(info->PersistentID.toUtf8().constData(), MM_RUN_ITUNES, "Absence",
                                &stored),
              0);
    EXPECT_STREQ(stored, "0");
    std::free(stored);
}

TEST_F(ThreadsTest, LoadCommandsReachTheController)
{
    const QByteArray xml = writeLibraryDocument(home, 4, [](int) { return false; }).toUtf8();
    ASSERT_EQ(MMLoadMusicLibrary(mm, xml.constData(), dbPath().constData(), MM_RUN_ITUNES), 0);
    progress.onRecord = [this](const tagAnaluyzeInfo& info) {
        if (info.iType == 1 && info.pMusic && !pausedOnce.exchange(true))
            MMControlCommand(mm, MM_CMD_LOAD, MM_STATE_PAUSE);
    };
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_TRUE(progress.waitForCount(1, 1));
    EXPECT_FALSE(mm->WaitForThreads(50));
    EXPECT_EQ(MMControlCommand(mm, MM_CMD_LOAD, MM_STATE_STOP), 0);
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_EQ(progress.of(1).size(), 1u);   // stopped: no closing record
    EXPECT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 1);
}

// A load and an analysis started back to back each report to their own user pointer; the
// second start does not rewrite the pointer the running load reads (ThreadSanitizer checks).
TEST_F(ThreadsTest, LoadAndAnalysisStartedBackToBackKeepTheirOwnUserPointers)
{
    const QByteArray xml = writeLibraryDocument(home, 4, [](int) { return false; }).toUtf8();
    ASSERT_EQ(MMLoadMusicLibrary(mm, xml.constData(), dbPath().constData(), MM_RUN_ITUNES), 0);
    ProgressLog analysis;
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    tagCtlCmdParam analyse{MM_CMD_ANALYZE, &ProgressLog::callback, &analysis};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_EQ(MMAnalyzeMusicInfo(mm, &analyse, kMissingArtist), 0);
    ASSERT_TRUE(progress.waitForEnd(1));
    ASSERT_TRUE(analysis.waitForEnd(2));
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_TRUE(progress.of(2).empty());
    EXPECT_TRUE(analysis.of(1).empty());
}

TEST_F(ThreadsTest, PauseThenResumeRunsToTheEnd)
{
    loadLibrary(3, [](int) { return false; });
    pauseAtFirstRecord();
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(progress.waitForCount(2, 1));
    EXPECT_EQ(MMControlCommand(mm, MM_CMD_ANALYZE, MM_STATE_RUN), 0);
    ASSERT_TRUE(progress.waitForEnd(2));
    const auto records = progress.of(2);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].progress, 3333);
    EXPECT_EQ(records[2].progress, 9999);
}

// A second start while the analysis runs starts nothing and leaves its pause as it was: the
// resume still reaches it.
TEST_F(ThreadsTest, SecondStartWhilePausedKeepsThePause)
{
    loadLibrary(3, [](int) { return false; });
    pauseAtFirstRecord();
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(progress.waitForCount(2, 1));
    startAnalysis(kMissingArtist);
    EXPECT_EQ(mm->GetRunState(), MM_STATE_PAUSE);
    EXPECT_EQ(MMControlCommand(mm, MM_CMD_ANALYZE, MM_STATE_RUN), 0);
    ASSERT_TRUE(progress.waitForEnd(2, std::chrono::seconds(10)));
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_EQ(progress.of(2).size(), 4u);
}

TEST_F(ThreadsTest, StopWithoutPauseIsSeenBeforeTheNextTrack)
{
    loadLibrary(3, [](int) { return false; });
    progress.onRecord = [this](const tagAnaluyzeInfo& info) {
        if (info.iType == 2 && info.pMusic)
            MMControlCommand(mm, MM_CMD_ANALYZE, MM_STATE_STOP);
    };
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_EQ(progress.of(2).size(), 1u);
}

TEST_F(ThreadsTest, ExitWhilePausedWakesTheAnalysis)
{
    loadLibrary(3, [](int) { return false; });
    pauseAtFirstRecord();
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(progress.waitForCount(2, 1));
    // The last command was a download: the exit still reaches the paused analysis.
    tagCtlCmdParam download{MM_CMD_DOWNLOAD, &ProgressLog::callback, &progress};
    EXPECT_EQ(MMDownloadMusicInfo(mm, listed(0).track, "x", 0, &download, MM_FIX_NONE), 0);
    runWithin("MMSetExitState", [this] { EXPECT_EQ(MMSetExitState(mm, 1), 0); });
    EXPECT_EQ(progress.of(2).size(), 1u);
    EXPECT_EQ(progress.of(3).size(), 0u);   // downloads never report
}

// A new library while the analysis of the last one is paused: the old run is stopped and waited
// for first, then its tracks are freed.
TEST_F(ThreadsTest, LoadingANewLibraryStopsAPausedAnalysis)
{
    loadLibrary(3, [](int) { return false; });
    pauseAtFirstRecord();
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(progress.waitForCount(2, 1));
    void* old = listed(0).track;
    runWithin("MMLoadMusicLibrary", [this] {
        EXPECT_EQ(MMLoadMusicLibrary(mm, nullptr, dbPath().constData(), MM_RUN_FILES), 0);
    });
    EXPECT_TRUE(mm->WaitForThreads(0));
    EXPECT_EQ(progress.of(2).size(), 1u);
    EXPECT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 0);
    EXPECT_EQ(MMGetMusicState(mm, old), -1);
    EXPECT_EQ(mm->GetRunState(), MM_STATE_IDLE);
}

TEST_F(ThreadsTest, AllCompleteSendsOnlyTheClosingRecordAndTheSaveDropsEveryRow)
{
    loadLibrary(5, [](int) { return true; });
    EXPECT_EQ(SelectTrackCountFromDB(), 5);
    startAnalysis(kMissingArtist | 0x800 | 0x1000000);
    ASSERT_TRUE(progress.waitForEnd(2));
    const auto records = progress.of(2);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].state, 1);
    int count = 0;
    EXPECT_EQ(MMGetMusicCountAMode(mm, &count, nullptr), 0);
    EXPECT_EQ(count, 5);
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_EQ(SelectTrackCountFromDB(), 0);
}

TEST_F(ThreadsTest, SaveWritesTheAnalysisResults)
{
    loadLibrary(3, [](int i) { return i != 1; });
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(progress.waitForEnd(2));
    ASSERT_TRUE(mm->WaitForThreads(60000));
    const Listed only = listed(0);
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, only.track, &info, MM_INFO_CURRENT), 0);
    char* stored = nullptr;
    ASSERT_EQ(SelectValueFromDB(info->PersistentID.toUtf8().constData(), MM_RUN_ITUNES, "Absence",
                                &stored),
              0);
    EXPECT_EQ(QByteArray(stored), QByteArray::number(only.absence));
    std::free(stored);
    EXPECT_EQ(SelectTrackCountFromDB(), 1);
}

// A cleaning run over files, then the same working database resumed (run mode 3): a track that
// was analysed before keeps its flags and reports nothing; a track whose file was missing is
// analysed again and, its file back and nothing else missing, becomes complete. Year and Genre
// alone never make a track a problem.
TEST_F(ThreadsTest, ResumedRunAnalysesOnlyMissingFilesAgain)
{
    const QString noArtist = makeTrack(QStringLiteral("a.mp3"),
                                       {QStringLiteral("A"), {}, QStringLiteral("Al"),
                                        QStringLiteral("Pop"), 2001},
                                       false);
    const QString gone = makeTrack(QStringLiteral("b.mp3"),
                                   {QStringLiteral("B"), QStringLiteral("Ar"), QStringLiteral("Al"),
                                    QStringLiteral("Pop"), 2001},
                                   false);
    const QString onlyYearGenre = makeTrack(
        QStringLiteral("c.mp3"), {QStringLiteral("C"), QStringLiteral("Ar"), QStringLiteral("Al"), {}, 0},
        false);
    ASSERT_TRUE(loadFiles(MM_RUN_FILES, {noArtist, gone, onlyYearGenre}));
    const QString kept = home.path(QStringLiteral("b.kept"));
    ASSERT_TRUE(QFile::rename(gone, kept));
    ASSERT_TRUE(analyse(0x10000 | kMissingArtist));
    ASSERT_TRUE(mm->WaitForThreads(60000));
    ASSERT_EQ(progress.of(2).size(), 3u);   // c is complete: no record
    ASSERT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 2);
    EXPECT_EQ(listed(0).absence, kMissingArtist | 0x100000);
    EXPECT_EQ(listed(1).absence, 0x10000 | 0x100000);
    EXPECT_EQ(SelectTrackCountFromDB(), 2);

    ASSERT_TRUE(QFile::rename(kept, gone));
    progress.clear();
    ASSERT_EQ(MMLoadMusicLibrary(mm, nullptr, dbPath().constData(), MM_RUN_PROJECT), 0);
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_TRUE(progress.waitForEnd(1));
    ASSERT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 2);
    tagMusicRunMode mode = MM_RUN_NONE;
    MMGetMusicCountAMode(mm, nullptr, &mode);
    EXPECT_EQ(mode, MM_RUN_FILES);   // every track keeps the mode it was loaded under

    ASSERT_TRUE(analyse(0x10000 | kMissingArtist));
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_EQ(progress.of(2).size(), 1u);   // only the closing record
    ASSERT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 1);
    const Listed a = listed(0);
    EXPECT_EQ(location(a.track), noArtist);
    EXPECT_EQ(a.absence, kMissingArtist | 0x100000);
    EXPECT_EQ(SelectTrackCountFromDB(), 1);
}

// A saved result from an older program (its table without Year and Genre) is migrated when it
// is resumed; the analysis then does not report the missing Genre and Year it cannot know.
TEST_F(ThreadsTest, MigratedDatabaseReportsNoGenreOrYear)
{
    const QString song = makeTrack(QStringLiteral("old.mp3"), {QStringLiteral("Old"), {}, {}, {}, 0}, false);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().constData(), &db), SQLITE_OK);
    const QByteArray sql =
        "create table TracksTable(TrackID integer, PersistentID text, Name text, TotalTime text, "
        "Artist text, Album text, Size text, Location text, ArtData blob, ArtPath text, "
        "Absence integer, State integer, RepeatID integer, Type integer);"
        "insert into TracksTable values(1, '00000000000000A1', 'Old', '1000', '', 'Al', '10', '"
        + song.toUtf8() + "', null, '', 0, 0, 0, 2);";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    ASSERT_EQ(MMLoadMusicLibrary(mm, nullptr, dbPath().constData(), MM_RUN_PROJECT), 0);
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_TRUE(progress.waitForEnd(1));
    ASSERT_TRUE(analyse(kMissingArtist));
    ASSERT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 1);
    EXPECT_EQ(listed(0).absence, kMissingArtist | 0x100000);
}

TEST_F(ThreadsTest, NothingStartsWhileExiting)
{
    loadLibrary(2, [](int) { return false; });
    runWithin("MMDestroyMusicLibrary", [this] { MMDestroyMusicLibrary(mm); });
    progress.clear();
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    EXPECT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    startAnalysis(kMissingArtist);
    ASSERT_TRUE(mm->WaitForThreads(60000));
    EXPECT_EQ(progress.of(1).size() + progress.of(2).size(), 0u);
    EXPECT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 0);
    EXPECT_EQ(MMApplyMusicInfo(mm, 0, 0), -1);
    EXPECT_EQ(MMSetExitState(mm, 0), 0);
    EXPECT_EQ(MMControlCommand(mm, MM_CMD_DOWNLOAD, MM_STATE_PAUSE), 0);
}

TEST_F(ThreadsTest, ReloadInvalidatesTheOldHandles)
{
    loadLibrary(2, [](int) { return false; });
    void* old = listed(0).track;
    EXPECT_EQ(MMGetMusicState(mm, old), 0);
    progress.clear();
    loadLibrary(2, [](int) { return false; });
    // A new track may be built at the old one's address: the handle is then that track's.
    const bool reused = old == listed(0).track || old == listed(1).track;
    EXPECT_EQ(MMGetMusicState(mm, reused ? nullptr : old), -1);
}

TEST_F(ThreadsTest, OneEnginePerProcess)
{
    CMusicManage* again = MMCreateManager("/elsewhere", "/elsewhere", "/elsewhere");
    EXPECT_EQ(again, mm);
    const QString dated = mm->TrashFolder();
    EXPECT_EQ(dated, datedTrash());
    EXPECT_TRUE(QFileInfo(dated).isDir());

    // With or without a trailing "/", the same dated folder.
    runWithin("MMDestroyManager", [this] { MMDestroyManager(mm); });
    const QByteArray slash = (trashRoot() + QLatin1Char('/')).toUtf8();
    mm = MMCreateManager(logDir().toUtf8().constData(), imageDir().toUtf8().constData(),
                         slash.constData());
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->TrashFolder(), dated);
}

TEST_F(ThreadsTest, NullAndUnknownHandles)
{
    CMusicManage* none = nullptr;
    auto* stranger = reinterpret_cast<CMusicManage*>(&progress);
    for (CMusicManage* bad : {none, stranger}) {
        EXPECT_EQ(MMLoadMusicLibrary(bad, nullptr, "x", MM_RUN_FILES), -1);
        EXPECT_EQ(MMGetMusicCountAMode(bad, nullptr, nullptr), -1);
        EXPECT_EQ(MMControlCommand(bad, MM_CMD_ANALYZE, MM_STATE_PAUSE), -1);
        EXPECT_EQ(MMSetExitState(bad, 1), -1);
        EXPECT_EQ(MMDownloadMusicInfo(bad, nullptr, "x", 0, nullptr, MM_FIX_NONE), -21);
        EXPECT_EQ(MMGetGNInfoState(bad, nullptr), -21);
        EXPECT_EQ(MMDBTransaction(bad, 0), -1);
    }
    int dummy = 0;
    void* notATrack = &dummy;
    EXPECT_EQ(MMGetGNInfoState(mm, notATrack), -21);
    EXPECT_EQ(MMGetGNArtworkState(mm, notATrack), -1);
    EXPECT_EQ(MMGetMusicState(mm, notATrack), -1);
    EXPECT_EQ(MMGetMusicRepeatID(mm, notATrack), -1);
    EXPECT_EQ(MMGetDowndArtworkCount(mm, notATrack), 0);
    EXPECT_EQ(MMSetMusicState(mm, notATrack, 1), -1);
    const char* values[] = {"x"};
    EXPECT_EQ(MMSetUserMusicInfo(mm, notATrack, 0x400, values), -1);
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, nullptr, 0x4000, 0), -1);
    EXPECT_EQ(MMChangeAllMusicState(mm, 0x400, 1), -1);   // no library
    EXPECT_EQ(MMReleaseiTunesArtwork(mm, nullptr), -1);
    void* track = nullptr;
    int a = 0, s = 0;
    long long g = 0;
    EXPECT_EQ(MMGetMusicListMusic(mm, 0, &track, &a, &s, &g), -1);
    EXPECT_EQ(MMGetMusicListMusic(mm, -1, &track, &a, &s, &g), -1);
}

// ---- The files road: tags read on a pool of readers, handed out in the files' order ----

// Counts the readers' "begin num=" debug lines (one per file a reader starts) while it lives.
class BeginLines {
public:
    BeginLines()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("melodrix.engine.files.debug=true"));
        s_previous = qInstallMessageHandler(&BeginLines::handler);
    }
    ~BeginLines()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static int count() { return s_count.load(); }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (text.startsWith(QLatin1String("begin num=")))
            ++s_count;
    }
    static inline std::atomic<int> s_count{0};
    static inline QtMessageHandler s_previous = nullptr;
};

// Holds until the count stays the same for 100 ms (bounded): the reads in flight have ended.
int settledBegins()
{
    int last = -1;
    for (int tries = 0; tries < 600; ++tries) {
        const int now = BeginLines::count();
        if (now == last)
            return now;
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return last;
}

class FileReadersTest : public EngineTest {
protected:
    // n paths under HOME; every tenth a real one-second MP3 titled by its index, the others missing.
    QStringList files(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i) {
            if (i % 10 == 3)
                out << makeTrack(QStringLiteral("r%1.mp3").arg(i),
                                 {QStringLiteral("T%1").arg(i), QStringLiteral("A"), {}, {}, 0}, false);
            else
                out << musicDir() + QStringLiteral("/missing/%1.mp3").arg(i);
        }
        return out;
    }
    // Takes file i on a thread of its own: a reader that never comes fails the test, not hangs it.
    static bool takeWithin(CFileTagReaders& readers, int i, CFileTagRead& out)
    {
        auto taken = std::async(std::launch::async, [&] { return readers.take(i, out); });
        if (taken.wait_for(kWait) != std::future_status::ready) {
            std::fprintf(stderr, "take(%d) did not return: deadlock\n", i);
            std::abort();
        }
        return taken.get();
    }
    melodrix::PauseGate gate;
    std::atomic<bool> exitFlag{false};
    std::atomic<bool> pausedOnce{false};
};

TEST_F(FileReadersTest, HandOutEveryReadInTheFilesOrder)
{
    const QStringList paths = files(300);
    gate.start();
    CFileTagReaders readers(paths, gate, exitFlag, 3);
    EXPECT_EQ(readers.readers(), 3);
    // One read taken into again and again, as the load does: nothing of a file stays for the next.
    CFileTagRead read;
    for (int i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(takeWithin(readers, i, read));
        EXPECT_EQ(QByteArray(read.text(CFileTagRead::Path)), paths[i].toUtf8());
        if (i % 10 == 3) {
            EXPECT_EQ(read.code, 0);
            EXPECT_EQ(QByteArray(read.text(CFileTagRead::Name)), "T" + QByteArray::number(i));
            EXPECT_EQ(QByteArray(read.text(CFileTagRead::Artist)), "A");
            EXPECT_EQ(QByteArray(read.text(CFileTagRead::Album)), "");
            EXPECT_EQ(QByteArray(read.text(CFileTagRead::Year)), "");
            EXPECT_EQ(QByteArray(read.text(CFileTagRead::PersistentId)),
                      QByteArray::number(i + 65535));
            EXPECT_EQ(QByteArray(read.text(CFileTagRead::TotalTime)), "1000");
            // The record is GetMusicInfo_tag's, null strings still null.
            tagMMusicInfo record;
            SharedValues shared;
            read.record(record, shared);
            tagMMusicInfo direct;
            ASSERT_EQ(GetMusicInfo_tag(paths[i].toUtf8().constData(), &direct), 0);
            direct.PersistentID = QString::number(i + 65535);
            for (QString tagMMusicInfo::*field :
                 {&tagMMusicInfo::PersistentID, &tagMMusicInfo::TrackID, &tagMMusicInfo::Name,
                  &tagMMusicInfo::TotalTime, &tagMMusicInfo::Artist, &tagMMusicInfo::Album,
                  &tagMMusicInfo::Size, &tagMMusicInfo::Location, &tagMMusicInfo::TrashPath,
                  &tagMMusicInfo::Genre, &tagMMusicInfo::Year, &tagMMusicInfo::Bitrate,
                  &tagMMusicInfo::Purchased}) {
                EXPECT_EQ(record.*field, direct.*field);
                EXPECT_EQ((record.*field).isNull(), (direct.*field).isNull());
            }
            EXPECT_TRUE(record.Year.isNull());
        } else {
            EXPECT_EQ(read.code, -2);
        }
    }
}

// A paused load reads nothing; a resume reads on, a stop or the exit ends the readers, and the
// load thread waiting for its next file learns it will not come.
TEST_F(FileReadersTest, PauseHoldsTheReadersStopAndExitEndThem)
{
    const QStringList paths = files(40);
    BeginLines begins;
    for (const char* end : {"resume", "stop", "exit"}) {
        SCOPED_TRACE(end);
        exitFlag = false;
        gate.start();
        gate.pause();
        const int before = BeginLines::count();
        CFileTagReaders readers(paths, gate, exitFlag, 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(BeginLines::count(), before);   // held before their first file
        CFileTagRead read;
        if (std::string(end) == "resume") {
            gate.resume();
            for (int i = 0; i < paths.size(); ++i)
                ASSERT_TRUE(takeWithin(readers, i, read));
            EXPECT_EQ(QByteArray(read.text(CFileTagRead::Path)), paths.back().toUtf8());
        } else {
            if (std::string(end) == "stop") {
                gate.stop();
            } else {
                exitFlag = true;
                gate.wake();
            }
            EXPECT_FALSE(takeWithin(readers, 0, read));
            EXPECT_EQ(settledBegins(), before);   // no file was started
        }
    }
}

// Through the interface: a files load paused from its first record holds, a stop then ends it
// without its closing record and keeps the row written; a resume runs it to the end in order.
TEST_F(FileReadersTest, LoadCommandsReachAFilesLoad)
{
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths << makeTrack(QStringLiteral("f%1.mp3").arg(i, 2, 10, QLatin1Char('0')),
                           {QStringLiteral("Song %1").arg(i), QStringLiteral("X"), {}, {}, 0}, false);
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stop" : "resume");
        progress.clear();
        pausedOnce = false;
        progress.onRecord = [this](const tagAnaluyzeInfo& info) {
            if (info.iType == 1 && info.pMusic && !pausedOnce.exchange(true))
                MMControlCommand(mm, MM_CMD_LOAD, MM_STATE_PAUSE);
        };
        ASSERT_EQ(MMLoadMusicLibrary(mm, nullptr, dbPath().constData(), MM_RUN_FILES), 0);
        std::vector<QByteArray> bytes;
        std::vector<const char*> array;
        for (const QString& p : paths)
            bytes.push_back(p.toUtf8());
        for (const QByteArray& b : bytes)
            array.push_back(b.constData());
        ASSERT_EQ(MMLoadExMusicFiles(mm, static_cast<int>(array.size()), array.data()), 0);
        tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
        ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
        ASSERT_TRUE(progress.waitForCount(1, 1));
        EXPECT_FALSE(mm->WaitForThreads(200));
        EXPECT_EQ(progress.of(1).size(), 1u);   // held in its pause
        EXPECT_EQ(MMControlCommand(mm, MM_CMD_LOAD, stop ? MM_STATE_STOP : MM_STATE_RUN), 0);
        ASSERT_TRUE(mm->WaitForThreads(60000));
        const auto records = progress.of(1);
        if (stop) {
            EXPECT_EQ(records.size(), 1u);   // no further track, no closing record
            EXPECT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 1);
            EXPECT_EQ(SelectTrackCountFromDB(), 1);
            continue;
        }
        ASSERT_EQ(records.size(), 13u);
        ASSERT_EQ(MMGetMusicCountAMode(mm, nullptr, nullptr), 12);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            const Listed t = listed(i);
            EXPECT_EQ(records[static_cast<size_t>(i)].music, t.track);
            EXPECT_EQ(records[static_cast<size_t>(i)].progress, std::min((i + 1) * 10000 / 12, 9999));
            EXPECT_EQ(records[static_cast<size_t>(i)].path, paths[i].toUtf8());
            const tagMMusicInfo* info = nullptr;
            ASSERT_EQ(MMGetMusicInfo(mm, t.track, &info, MM_INFO_CURRENT), 0);
            EXPECT_EQ(info->Name, QStringLiteral("Song %1").arg(i));
            EXPECT_EQ(info->PersistentID, QString::number(i + 65535));
        }
        EXPECT_EQ(records.back().progress, 10000);
        EXPECT_EQ(SelectTrackCountFromDB(), 12);
    }
}

} // namespace

namespace {

// The track list's gap never shows: every index reads as in a plain vector, whatever the order
// of removals and appends.
TEST(TrackList, IndexesAsAVector)
{
    CTrackList list;
    std::vector<CMusicObj*> plain;
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int step = 0; step < 4000; ++step) {
        const unsigned r = next();
        if (plain.empty() || r % 3 == 0) {
            auto* fake = reinterpret_cast<CMusicObj*>(static_cast<uintptr_t>(step + 1) * 8);
            list.push_back(fake);
            plain.push_back(fake);
        } else {
            const size_t at = next() % plain.size();
            list.erase(at);
            plain.erase(plain.begin() + static_cast<long>(at));
        }
        ASSERT_EQ(list.size(), plain.size());
        const size_t probe = plain.empty() ? 0 : next() % plain.size();
        if (!plain.empty()) {
            ASSERT_EQ(list[probe], plain[probe]) << step;
        }
    }
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(list[i], plain[i]);
    list.clear();
    EXPECT_EQ(list.size(), 0u);
}

} // namespace
