/*
 * The main window's slow work runs here on three threads: readying the load, analysing, and
 * applying or removing what was found. The analysis has two paths: Score walks the tracks of a
 * link and lowers the score for each flawed one, while Run lists the groups of a folder duplicate
 * search. Both gather rows into batches and pass them to the window through Flush. Signals and
 * handed-over calls carry the run id, so a result can be matched to the run it belongs to. Pausing
 * and quitting go through the globals below.
 */
#include "workerthreads.h"

#include "fixtext.h"
#include "mainui.h"

#include <twinseek.h>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>

// Pairs with g_mycond for the pause in Score. Change the flags under this mutex and then notify;
// otherwise a change can fall between the test and the wait, and the wake-up is lost.
std::mutex g_mutex;
std::condition_variable g_mycond;
// Nonzero parks Score before its next track. Run does not look at it.
std::atomic<int> iPauseThread {0};
// Polled between tracks and between groups, so a quit takes effect only once the current one is
// finished. A paused Score must also be notified to see it.
std::atomic<int> bAnalyzeQuit {0};

namespace {

// The absence bit of a copy whose check failed: here a file that decodes short or not at all.
constexpr int kDamagedCopy = 0x8000;

// Process-wide numbering of the folder duplicate runs' records.
std::atomic<long long> persistentID {0};

// A duplicate run's weight is its duplicate flag; a cleaning run's the missing file, or a
// quarter for each missing artwork, artist and album.
double Weight(int absence, int options, bool duplicateRun)
{
    if (duplicateRun)
        return (absence & MM_ATTR_DUPLICATE) ? 1.0 : 0.0;
    const int flags = absence & options;
    // A missing file weighs 0.25 whatever else is missing, whereas artwork, artist and album
    // missing together weigh 0.75.
    if (flags & MM_ATTR_FILE_NOT_FOUND)
        return 0.25;
    double w = 0;
    for (int bit : {MM_ATTR_ARTWORK, MM_ATTR_ARTIST, MM_ATTR_ALBUM})
        if (flags & bit)
            w += 0.25;
    return w;
}

} // namespace

CReadyLoadThread::CReadyLoadThread(CMainUI* window)
    : CJoinableThread(window), m_pWindow(window)
{
    setObjectName(QStringLiteral("ReadyLoad"));
}

void CReadyLoadThread::run()
{
    const bool ok = m_pWindow->ReadyToLoading();
    // Held across the emit: while another thread owns m_mutexDone, the result is not announced and
    // the thread does not end.
    std::lock_guard<std::mutex> done(m_mutexDone);
    Q_EMIT ReadyToLoadingOK(ok, m_iRunId);
}

CAnalyzeThread::CAnalyzeThread(CMainUI* window, CMusicLink* link)
    : CJoinableThread(window), m_pWindow(window), m_pLink(link)
{
    setObjectName(QStringLiteral("Analyze"));
}

void CAnalyzeThread::run()
{
    if (m_bGroup)
        Run();
    else
        Score();
    std::lock_guard<std::mutex> done(m_mutexDone);
}

void CAnalyzeThread::Flush(std::vector<tagRunItem>& batch)
{
    // Nothing is handed over for an empty batch, so callers may flush without checking.
    if (batch.empty())
        return;
    CMainUI* window = m_pWindow;
    const int run = m_iRunId;
    // The closure shares ownership of the rows, so they outlive this call, and copying the closure
    // does not copy them.
    auto items = std::make_shared<std::vector<tagRunItem>>(std::move(batch));
    window->HandOver([window, run, items] { window->AcceptRunItems(run, *items); });
    // A moved-from vector has no specified content, so it is replaced by an empty one before the
    // next rows go in.
    batch = {};
    batch.reserve(kBatch);
}

