/*
 * Passes calls on to the engine and the finder, and carries their progress reports back to the GUI
 * thread. A report enters through a static callback that finds its facade in the user pointer. The
 * Link_ methods work out which queue entries it becomes, Post or PostTrack stamps them with the
 * run id and appends them to m_queue, and DeliverQueued swaps that batch out and feeds it to Emit.
 * A finder scan depends on order: AddDedupeSources fills the lists, LoadiTunesMusic then starts
 * the scan, and the total must have been reported before a step can become a progress value.
 */
#include "musiclink.h"

#include "common.h"
#include "config.h"

#include <twinseek.h>

#include <QByteArrayList>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QTimer>

#include <cstring>
#include <vector>

std::atomic<int> g_nPageIndex {0};
std::atomic<bool> g_bIsScaningiTunesDuplicate {false};

namespace {

// The initialisation record goes to the engine once per process.
std::atomic<bool> bAWS {false};

// DeliverQueued, looked up once.
const QMetaMethod& deliverMethod()
{
    // The first report can come from more than one kind of thread, and a local static is
    // initialised once even then. The lookup goes by the text of the signature, so renaming
    // DeliverQueued or giving it parameters without changing this string leaves an invalid method
    // that cannot be invoked.
    static const QMetaMethod method = CMusicLink::staticMetaObject.method(
        CMusicLink::staticMetaObject.indexOfMethod("DeliverQueued()"));
    return method;
}

// Large enough for any path of this system; a longer one fails rather than being cut.
constexpr int kPathBuffer = 4096;

// Overwrites a secret's bytes once the engine has seen them.
void scrub(QByteArray& bytes)
{
    // Clearing alone would release the buffer with its bytes still in it. The overwrite reaches
    // the real buffer only while this array is its sole owner: a shared QByteArray detaches first
    // and the other copy keeps the text. Pass a local that was not copied.
    bytes.fill('\0');
    bytes.clear();
}

} // namespace

CThreadAWS::CThreadAWS(CMusicLink* link, EType type, QObject* parent)
    : QThread(parent), m_pLink(link), m_eType(type)
{
    // Qt takes the thread's system name from the object name when the thread starts, so it is set
    // before start().
    setObjectName(QStringLiteral("CThreadAWS"));
}

void CThreadAWS::run()
{
    // The flag is set after InitParam2 has returned, so a true value means the record has been
    // handed over, not merely that the hand-over has begun.
    if (m_eType == eInit && !bAWS.load()) {
        m_pLink->InitParam2();
        bAWS.store(true);
    }
    // The lock protects no data. Releasing it here and taking it again in Join orders everything
    // run() did before what the joining thread does next.
    std::lock_guard<std::mutex> done(m_mutexDone);
}

void CThreadAWS::Join()
{
    // The wait comes before the lock. The other way round, Join could take the mutex before run()
    // reached it, and the lock would then order nothing.
    wait();
    std::lock_guard<std::mutex> done(m_mutexDone);
}

CMusicLink::CMusicLink(CMusicLinkOwner* owner, QObject* parent) : QObject(parent), m_pOwner(owner)
{
    CConfig* config = CConfig::instance();
    const QByteArray logPath = config->GetLogFile().toUtf8();
    const QByteArray imagePath = config->GetDowndImgPath().toUtf8();
    const QByteArray trashPath = config->GetTrashPath().toUtf8();
    m_pHandle = MMCreateManager(logPath.constData(), imagePath.constData(), trashPath.constData());
    // Created after m_pHandle is set, because InitParam2 reads the handle on the new thread
    // without a lock.
    m_pThreadAWS = new CThreadAWS(this, CThreadAWS::eInit, this);
    m_pThreadAWS->start(QThread::InheritPriority);
}

CMusicLink::~CMusicLink()
{
    if (m_pThreadAWS) {
        // InitParam2 uses the engine handle, so its thread must end before the engine is
        // destroyed. Deleting it here also comes before QObject's own clean-up of children, which
        // would run only after this class's members are gone.
        m_pThreadAWS->Join();
        delete m_pThreadAWS;
        m_pThreadAWS = nullptr;
    }
    // The engine is destroyed while the members still exist: until its threads end, a callback may
    // still call Post, which locks m_mutexQueue and writes to m_queue.
    if (m_pHandle)
        MMDestroyManager(m_pHandle);
    m_pHandle = nullptr;
    // Reports never delivered go with the facade (the engine's threads have ended).
    std::lock_guard<std::mutex> lock(m_mutexQueue);
    m_queue = Batch();
}

