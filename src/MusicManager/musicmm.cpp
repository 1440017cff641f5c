/*
 * Holds the engine's track list and runs its phases: loading a library, analysing tracks, saving
 * the results, writing tags back, and moving files to the trash or restoring them.
 * LoadMusicLibrary builds the controller m_piTunes, the load thread fills the list through it, and
 * a finished analysis starts the save thread. The track lock guards the list and the track
 * objects, the database lock guards the working connection, and where both are held the track lock
 * is taken first. Waiting for a thread happens without the track lock, because the threads take it
 * themselves. The exit flag ends the phases early and is lowered again by the next
 * LoadMusicLibrary.
 */
#include "musicmm.h"

#include "duplicateopt.h"
#include "filemove.h"
#include "fingerprintsession.h"
#include "logfile.h"
#include "operatingsqlite3.h"
#include "picturemodule.h"
#include "taglibio.h"

#include <QByteArray>
#include <QDate>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>

#include <algorithm>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

CMusicManage* g_pManag = nullptr;

namespace {

// A load parses the whole document and writes every track to the database: the memory its
// temporaries leave free goes back to the system before the run's next phase grows.
void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Database writes of the save thread are grouped into transactions of this many rows.
constexpr size_t kSaveChunk = 500;

// The problem bits that a write can repair. SetMusicInfoToMusic clears written bits through this
// mask, so bits such as MM_ATTR_ANALYSED or MM_ATTR_DUPLICATE survive whatever the writer reports.
constexpr int kFixBits = MM_ATTR_NAME | MM_ATTR_ARTIST | MM_ATTR_ALBUM | MM_ATTR_ARTWORK
    | MM_ATTR_YEAR | MM_ATTR_GENRE;

// Pairs a problem bit with the record field it speaks about, so that one loop can test the mask
// and read or change the matching text.
struct UserField {
    int bit;
    QString tagMMusicInfo::*field;
};
// The order in which the user's values arrive.
const UserField kUserFields[] = {
    {MM_ATTR_NAME, &tagMMusicInfo::Name},
    {MM_ATTR_ARTIST, &tagMMusicInfo::Artist},
    {MM_ATTR_ALBUM, &tagMMusicInfo::Album},
    {MM_ATTR_YEAR, &tagMMusicInfo::Year},
    {MM_ATTR_GENRE, &tagMMusicInfo::Genre},
};

// Gives the progress of the track at a zero-based index, held below 10000 because that value is
// kept for the closing record. With 3 tracks the results are 3333, 6666 and 9999. The product is
// formed in long long, so a large index does not overflow.
int perTrackProgress(long long index, long long count)
{
    if (count <= 0)
        return 9999;
    return static_cast<int>(std::min<long long>((index + 1) * 10000 / count, 9999));
}

// Thread names help in debuggers and sanitizer reports.
void nameThread(QThread* t, const char* name)
{
    t->setObjectName(QString::fromLatin1(name));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Threads

void CLoadThread::run()
{
    m_pManage->LoadMusicListThreadProc();
    m_pManage->MarkThreadDone();
}

void CAnalyzeThrad::run()
{
    m_pManage->AnalyzeMusicInfo();
    m_pManage->MarkThreadDone();
}

void CSaveToDBThread::run()
{
    // QThread's priorities do not reach SCHED_OTHER threads on Linux: lower the thread's own
    // nice value so the save yields to the report being built meanwhile.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    m_pManage->SaveDataToDB();
    m_pManage->MarkThreadDone();
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

CMusicManage::CMusicManage(const QString& logPath, const QString& downImagePath,
                           const QString& trashPath)
    : m_strLogPath(logPath), m_strDowndImgPath(downImagePath)
{
    // The log comes first because the steps after it report through WriteLog. The order after that
    // matters too: interrupted tag saves are completed and unfinished trash copies removed before
    // a load can touch the files.
    CreateLog(m_strLogPath);
    // Size-keeping tag edits of a write-back are journalled in the program's folder; what a
    // crash left half written is completed before anything else touches the files.
    if (!m_strLogPath.isEmpty()) {
        const int completed = SetTagSaveJournalFolder(QFile::encodeName(m_strLogPath + QStringLiteral("/tagsaves")).toStdString());
        if (completed > 0)
            WriteLog(QStringLiteral("Completed %1 tag saves a crash had interrupted").arg(completed));
    }
    CiTunesCtl::SetTrashRoot(trashPath);
    // A copy into the trash across file systems that a stopped program left half written.
    if (const int unfinished = melodrix::filemove::RemoveUnfinishedCopies(trashPath); unfinished > 0)
        WriteLog(QStringLiteral("Removed %1 unfinished copies from the trash").arg(unfinished));
    // The day's folder is fixed here for the life of the engine, so a run that passes midnight
    // keeps using the folder of the day it began. The root handed to SetTrashRoot above is the
    // path without the day.
    m_strTrashPath = trashPath;
    if (!m_strTrashPath.endsWith(QLatin1Char('/')))
        m_strTrashPath += QLatin1Char('/');
    m_strTrashPath += QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // A failure is only logged and the engine still comes up; a later move makes the folder
    // itself.
    if (!CreateFolderM(m_strTrashPath))
        WriteLog(QStringLiteral("Create trash path:%1 Failed!").arg(m_strTrashPath));
    m_trashFolder.SetPath(m_strTrashPath);

    for (tagDowndWrok& slot : m_arrDowndWork) {
        slot.pThread = new CDowndThrad;
        nameThread(slot.pThread, "MM download");
    }
    m_pLoadThread = new CLoadThread(this);
    m_pAnalyzeThread = new CAnalyzeThrad(this);
    m_pSaveThread = new CSaveToDBThread(this);
    nameThread(m_pLoadThread, "MM load");
    nameThread(m_pAnalyzeThread, "MM analysis");
    nameThread(m_pSaveThread, "MM save");
}

CMusicManage::~CMusicManage()
{
    WriteLog(QStringLiteral("Enter ~CMusicManage!"));
    // Raises the exit flag and waits for the three phase threads. Their objects must not be
    // deleted before this returns, since deleting a running QThread aborts the program.
    SetExitState(1);
    delete m_pLoadThread;
    delete m_pAnalyzeThread;
    delete m_pSaveThread;
    // Cleared because DestroyMusicLibrary, called next, walks over the same three pointers and
    // skips null ones.
    m_pLoadThread = nullptr;
    m_pAnalyzeThread = nullptr;
    m_pSaveThread = nullptr;
    DestroyMusicLibrary();
    DestroyLog();
    for (tagDowndWrok& slot : m_arrDowndWork) {
        slot.pThread->quit();
        slot.pThread->wait();
        delete slot.pThread;
        slot.pThread = nullptr;
    }
    if (!m_strLogPath.isEmpty())
        SetTagSaveJournalFolder(std::string());
    // Another engine may have taken over the global pointer; it is cleared only when it still
    // names this object.
    if (g_pManag == this)
        g_pManag = nullptr;
}

// Derives the path of the snapshot database from that of the working one. "/a/MusicLibrary.db"
// becomes "/a/MusicLibraryz.db", "/a/work.db" becomes "/a/workz.db", and "/a/work" becomes
// "/a/workz".
QString CMusicManage::SnapshotDBPath(const QString& dbPath)
{
    QString z = dbPath;
    z.replace(QStringLiteral("MusicLibrary.db"), QStringLiteral("MusicLibraryz.db"),
              Qt::CaseSensitive);
    if (z != dbPath)
        return z;
    // The snapshot never shares the working database's file: the working database is emptied
    // when it is opened for a run.
    const qsizetype slash = dbPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = dbPath.left(slash + 1);
    const QString name = dbPath.mid(slash + 1);
    // The dot is looked for in the file name alone, so a dot in a folder name does not count. A
    // leading dot is not an extension either: ".lib" becomes ".libz".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        return folder + name.left(dot) + QLatin1Char('z') + name.mid(dot);
    return folder + name + QLatin1Char('z');
}

// Replaces whatever library is loaded: the old one is torn down, the run state reset, and new
// controllers are opened. The result depends on the main controller alone: 0 when it opened, -1
// when it did not.
int CMusicManage::LoadMusicLibrary(const char* xmlPath, const char* dbPath, tagMusicRunMode mode)
{
    WriteLog(QStringLiteral("Enter CMusicManage::LoadMusicLibrary(pXMLPath:%1,pDBPath:%2,mode:%3")
                 .arg(QString::fromUtf8(xmlPath), QString::fromUtf8(dbPath))
                 .arg(static_cast<int>(mode)));
    DestroyMusicLibrary();

    // These resets must follow the teardown, which raises m_bExitState. Left raised, the flag
    // would make LoadMusicList return without starting anything.
    m_bDBMigrated = false;
    m_bExitState = false;
    m_iAnalyzeOption = 0;
    m_iMaxMusicCount = 0;
    m_gateAnalyze.finish();
    // A slot's fields are cleared only after its thread has ended, so a thread never sees its
    // request change under it.
    for (tagDowndWrok& slot : m_arrDowndWork) {
        while (slot.pThread->isRunning())
            slot.pThread->wait(100);
        slot.strName.clear();
        slot.pCallBack = nullptr;
        slot.pUserData = nullptr;
        slot.pMusic = nullptr;
        slot.iValue = 0;
        slot.eFixType = MM_FIX_NONE;
    }

    // Held until the function returns, so other threads see either no library or the finished one.
    // The mutex is recursive: AddMusic can lock it again on this thread.
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    QByteArray snapshotPath;
    // A duplicate run over files also needs to know the player's library, because a file moved to
    // the trash may be listed there. When this second controller cannot be opened the run goes on
    // without it, and removals then leave the player's entries alone.
    if (mode == MM_RUN_FILE_DUPLICATE && dbPath) {
        snapshotPath = SnapshotDBPath(QString::fromUtf8(dbPath)).toUtf8();
        int r = 0;
        auto* z = new CiTunesCtl(nullptr, xmlPath, snapshotPath.constData(),
                                 MM_RUN_ITUNES_DUPLICATE, &r);
        if (r < 0) {
            delete z;
        } else {
            m_piTunesZ = z;
            m_piTunesZ->LoadMusicListForZ();
        }
    }

    int r = 0;
    auto* main = new CiTunesCtl(this, xmlPath, dbPath, mode, &r);
    if (r < 0) {
        delete main;
    } else {
        m_piTunes = main;
        IndexTracksTable();   // on the working connection the controller opened
    }

    if (m_piTunesZ && m_piTunesZ->OpenDB(snapshotPath.constData()) == -3)
        WriteLog(QStringLiteral("LoadMusicLibrary: Open ZDB failed"));
    // A result of 1 for a project sets m_bDBMigrated, and AnalyzeMusicInfo then no longer adds the
    // Year and Genre problem bits.
    if (mode == MM_RUN_PROJECT && m_piTunes && r == 1)
        m_bDBMigrated = true;
    return m_piTunes ? 0 : -1;
}

// Ends all phases, then frees the tracks and the controllers. It may be called with nothing
// loaded, as LoadMusicLibrary does on its first call. Afterwards no handle is live and the calls
// that need a controller fail.
void CMusicManage::DestroyMusicLibrary()
{
    // With the flag already raised SetExitState is not repeated; the waits below cover a phase
    // that was started since.
    if (!m_bExitState)
        SetExitState(1);
    // A phase started after the exit flag was raised ends at its first track; let it.
    for (QThread* t : {static_cast<QThread*>(m_pLoadThread), static_cast<QThread*>(m_pAnalyzeThread),
                       static_cast<QThread*>(m_pSaveThread)})
        if (t)
            t->wait();
    joined();
    // The lists are emptied after the waits: the analysis and the save use track pointers outside
    // the track lock and rely on the objects staying alive while they run.
    DestroyMusicList();
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (m_piTunesZ) {
        m_piTunesZ->CloseDB();
        delete m_piTunesZ;
        m_piTunesZ = nullptr;
    }
    delete m_piTunes;
    m_piTunes = nullptr;
}

// Stops all work and blocks until the load, analysis and save threads have ended. Zero is refused
// with -1, since only LoadMusicLibrary lowers the flag again. A progress callback must not call
// it: it would wait for the thread it runs on.
int CMusicManage::SetExitState(int s)
{
    WriteLog(QStringLiteral("CMusicManage::SetExitState:%1").arg(s));
    if (s == 0)
        return -1;
    m_bExitState = true;
    {
        // The lock is held only to reach the controller and is given back before the waits below.
        // A phase thread that needs it for its next track could otherwise never end.
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        if (m_piTunes)
            m_piTunes->SetExit(true);
    }
    CtlCmd(static_cast<tagCtlCmd>(m_eCurCmd.load()), MM_STATE_STOP);
    // A paused analysis also wakes for the exit flag, whatever phase was started last.
    m_gateAnalyze.wake();
    if (m_pLoadThread)
        m_pLoadThread->wait();
    if (m_pAnalyzeThread)
        m_pAnalyzeThread->wait();
    if (m_pSaveThread)
        m_pSaveThread->wait();
    joined();
    return 0;
}

// Waits at most ms milliseconds in total, as the three waits share one deadline: with 300 ms and a
// load that ends after 200, the other two have 100 left. False means that at least one thread
// still runs, and joined() is then not called.
bool CMusicManage::WaitForThreads(int ms)
{
    QDeadlineTimer deadline(ms);
    for (QThread* t : {static_cast<QThread*>(m_pLoadThread), static_cast<QThread*>(m_pAnalyzeThread),
                       static_cast<QThread*>(m_pSaveThread)})
        if (t && !t->wait(deadline))
            return false;
    joined();
    return true;
}

int CMusicManage::GetRunState()
{
    return m_gateAnalyze.state();
}

// Passes a run state to the phase it belongs to. A download knows only the stop, and the value 0
// that a finished analysis leaves in m_eCurCmd matches no case, so SetExitState can pass it on
// without effect.
int CMusicManage::CtlCmd(tagCtlCmd cmd, tagCtlState state)
{
    switch (cmd) {
    case MM_CMD_LOAD: {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        if (m_piTunes)
            m_piTunes->CtlCmdState(state);
        break;
    }
    case MM_CMD_ANALYZE:
        CtlCmdState(state);
        break;
    case MM_CMD_DOWNLOAD:
        if (state == MM_STATE_STOP)
            StopDownloadList();
        break;
    default:
        break;
    }
    return 0;
}

int CMusicManage::LoadExMusicFiles(int count, const char** paths)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (!m_piTunes)
        return -1;
    return m_piTunes->LoadFilesInfomationToSave(paths, count);
}

int CMusicManage::DBTransaction(int commit)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    // A removal pass lies between two boundaries: the trash folder is opened afresh for each,
    // so a folder moved or deleted meanwhile is not used.
    m_trashFolder.Close();
    // Tested after the folder has been closed, so the trash folder is let go even when no library
    // is loaded.
    if (!m_piTunes)
        return -1;
    std::lock_guard<std::recursive_mutex> db(m_mutexDB);
    return CiTunesCtl::DBTransaction(commit != 0);
}

// ---------------------------------------------------------------------------------------------
// Track list

CMusicObj* CMusicManage::AddMusic(CMusicObj* obj)
{
    // The list takes ownership: DestroyMusicList deletes each entry, so an object must be added
    // once only. Entering it in the live set is what makes its address a valid handle.
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    m_vecMusicList.push_back(obj);
    m_setLiveTracks.insert(obj);
    m_bListedLocationsStale = true;
    return obj;
}

// Turns a caller's handle into a track by looking its address up in the live set, without reading
// through the pointer. A freed track or a caller's own record therefore gives null and no bad
// access. The result is good only while the caller holds the track lock.
CMusicObj* CMusicManage::TrackOf(const void* handle) const
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (!handle || !m_setLiveTracks.contains(handle))
        return nullptr;
    return static_cast<CMusicObj*>(const_cast<void*>(handle));
}