void CAnalyzeThread::Score()
{
    int loaded = 0;
    tagMusicRunMode mode = MM_RUN_NONE;
    const int n = m_pLink->GetMusicCountAMode(&loaded, &mode);
    const int options = m_pWindow->PhaseOptions();
    const bool duplicateRun = mode == MM_RUN_FILE_DUPLICATE || mode == MM_RUN_ITUNES_DUPLICATE;
    const double start = m_pWindow->Score();
    double s = start;
    const double step = loaded > 0 ? start / loaded : 0;
    double weights = 0;   // the score is start less weights steps, computed whole each time
    m_pWindow->SetScoreStep(step);

    CAnalyReportBase* report = m_pReport;
    // The run id is compared when the closure executes, not when it is posted, so a late one
    // leaves the report of a newer run alone. It is posted ahead of the first batch.
    m_pWindow->HandOver([window = m_pWindow, run = m_iRunId, report, options] {
        if (window->RunId() != run)
            return;
        report->m_iOptionMask = options;
        report->ClearSourceManager();
    });

    std::vector<tagRunItem> batch;
    batch.reserve(kBatch);
    int duplicates = 0;
    // The progress goes to the window about once per frame, not per track: each is a call on the
    // GUI thread.
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    bool progressShown = false;
    for (int j = 0; j < n; ++j) {
        if (bAnalyzeQuit.load())
            return;
        // Held until the end of the loop body, so another thread gets g_mutex only between two
        // tracks or during the wait below.
        std::unique_lock<std::mutex> lock(g_mutex);
        if (iPauseThread.load()) {
            Flush(batch);   // what is decided is shown while paused
            // Track j is not done yet, so the progress is that of the one before: with 200 tracks
            // and j at 51 it is 2500 of 10000. The test on j avoids a negative value.
            if (j > 0)
                Q_EMIT UpdateProcess(static_cast<int>(static_cast<double>(j - 1) * 10000.0 / n), m_iRunId);
            // The loop tests the flags again after every wake-up, since a condition variable may
            // wake without a notify.
            while (iPauseThread.load() && !bAnalyzeQuit.load())
                g_mycond.wait(lock);
        }
        // Quitting returns without the closing signals, and rows still in the batch are dropped.
        if (bAnalyzeQuit.load())
            return;
        void* track = nullptr;
        int absence = 0, state = 0;
        long long group = 0;
        // A track that cannot be fetched gets neutral values: it weighs nothing and is not listed,
        // but still moves the progress.
        if (m_pLink->GetMusicListMusic(j, track, absence, state, group) != 0) {
            track = nullptr;
            absence = state = 0;
            group = 0;
        }
        const double w = Weight(absence, options, duplicateRun);
        weights += w;
        // With a start of 8000, 200 loaded tracks and weights of 0.75 so far, the score is 8000 -
        // 8000 * 0.75 / 200 = 7970.
        s = loaded > 0 ? start - start * weights / loaded : start;
        m_pWindow->SetScore(s);
        if (!progressShown || j == n - 1 || sinceProgress.hasExpired(kProgressIntervalMs)) {
            Q_EMIT UpdateProcess(static_cast<int>(static_cast<double>(j) * 10000.0 / n), m_iRunId);
            sinceProgress.restart();
            progressShown = true;
        }
        if (w > 0) {
            tagRunItem item;
            item.track = track;
            item.absence = absence;
            item.state = state;
            item.groupId = group;
            item.index = j;
            if (duplicateRun) {
                ++duplicates;
                item.kind = tagRunItem::eDuplicate;
            } else {
                report->m_llListedCount.fetch_add(1);
                item.kind = tagRunItem::eReport;
            }
            batch.push_back(std::move(item));
            if (batch.size() >= kBatch)
                Flush(batch);
        }
    }
    Flush(batch);
    if (duplicateRun)
        Q_EMIT StartFixAll(fixtext::DuplicatesFoundText(n, duplicates),
                           QString::number(n), duplicates, -1, m_iRunId);
    Q_EMIT SandUpdataReport(m_iRunId);
}

