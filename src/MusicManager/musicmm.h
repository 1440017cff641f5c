// The engine manager: one object per process behind the MM* function interface (arctic.h).
//
// It owns the track list, the library controllers of the current run (the main one, and in run
// mode 4 the player-library snapshot on "MusicLibraryz.db"), the three engine threads (load,
// analysis, lowest-priority save), the inert download slots, and runs the track edits, artwork
// and write-back calls.
//
// Threads: interface calls come from the GUI thread and the interface's worker threads; the
// load, analysis and save bodies run on the engine's own threads and call the progress
// callbacks there.
// Locking:
//   - m_mutexTracks (recursive) guards both track lists, the set of live handles and every
//     track object's fields. Interface calls hold it for their whole duration; the analysis
//     holds it per track (never during a callback); the save thread only to copy or unlink.
//   - m_mutexDB guards the manager's own use of the shared working-database connection (save
//     thread chunks and interface writes). Order: m_mutexTracks before m_mutexDB.
//   - m_gateAnalyze holds the analysis run state and its pause (its own lock).
//   - The exit flag is atomic; nothing waits on the engine threads while holding a lock.
// Ownership: every CMusicObj in the lists; the controllers; the threads.
#pragma once

#include "PauseGate.h"
#include "decodedlength.h"
#include "enginetypes.h"
#include "filemove.h"
#include "iTunesController_mac.h"
#include "musicobj.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class CMusicManage;
namespace melodrix::fingerprint {
class Session;
}

class CLoadThread final : public QThread {
public:
    explicit CLoadThread(CMusicManage* manage) : m_pManage(manage) {}

protected:
    void run() override;

private:
    CMusicManage* m_pManage;
};

class CAnalyzeThrad final : public QThread {
public:
    explicit CAnalyzeThrad(CMusicManage* manage) : m_pManage(manage) {}

protected:
    void run() override;

private:
    CMusicManage* m_pManage;
};

class CSaveToDBThread final : public QThread {
public:
    explicit CSaveToDBThread(CMusicManage* manage) : m_pManage(manage) {}

protected:
    void run() override;

private:
    CMusicManage* m_pManage;
};

// The download slots' thread: downloading is not done by the engine; it ends at once.
class CDowndThrad final : public QThread {
protected:
    void run() override {}
};

struct tagDowndWrok {
    int iState = 3;
    MMCallBack pCallBack = nullptr;
    void* pUserData = nullptr;
    void* pMusic = nullptr;
    QString strName;
    int iValue = 0;
    tagFixType eFixType = MM_FIX_NONE;
    CDowndThrad* pThread = nullptr;
};

// The track list: an ordered sequence of track pointers with a gap. The analysis removes tracks
// at the position it walks, so the gap sits there and each removal costs O(1) instead of
// moving the whole tail; indexes behave exactly as in a plain vector.
class CTrackList {
public:
    size_t size() const { return m_items.size() - m_gap; }
    CMusicObj* operator[](size_t i) const { return m_items[i < m_gapStart ? i : i + m_gap]; }
    void push_back(CMusicObj* t)
    {
        moveGapTo(size());
        m_items.resize(size());
        m_gap = 0;
        m_items.push_back(t);
    }
    void erase(size_t i)
    {
        moveGapTo(i);
        ++m_gap;
    }
    void clear()
    {
        m_items.clear();
        m_gapStart = 0;
        m_gap = 0;
    }

private:
    void moveGapTo(size_t p)
    {
        if (m_gap == 0) {
            m_gapStart = p;
            return;
        }
        while (m_gapStart > p) {
            --m_gapStart;
            m_items[m_gapStart + m_gap] = m_items[m_gapStart];
        }
        while (m_gapStart < p) {
            m_items[m_gapStart] = m_items[m_gapStart + m_gap];
            ++m_gapStart;
        }
    }

    std::vector<CMusicObj*> m_items;
    size_t m_gapStart = 0;
    size_t m_gap = 0;
};

class CMusicManage final : public CMusicTrackOwner {
public:
    CMusicManage(const QString& logPath, const QString& downImagePath, const QString& trashPath);
    ~CMusicManage();
    CMusicManage(const CMusicManage&) = delete;
    CMusicManage& operator=(const CMusicManage&) = delete;