int CMusicManage::GetMusicInfo(const void* handle, const tagMMusicInfo** out, tagInfoType type)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const CMusicObj* t = TrackOf(handle);
    if (!t || !out)
        return -1;
    return type == MM_INFO_LOADTIME ? t->GetiTunesMusicInfo(out) : t->GetMusicInfo(out);
}

int CMusicManage::GetGNInfoState(const void* handle)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const CMusicObj* t = TrackOf(handle);
    return t ? t->GetGNInfoState() : -21;
}

// An unknown handle gives -1 here, unlike the -21 of GetGNInfoState.
int CMusicManage::GetGNArtworkState(const void* handle)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const CMusicObj* t = TrackOf(handle);
    return t ? t->GetArtworkState() : -1;
}

long long CMusicManage::GetMusicRepeatID(const void* handle)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const CMusicObj* t = TrackOf(handle);
    return t ? static_cast<long long>(t->m_llRepeatID) : -1;
}

int CMusicManage::GetMusicState(const void* handle)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const CMusicObj* t = TrackOf(handle);
    return t ? t->m_iState : -1;
}

// Returns the present length of the list, while *count receives the largest size known. After an
// analysis of 100 tracks that found 70 complete, the result is 30 and *count is 100. *mode comes
// from the first track and is left untouched when the list is empty.
int CMusicManage::GetMusicCountAMode(int* count, tagMusicRunMode* mode)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const int size = static_cast<int>(m_vecMusicList.size());
    if (m_iMaxMusicCount < size)
        m_iMaxMusicCount = size;
    if (count)
        *count = m_iMaxMusicCount;
    if (mode) {
        for (size_t i = 0; i < m_vecMusicList.size(); ++i) {
            if (CMusicObj* t = m_vecMusicList[i]) {
                *mode = t->m_eRunMode;
                break;
            }
        }
    }
    return size;
}

