// The finder's engine: listed files, the worker thread of a scan, keys, groups and results.
//
// Thread: the exported functions run on the callers' threads, the scan on one worker thread
// (plus, in fingerprint mode, a few helpers that fingerprint the next files ahead of it).
// Ownership: the engine owns every listed record, group and result until DedupeDealloc.
// Locking: m_runLock is taken by StartDedupeThread and released by the worker once the results
// are built; while it is held only the worker touches m_mapFiles, m_mapGroups and m_vecResults.
// m_gateScan (its own lock) holds the scan's run, pause and quit. No call holds both locks.
#pragma once

#include "PauseGate.h"
#include "twinseek.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace twinseek {

enum Criteria : int {
    kFingerprint = 0x20000,
    kTitle = 0x1000000,
    kArtist = 0x400,
    kAlbum = 0x800,
    kSize = 0x10000000,
    kDuration = 0x20000000,
};

// Key codes of a file that lands in no group.
enum KeyCode : int {
    kKeyOk = 0,
    kKeyFileMissing = -2,
    kKeyNoTitle = -4,
    kKeyNoArtist = -5,
    kKeyNoAlbum = -6,
    kKeyNoSize = -7,
    kKeyNoDuration = -8,
    kKeyEmpty = -9,
    kKeyFingerprintFailed = -23,
};

// Parts of a tag key are joined with this byte, so "Song1" + "234" never equals "Song" + "1234".
inline constexpr char kKeySeparator = '\x1f';

struct GroupKey {
    std::vector<int32_t> pFinger; // raw fingerprint (fingerprint mode)
    int iFingerCount = 0;
    std::string strKeyText; // tag key (tag mode)

    void setFinger(std::vector<int32_t> items);
    int64_t absSum() const { return m_absSum; }
    bool operator<(const GroupKey& other) const;

private:
    int64_t m_absSum = 0;
};

struct InerMusicDedupInfo {
    std::string strTitle;
    std::string strArtist;
    std::string strAlbum;
    std::string strGenre;
    int32_t iSize = 0;
    int32_t iDuration = 0;
    std::string strPath;
    GroupKey pGroupKey;
    int32_t iExtra = 0;
    int32_t iBitrate = 0;
    float fSimilarity = 0.0f;
    int32_t iId = 0;
};

using GroupMap = std::multimap<GroupKey, std::vector<InerMusicDedupInfo*>>;

// Best-track order: true when newcomer n ranks above member m.
bool Beats(const InerMusicDedupInfo& n, const InerMusicDedupInfo& m);
// Puts a keyed record into its group (or opens one). threshold: fingerprint score to beat.
void AddToReaptList(GroupMap& groups, InerMusicDedupInfo& rec, int criteria, float threshold);
// The tag key of a record (tag mode), reading the tags first when it has no title.
int GetTagKey(InerMusicDedupInfo& rec, int criteria);
// The fingerprint key: tags when missing, then the whole file fingerprinted. 0 or -23.
int GetDeepKey(InerMusicDedupInfo& rec, int seconds);

// A lock that one thread may take and another release (the scan's run lock is taken by
// StartDedupeThread and released by the worker).
class RunLock {
public:
    bool try_lock();
    void lock();
    void unlock();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_held = false;
};

class CDedupeMusic {
public:
    CDedupeMusic();
    ~CDedupeMusic();
    CDedupeMusic(const CDedupeMusic&) = delete;
    CDedupeMusic& operator=(const CDedupeMusic&) = delete;

    int Start(DedupeProgressCallback cb, void* user, int criteria, int seconds, int percent);
    int Pause();
    int Continue();
    int Quit();
    int AddToDedupeLists(const char* path, int id);
    int AddToDedupeListsByInfo(const tagInMusicDedupInfo* info);
    int GetLoadCounts();
    int GetGroupIdCounts();
    int GetGroupRef(int group, tagInMusicDedupInfo** rec, int* count, int item);
    int DedupeDealloc();

    float threshold() const { return m_fThreshold; }

private:
    struct FileId {
        dev_t dev;
        ino_t ino;
        bool operator<(const FileId& o) const { return dev != o.dev ? dev < o.dev : ino < o.ino; }
    };

    void Run();
    void JoinWorker();
    int GetGroupKey(InerMusicDedupInfo& rec) const;
    bool OnWorker() const;
    void SetQuit();
    int AddRecord(const std::string& path, int id, std::unique_ptr<InerMusicDedupInfo> rec);
    void FreeAll();

    std::thread m_thread;      // guarded by m_threadLock
    std::mutex m_threadLock;
    std::atomic<std::thread::id> m_workerId{}; // set by the worker before any callback
    RunLock m_runLock;
    melodrix::PauseGate m_gateScan;
    std::map<std::string, std::unique_ptr<InerMusicDedupInfo>> m_mapFiles;
    std::set<FileId> m_listedFiles; // the same file reached by two paths is listed once
    std::vector<std::vector<tagInMusicDedupInfo>> m_vecResults;
    GroupMap m_mapGroups;
    DedupeProgressCallback m_pCallback = nullptr;
    void* m_pUser = nullptr;
    int m_iCriteria = 0;
    int m_iSeconds = 0;
    float m_fThreshold = 0.8f;
    bool m_bScanned = false; // a scan ran since the last release; guarded by m_runLock
};

} // namespace twinseek
