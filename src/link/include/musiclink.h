// CMusicLink: the interface's one door to the engine and the duplicate finder. It holds the engine
// handle, wraps the engine's plain functions for the windows and worker threads, and is the only
// place where the engine's and the finder's progress callbacks enter the interface.
//
// Hand-over: a callback copies what it reports into the facade's queue and returns; the GUI
// thread takes the queue in order and emits the signals there (the end of the analysis becomes
// the owner's AcceptAnalyzeInfo). The first report of a burst posts one queued call; while
// reports keep coming the GUI thread collects them every kDeliverIntervalMs (a frame) and
// emits for at most kDeliverBudgetMs per turn of its event loop, so a 50,000-track load neither
// floods the event queue nor stalls painting or timers, and the engine's threads are not woken
// against the GUI per track. Nothing is merged; reports queued before NewRun are dropped. The queue's mutex also shows the hand-over to thread
// checkers, which do not see inside Qt's.
//
// Thread: built and destroyed on the GUI thread; its signals are emitted on the GUI thread only.
// The wrappers run on the caller's thread (the engine locks for itself); the callbacks run on
// the engine's load, analysis and download threads, the finder's worker thread and the preview
// player's thread, and never wait for the GUI thread. A record, track path or finder value
// handed to a callback is valid only during it, so the queue holds copies; a track handle names
// an engine-owned track and is never dereferenced here.
// Ownership: owns the engine (MMCreateManager .. MMDestroyManager) and the initialisation thread.
// Every run has been stopped before the facade is destroyed.
// Locking: m_mutexQueue guards m_queue and m_bDeliverPosted; the folder-scan decision is atomic;
// m_delivering belongs to the GUI thread.
#pragma once

#include "arctic.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CMusicLink;

// Which start-page entry was chosen last (0 clean the library, 1 open files, 2 duplicates,
// 3 load a saved result) and whether the duplicate scan the user started is over the player
// library. Written on the GUI thread by the start page and the duplicates page, read by the
// run's threads.
extern std::atomic<int> g_nPageIndex;
extern std::atomic<bool> g_bIsScaningiTunesDuplicate;

// What the facade asks of the window that owns it (the main window). The finder total is
// written and read only on the finder's worker thread; AcceptAnalyzeInfo is called on the GUI
// thread.
class CMusicLinkOwner {
public:
    virtual ~CMusicLinkOwner() = default;
    // The start page's entry index (its CurrentPageIndex).
    virtual int HomeCurrentPageIndex() const = 0;
    virtual int GetTotalDedupeIntput() const = 0;
    virtual void SetTotalDedupeIntput(int total) = 0;
    // The engine's analysis has ended.
    virtual void AcceptAnalyzeInfo() = 0;
};

// The one-shot initialisation thread: hands the engine its initialisation record once per
// process.
class CThreadAWS : public QThread {
    Q_OBJECT
public:
    enum EType { eInit = 0 };
    CThreadAWS(CMusicLink* link, EType type, QObject* parent);

    // Waits for the thread and makes its work visible to thread checkers.
    void Join();

protected:
    void run() override;

private:
    CMusicLink* m_pLink;
    EType m_eType;
    std::mutex m_mutexDone;   // taken last by run() and after the wait
};

class CMusicLink : public QObject {
    Q_OBJECT
public:
    // Creates the engine with the settings' folders and starts the initialisation thread.
    explicit CMusicLink(CMusicLinkOwner* owner, QObject* parent = nullptr);
    // Waits for the initialisation thread, then destroys the engine (blocks until its threads
    // end). Every run has been stopped before.
    ~CMusicLink() override;

    // Library, loading and analysis. xmlPath: the player's library document, empty for the
    // default one.
    int InitParam(tagMusicRunMode mode, const QString& xmlPath = QString());
    int LoadExMusicFiles(const QStringList& paths);
    int DestroyMusicLibrary();
    // Starts the engine's load, or in a duplicate run over files and folders the finder's scan;
    // the start's result (a scan that cannot start is -1).
    int LoadiTunesMusic();
    int AnalyzeMusicInfo(int options);
    int SendCtlCmd(tagCtlCmd cmd, tagCtlState state);
    int SetExitState(int state);
    // Stops a library document being read (the ready thread's InitParam then fails at once);
    // false before a new run lets reads run again.
    void StopLibraryRead(bool stop);
    int DBTransaction(bool commit);

    // The finder's sources of a duplicate run over files and folders, from the ready thread:
    // releases the previous scan's results and lists, then lists each path with its index as id.
    // Folders are walked with their sub-folders; walking tells each folder it enters, and a false
    // answer stops the walk. Returns the number of paths handed (the run's first finder total).
    int AddDedupeSources(const QStringList& paths,
                         const std::function<bool(const QString& folder)>& walking = {});

    // Track list and track data.
    int GetMusicCountAMode(int* maxCount, tagMusicRunMode* mode);
    int GetMusicListMusic(int index, void*& track, int& absence, int& state, long long& repeatId);
    long long GetMusicRepeatID(void* track);
    int GetMusicInfo(void* track, const tagMMusicInfo** info, tagInfoType type);
    int SetUserMusicInfo(void* track, int flags, const char** values);
    int GetMusicState(void* track);
    int SetMusicState(void* track, int state);
    int ChangeAllMusicState(int bits, int on);