// The index is a position in the present list. An analysis takes complete tracks out and moves
// later ones down, so an index must not be kept across one; the handle stays valid for tracks that
// remain listed. On -1 the outputs are not written.
int CMusicManage::GetMusicListMusic(int index, void** track, int* absence, int* state,
                                    long long* repeatId)
{
    if (!track || !absence || !state || !repeatId)
        return -1;
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (index < 0 || index >= static_cast<int>(m_vecMusicList.size()))
        return -1;
    CMusicObj* t = m_vecMusicList[static_cast<size_t>(index)];
    if (!t)
        return -1;
    *track = t;
    *absence = t->m_iAbsenceType;
    *state = t->m_iState;
    *repeatId = t->m_llRepeatID;
    return 0;
}

// A track sits either in the music list or in the complete list, since the analysis moves it from
// one to the other; deleting both lists therefore frees each track once. Clearing the live set
// makes old handles fail in TrackOf.
void CMusicManage::DestroyMusicList()
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    for (size_t i = 0; i < m_vecMusicList.size(); ++i)
        delete m_vecMusicList[i];
    for (CMusicObj* t : m_vecCompleteList)
        delete t;
    m_vecMusicList.clear();
    m_vecCompleteList.clear();
    m_setLiveTracks.clear();
    m_setListedLocations.clear();
    m_bListedLocationsStale = true;
}

// ---------------------------------------------------------------------------------------------
// Load and analysis

// Records the caller's command, callback and user pointer and starts its thread. Each command
// keeps its own callback and user pointer: a load and an analysis may run at once, and a new
// command never rewrites what a running thread reads.
void CMusicManage::startCommand(const tagCtlCmdParam* param, MMCallBack& callback, void*& user,
                                QThread* thread)
{
    m_eCurCmd = param->eCmd;
    callback = param->pCallBack;
    user = param->pUserData;
    // Started last, because the new thread reads the callback and user pointer stored above.
    thread->start(QThread::InheritPriority);
}

// Starts the load thread and returns at once. The result is 0 on every path, also when the exit
// flag is raised or a load is running, so progress records are what shows that a load takes place.
int CMusicManage::LoadMusicList(const tagCtlCmdParam* param)
{
    WriteLog(QStringLiteral("CMusicManage::LoadMusicList()"));
    if (m_bExitState || !param)
        return 0;
    if (m_pLoadThread->isRunning()) {
        // One load at a time; its command state stays as it is.
        WriteLog(QStringLiteral("LoadMusicList: a load is still running"));
        return 0;
    }
    startCommand(param, m_pLoadCallBack, m_pLoadUserData, m_pLoadThread);
    return 0;
}

void CMusicManage::LoadMusicListThreadProc()
{
    CiTunesCtl* ctl = nullptr;
    {
        // The lock covers just the reading of the pointer. The load itself runs without it, so
        // that the track list can be read while tracks arrive.
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        ctl = m_piTunes;
    }
    // The controller lives until the library is freed, which first waits for this thread.
    if (ctl)
        ctl->LoadMusicList(m_strDowndImgPath, m_pLoadCallBack, m_pLoadUserData);
    ReturnFreedMemory();
}

// Starts the analysis thread with the given option bits. The exit flag is not tested here:
// AnalyzeMusicInfo tests it before its first track and ends there.
int CMusicManage::AnalyzeMusicList(const tagCtlCmdParam* param, int options)
{
    WriteLog(QStringLiteral("CMusicManage::AnalyzeMusicList()"));
    if (!param)
        return 0;
    if (m_pAnalyzeThread->isRunning()) {
        // One analysis at a time: a second start would reset the run state of the running one
        // and lose its pause or stop.
        WriteLog(QStringLiteral("AnalyzeMusicList: an analysis is still running"));
        return 0;
    }
    m_iAnalyzeOption = options;
    // Only an analysis start runs the analysis gate: a load or download started meanwhile
    // leaves a paused analysis paused.
    m_gateAnalyze.start();
    startCommand(param, m_pAnalyzeCallBack, m_pAnalyzeUserData, m_pAnalyzeThread);
    return 0;
}

// Moves the analysis gate, which AnalyzeMusicInfo waits at before each track, so a pause or stop
// takes effect between two tracks. MM_STATE_IDLE changes nothing.
int CMusicManage::CtlCmdState(tagCtlState state)
{
    switch (state) {
    case MM_STATE_STOP:
        m_gateAnalyze.stop();
        break;
    case MM_STATE_PAUSE:
        m_gateAnalyze.pause();
        break;
    case MM_STATE_RUN:
        m_gateAnalyze.resume();
        break;
    default:
        break;
    }
    return 0;
}