void CMusicLink::InitParam2()
{
    CConfig* config = CConfig::instance();
    const bool useProxy = config->GetUseProxy() != 0;
    const QByteArray image = config->GetDowndImgPath().toUtf8();
    const QByteArray host = config->GetProxyHost().toUtf8();
    const QByteArray user = config->GetProxyUserName().toUtf8();
    QByteArray password = config->GetProxyPassword().toUtf8();
    // The fields are filled by position, so their order must match tagInitParam. With the proxy
    // off the two values after the 0 are 0 and -1, with it on 1 and 0; host and port are passed
    // either way, and an empty user name or password goes as null. The texts belong to the local
    // arrays above and last only as long as they do.
    tagInitParam param {this,
                        image.constData(),
                        0,
                        useProxy ? 1 : 0,
                        useProxy ? 0 : -1,
                        host.constData(),
                        config->GetProxyPort(),
                        user.isEmpty() ? nullptr : user.constData(),
                        password.isEmpty() ? nullptr : password.constData()};
    MMInitManager(m_pHandle, &param);
    // Only after the call, since the record points straight into this buffer.
    scrub(password);
}

void CMusicLink::SetNetworkProxy()
{
    CConfig* config = CConfig::instance();
    const bool useProxy = config->GetUseProxy() != 0;
    const QByteArray host = config->GetProxyHost().toUtf8();
    const QByteArray user = config->GetProxyUserName().toUtf8();
    QByteArray password = config->GetProxyPassword().toUtf8();
    // Starts as the "no proxy" record, type -1 with null texts, and is filled in only when the
    // proxy is on. Unlike in InitParam2, host and port are left out when it is off.
    tagProxySet proxy {-1, nullptr, 0, nullptr, nullptr};
    if (useProxy) {
        proxy.iType = 0;
        proxy.pHost = host.constData();
        proxy.iPort = config->GetProxyPort();
        proxy.pUser = user.isEmpty() ? nullptr : user.constData();
        proxy.pPassword = password.isEmpty() ? nullptr : password.constData();
    }
    MMSetProxy(m_pHandle, &proxy);
    scrub(password);
}

int CMusicLink::InitParam(tagMusicRunMode mode, const QString& xmlPath)
{
    if (!m_pHandle)
        return -1;
    // While the initialisation thread runs, InitParam2 is handing over the same proxy settings.
    // Once it has finished, each library load sends them again, so changes made since then reach
    // the engine.
    if (m_pThreadAWS && m_pThreadAWS->isFinished())
        SetNetworkProxy();
    const QByteArray xml = xmlPath.toUtf8();
    const QByteArray db = g_strDBName.toUtf8();
    return MMLoadMusicLibrary(m_pHandle, xmlPath.isEmpty() ? nullptr : xml.constData(),
                              db.constData(), mode);
}

int CMusicLink::LoadExMusicFiles(const QStringList& paths)
{
    QByteArrayList utf8;
    utf8.reserve(paths.size());
    for (const QString& p : paths)
        utf8.append(p.toUtf8());
    // These are bare pointers into the texts held by utf8, so that list must stay unchanged and
    // alive until the engine call returns. An empty list is passed as count 0 with a null pointer.
    std::vector<const char*> array;
    array.reserve(utf8.size());
    for (const QByteArray& p : utf8)
        array.push_back(p.constData());
    return MMLoadExMusicFiles(m_pHandle, static_cast<int>(array.size()),
                              array.empty() ? nullptr : array.data());
}

int CMusicLink::DestroyMusicLibrary()
{
    MMDestroyMusicLibrary(m_pHandle);
    return 0;
}

int CMusicLink::DedupeThreshold(int matchLevel)
{
    // The level is compared as a whole value, not bit by bit: 48, which contains both 16 and 32,
    // gives 50.
    switch (matchLevel) {
    case 16:
        return 95;
    case 32:
        return 75;
    default:
        return 50;
    }
}