void CAnalyzeThread::Run()
{
    const int listed = std::max(0, GetLoadCounts());
    const int groups = std::max(0, GetGroupIdCounts());
    const double step = listed > 0 ? 10000.0 / listed : 0;

    CAnalyReportBase* report = m_pReport;
    m_pWindow->HandOver([window = m_pWindow, run = m_iRunId, report] {
        if (window->RunId() != run)
            return;
        report->m_iOptionMask = 0x8010C00;
        report->ClearSourceManager();
    });

    std::vector<tagRunItem> batch;
    batch.reserve(kBatch);
    long long members = 0;
    for (int g = 0; g < groups; ++g) {
        // Leaves the loop instead of returning, so that DedupeDealloc below still runs.
        if (bAnalyzeQuit.load())
            break;
        tagInMusicDedupInfo* rec = nullptr;
        int size = 0;
        // Item 0 is asked for first to learn the size of the group; a group that fails here is
        // skipped and not counted in members.
        if (GetGroupRef(g, &rec, &size, 0) != 0)
            continue;
        const long long groupId = 0x65535LL + 2LL * g;
        for (int k = 0; k < size; ++k) {
            // Cleared so that a call that sets nothing is not mistaken for the previous record.
            rec = nullptr;
            if (GetGroupRef(g, &rec, &size, k) != 0 || !rec)
                continue;
            qDebug().noquote() << "loaction = " << QString::fromUtf8(rec->pFilePath ? rec->pFilePath : "");
            // The texts are copied into a record of our own, because the engine's data is released
            // by DedupeDealloc before the window may have read the rows.
            auto info = std::make_shared<tagMMusicInfo>();
            info->PersistentID = QString::number(++persistentID);
            info->Name = QString::fromUtf8(rec->pTitle ? rec->pTitle : "");
            info->TotalTime = QString::number(rec->iDuration);
            info->Artist = QString::fromUtf8(rec->pArtist ? rec->pArtist : "");
            info->Size = QString::number(rec->iSize);
            info->Location = QString::fromUtf8(rec->pFilePath ? rec->pFilePath : "");
            info->Bitrate = QString::number(rec->iBitrate);
            // A damaged copy stands after every whole one: it is proposed for removal, and is
            // kept only when its whole group is damaged.
            const bool damaged = GetGroupItemDamaged(g, k) == 1;
            tagRunItem item;
            item.kind = tagRunItem::eRecord;
            item.absence = 0x187D60 | (damaged ? kDamagedCopy : 0);
            item.state = k == 0 ? 0 : 0x4000;
            item.groupId = groupId;
            item.joins = k == 0 ? 0 : 1;
            item.record = std::move(info);
            batch.push_back(std::move(item));
            if (batch.size() >= kBatch)
                Flush(batch);
        }
        members += size;
    }
    Flush(batch);
    DedupeDealloc();
    if (bAnalyzeQuit.load())
        return;
    if (listed == 0) {
        CMainUI* window = m_pWindow;
        const int run = m_iRunId;
        window->HandOver([window, run] { window->AcceptNoMusicFound(run); });
        return;
    }
    // Members count whole groups, the first copy included: 200 files with groups of 3 and 2 give
    // (200 - 5) / 200 * 10000 = 9750.
    const double score = listed > 0 ? static_cast<double>(listed - members) / listed * 10000.0 : 10000.0;
    CMainUI* window = m_pWindow;
    const int run = m_iRunId;
    // Handed over after the last batch has been flushed.
    window->HandOver([window, run, score, step] { window->AcceptGroups(run, score, step); });
    Q_EMIT StartFixAll(fixtext::DuplicatesFoundText(listed, static_cast<int>(members)),
                       QString::number(listed), static_cast<int>(members), -1, m_iRunId);
    Q_EMIT SandUpdataReport(m_iRunId);
}

CApplyThread::CApplyThread(CMainUI* window)
    : CJoinableThread(window), m_pWindow(window)
{
    setObjectName(QStringLiteral("Apply"));
}

void CApplyThread::run()
{
    if (m_bRemoval)
        m_pDuplicate->RemoveDuplicate();
    else
        m_pReport->AppleyiTunes();
    qDebug("------CApplyThread::run end");
    std::lock_guard<std::mutex> done(m_mutexDone);
    Q_EMIT SendApplyOK(m_iRunId);
}