// Visits the listed tracks once. Each visit works out the problem bits under the track lock, calls
// the progress callback without it, and then stores the bits under the lock again. A callback
// therefore does not block readers of the list, but it still finds the track's former absence
// mask. In a duplicate run a track is searched for among others; in other runs its own fields are
// tested.
void CMusicManage::AnalyzeMusicInfo()
{
    WriteLog(QStringLiteral("Start AnalyzeMusicInfo"));
    m_fingerprints.reset();
    m_decodedLengths.clear();
    // Releases the fingerprint session and the decoded lengths on every way out, including the
    // early return just below. They are still filled when MarkKeptDamagedCopies runs at the end.
    struct DropFingerprints {
        std::unique_ptr<melodrix::fingerprint::Session>& session;
        QHash<QString, melodrix::fingerprint::DecodedLength>& lengths;
        ~DropFingerprints()
        {
            session.reset();
            lengths.clear();
        }
    } dropFingerprints{m_fingerprints, m_decodedLengths};
    {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        if (!m_piTunes)
            return;
    }
    const MMCallBack callback = m_pAnalyzeCallBack;
    void* const user = m_pAnalyzeUserData;
    const int options = m_iAnalyzeOption;

    // The size is taken once. Tracks added while the analysis runs are not visited.
    int n = 0;
    {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        n = static_cast<int>(m_vecMusicList.size());
    }
    // The rows of complete songs leave the working database after the analysis, so a project
    // keeps how many songs its run scanned: opened again it scores and counts as the run did.
    {
        std::lock_guard<std::recursive_mutex> db(m_mutexDB);
        // The stored count only ever grows. A first run over 100 songs stores 100; the project
        // opened again with its 30 remaining rows leaves that number alone, and m_iMaxMusicCount
        // becomes 100.
        const int scanned = SelectScannedCountFromDB();
        if (n > scanned)
            UpdateScannedCountToDB(n);
        m_iMaxMusicCount = std::max(n, scanned);
    }

    bool finished = false;
    int j = 0;
    for (;;) {
        if (j >= n) {
            finished = true;
            break;
        }
        if (m_bExitState)
            break;
        // Blocks here while the analysis is paused. The exit flag is tested once more after the
        // wait, because it may have been raised during the pause.
        if (!m_gateAnalyze.wait(&m_bExitState) || m_bExitState)
            break;

        CMusicObj* track = nullptr;
        QByteArray path;
        int flags = 0;
        {
            std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
            track = m_vecMusicList[static_cast<size_t>(j)];
            const tagMMusicInfo* cur = nullptr;
            if (!track || track->GetMusicInfo(&cur) != 0 || !cur) {
                ++j;
                continue;
            }
            const int a = track->m_iAbsenceType;
            const tagMusicRunMode mode = track->m_eRunMode;
            if (IsDuplicateRun(mode)) {
                // A track whose file is gone keeps the bits it had, and the search is skipped for
                // it. One analysed before keeps them too, which lets a resumed run go on where it
                // ended.
                if (!isFileExists(cur->Location)) {
                    WriteLog(QStringLiteral("access failed!%1 %2").arg(-1).arg(cur->Location));
                    flags = a;
                } else if (a & MM_ATTR_ANALYSED) {
                    flags = a;
                } else {
                    long long group = 0;
                    bool markCurrent = false;
                    const tagMMusicInfo current = *cur;
                    // Passes j - 1, the position just before this track, which is -1 for the first
                    // one. An answer of 1 means a duplicate with its group number, a negative one
                    // a failed search, and anything else leaves the bits as they were.
                    const int r = RepeatMusicList_kvt(&current, j - 1, options, &group,
                                                      markCurrent);
                    if (r == 1) {
                        track->m_llRepeatID = group;
                        flags = a | MM_ATTR_DUPLICATE;
                        // Marking sets the track's State to the duplicate bit alone, replacing
                        // what was there. A duplicate that is not marked is the case
                        // MarkKeptDamagedCopies looks for later.
                        if (markCurrent) {
                            track->m_iState = MM_ATTR_DUPLICATE;
                            if (IsDamagedTrack(current))
                                flags |= MM_ATTR_DUPLICATE_FAILED;
                        }
                    } else if (r < 0) {
                        flags = a | MM_ATTR_DUPLICATE_FAILED;
                    } else {
                        flags = a;
                    }
                }
            } else {
                // A track with bits from an earlier run is passed over without a progress record.
                // One marked as missing is tested again from the start, because its file may have
                // come back.
                if (a != 0 && !(a & MM_ATTR_FILE_NOT_FOUND)) {
                    ++j;
                    continue;   // analysed in an earlier run
                }
                if ((options & MM_ATTR_FILE_NOT_FOUND) && !isFileExists(cur->Location))
                    flags |= MM_ATTR_FILE_NOT_FOUND;
                if ((options & MM_ATTR_NAME) && cur->Name.isEmpty())
                    flags |= MM_ATTR_NAME;
                if ((options & MM_ATTR_ARTIST) && cur->Artist.isEmpty())
                    flags |= MM_ATTR_ARTIST;
                if ((options & MM_ATTR_ALBUM) && cur->Album.isEmpty())
                    flags |= MM_ATTR_ALBUM;
                if ((options & MM_ATTR_ARTWORK) && !track->GetiTunesMusicArtwork())
                    flags |= MM_ATTR_ARTWORK;
                // Nothing is missing, so the track leaves the list and its handle stops being
                // live. The object stays alive in the complete list until the save thread has
                // deleted its row. j is not advanced, since the next track has slid into this
                // position: with n = 5 and j = 2, n becomes 4 and position 2 is looked at again.
                if (flags == 0) {
                    m_vecCompleteList.push_back(track);
                    m_vecMusicList.erase(static_cast<size_t>(j));
                    m_setLiveTracks.remove(track);
                    m_bListedLocationsStale = true;
                    --n;
                    continue;
                }
                // Year and Genre are noted only beside another problem and whatever the options
                // say. A track that lacks just its genre has already left as complete above.
                if (!m_bDBMigrated) {
                    if (cur->Year.isEmpty())
                        flags |= MM_ATTR_YEAR;
                    if (cur->Genre.isEmpty())
                        flags |= MM_ATTR_GENRE;
                }
            }
            // The path is copied into a buffer of this loop turn, so info.pPath stays valid during
            // the callback although the lock is released.
            path = cur->Location.toUtf8();
        }
        if (m_bExitState)
            break;

        tagAnaluyzeInfo info{};
        info.iType = 2;
        info.pMusic = track;
        // n shrinks as complete tracks leave, so the value can jump ahead: position 2 gives 6000
        // of 5 tracks, but 7500 once only 4 are left.
        info.iProgress = perTrackProgress(j, n);
        info.pPath = path.constData();
        if (callback)
            callback(&info, user);
        {
            // The track is still alive after the unlocked callback, because freeing the library
            // waits for this thread. MM_ATTR_ANALYSED records the visit even when no problem was
            // found, and m_bChanged selects the row for SaveDataToDB.
            std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
            track->m_iAbsenceType = flags | MM_ATTR_ANALYSED;
            track->m_bChanged = true;
        }
        ++j;
    }

    // An analysis that was stopped sends no closing record and starts no save. Its tracks keep
    // their bits and m_bChanged in memory, so an analysis that finishes later saves them too.
    if (finished) {
        MarkKeptDamagedCopies();
        // A save thread of an earlier analysis may still be writing; one at a time.
        m_pSaveThread->wait();
        joined();
        // The save starts after the marking above, so it includes those bits, and before the
        // closing callback, so it already runs while the caller deals with the result.
        m_pSaveThread->start(QThread::LowestPriority);
        tagAnaluyzeInfo done{};
        done.iType = 2;
        done.iState = 1;
        done.iTotal = 10000;
        done.iProgress = 10000;
        if (callback)
            callback(&done, user);
    }
    WriteLog(QStringLiteral("End AnalyzeMusicInfo"));
    m_eCurCmd = 0;
    m_gateAnalyze.finish();
}

