// The finder's engine: listed files, the worker thread of a scan, keys, groups and results.
//
// Thread: the exported functions run on the callers' threads, the scan on one worker thread
// (plus, in fingerprint mode, one helper per core that fingerprints the next files ahead of it,
// and one per core that compares a newcomer with the groups for it).
// Ownership: the engine owns every listed record, group and result until DedupeDealloc.
// Locking: m_runLock is taken by StartDedupeThread and released by the worker once the results
// are built; while it is held only the worker touches m_mapFiles, m_mapGroups and m_vecResults.
// m_gateScan (its own lock) holds the scan's run, pause and quit. No call holds both locks.
#pragma once

#include "PauseGate.h"
#include "twinseek.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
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
// Inside a part, the separator and the escape byte are written as the escape byte followed by
// "2" or "1", so a tag that holds either byte cannot make two different tag sets one key.
inline constexpr char kKeySeparator = '\x1f';
inline constexpr char kKeyEscape = '\x1e';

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
    int64_t iSize = 0; // bytes; the exported record holds 32 bits, the key uses all 64
    int32_t iDuration = 0;
    std::string strPath;
    GroupKey pGroupKey;
    int32_t iExtra = 0;
    int32_t iBitrate = 0;
    float fSimilarity = 0.0f;
    int32_t iId = 0;
    // What decoding found: the decoded length in milliseconds (-1 until the file is decoded),
    // and whether decoding failed. Set by the fingerprint pass, or after a tag scan for the
    // members of groups.
    int64_t iDecodedMs = -1;
    bool bUndecodable = false;
    size_t iOrder = 0; // the record's place in the scan (listing order)
};

// A damaged copy: it failed to decode, or its decoded length falls short of the length its
// header gives by more than 2 s or 5 %. It ranks after every whole copy.
bool Damaged(const InerMusicDedupInfo& rec);
// Decodes the file once, only to measure it (a tag scan has no fingerprint pass); sets
// iDecodedMs or bUndecodable. A record already measured is left as it is.
void MeasureDecodedLength(InerMusicDedupInfo& rec);

using GroupMap = std::multimap<GroupKey, std::vector<InerMusicDedupInfo*>>;

// Runs one search at a time over a few threads of its own plus the caller's: firstMatch gives
// the smallest index i in [0, count) for which test(i) holds, the same index a loop from 0
// would stop at. Indexes are handed out in small runs; a run that starts past a match already
// found is skipped, so little work is wasted after the first match.
// Thread: one caller at a time (the scan's worker); test runs on any of the threads and must
// only read shared data. The destructor stops and joins the threads.
class ParallelSearch {
public:
    explicit ParallelSearch(unsigned threads); // threads besides the caller's
    ~ParallelSearch();
    ParallelSearch(const ParallelSearch&) = delete;
    ParallelSearch& operator=(const ParallelSearch&) = delete;

    using Test = std::function<bool(size_t index, float* score)>;
    // -1 when no index matches; else the index, with its score in *score.
    long firstMatch(size_t count, const Test& test, float* score);

private:
    void helper();
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake; // a new search or stop
    std::condition_variable m_done; // a helper left the current search
    // Set by the caller under m_mutex before a search is published, read without it by the
    // threads inside that search, and cleared only after every helper left it.
    const Test* m_test = nullptr;
    size_t m_count = 0;
    uint64_t m_generation = 0;      // guarded by m_mutex
    unsigned m_busy = 0;            // helpers inside the current search; guarded by m_mutex
    bool m_stop = false;            // guarded by m_mutex
    std::atomic<size_t> m_next{0};  // next run of indexes to hand out
    std::atomic<size_t> m_found{SIZE_MAX}; // smallest matching index so far
    bool m_searching = false;       // helpers may join; guarded by m_mutex
    std::mutex m_scoreLock;
    float m_foundScore = 0.0f;      // score of m_found; guarded by m_scoreLock
    std::vector<std::thread> m_threads;
};

// The fingerprint groups in map order, kept beside the map so that a search can address them
// by index.
using GroupOrder = std::vector<GroupMap::iterator>;

// Best-track order: true when newcomer n ranks above member m.
bool Beats(const InerMusicDedupInfo& n, const InerMusicDedupInfo& m);
// Puts a keyed record into its group (or opens one). threshold: fingerprint score to beat.
// With order and search (fingerprint mode), the groups are compared over several threads; the
// group taken is the same: the first in map order whose score is above the threshold.
void AddToReaptList(GroupMap& groups, InerMusicDedupInfo& rec, int criteria, float threshold,
                    GroupOrder* order = nullptr, ParallelSearch* search = nullptr);
// Wall time the scans' workers spent putting keyed files into groups (the pairwise comparison,
// spread over the cores), in nanoseconds, since the process started; for the benchmarks.
int64_t GroupingNanoseconds();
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
    int AddToDedupeLists(const char* path, int id, DedupeProgressCallback cb = nullptr,
                         void* user = nullptr);
    int AddToDedupeListsByInfo(const tagInMusicDedupInfo* info);
    int GetLoadCounts();
    int GetGroupIdCounts();
    int GetGroupRef(int group, tagInMusicDedupInfo** rec, int* count, int item);
    int GetGroupItemDamaged(int group, int item);
    int DedupeDealloc();

    float threshold() const { return m_fThreshold; }

private:
    struct FileId {
        dev_t dev;
        ino_t ino;
        bool operator<(const FileId& o) const { return dev != o.dev ? dev < o.dev : ino < o.ino; }
    };

    void Run();
    // Tag mode: measures the members of every group of two or more and puts them in order again
    // once damaged copies are known.
    void RankMeasuredGroups();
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
    std::vector<std::vector<bool>> m_vecDamaged; // beside m_vecResults, member for member
    GroupMap m_mapGroups;
    DedupeProgressCallback m_pCallback = nullptr;
    void* m_pUser = nullptr;
    int m_iCriteria = 0;
    int m_iSeconds = 0;
    float m_fThreshold = 0.8f;
    bool m_bScanned = false; // a scan ran since the last release; guarded by m_runLock
};

} // namespace twinseek