    // --- Lifecycle ---
    int LoadMusicLibrary(const char* xmlPath, const char* dbPath, tagMusicRunMode mode);
    void DestroyMusicLibrary();
    int SetExitState(int s);
    bool isExitState() const { return m_bExitState; }
    int CtlCmd(tagCtlCmd cmd, tagCtlState state);
    int LoadExMusicFiles(int count, const char** paths);
    int DBTransaction(int commit);

    // --- Track list ---
    CMusicObj* AddMusic(CMusicObj* obj) override;
    int GetMusicCountAMode(int* count, tagMusicRunMode* mode);
    int GetMusicListMusic(int index, void** track, int* absence, int* state, long long* repeatId);
    // The live track object behind a handle, or null. What the caller then does with it needs
    // m_mutexTracks held from this call on (the object may be deleted otherwise).
    CMusicObj* TrackOf(const void* handle) const;
    std::recursive_mutex& TrackLock() { return m_mutexTracks; }

    // --- Per-track reads and edits by handle ---
    // Each resolves the handle and does its work under m_mutexTracks; a handle that is not a live
    // track gives the value noted (the function interface's result for it).
    int GetMusicInfo(const void* handle, const tagMMusicInfo** out, tagInfoType type);   // -1
    int GetGNInfoState(const void* handle);       // -21
    int GetGNArtworkState(const void* handle);    // -1
    long long GetMusicRepeatID(const void* handle);   // -1
    int GetMusicState(const void* handle);        // -1

    // --- Threads ---
    int LoadMusicList(const tagCtlCmdParam* param);
    int AnalyzeMusicList(const tagCtlCmdParam* param, int options);
    int CtlCmdState(tagCtlState state);
    void LoadMusicListThreadProc();
    void AnalyzeMusicInfo();
    void SaveDataToDB();
    int SaveMusicObj(CMusicObj* track);
    void DestroyMusicList();
    int RepeatMusicList_kvt(const tagMMusicInfo* current, int lastIndex, int options,
                            long long* groupId, bool& markCurrent);
    std::unique_ptr<melodrix::fingerprint::Session> StartFingerprints();
    melodrix::fingerprint::DecodedLength DecodedLengthOf(const QString& location);
    bool IsDamagedTrack(const tagMMusicInfo& record);
    void MarkKeptDamagedCopies();

    // --- Downloads (inert) ---
    // -21 when the handle is not a live track.
    int StartDownload(void* handle, const char* name, int value, const tagCtlCmdParam* param,
                      tagFixType fix);
    void StopDownloadList();

    // --- Track edits, artwork and write-back ---
    // By handle, as above: -1 (0 for the count, an empty path) when it is not a live track.
    int SaveUserMusicInfo(const void* handle, int flags, const char** values);
    int GetDowndArtworkCount(const void* handle);
    QString GetDowndArtworkForItem(const void* handle, int i);
    int SetDowndArtworkForItem(const void* handle, int i);
    int GetAWSImgPath(const void* handle, QString& path);
    int GetiTunesArtwork(const void* handle, void** data, int* length);
    int ReleaseiTunesArtwork(void** data);
    int ApplyMusicInfo(int index, int replace);
    // Apply batches, per calling thread: after OpenApplyBatch, ApplyMusicInfo stages its file
    // writes (its result tells how the staging went) and the tracks' problem bits change only
    // once CommitApplyBatch has put the files in place. CommitApplyBatch returns how many tracks
    // failed at the commit that ApplyMusicInfo had not already reported as failed.
    int OpenApplyBatch();
    int CommitApplyBatch();
    // Hands the batch over to be committed while the next one is staged; counts as
    // CommitApplyBatch does, for the batch handed over before this one.
    int HandOverApplyBatch();
    // handle: a live track object of the engine, or else a record of a folder duplicate run.
    int ApplyiTunesMusicInfo(void* handle, int flags, int replace);
    int SetMusicInfoToMusic(CMusicObj* track, int flags, int replace);
    int DeletePlayListMusic(void* handle);
    // Removes the tracks of a cleaning run whose files are missing: a track whose file is there
    // again is kept (1); player-library tracks leave the player in one command for the whole
    // call; any other track goes as DeletePlayListMusic takes it. results[i]: 0 removed (or
    // removed before), 1 kept, -1 failed. Returns how many failed.
    int RemoveMissingTracks(void* const* handles, int count, int* results);
    int RestoreMusic(void* handle);
    int SetMusicState(const void* handle, int state);   // by handle, -1 when not live
    int ChangeAllMusicState(int bits, int on);