// A group whose copies are all damaged keeps one of them; it is marked like the others once the
// search is over (marked earlier, it would have been no candidate for the copies after it).
void CMusicManage::MarkKeptDamagedCopies()
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    for (size_t k = 0; k < m_vecMusicList.size(); ++k) {
        CMusicObj* t = m_vecMusicList[k];
        const tagMMusicInfo* r = nullptr;
        // What passes is a duplicate that carries neither the duplicate bit in State nor the
        // failed bit: the copy its group keeps.
        if (!t || !IsDuplicateRun(t->m_eRunMode) || !(t->m_iAbsenceType & MM_ATTR_DUPLICATE)
            || (t->m_iState & MM_ATTR_DUPLICATE) || (t->m_iAbsenceType & MM_ATTR_DUPLICATE_FAILED)
            || t->GetMusicInfo(&r) != 0 || !r)
            continue;
        // Keyed by file path. A track whose length was not decoded during the search has no entry
        // and stays unmarked.
        const auto it = m_decodedLengths.constFind(r->Location);
        if (it != m_decodedLengths.cend() && IsDamagedCopy(r->TotalTime, *it)) {
            t->m_iAbsenceType |= MM_ATTR_DUPLICATE_FAILED;
            t->m_bChanged = true;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Save

namespace {

// The values of one database row, copied from a track under the track lock. The write can then
// happen under the database lock alone while readers use the tracks.
struct SaveRow {
    QByteArray pid;
    tagMusicRunMode mode;
    int absence;
    long long repeatId;
    int state;
    QString location;
};

// Writes the three result columns of one row; the caller holds the database lock. The byte arrays
// are named variables because the pointers in values must stay valid until the call returns. A
// failure is logged and returned, and SaveDataToDB goes on with the next row.
int saveRow(const SaveRow& row)
{
    const QByteArray absence = QByteArray::number(row.absence);
    const QByteArray repeat = QByteArray::number(row.repeatId);
    const QByteArray state = QByteArray::number(row.state);
    const char* columns[] = {"Absence", "RepeatID", "State"};
    const char* values[] = {absence.constData(), repeat.constData(), state.constData()};
    const int rc = CiTunesCtl::SaveMusicInfo(row.pid.constData(), row.mode, columns, values, 3);
    if (rc != 0)
        WriteLog(QStringLiteral("SaveMusicObj Failed:") + row.location);
    return rc;
}

// The caller holds the track lock, since several fields are read that must belong together.
SaveRow rowOf(CMusicObj* t)
{
    return {t->m_stMusicInfo.PersistentID.toUtf8(), t->m_eRunMode, t->m_iAbsenceType,
            static_cast<long long>(t->m_llRepeatID), t->m_iState, t->m_stMusicInfo.Location};
}

} // namespace

// Saves one track at once, outside the batches of the save thread. After the exit flag was raised
// it returns 0 without writing.
int CMusicManage::SaveMusicObj(CMusicObj* track)
{
    if (m_bExitState)
        return 0;
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (!track || !m_piTunes)
        return -1;
    const SaveRow row = rowOf(track);
    std::lock_guard<std::recursive_mutex> db(m_mutexDB);
    return saveRow(row);
}

// Runs on the save thread in two passes: first it writes the rows of changed tracks, then it
// deletes the rows and objects of complete ones. Both work in chunks and give the locks back
// between them, so other callers get their turn. Once the exit flag is seen in the first pass, the
// second does not start.
void CMusicManage::SaveDataToDB()
{
    {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        if (!m_piTunes)
            return;
    }
    WriteLog(QStringLiteral("start SaveDataToDB()"));
    size_t total = 0;
    {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        total = m_vecMusicList.size();
    }
    bool stopped = false;
    size_t k = 0;
    while (k < total && !stopped) {
        std::vector<SaveRow> chunk;
        {
            std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
            // The limit counts changed tracks, not visited ones: 1200 changed tracks give chunks
            // of 500, 500 and 200, while unchanged ones are passed over at no cost.
            for (; k < total && chunk.size() < kSaveChunk; ++k) {
                // total was read earlier under another hold of the lock, so the list may be
                // shorter by now; setting k to total ends the outer loop as well.
                if (k >= m_vecMusicList.size()) {
                    k = total;
                    break;
                }
                CMusicObj* t = m_vecMusicList[k];
                if (t && t->m_bChanged)
                    chunk.push_back(rowOf(t));
            }
        }
        std::lock_guard<std::recursive_mutex> db(m_mutexDB);
        // Inside a transaction that the interface opened, the rows simply join it.
        const bool own = CiTunesCtl::DBTransaction(false) == 0;
        for (const SaveRow& row : chunk) {
            // Leaving the loop here still reaches the commit below, so the rows written before the
            // stop are kept.
            if (m_bExitState) {
                stopped = true;
                break;
            }
            saveRow(row);
        }
        if (own)
            CiTunesCtl::DBTransaction(true);
    }
    if (stopped)
        return;
    WriteLog(QStringLiteral("End SaveDataToDB()"));
    {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        WriteLog(QStringLiteral("Start Delete Complete Music: %1").arg(m_vecCompleteList.size()));
    }

    for (;;) {
        std::vector<CMusicObj*> chunk;   // last track first
        {
            std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
            while (!m_vecCompleteList.empty() && chunk.size() < kSaveChunk) {
                // Popped tracks belong to this thread alone until they are deleted or put back.
                // DestroyMusicList could not find them, which is one reason why freeing the
                // library waits for this thread first.
                chunk.push_back(m_vecCompleteList.back());
                m_vecCompleteList.pop_back();
            }
        }
        if (chunk.empty())
            break;
        size_t done = 0;
        {
            std::lock_guard<std::recursive_mutex> db(m_mutexDB);
            const bool own = CiTunesCtl::DBTransaction(false) == 0;
            for (CMusicObj* t : chunk) {
                if (m_bExitState)
                    break;
                CiTunesCtl::DeleteMusicFromDB(t->m_stMusicInfo.PersistentID, t->m_eRunMode);
                ++done;
            }
            if (own)
                CiTunesCtl::DBTransaction(true);
        }
        // The objects go after the rows and outside the database lock. done counts the tracks
        // whose row was handled, so exactly these are freed.
        for (size_t i = 0; i < done; ++i)
            delete chunk[i];
        if (done < chunk.size()) {
            // Stopped: the rest stays owned by the complete list, in its order.
            std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
            // Going backwards undoes the popping. From the list A, B, C the chunk is C, B, A; if
            // only C was done, A is pushed first and then B, which gives A, B again.
            for (size_t i = chunk.size(); i > done; --i)
                m_vecCompleteList.push_back(chunk[i - 1]);
            return;
        }
    }
    WriteLog(QStringLiteral("End Delete Complete Music"));
}

// ---------------------------------------------------------------------------------------------
// Downloads: the slots keep their requests, their threads do nothing.

int CMusicManage::StartDownload(void* handle, const char* name, int value,
                                const tagCtlCmdParam* param, tagFixType fix)
{
    // Stores a request in the first slot whose thread is idle. An unknown handle gives -21, and -1
    // means no slot was free or the engine is ending. param must not be null, as its values are
    // copied into the slot.
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    void* track = TrackOf(handle);
    if (!track)
        return -21;
    const QString text = QString::fromUtf8(name);
    tagDowndWrok* free = nullptr;
    for (tagDowndWrok& slot : m_arrDowndWork) {
        if (!slot.pThread->isRunning()) {
            free = &slot;
            break;
        }
    }
    if (!free || m_bExitState) {
        WriteLog(QStringLiteral("CMusicManage::StartDownload(%1) StartDownload Failed!").arg(text));
        return -1;
    }
    m_eCurCmd = param->eCmd;
    free->pCallBack = param->pCallBack;
    free->pUserData = param->pUserData;
    free->pMusic = track;
    free->strName = text;
    free->iValue = value;
    free->eFixType = fix;
    free->iState = MM_STATE_RUN;
    // The thread starts after the slot is filled, because a running thread is what marks the slot
    // as taken.
    free->pThread->start();
    WriteLog(QStringLiteral("CMusicManage::StartDownload(%1) StartDownload Success!").arg(text));
    return 0;
}

void CMusicManage::StopDownloadList()
{
    for (tagDowndWrok& slot : m_arrDowndWork) {
        if (slot.pThread->isRunning()) {
            slot.pThread->quit();
            slot.pThread->wait();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Track edits and artwork

int CMusicManage::SaveUserMusicInfo(const void* handle, int flags, const char** values)
{
    // Takes the person's or a lookup's values into the track: texts first, then the typed mask,
    // then the picture. Nothing is written to the music file here; an apply does that later from
    // the current record.
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    CMusicObj* track = TrackOf(handle);
    if (!track || !values || !m_piTunes)
        return -1;
    if (m_bExitState)
        return 0;
    const tagMMusicInfo* cur = nullptr;
    if (track->GetMusicInfo(&cur) != 0 || !cur)
        return -1;
    // The edits go into a copy, so the track's own record stays unchanged until the database call
    // has been made.
    tagMMusicInfo copy = *cur;
    int next = 0;
    int changed = 0;
    for (const UserField& f : kUserFields) {
        if (!(flags & f.bit))
            continue;
        // values is packed: it has an entry for each set bit only. With the Name and Album bits
        // set, values[0] is the name and values[1] the album. A null entry uses up its place and
        // leaves the field alone.
        const char* value = values[next++];
        if (!value)
            continue;
        const QString text = QString::fromUtf8(value);
        // A text equal to the current one is no change, so it is neither saved nor recorded as
        // typed.
        if (text != copy.*(f.field)) {
            copy.*(f.field) = text;
            changed |= f.bit;
        }
    }
    // A typed value is written at apply as typed; one that later comes from elsewhere is not.
    updateTyped(track, (flags & MM_ATTR_TYPED) ? track->m_iTypedMask | changed
                                                : track->m_iTypedMask & ~changed);
    if (changed) {
        {
            std::lock_guard<std::recursive_mutex> db(m_mutexDB);
            CiTunesCtl::SaveMusicInfo(&copy, track->m_eRunMode, changed);
        }
        track->SetAWSMusicInfo(&copy);
    }
    // A picture is taken only for a track whose artwork was found missing. After the loop next
    // points just behind the texts, which is where the picture path stands.
    if (!m_bExitState && (flags & MM_ATTR_ARTWORK) && (track->m_iAbsenceType & MM_ATTR_ARTWORK)) {
        const char* value = values[next];
        const QString picture = value ? QString::fromUtf8(value) : QString();
        if (!picture.isEmpty() && picture != track->GetCurPixPath()) {
            int rc;
            {
                std::lock_guard<std::recursive_mutex> db(m_mutexDB);
                rc = m_piTunes->SaveArtworkPic(cur, track->m_eRunMode, picture);
            }
            if (rc != 0) {
                WriteLog(QStringLiteral("m_piTunes->SaveArtworkPic Failed! PID:%1 Name:%2 picPath:%3")
                             .arg(cur->PersistentID, cur->Name, picture));
            } else {
                // The track takes the new path only after the database has accepted it; otherwise
                // it keeps its former picture and state.
                track->SetCurPixPath(picture);
                track->SetArtworkState(MM_DOWNLOAD_DONE);
            }
        }
    }
    return 0;
}

int CMusicManage::GetDowndArtworkCount(const void* handle)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const CMusicObj* track = TrackOf(handle);
    return track ? track->GetPixCount() : 0;
}

QString CMusicManage::GetDowndArtworkForItem(const void* handle, int i)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const CMusicObj* track = TrackOf(handle);
    return track ? track->GetNetPixPathList(i) : QString();
}

// Makes the i-th picture on offer the current one. It is stored in the database only for a track
// with the artwork problem; for others the choice lives in memory. An index without a picture
// gives -1.
int CMusicManage::SetDowndArtworkForItem(const void* handle, int i)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    CMusicObj* track = TrackOf(handle);
    if (!track)
        return -1;
    const QString picture = track->GetNetPixPathList(i);
    if (picture.isEmpty() || m_bExitState)
        return -1;
    if ((track->m_iAbsenceType & MM_ATTR_ARTWORK) && m_piTunes) {
        const tagMMusicInfo* cur = nullptr;
        track->GetMusicInfo(&cur);
        int rc;
        {
            std::lock_guard<std::recursive_mutex> db(m_mutexDB);
            rc = m_piTunes->SaveArtworkPic(cur, track->m_eRunMode, picture);
        }
        if (rc != 0)
            WriteLog(QStringLiteral("m_piTunes->SaveArtworkPic Failed! PID:%1 Name:%2 picPath:%3")
                         .arg(cur->PersistentID, cur->Name, picture));
    }
    track->SetCurPixPath(picture);
    return 0;
}

// Gives the path of the track's picture. When no file is there, GetiTunesArtwork is called for its
// side effect of writing the picture out and recording the path; the bytes it returns are released
// at once. path is untouched on -1.
int CMusicManage::GetAWSImgPath(const void* handle, QString& path)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    CMusicObj* track = TrackOf(handle);
    if (!track)
        return -1;
    QString picture = track->GetCurPixPath();
    if (!isFileExists(picture)) {
        void* data = nullptr;
        int length = 0;
        GetiTunesArtwork(track, &data, &length);
        CiTunesCtl::ReleaseArtworkPic(&data);
        picture = track->GetCurPixPath();
    }
    if (picture.isEmpty())
        return -1;
    path = picture;
    return 0;
}

// Hands the artwork bytes to the caller and, on the way, makes sure a picture file exists. Both
// outputs are zeroed once the arguments have passed, so a later failure does not leave old values
// in them.
int CMusicManage::GetiTunesArtwork(const void* handle, void** data, int* length)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    CMusicObj* track = TrackOf(handle);
    if (!track || !data || !length || !m_piTunes)
        return -1;
    *data = nullptr;
    *length = 0;
    const tagMMusicInfo* cur = nullptr;
    track->GetMusicInfo(&cur);
    const QString picture = track->GetCurPixPath();
    // The file has no artwork and no picture was chosen, so there is nothing to extract.
    if ((track->m_iAbsenceType & MM_ATTR_ARTWORK) && picture.isEmpty())
        return -1;
    if (!CreateFolderM(m_strDowndImgPath))
        WriteLog(QStringLiteral("Create Down Picture Path Failed!%1").arg(m_strDowndImgPath));

    QString fresh;
    // Looks for the first unused name, "<PersistentID>_0.jpg", then "_1.jpg" and so on, so that an
    // existing picture is not overwritten. With a picture already recorded, fresh stays empty.
    if (picture.isEmpty()) {
        for (int k = 0;; ++k) {
            fresh = m_strDowndImgPath + QLatin1Char('/') + cur->PersistentID
                + QStringLiteral("_%1.jpg").arg(k);
            if (!isFileExists(fresh))
                break;
        }
    }
    int rc;
    {
        std::lock_guard<std::recursive_mutex> db(m_mutexDB);
        rc = CiTunesCtl::GetArtworkPic(cur, track->m_eRunMode, fresh.toUtf8().constData(), data,
                                       *length);
    }
    if (*data && *length > 0) {
        // A recorded picture whose file is gone is written again under the same path. Without a
        // recorded one the new name is used. When the recorded file exists, the bytes are returned
        // and nothing is written.
        if (!picture.isEmpty() && !isFileExists(picture)) {
            if (SavePictureFile(*data, *length, picture.toUtf8().constData(), nullptr) != 0)
                WriteLog(QStringLiteral("Picture Data From DB save to file Failed!%1 %2")
                             .arg(cur->Location, picture));
        } else if (picture.isEmpty()) {
            if (SavePictureFile(*data, *length, fresh.toUtf8().constData(), "JPG") != 0)
                WriteLog(QStringLiteral("Picture save to file Failed!%1 %2").arg(cur->Location, fresh));
            track->SetCurPixPath(fresh);
        }
    }
    return rc;
}