int CMusicLink::AddDedupeSources(const QStringList& paths,
                                 const std::function<bool(const QString& folder)>& walking)
{
    // Must come before the loop, or it would release the lists just filled.
    DedupeDealloc();
    // Without captures the lambda converts to the plain function pointer the finder takes; the
    // caller's function travels as the user pointer. The answer is turned round: true (go on)
    // becomes 0, false (stop) becomes 1.
    const auto entered = [](const void*, int, const char* folder, void* user) {
        const auto& tell = *static_cast<const std::function<bool(const QString&)>*>(user);
        return tell(QString::fromUtf8(folder ? folder : "")) ? 0 : 1;
    };
    for (qsizetype j = 0; j < paths.size(); ++j) {
        const QByteArray path = paths[j].toUtf8();
        // An empty std::function throws when called, so without one the plain listing is used. The
        // loop does not look at the answers: after a stopped walk the next path is still handed
        // over, and walking is asked again for its folders.
        if (walking)
            AddToDedupeListsProgress(path.constData(), static_cast<int>(j), entered,
                                     const_cast<std::function<bool(const QString&)>*>(&walking));
        else
            AddToDedupeLists(path.constData(), static_cast<int>(j));
    }
    return static_cast<int>(paths.size());
}

int CMusicLink::LoadiTunesMusic()
{
    const bool folderScan = m_pOwner && m_pOwner->HomeCurrentPageIndex() == 2
        && !g_bIsScaningiTunesDuplicate.load();
    // Stored before the scan starts, because the finder's thread may call back before
    // StartDedupeThread returns, and Link_LoadInfo reads the flag. An ordinary load stores false
    // here, which clears what an earlier scan left.
    m_bFolderScan.store(folderScan);
    if (folderScan) {
        CConfig* config = CConfig::instance();
        const int rc = StartDedupeThread(&CMusicLink::DeduplicationCallBack, this,
                                         config->m_iDuplicateMask, 60,
                                         DedupeThreshold(config->m_iMatchLevel));
        if (rc != 0)
            m_bFolderScan.store(false);
        return rc;
    }
    const tagCtlCmdParam load {MM_CMD_LOAD, &CMusicLink::LoadMusicInfoCallBrak, this};
    return MMLoadiTunesMusic(m_pHandle, &load);
}

int CMusicLink::AnalyzeMusicInfo(int options)
{
    const tagCtlCmdParam analyse {MM_CMD_ANALYZE, &CMusicLink::AnalyzeMusicInfoCallBrak, this};
    return MMAnalyzeMusicInfo(m_pHandle, &analyse, options);
}

int CMusicLink::SendCtlCmd(tagCtlCmd cmd, tagCtlState state)
{
    return MMControlCommand(m_pHandle, cmd, state);
}

void CMusicLink::StopLibraryRead(bool stop)
{
    MMStopLibraryRead(stop ? 1 : 0);
}

int CMusicLink::SetExitState(int state)
{
    return MMSetExitState(m_pHandle, state);
}

int CMusicLink::DBTransaction(bool commit)
{
    return MMDBTransaction(m_pHandle, commit ? 1 : 0);
}

int CMusicLink::GetMusicCountAMode(int* maxCount, tagMusicRunMode* mode)
{
    // Without an engine maxCount and mode are left untouched, so the caller must give them values
    // beforehand.
    if (!m_pHandle)
        return 0;
    return MMGetMusicCountAMode(m_pHandle, maxCount, mode);
}

int CMusicLink::GetMusicListMusic(int index, void*& track, int& absence, int& state,
                                  long long& repeatId)
{
    return MMGetMusicListMusic(m_pHandle, index, &track, &absence, &state, &repeatId);
}

long long CMusicLink::GetMusicRepeatID(void* track)
{
    return MMGetMusicRepeatID(m_pHandle, track);
}

int CMusicLink::GetMusicInfo(void* track, const tagMMusicInfo** info, tagInfoType type)
{
    return MMGetMusicInfo(m_pHandle, track, info, type);
}

int CMusicLink::SetUserMusicInfo(void* track, int flags, const char** values)
{
    return MMSetUserMusicInfo(m_pHandle, track, flags, values);
}

int CMusicLink::GetMusicState(void* track)
{
    return MMGetMusicState(m_pHandle, track);
}

int CMusicLink::SetMusicState(void* track, int state)
{
    return MMSetMusicState(m_pHandle, track, state);
}

int CMusicLink::ChangeAllMusicState(int bits, int on)
{
    return MMChangeAllMusicState(m_pHandle, bits, on);
}