    // Waits up to ms for the load, analysis and save threads to end; true when none runs.
    bool WaitForThreads(int ms);
    // The analysis run state: 0 idle, 1 run, 2 pause, 3 stop requested.
    int GetRunState();

    // The dated trash folder and the snapshot database path (for tests and the interface).
    QString TrashFolder() const { return m_strTrashPath; }
    static QString SnapshotDBPath(const QString& dbPath);

    // Called last by each engine thread; waiting for a thread then also takes this lock, which
    // makes the thread's work visible to thread checkers that do not see inside QThread.
    void MarkThreadDone() { std::lock_guard<std::mutex> lock(m_mutexThreadDone); }

private:
    void startCommand(const tagCtlCmdParam* param, MMCallBack& callback, void*& user,
                      QThread* thread);
    int writeBack(CMusicObj* track, int mask, int* written);
    int updateAbsence(CMusicObj* track, int absence);
    // Sets the track's typed fields and keeps them in the working database (a saved project
    // carries them).
    int updateTyped(CMusicObj* track, int fields);
    QString trashPathFor(const QString& location, bool* ok);
    // Whether a track of the list has exactly this Location: one look-up instead of a pass over
    // the list at each removal of a run over files with a snapshot.
    bool isListedLocation(const QString& location);

    CTrackList m_vecMusicList;
    std::vector<CMusicObj*> m_vecCompleteList;
    CiTunesCtl* m_piTunes = nullptr;
    tagDowndWrok m_arrDowndWork[4];
    std::atomic<int> m_eCurCmd{0};      // a tagCtlCmd, 0 when none
    melodrix::PauseGate m_gateAnalyze;   // the analysis run state
    QString m_strLogPath;
    QString m_strDowndImgPath;
    QString m_strTrashPath;
    // Today's trash folder, opened by the first removal and closed at every transaction
    // boundary, so a removal pass opens it once. Under m_mutexTracks.
    melodrix::filemove::TargetFolder m_trashFolder;
    // Written before their thread starts and only while it does not run; read by that thread.
    MMCallBack m_pLoadCallBack = nullptr;
    void* m_pLoadUserData = nullptr;
    MMCallBack m_pAnalyzeCallBack = nullptr;
    void* m_pAnalyzeUserData = nullptr;
    CLoadThread* m_pLoadThread = nullptr;
    CAnalyzeThrad* m_pAnalyzeThread = nullptr;
    CSaveToDBThread* m_pSaveThread = nullptr;
    CiTunesCtl* m_piTunesZ = nullptr;
    // The fingerprints of the running analysis (duplicate search by fingerprint): made by the
    // search's first call, dropped when an analysis starts or ends. Analysis thread only.
    std::unique_ptr<melodrix::fingerprint::Session> m_fingerprints;
    // The decoded length of each file the duplicate search weighed, for the analysis running.
    // Analysis thread only.
    QHash<QString, melodrix::fingerprint::DecodedLength> m_decodedLengths;
    int m_iAnalyzeOption = 0;
    std::atomic<int> m_iMaxMusicCount{0};
    std::atomic<bool> m_bExitState{false};
    bool m_bDBMigrated = false;

    void joined() { std::lock_guard<std::mutex> lock(m_mutexThreadDone); }

    mutable std::recursive_mutex m_mutexTracks;
    QSet<const void*> m_setLiveTracks;   // the objects of m_vecMusicList
    // Tracks whose writes wait in an apply batch (under m_mutexTracks).
    struct StagedApply {
        std::thread::id thread;
        const void* track;
        QString location;
        int written;    // the bits whose writes were staged
        bool failed;    // already reported by ApplyMusicInfo
        unsigned batch; // the thread's batch it was staged in
    };
    // Settles the calling thread's staged tracks of batches before before: a track whose location
    // is in failed keeps its problem bits. Returns the failures not reported before.
    int settleStagedApply(const QStringList& failed, unsigned before);
    std::vector<StagedApply> m_vecStagedApply;
    // The Locations of m_vecMusicList's tracks; remade on the first look-up after the list
    // changed.
    QSet<QString> m_setListedLocations;
    bool m_bListedLocationsStale = true;
    std::recursive_mutex m_mutexDB;
    std::mutex m_mutexThreadDone;
};

// The single engine of the process; null until MMCreateManager and after MMDestroyManager.
extern CMusicManage* g_pManag;