int CMusicManage::ReleaseiTunesArtwork(void** data)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (!m_piTunes || !data)
        return -1;
    return CiTunesCtl::ReleaseArtworkPic(data);
}

// ---------------------------------------------------------------------------------------------
// Write-back

int CMusicManage::writeBack(CMusicObj* track, int mask, int* written)
{
    // The caller holds the track lock, which keeps cur valid during the write. The bits in written
    // say what reached the file and count also when the result is an error.
    const tagMMusicInfo* cur = nullptr;
    track->GetMusicInfo(&cur);
    const QByteArray picture = track->GetCurPixPath().toUtf8();
    std::lock_guard<std::recursive_mutex> db(m_mutexDB);
    return CiTunesCtl::SetMusicInfo(cur, picture.constData(), track->m_eRunMode, mask, written);
}

int CMusicManage::updateTyped(CMusicObj* track, int fields)
{
    // An unchanged mask costs no database write; the callers pass the new mask without comparing
    // it first.
    if (track->m_iTypedMask == fields)
        return 0;
    track->m_iTypedMask = fields;
    const QByteArray pid = track->m_stMusicInfo.PersistentID.toUtf8();
    std::lock_guard<std::recursive_mutex> db(m_mutexDB);
    return CiTunesCtl::SaveTypedFields(pid.constData(), track->m_eRunMode, fields);
}

int CMusicManage::updateAbsence(CMusicObj* track, int absence)
{
    // Sets the mask in memory first and then saves it, so a failed save leaves the new mask in
    // force for this run. The caller holds the track lock.
    track->m_iAbsenceType = absence;
    const QByteArray pid = track->m_stMusicInfo.PersistentID.toUtf8();
    std::lock_guard<std::recursive_mutex> db(m_mutexDB);
    return CiTunesCtl::SaveMusicInfo(pid.constData(), track->m_eRunMode, "Absence", nullptr,
                                     absence);
}

namespace {
// The calling thread's apply batch: the tracks it stages are settled with it.
thread_local unsigned t_uApplyBatch = 0;
} // namespace

int CMusicManage::ApplyMusicInfo(int index, int replace)
{
    // Writes one track's accepted changes into its file. It picks the fields in w, writes them,
    // and clears the problem bits of what was written, at once or, with a batch open, when that
    // batch is settled.
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (index < 0 || index >= static_cast<int>(m_vecMusicList.size()) || !m_piTunes)
        return -1;
    CMusicObj* track = m_vecMusicList[static_cast<size_t>(index)];
    if (!track)
        return -1;
    const int a = track->m_iAbsenceType;
    const int s = track->m_iState;
    if (a & MM_ATTR_FILE_NOT_FOUND)
        return 0;
    // A problem counts as open while its bit is set in the absence mask and clear in State; a bit
    // set in State holds the repair back.
    auto open = [a, s](int bit) { return (a & bit) && !(s & bit); };
    const int typed = track->m_iTypedMask;
    // Artist, album, artwork or a typed value make a track eligible. A missing name, year or genre
    // alone does not, though those fields are written along once the track qualifies.
    if (!open(MM_ATTR_ARTIST) && !open(MM_ATTR_ALBUM) && !open(MM_ATTR_ARTWORK) && !typed)
        return 0;

    const tagMMusicInfo* c = nullptr;
    const tagMMusicInfo* o = nullptr;
    track->GetMusicInfo(&c);
    track->GetiTunesMusicInfo(&o);
    const QString picture = track->GetCurPixPath();

    // A file without a title is named after its file (name without extension) when loaded.
    const QString file = c->Location.mid(c->Location.lastIndexOf(QLatin1Char('/')) + 1);
    // "/m/01 Song.mp3" gives "01 Song", and "/m/track", which has no dot, gives "track".
    const QString untitledName = file.left(file.lastIndexOf(QLatin1Char('.')) < 0
                                               ? file.size()
                                               : file.lastIndexOf(QLatin1Char('.')));
    int w = 0;
    for (const UserField& f : kUserFields) {
        const QString& now = c->*(f.field);
        const QString& then = o->*(f.field);
        const bool yearOrGenre = f.bit == MM_ATTR_YEAR || f.bit == MM_ATTR_GENRE;
        // A field found missing is written as soon as it has a value, and a State bit holds back
        // name, artist and album but not year or genre. A field the file already had needs a
        // reason to be changed: going from "Red" to "Blue" takes a typed value or its replace bit,
        // while going from the file-derived title "01 Song" to "Blue" needs neither.
        if (a & f.bit) {
            if (!now.isEmpty() && (yearOrGenre || !(s & f.bit)))
                w |= f.bit;
        } else if (now.isEmpty() || now == then) {
            continue;
        } else if ((typed & f.bit) || (replace & f.bit) || then.isEmpty()
                   || (f.bit == MM_ATTR_NAME && then == untitledName)) {
            // Typed, or filling a value the file lacked (a title for an untitled file).
            w |= f.bit;
        }
    }
    if (open(MM_ATTR_ARTWORK) && !picture.isEmpty())
        w |= MM_ATTR_ARTWORK;
    if (w == 0)
        return -1;

    int written = 0;
    const int rc = writeBack(track, w, &written);
    // In a batch the file is not in place yet, so no problem bit changes here. The entry keeps
    // what would be cleared, and whether this call already reported a failure, so that settling
    // does not count the track twice.
    if (CiTunesCtl::WriteBatchOpen()) {
        m_vecStagedApply.push_back(StagedApply {std::this_thread::get_id(), track,
                                                track->m_stMusicInfo.Location, written, rc != 0,
                                                t_uApplyBatch});
        return rc != 0 ? rc : 1;
    }
    // Only what was actually written clears its problem bits, also after a failure.
    updateTyped(track, track->m_iTypedMask & ~written);
    // With 0xC00 set and only the artist written (0x400), 0x800 is left and the album stays a
    // problem.
    const int after = a & ~written;
    if (after != a)
        updateAbsence(track, after);
    return rc != 0 ? rc : 1;
}