int CMusicLink::GetMusicArtwork(void* track, QString& path)
{
    char buffer[kPathBuffer] = {};
    const int rc = MMGetMusicArtwork(m_pHandle, track, buffer, kPathBuffer);
    // A failure empties the caller's string, so a path left from an earlier track cannot be taken
    // for this one's.
    path = rc == 0 ? QString::fromUtf8(buffer) : QString();
    return rc;
}

int CMusicLink::GetiTunesArtwork(void* track, void** data, int& length)
{
    return MMGetiTunesArtwork(m_pHandle, track, data, &length);
}

int CMusicLink::ReleaseiTunesArtwork(void** data)
{
    return MMReleaseiTunesArtwork(m_pHandle, data);
}

int CMusicLink::GetArtworkConut(void* track)
{
    return MMGetDowndArtworkCount(m_pHandle, track);
}

int CMusicLink::GetArtworkList(void* track, int i, QString& path)
{
    char buffer[kPathBuffer] = {};
    const int rc = MMGetDowndArtworkForItem(m_pHandle, track, i, buffer, kPathBuffer);
    path = rc == 0 ? QString::fromUtf8(buffer) : QString();
    return rc;
}

int CMusicLink::SetArtworkList(void* track, int i)
{
    return MMSetDowndArtworkForItem(m_pHandle, track, i);
}

int CMusicLink::DownloadGNInfoState(void* track)
{
    return MMGetGNInfoState(m_pHandle, track);
}

int CMusicLink::DownloadGetGNArtworkState(void* track)
{
    return MMGetGNArtworkState(m_pHandle, track);
}

int CMusicLink::DowldMusicInfo(void* track, const char* name, int value, tagFixType type, int)
{
    // The folder is read from the settings at each call, so one chosen since the last download is
    // created before the engine is asked to fill it.
    g_CreateFolder(CConfig::instance()->GetDowndImgPath());
    const tagCtlCmdParam download {MM_CMD_DOWNLOAD, &CMusicLink::DowldMusicInfoCallBrak, this};
    return MMDownloadMusicInfo(m_pHandle, track, name, value, &download, type);
}

int CMusicLink::ApplyiTunesMusicInfo_Temp(void* track, int flags)
{
    // Existing values are replaced only while the settings say so; read at every call.
    const int mask = CConfig::instance()->m_iReplaceMask;
    // Bit 0x80000 is the switch for the whole mask: 0x80003 is passed on unchanged, 0x00003
    // becomes 0.
    return MMApplyiTunesMusicInfo(m_pHandle, track, flags, (mask & 0x80000) ? mask : 0);
}

int CMusicLink::RemoveMissingTracks(const std::vector<void*>& tracks, std::vector<int>& results)
{
    // Filled with -1 first, so a track the engine writes no code for reads as failed. A negative
    // return counts the whole batch as failed: three tracks and -1 give 3. An empty list gives 0
    // and empty results without reaching the engine. Keeping to the batch limit is up to the
    // caller.
    results.assign(tracks.size(), -1);
    if (tracks.empty())
        return 0;
    const int failed = MMRemoveMissingTracks(m_pHandle, tracks.data(), static_cast<int>(tracks.size()),
                                             results.data());
    return failed < 0 ? static_cast<int>(tracks.size()) : failed;
}

int CMusicLink::ApplyMusicInfo(int index, int replace)
{
    return MMApplyMusicInfo(m_pHandle, index, replace);
}

int CMusicLink::OpenApplyBatch()
{
    return MMOpenApplyBatch(m_pHandle);
}

int CMusicLink::CommitApplyBatch()
{
    return MMCommitApplyBatch(m_pHandle);
}

int CMusicLink::HandOverApplyBatch()
{
    return MMHandOverApplyBatch(m_pHandle);
}

void CMusicLink::CallPlayState(uint time, int state, int flag)
{
    // Flag 0 means playback is over, and time and state are then discarded. Otherwise the time
    // travels as an int, and Emit casts it back to uint.
    if (flag == 0)
        Post({Report::PlayOver});
    else
        Post({Report::PlayModify, nullptr, static_cast<int>(time), state});
}

int CMusicLink::LoadMusicInfoCallBrak(tagAnaluyzeInfo* info, void* user)
{
    // Reports with any other iType are ignored, so the end of a load is also recognised only in a
    // report of type 1.
    if (info && user && info->iType == 1)
        static_cast<CMusicLink*>(user)->Link_LoadInfo(*info);
    return 0;
}