    // Artwork. Paths come back whole or not at all.
    int GetMusicArtwork(void* track, QString& path);
    int GetiTunesArtwork(void* track, void** data, int& length);
    int ReleaseiTunesArtwork(void** data);
    int GetArtworkConut(void* track);
    int GetArtworkList(void* track, int i, QString& path);
    int SetArtworkList(void* track, int i);
    int DownloadGNInfoState(void* track);
    int DownloadGetGNArtworkState(void* track);
    int DowldMusicInfo(void* track, const char* name, int value, tagFixType type, int unused);

    // Writing back.
    int ApplyiTunesMusicInfo_Temp(void* track, int flags);
    // The missing-file rows of an apply, at most MM_REMOVAL_BATCH at a time (see
    // MMRemoveMissingTracks); results gets one code per track. Returns how many failed.
    int RemoveMissingTracks(const std::vector<void*>& tracks, std::vector<int>& results);
    int ApplyMusicInfo(int index, int replace);
    // The engine's apply batch on the calling thread (MMOpenApplyBatch, MMCommitApplyBatch,
    // MMHandOverApplyBatch).
    int OpenApplyBatch();
    int CommitApplyBatch();
    int HandOverApplyBatch();

    // Network and player.
    void SetNetworkProxy();
    void CallPlayState(uint time, int state, int flag);

    // The finder's match threshold for the settings' match level (16 strict, 32 medium).
    static int DedupeThreshold(int matchLevel);

    // The initialisation record (from the initialisation thread).
    void InitParam2();

    // The engine's and the finder's callbacks (public for the C interfaces that call them).
    static int LoadMusicInfoCallBrak(tagAnaluyzeInfo* info, void* user);
    static int AnalyzeMusicInfoCallBrak(tagAnaluyzeInfo* info, void* user);
    static int DowldMusicInfoCallBrak(tagAnaluyzeInfo* info, void* user);
    static int DeduplicationCallBack(const void* value, int step, const char* path, void* user);

Q_SIGNALS:
    void SendPlayOver();
    // A loaded or analysed track: its engine handle, the overall progress 0..10000, its path.
    void SendLoadMusic(void* pID, int iTotalPross, QString strName);
    // A file the finder scanned: its source id (the index handed to the finder, 0 for files
    // listed from a folder), the progress 0..10000, its path.
    void SendDedupeMusic(int iId, int iTotalPross, QString strName);
    void UpdateProcess(int iProgress);
    void SendLoadOK();
    void SendDowldInfo(void* pID, int iAbsenceType, int iType, int iState);
    void SendPlayModify(uint uiTime, int state);

public:
    // Emits what the callbacks queued (GUI thread; also called by tests and benchmarks to
    // drain at once).
    Q_INVOKABLE void DeliverQueued();
    // A new run, or the end of one (Home, close): reports that the engine's or the finder's
    // threads queued before are dropped instead of delivered (GUI thread). Returns the new id.
    int NewRun() { return ++m_iRun; }
    // Deliveries so far (for the benchmark's figures).
    long DeliveryCount() const { return m_lDeliveries; }

    // How long one delivery may emit before the event loop gets its turn, and how long a
    // delivery that found reports waits for more before the next one.
    static constexpr int kDeliverBudgetMs = 8;
    static constexpr int kDeliverIntervalMs = 16;
    // Reports a delivered batch's buffers may hold and still be reused.
    static constexpr size_t kKeptReports = 4096;

private:
    struct Report {
        enum Kind { Load, Dedupe, Progress, LoadOK, Download, PlayOver, PlayModify, AnalysisEnd };
        Report(Kind k, void* h = nullptr, int va = 0, int vb = 0, int vc = 0)
            : kind(k), handle(h), a(va), b(vb), c(vc)
        {
        }
        Kind kind;
        int run = 0;   // NewRun's id when the report was queued
        void* handle;
        int a, b, c;
        size_t pathAt = 0, pathLength = 0;   // the path's UTF-8 bytes in the batch's text
        int textAt = -1;                     // or the path as the engine's track holds it
    };
    // Reports in order and the UTF-8 of their paths, one buffer for all: a report costs the
    // reporting thread no allocation of its own, and the GUI thread frees a batch at once
    // instead of text by text that another thread allocated. A track's report instead carries
    // the location text the engine's track holds (shared, not copied): the loading list keeps
    // every reported path, and a large library's would otherwise be a second copy of them all.
    struct Batch {
        std::vector<Report> reports;
        std::string paths;
        std::vector<QString> texts;
    };
    void Post(Report report, const char* path = nullptr, const QString* text = nullptr);
    void PostTrack(Report report, const char* path);
    void Emit(const Report& report, const Batch& batch);

    void Link_LoadInfo(const tagAnaluyzeInfo& info);
    void Link_AnalyzeInfo(const tagAnaluyzeInfo& info);
    void Link_LoadInfo(const void* value, int step, const char* path);

    CMusicLinkOwner* m_pOwner;
    CMusicManage* m_pHandle = nullptr;
    CThreadAWS* m_pThreadAWS = nullptr;
    std::atomic<bool> m_bFolderScan {false};   // the running load is the finder's scan
    std::atomic<int> m_iRun {0};

    std::mutex m_mutexQueue;
    Batch m_queue;
    bool m_bDeliverPosted = false;   // a DeliverQueued call is on its way
    // GUI thread only: the batch being emitted and how far, kept across turns over budget.
    Batch m_delivering;
    size_t m_iDelivered = 0;
    long m_lDeliveries = 0;
};