int CMusicManage::OpenApplyBatch()
{
    CiTunesCtl::OpenWriteBatch();
    return 0;
}

int CMusicManage::CommitApplyBatch()
{
    // The disk work runs without the track lock, so that readers of the tracks never wait for it.
    const QStringList failed = CiTunesCtl::CommitWriteBatch();
    // Raising the counter first gives a limit above every batch this thread has staged, so this
    // settles the last batch together with one handed over before.
    return settleStagedApply(failed, ++t_uApplyBatch);
}

int CMusicManage::HandOverApplyBatch()
{
    // The batch just handed over keeps its number and is not settled yet; only lower ones are.
    // With A staged as batch 0, the first hand-over settles nothing, and after B is staged as
    // batch 1 the second settles A. A commit after staging C then settles B and C.
    const unsigned handed = t_uApplyBatch++;
    const QStringList failed = CiTunesCtl::HandOverWriteBatch();
    return settleStagedApply(failed, handed);
}

// Settles this thread's staged tracks whose batch number lies below before, and returns how many
// failed in the commit without having been reported earlier. Entries of other threads and of later
// batches are kept.
int CMusicManage::settleStagedApply(const QStringList& failed, unsigned before)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    const std::thread::id self = std::this_thread::get_id();
    int failures = 0;
    std::vector<StagedApply> others;
    for (const StagedApply& staged : m_vecStagedApply) {
        if (staged.thread != self || staged.batch >= before) {
            others.push_back(staged);
            continue;
        }
        if (failed.contains(staged.location)) {
            // Nothing of the track reached its file: every problem bit stays.
            WriteLog(QStringLiteral("%1 could not be put in place").arg(staged.location));
            failures += staged.failed ? 0 : 1;
            continue;
        }
        // Looked up again because the track lock was free since the staging and the track may have
        // been deleted; its entry is then dropped.
        CMusicObj* track = TrackOf(staged.track);
        if (!track)
            continue;
        updateTyped(track, track->m_iTypedMask & ~staged.written);
        // The present mask is used, not the one seen at staging, so bits changed in between are
        // not lost.
        const int after = track->m_iAbsenceType & ~staged.written;
        if (after != track->m_iAbsenceType)
            updateAbsence(track, after);
    }
    m_vecStagedApply.swap(others);
    return failures;
}

int CMusicManage::ApplyiTunesMusicInfo(void* handle, int flags, int replace)
{
    int rc;
    // A removal bit wins over a restore bit, and both win over writing. The raw handle is passed
    // on in these two cases because it may be a caller's record, which TrackOf would turn into
    // null; writing needs a live track.
    if (flags & (MM_ATTR_DUPLICATE | MM_ATTR_FILE_NOT_FOUND)) {
        rc = DeletePlayListMusic(handle);
    } else if (flags & MM_ATTR_RESTORE) {
        rc = RestoreMusic(handle);
    } else {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        rc = SetMusicInfoToMusic(TrackOf(handle), flags, replace);
    }
    // Built directly, without a debug stream object or a format string: this runs once per
    // removed file.
    qt_message_output(QtDebugMsg, QMessageLogContext(),
                      QLatin1String("------::ApplyiTunesMusicInfo iRet = ") + QString::number(rc));
    return rc;
}

int CMusicManage::SetMusicInfoToMusic(CMusicObj* track, int flags, int replace)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (!track || !m_piTunes)
        return -1;
    const int a = track->m_iAbsenceType;
    // With no requested bit among the track's problems or in replace there is nothing to do, and 0
    // is returned.
    if (!(flags & a) && !(flags & replace))
        return 0;
    const tagMMusicInfo* c = nullptr;
    const tagMMusicInfo* o = nullptr;
    track->GetMusicInfo(&c);
    track->GetiTunesMusicInfo(&o);
    // Starts from the requested bits and adds to them. With 0x400 asked for on a track that lacked
    // artist and year (0x4000400), a year known by now is written as well. A field that was
    // present is added when replace names it and its text differs from the loaded one.
    int w = flags;
    for (const UserField& f : kUserFields) {
        const QString& now = c->*(f.field);
        if (f.bit == MM_ATTR_YEAR || f.bit == MM_ATTR_GENRE) {
            if ((a & f.bit) && !now.isEmpty())
                w |= f.bit;
        } else if ((replace & f.bit) && !(a & f.bit) && !now.isEmpty() && now != o->*(f.field)) {
            w |= f.bit;
        }
    }
    int written = 0;
    const int rc = writeBack(track, w, &written);
    const int after = a & ~(written & kFixBits);
    int update = 0;
    if (after != a)
        update = updateAbsence(track, after);
    return rc != 0 ? rc : update;
}

// ---------------------------------------------------------------------------------------------
// Trash and restore

QString CMusicManage::trashPathFor(const QString& location, bool* ok)
{
    *ok = false;
    // The folder is made (or made again) by the move itself; a name already taken gets its
    // counter from the move, which never replaces a file (one look-up fewer per file).
    const QString name = location.mid(location.lastIndexOf(QLatin1Char('/')) + 1);
    // A location that is empty or ends in a slash has no file name and is refused, since the
    // target would otherwise be the trash folder itself. "/m/a.mp3" gives "a.mp3" inside the day's
    // folder.
    if (name.isEmpty() || m_strTrashPath.isEmpty())
        return QString();
    *ok = true;
    return m_strTrashPath + QLatin1Char('/') + name;
}

int CMusicManage::DeletePlayListMusic(void* handle)
{
    // Removes one track or one record. In the duplicate runs the file gets a target in the trash;
    // in a file duplicate run the player's entry for it goes as well. The track is marked as
    // removed, so a repeated call returns 0 without touching the file.
    if (!handle)
        return -1;
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    CMusicObj* track = TrackOf(handle);
    // A handle that is no live track is read as the caller's record, so it must point to a valid
    // tagMMusicInfo. Such records are treated as part of a file duplicate run.
    auto* record = track ? nullptr : static_cast<tagMMusicInfo*>(handle);
    tagMMusicInfo copy;   // a track's record, taken as it is now
    tagMusicRunMode mode;
    if (track) {
        if (track->isApplyDelete())
            return 0;
        if (!m_piTunes)
            return -1;
        copy = track->m_stMusicInfo;
        mode = track->m_eRunMode;
    } else {
        mode = MM_RUN_FILE_DUPLICATE;
    }
    const tagMMusicInfo& r = track ? copy : *record;

    QString trash;
    // In the other run modes trash stays empty and DeleteMusic gets no target path.
    if (mode == MM_RUN_FILE_DUPLICATE || mode == MM_RUN_ITUNES_DUPLICATE) {
        bool ok = false;
        trash = trashPathFor(r.Location, &ok);
        if (!ok)
            return -1;
    }

    // The file moves first; the player entry goes only once the file is safe in the trash.
    int rc;
    {
        std::lock_guard<std::recursive_mutex> db(m_mutexDB);
        rc = track ? CiTunesCtl::DeleteMusic(trash, &r, mode, &m_trashFolder)
                   : CiTunesCtl::DeleteMusic2(trash, record, mode, &m_trashFolder);
    }
    if (rc != 0)
        return -1;
    if (track)
        track->SetApplyDelete(true);

    if (mode == MM_RUN_FILE_DUPLICATE && m_piTunesZ) {
        // The set lookup comes first and spares the snapshot search for a file that is not in the
        // track list.
        if (isListedLocation(r.Location) && m_piTunesZ->FindPID(r.Location.toUtf8().constData()) == 0
            && CiTunesCtl::DeleteMusicFromFile(m_piTunesZ->m_strFoundPID, mode) != 0) {
            WriteLog(QStringLiteral("%1 DeleteMusicFromFile Failed; moving it back").arg(r.Location));
            std::lock_guard<std::recursive_mutex> db(m_mutexDB);
            tagMMusicInfo back = r;
            // The file goes back because its player entry could not be removed. The removed mark,
            // or the record's TrashPath, is cleared only if that worked; otherwise it remains, and
            // a later RestoreMusic still knows that a copy lies in the trash.
            if (CiTunesCtl::RestoreMusic(&back, mode, track != nullptr) == 0) {
                if (track)
                    track->SetApplyDelete(false);
                else
                    record->TrashPath.clear();
            }
            return -1;
        }
    }
    return 0;
}