int CMusicLink::AnalyzeMusicInfoCallBrak(tagAnaluyzeInfo* info, void* user)
{
    if (info && user)
        static_cast<CMusicLink*>(user)->Link_AnalyzeInfo(*info);
    return 0;
}

int CMusicLink::DowldMusicInfoCallBrak(tagAnaluyzeInfo* info, void* user)
{
    // The order absence, fix type, state must match the a, b, c that Emit passes to SendDowldInfo.
    if (info && user)
        static_cast<CMusicLink*>(user)->Post(
            {Report::Download, info->pMusic, info->iAbsence, info->iFixType, info->iState});
    return 0;
}

int CMusicLink::DeduplicationCallBack(const void* value, int step, const char* path, void* user)
{
    if (user)
        static_cast<CMusicLink*>(user)->Link_LoadInfo(value, step, path);
    return 0;
}

void CMusicLink::Link_LoadInfo(const tagAnaluyzeInfo& info)
{
    // The last track is queued before LoadOK, so listeners have received it by the time they hear
    // that the load is complete.
    PostTrack({Report::Load, info.pMusic, info.iProgress}, info.pPath);
    if (info.iProgress >= 10000)
        Post({Report::LoadOK});
}

void CMusicLink::Link_AnalyzeInfo(const tagAnaluyzeInfo& info)
{
    // A report at 4200 becomes UpdateProcess(4200) followed by the track itself. At 10000 or more
    // it becomes the progress and then the end of the analysis, and no track is queued.
    Post({Report::Progress, nullptr, info.iProgress});
    if (info.iProgress >= 10000) {
        Post({Report::AnalysisEnd});
        return;
    }
    PostTrack({Report::Load, info.pMusic, info.iProgress}, info.pPath);
}

void CMusicLink::Link_LoadInfo(const void* value, int step, const char* path)
{
    if (!m_pOwner)
        return;
    const int id = value ? *static_cast<const int*>(value) : 0;
    if (m_bFolderScan.load()) {
        // Step -1 is not progress: its value carries the number of files, which later steps are
        // measured against.
        if (step == -1) {
            m_pOwner->SetTotalDedupeIntput(id);
            return;
        }
        qDebug().nospace() << "---progress = " << step;
        const int total = m_pOwner->GetTotalDedupeIntput();
        // With a total of 200, step 50 gives 0.25 * 10000 = 2500. The test keeps out a zero
        // divisor and steps beyond the total. Dividing as double matters, since 50 / 200 in
        // integers would be 0.
        if (total > 0 && total >= step)
            Post({Report::Dedupe, nullptr, static_cast<int>(static_cast<double>(step) / total * 10000),
                  id, 0},
                 path ? path : "");
    }
    // One step past the total marks the end: with 200 files, step 201 fails the test above and
    // queues only LoadOK. This check also applies when the run is not a folder scan.
    if (step == m_pOwner->GetTotalDedupeIntput() + 1)
        Post({Report::LoadOK});
}

void CMusicLink::Post(Report report, const char* path, const QString* text)
{
    report.run = m_iRun.load();
    std::lock_guard<std::mutex> lock(m_mutexQueue);
    if (text) {
        report.textAt = static_cast<int>(m_queue.texts.size());
        m_queue.texts.push_back(*text);
    } else if (path) {
        // An offset, not a pointer, because the shared text moves when it grows. If it holds 40
        // bytes, an 8-byte path is stored as 40 and 8, and the next starts at 48. No terminator is
        // stored, so the length is needed to read it back.
        report.pathAt = m_queue.paths.size();
        report.pathLength = std::strlen(path);
        m_queue.paths.append(path, report.pathLength);
    }
    m_queue.reports.push_back(report);
    if (!m_bDeliverPosted) {
        // Posted under the lock, so the GUI thread's taking of it follows this thread's work.
        m_bDeliverPosted = true;
        // Queued even when the GUI thread itself posts: a direct call would run DeliverQueued
        // inside this lock, and it takes the same mutex.
        deliverMethod().invoke(this, Qt::QueuedConnection);
    }
}

void CMusicLink::PostTrack(Report report, const char* path)
{
    // On the engine's thread that reports the track: it lives at least until the report is
    // sent, and its location never changes.
    const tagMMusicInfo* record = nullptr;
    // The tests run in this order because the record may be read only after the engine call has
    // succeeded. The comparison matches UTF-8 against the stored text without building a string;
    // if they differ, the reported path is copied instead.
    if (path && report.handle && m_pHandle
        && MMGetMusicInfo(m_pHandle, report.handle, &record, MM_INFO_CURRENT) == 0 && record
        && QAnyStringView::equal(QUtf8StringView(path), record->Location))
        Post(report, nullptr, &record->Location);
    else
        Post(report, path);
}

void CMusicLink::DeliverQueued()
{
    ++m_lDeliveries;
    if (m_iDelivered >= m_delivering.reports.size()) {
        // The last batch is done: take what came since. Its buffers go back to the reporting
        // side for reuse, unless a long backlog made them large.
        if (m_delivering.reports.capacity() > kKeptReports)
            m_delivering = Batch();
        // Emptied before the swap, or reports already emitted would return to the queue. Doing it
        // outside the lock also keeps reporting threads from waiting while the texts are released.
        m_delivering.reports.clear();
        m_delivering.paths.clear();
        m_delivering.texts.clear();
        m_iDelivered = 0;
        // Held for the swap only. Reports are emitted without the lock, so a slot may itself cause
        // a Post, and reporting threads are not held up by slow slots.
        std::lock_guard<std::mutex> lock(m_mutexQueue);
        std::swap(m_delivering, m_queue);
    }
    // Noted before the loop, since afterwards a batch just finished and an empty one look the
    // same.
    const bool delivered = m_iDelivered < m_delivering.reports.size();
    QElapsedTimer budget;
    budget.start();
    // The index moves on before Emit runs, so a slot that re-enters DeliverQueued does not get the
    // same report again. Time is checked between reports, so a single slow slot can overrun the
    // budget.
    while (m_iDelivered < m_delivering.reports.size() && !budget.hasExpired(kDeliverBudgetMs))
        Emit(m_delivering.reports[m_iDelivered++], m_delivering);
    std::lock_guard<std::mutex> lock(m_mutexQueue);
    if (m_iDelivered < m_delivering.reports.size()) {
        // Over budget: the rest goes first, after the event loop has had its turn. Through a
        // timer, not a posted call: while posted calls keep coming, Qt runs no timer at all
        // (animations and every other timer of the window would stand still for the backlog).
        QTimer::singleShot(1, Qt::PreciseTimer, this, &CMusicLink::DeliverQueued);
    } else if (delivered) {
        // A burst: collect what comes in the next interval instead of waking per report.
        QTimer::singleShot(kDeliverIntervalMs, Qt::PreciseTimer, this, &CMusicLink::DeliverQueued);
    } else {
        m_bDeliverPosted = false;   // quiet: the next report posts again
    }
}

void CMusicLink::Emit(const Report& report, const Batch& batch)
{
    // Checked for each report as it is emitted, so a slot that calls NewRun also drops the rest of
    // the batch being delivered.
    if (report.run != m_iRun.load())
        return;   // queued by a run that has been stopped
    // Called only for the kinds that carry a path, so the others cost no conversion. UTF-8 paths
    // are converted here, on the GUI thread, rather than on the reporting one.
    const auto path = [&] {
        if (report.textAt >= 0)
            return batch.texts[static_cast<size_t>(report.textAt)];
        return QString::fromUtf8(batch.paths.data() + report.pathAt, static_cast<qsizetype>(report.pathLength));
    };
    switch (report.kind) {
    case Report::Load:
        Q_EMIT SendLoadMusic(report.handle, report.a, path());
        break;
    case Report::Dedupe:
        // The signal takes the id first, while the report holds the progress in a and the id in b.
        Q_EMIT SendDedupeMusic(report.b, report.a, path());
        break;
    case Report::Progress:
        Q_EMIT UpdateProcess(report.a);
        break;
    case Report::LoadOK:
        Q_EMIT SendLoadOK();
        break;
    case Report::Download:
        Q_EMIT SendDowldInfo(report.handle, report.a, report.b, report.c);
        break;
    case Report::PlayOver:
        Q_EMIT SendPlayOver();
        break;
    case Report::PlayModify:
        Q_EMIT SendPlayModify(static_cast<uint>(report.a), report.b);
        break;
    case Report::AnalysisEnd:
        if (m_pOwner)
            m_pOwner->AcceptAnalyzeInfo();
        break;
    }
}