int CMusicManage::RemoveMissingTracks(void* const* handles, int count, int* results)
{
    // Works in three steps: sort the handles under the track lock, remove the player-library
    // tracks in one command without it, then take the rest one by one. results[i] belongs to
    // handles[i] throughout.
    if (!handles || !results || count <= 0)
        return -1;
    // Taken under the track lock; the player's command runs without it, so readers of the
    // tracks never wait for the player's save.
    std::vector<int> batchIndex;
    std::vector<QByteArray> pids;
    std::vector<QString> locations;
    std::vector<int> oneByOne;
    {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        for (int i = 0; i < count; ++i) {
            // Failure is the starting value, so a null or unknown handle, which is skipped, counts
            // as failed.
            results[i] = -1;
            CMusicObj* track = handles[i] ? TrackOf(handles[i]) : nullptr;
            if (!track || !m_piTunes)
                continue;
            if (track->isApplyDelete()) {
                results[i] = 0;
                continue;
            }
            const tagMMusicInfo& r = track->m_stMusicInfo;
            // A file that is back (a drive plugged in again) keeps its track.
            if (!r.Location.isEmpty() && isFileExists(r.Location)) {
                results[i] = 1;
                continue;
            }
            // Only a player-library track with a valid id can join the single command; the others
            // go through DeletePlayListMusic. batchIndex, pids and locations grow together, so
            // entry k of each is about the same track.
            if (track->m_eRunMode == MM_RUN_ITUNES && IsValidPersistentID(r.PersistentID)) {
                batchIndex.push_back(i);
                pids.push_back(r.PersistentID.toUtf8());
                locations.push_back(r.Location);
            } else {
                oneByOne.push_back(i);
            }
        }
    }
    std::vector<int> removed;
    CiTunesCtl::DeleteTracksFromPlayer(pids, locations, removed);
    int failures = 0;
    {
        std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
        for (size_t k = 0; k < batchIndex.size(); ++k) {
            const int i = batchIndex[k];
            if (removed[k] == 0) {
                // The lock was free during the player's command, so the handle is looked up again
                // before its track is marked. removed[k] answers for pids[k].
                if (CMusicObj* track = TrackOf(handles[i]))
                    track->SetApplyDelete(true);
                results[i] = 0;
            }
        }
    }
    for (const int i : oneByOne)
        results[i] = DeletePlayListMusic(handles[i]) == 0 ? 0 : -1;
    for (int i = 0; i < count; ++i)
        failures += results[i] < 0 ? 1 : 0;
    return failures;
}

// Answers from a set of the listed paths and does not walk the list for each removed file. The set
// is rebuilt at the first question after the list changed, which AddMusic, the analysis and
// DestroyMusicList signal through the stale flag.
bool CMusicManage::isListedLocation(const QString& location)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (m_bListedLocationsStale) {
        // A track's Location is set when it is made and never changes afterwards.
        m_setListedLocations.clear();
        m_setListedLocations.reserve(static_cast<qsizetype>(m_vecMusicList.size()));
        for (size_t i = 0; i < m_vecMusicList.size(); ++i)
            if (const CMusicObj* t = m_vecMusicList[i])
                m_setListedLocations.insert(t->m_stMusicInfo.Location);
        m_bListedLocationsStale = false;
    }
    return m_setListedLocations.contains(location);
}

int CMusicManage::RestoreMusic(void* handle)
{
    // Brings a removed file back to its location. As in DeletePlayListMusic, a handle that is no
    // live track is read as the caller's record.
    if (!handle)
        return -1;
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    CMusicObj* track = TrackOf(handle);
    auto* record = track ? nullptr : static_cast<tagMMusicInfo*>(handle);
    if (track && !m_piTunes)
        return -1;
    // The restore works on a copy. On success the PersistentID found in it is handed to the track,
    // while a failure leaves the track's own record as it was.
    tagMMusicInfo k = track ? track->m_stMusicInfo : *record;
    const tagMusicRunMode mode = track ? track->m_eRunMode : MM_RUN_FILE_DUPLICATE;
    // A track remembers its removal in a flag, a caller's record by a TrashPath that is not empty.
    const bool removed = track ? track->isApplyDelete() : !record->TrashPath.isEmpty();

    if (isFileExists(k.Location)) {
        if (!removed) {
            if (track)
                track->SetApplyDelete(false);
            return 0;   // nothing was removed, nothing to bring back
        }
        // A file now sits at the location: the trash copy stays where it is.
        WriteLog(QStringLiteral("RestoreMusic: %1 exists; the removed copy stays in the trash")
                     .arg(k.Location));
        return MM_RESTORE_TARGET_TAKEN;
    }

    int rc;
    {
        std::lock_guard<std::recursive_mutex> db(m_mutexDB);
        rc = CiTunesCtl::RestoreMusic(&k, mode, track != nullptr);
    }
    // A file of a file duplicate run may also have lost its entry in the player; it is put back
    // under the id that FindPID left in m_strFoundPID. The result of this step does not change the
    // answer.
    if (rc == 0 && mode == MM_RUN_FILE_DUPLICATE && track && m_piTunesZ
        && m_piTunesZ->FindPID(k.Location.toUtf8().constData()) == 0)
        CiTunesCtl::RestoreMusicFormItunes(m_piTunesZ->m_strFoundPID, k.Location,
                                           MM_RUN_ITUNES_DUPLICATE);
    // Two causes keep their own code, so that the caller can tell a taken location and a path
    // outside the trash from other failures; the rest become -1.
    if (rc != 0)
        return (rc == MM_RESTORE_TARGET_TAKEN || rc == MM_RESTORE_OUTSIDE_TRASH) ? rc : -1;

    if (track) {
        track->ChangedMusicPID(k.PersistentID);
        track->SetApplyDelete(false);
    } else {
        record->TrashPath.clear();
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// State mask

int CMusicManage::SetMusicState(const void* handle, int state)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    CMusicObj* track = TrackOf(handle);
    if (!track)
        return -1;
    // Set before the controller is tested, so the new state holds in memory even when the call
    // returns -1 because no library is open.
    track->m_iState = state;
    if (!m_piTunes)
        return -1;
    const QByteArray pid = track->m_stMusicInfo.PersistentID.toUtf8();
    std::lock_guard<std::recursive_mutex> db(m_mutexDB);
    return CiTunesCtl::SaveMusicInfo(pid.constData(), track->m_eRunMode, "State", nullptr, state);
}

int CMusicManage::ChangeAllMusicState(int bits, int on)
{
    std::lock_guard<std::recursive_mutex> tracks(m_mutexTracks);
    if (!m_piTunes)
        return -1;
    // The database changes first. If that fails, the tracks in memory keep their states and the
    // two do not drift apart.
    int rc;
    {
        std::lock_guard<std::recursive_mutex> db(m_mutexDB);
        rc = CiTunesCtl::ChangeAllMusicState(bits, on);
    }
    if (rc != 0) {
        WriteLog(QStringLiteral("ChangeAllMusicState %1 Failed:%2").arg(bits).arg(rc));
        return rc;
    }
    // In memory only these four bits follow the change: bits of 0x1000400 (name and artist) give a
    // mask of 0x400. Other State bits of a track stay as they are.
    const int mask = bits & (MM_ATTR_ARTWORK | MM_ATTR_ARTIST | MM_ATTR_ALBUM | MM_ATTR_DUPLICATE);
    for (size_t i = 0; i < m_vecMusicList.size(); ++i) {
        CMusicObj* t = m_vecMusicList[i];
        if (!t)
            continue;
        if (on)
            t->m_iState |= mask;
        else
            t->m_iState &= ~mask;
    }
    return 0;
}
