// The duplicate finder's engine and its exported functions.
#include "dedupe_engine.h"

#include "acoustid_compare.h"
#include "convert.h"
#include "decodemodule.h"
#include "musicinfo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

namespace twinseek {

namespace {

constexpr size_t kMaxListPath = 2048;
constexpr int kMinFingerItems = 20;
constexpr int kChromaprintAlgorithm = 1; // CHROMAPRINT_ALGORITHM_TEST2, the default

// Timed waits use the system clock: libstdc++ waits on the steady clock with
// pthread_cond_clockwait, which ThreadSanitizer (GCC 12) does not see, and then reports races
// that are not there. A clock step only shortens or lengthens one poll.
std::chrono::system_clock::time_point pollDeadline(std::chrono::milliseconds d)
{
    return std::chrono::system_clock::now() + d;
}

std::string fmtInt(int64_t v)
{
    char buf[24];
    snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
}

// The exported record keeps its 32-bit size: a larger file shows the largest value, never a
// negative or wrapped one.
int32_t exportedSize(int64_t size)
{
    return static_cast<int32_t>(std::clamp<int64_t>(size, 0, INT32_MAX));
}

// A key part with the separator and the escape byte escaped, so no tag text can forge a
// separator ("Intro\x1FLive" + "Band" never equals "Intro" + "Live\x1FBand").
std::string keyPart(const std::string& text)
{
    if (text.find_first_of(std::string{kKeySeparator, kKeyEscape}) == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == kKeySeparator || c == kKeyEscape) {
            out += kKeyEscape;
            out += c == kKeyEscape ? '1' : '2';
        } else {
            out += c;
        }
    }
    return out;
}

bool onlySpaces(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

void copyTags(InerMusicDedupInfo& rec, const DupMusicInfo& info)
{
    rec.strTitle = info.strTitle;
    rec.strArtist = info.strArtist;
    rec.strAlbum = info.strAlbum;
    rec.strGenre = info.strGenre;
    rec.iSize = info.iSize;
    rec.iDuration = static_cast<int32_t>(info.iDuration);
    rec.iBitrate = static_cast<int32_t>(info.iBitrate);
}

void titleFromFileName(InerMusicDedupInfo& rec)
{
    if (rec.strTitle.empty() || onlySpaces(rec.strTitle)) {
        rec.strTitle = rec.strPath;
        GetPathShortName(rec.strTitle);
    }
}

// The fingerprinting context of one attempt, the decoder callbacks' user pointer.
struct tagCChromaPrintInfo {
    ChromaprintContextPrivate* pCtx = nullptr;
    CONVERT_HANDLE handle = nullptr;
    int iSampleRate = 0;
    int iChannels = 0;
    bool started = false;
    int64_t samples = 0; // 16-bit samples fed, all channels
};

int GetAudioInfoProc(void* user, int sampleRate, int channels, int /*format*/)
{
    auto* info = static_cast<tagCChromaPrintInfo*>(user);
    if (!info)
        return -1;
    info->iSampleRate = sampleRate;
    info->iChannels = channels;
    info->started = melodrix::decode::chromaprintStart(info->pCtx, sampleRate, channels) != 0;
    return info->started ? 0 : 1;
}

int GetDecoderDataProc(void* user, const void* data, int bytes)
{
    auto* info = static_cast<tagCChromaPrintInfo*>(user);
    if (!info)
        return -1;
    if (!info->started || !data || bytes < 0)
        return 1;
    info->samples += bytes / 2;
    return melodrix::decode::chromaprintFeed(info->pCtx, static_cast<const int16_t*>(data), bytes / 2) ? 0 : 1;
}

int64_t decodedMs(int64_t samples, int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels <= 0)
        return 0;
    return samples / channels * 1000 / sampleRate;
}

// The measuring pass's data callback: counts, keeps nothing.
int CountDecodedProc(void* user, const void*, int bytes)
{
    auto* info = static_cast<tagCChromaPrintInfo*>(user);
    if (!info)
        return -1;
    info->samples += bytes / 2;
    return 0;
}

int CountFormatProc(void* user, int sampleRate, int channels, int)
{
    auto* info = static_cast<tagCChromaPrintInfo*>(user);
    if (!info)
        return -1;
    info->iSampleRate = sampleRate;
    info->iChannels = channels;
    return 0;
}

int GetMusicFinger(InerMusicDedupInfo& rec, tagCChromaPrintInfo& ctx, int /*seconds*/)
{
    if (rec.pGroupKey.iFingerCount > 0)
        return 0;
    ctx.pCtx = melodrix::decode::chromaprintNew(kChromaprintAlgorithm);
    ctx.handle = CreateConverTask(1, 0);
    int result = 0;
    if (ctx.pCtx && ctx.handle) // straight to the fingerprint's own rate and channel count
        SetConvertOutput(ctx.handle, melodrix::decode::chromaprintSampleRate(ctx.pCtx),
                         melodrix::decode::chromaprintChannels(ctx.pCtx));
    if (!ctx.pCtx || !ctx.handle) {
        result = -11;
    } else if (DecoderAudio(&ctx.handle, rec.strPath.c_str(), &GetAudioInfoProc,
                            &GetDecoderDataProc, &ctx) != 0) {
        rec.bUndecodable = true;
        result = -11;
    } else if (rec.iDecodedMs = decodedMs(ctx.samples, ctx.iSampleRate, ctx.iChannels);
               !melodrix::decode::chromaprintFinish(ctx.pCtx)) {
        result = -8;
    } else {
        uint32_t* raw = nullptr;
        int size = 0;
        if (!melodrix::decode::chromaprintRawFingerprint(ctx.pCtx, &raw, &size)) {
            result = -10;
        } else if (!raw || size <= 0) {
            result = -11;
        } else {
            try {
                std::vector<int32_t> items(static_cast<size_t>(size));
                std::memcpy(items.data(), raw, static_cast<size_t>(size) * sizeof(int32_t));
                rec.pGroupKey.setFinger(std::move(items));
            } catch (const std::bad_alloc&) {
                result = -9;
            }
        }
        if (raw)
            melodrix::decode::chromaprintDealloc(raw);
    }
    if (ctx.pCtx) {
        melodrix::decode::chromaprintFree(ctx.pCtx);
        ctx.pCtx = nullptr;
    }
    return result;
}

// Fingerprints the files after the one the worker is at, on a few helper threads, so decoding
// overlaps the grouping. Keys are computed exactly as the worker would; it takes them in order.
class Prefetcher {
public:
    template <typename MayStart>
    Prefetcher(std::vector<InerMusicDedupInfo*>& files, int seconds, MayStart mayStart)
        : m_files(files), m_seconds(seconds), m_state(files.size(), kPending),
          m_result(files.size(), 0)
    {
        // One helper per core: decoding is the bulk of a scan, and the worker's grouping runs
        // on threads of its own. The window keeps every helper busy while the worker waits for
        // a slow file; a waiting fingerprint costs a few kilobytes.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const int helpers = static_cast<int>(std::clamp(cores, 1u, 64u));
        m_window = 4 * helpers;
        for (int h = 0; h < helpers; ++h) {
            try {
                m_helpers.emplace_back([this, mayStart] { helper(mayStart); });
            } catch (const std::system_error&) {
                break; // fewer helpers: the worker keys the rest itself
            }
        }
    }
    ~Prefetcher() { stop(); }
    Prefetcher(const Prefetcher&) = delete;
    Prefetcher& operator=(const Prefetcher&) = delete;

    // The key result of file index (called in index order by the worker).
    int take(size_t index)
    {
        std::unique_lock lk(m_mutex);
        m_consumer = index;
        m_cv.notify_all();
        if (m_state[index] == kPending && m_next <= index) {
            m_next = index + 1;
            m_state[index] = kRunning;
            lk.unlock();
            const int rc = key(index);
            lk.lock();
            m_state[index] = kDone;
            return rc;
        }
        m_cv.wait(lk, [&] { return m_state[index] == kDone; });
        return m_result[index];
    }

    void stop()
    {
        {
            std::lock_guard lk(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
        for (auto& t : m_helpers)
            t.join();
        m_helpers.clear();
    }

private:
    enum State : unsigned char { kPending, kRunning, kDone };

    int key(size_t index) { return GetDeepKey(*m_files[index], m_seconds); }

    template <typename MayStart> void helper(MayStart mayStart)
    {
        std::unique_lock lk(m_mutex);
        for (;;) {
            if (m_stop || m_next >= m_files.size())
                return;
            const bool inWindow = m_next < m_consumer + static_cast<size_t>(m_window) + 1;
            if (!inWindow) {
                m_cv.wait(lk);
                continue;
            }
            lk.unlock();
            // Pause and quit hold the helpers too: nothing new is decoded while paused.
            const bool may = mayStart();
            lk.lock();
            if (!may) {
                m_cv.wait_until(lk, pollDeadline(std::chrono::milliseconds(20)));
                continue;
            }
            if (m_stop || m_next >= m_files.size())
                return;
            const size_t index = m_next++;
            m_state[index] = kRunning;
            lk.unlock();
            const int rc = key(index);
            lk.lock();
            m_result[index] = rc;
            m_state[index] = kDone;
            m_cv.notify_all();
        }
    }

    std::vector<InerMusicDedupInfo*>& m_files;
    int m_seconds;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<State> m_state; // guarded by m_mutex
    std::vector<int> m_result;  // guarded by m_mutex
    size_t m_next = 0;          // first file no thread has claimed
    size_t m_consumer = 0;      // the file the worker waits for
    int m_window = 2;
    bool m_stop = false;
    std::vector<std::thread> m_helpers;
};

} // namespace

// ---- keys and groups

void GroupKey::setFinger(std::vector<int32_t> items)
{
    pFinger = std::move(items);
    iFingerCount = static_cast<int>(pFinger.size());
    m_absSum = 0;
    for (int32_t v : pFinger)
        m_absSum += v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
}

bool GroupKey::operator<(const GroupKey& other) const
{
    if (!other.strKeyText.empty())
        return strKeyText < other.strKeyText;
    if (iFingerCount != other.iFingerCount)
        return iFingerCount < other.iFingerCount;
    if (iFingerCount == 0)
        return false;
    return m_absSum < other.m_absSum;
}

bool Damaged(const InerMusicDedupInfo& rec)
{
    if (rec.bUndecodable)
        return true;
    if (rec.iDecodedMs < 0 || rec.iDuration <= 0)
        return false;
    const int64_t shortfall = static_cast<int64_t>(rec.iDuration) - rec.iDecodedMs;
    return shortfall > 2000 || shortfall * 20 > rec.iDuration;
}

void MeasureDecodedLength(InerMusicDedupInfo& rec)
{
    if (rec.iDecodedMs >= 0 || rec.bUndecodable)
        return;
    tagCChromaPrintInfo ctx;
    ctx.handle = CreateConverTask(1, 0);
    if (!ctx.handle) // no decoder at all says nothing about the file
        return;
    SetConvertOutput(ctx.handle, 8000, 1); // only the length counts
    if (DecoderAudio(&ctx.handle, rec.strPath.c_str(), &CountFormatProc, &CountDecodedProc, &ctx) != 0)
        rec.bUndecodable = true;
    else
        rec.iDecodedMs = decodedMs(ctx.samples, ctx.iSampleRate, ctx.iChannels);
    DestroyConvertTask(&ctx.handle);
}

bool Beats(const InerMusicDedupInfo& n, const InerMusicDedupInfo& m)
{
    // A whole copy beats a damaged one whatever its header says.
    const bool nDamaged = Damaged(n);
    if (nDamaged != Damaged(m))
        return !nDamaged;
    const int64_t diff = static_cast<int64_t>(n.iDuration) - m.iDuration;
    if (diff > 29999 || diff < -29999)
        return diff > 0;
    if (n.iBitrate != m.iBitrate)
        return n.iBitrate > m.iBitrate;
    return diff > 0;
}

namespace {
void joinGroup(std::vector<InerMusicDedupInfo*>& members, InerMusicDedupInfo& rec)
{
    const bool beatsAll = std::all_of(members.begin(), members.end(),
                                      [&](const InerMusicDedupInfo* m) { return Beats(rec, *m); });
    if (beatsAll && !members.empty()) {
        members.front()->fSimilarity = rec.fSimilarity;
        rec.fSimilarity = 1.0f;
        members.insert(members.begin(), &rec);
    } else if (!Damaged(rec)) {
        // Whole copies stay ahead of damaged ones.
        const auto firstDamaged = std::find_if(members.begin(), members.end(),
                                               [](const InerMusicDedupInfo* m) { return Damaged(*m); });
        members.insert(firstDamaged, &rec);
    } else {
        members.push_back(&rec);
    }
}

GroupMap::iterator openGroup(GroupMap& groups, InerMusicDedupInfo& rec)
{
    rec.fSimilarity = 1.0f;
    return groups.emplace(rec.pGroupKey, std::vector<InerMusicDedupInfo*>{&rec});
}

// Every group is scored: no index of items can pick candidates without losing matches. The
// score credits near-equal items (16 - differing bits), so equality proves nothing: items that
// differ in 1 bit score 93.75 % with no item shared, 1 differing bit in every byte scores 75 %
// with no byte shared. The only sound keys are pigeonhole chunks: at 75 % a fifth of
// the aligned items differ in at most 4 bits (so share one of 5 chunks of up to 7 bits), at 50 %
// a ninth differ in at most 8 (one of 9 chunks of up to 4 bits). With about 1,900 items and
// offsets up to a third of that, unrelated files share such chunks on every diagonal, so
// counting them costs as much as the bounded diagonal sums of match_above; the search is spread
// over the cores instead (ParallelSearch).
bool matchesGroup(const GroupKey& groupKey, const GroupKey& key, float threshold, float* score)
{
    const int maxoffset = std::min(groupKey.iFingerCount, key.iFingerCount) / 3;
    return match_above(groupKey.pFinger.data(), groupKey.iFingerCount, key.pFinger.data(),
                       key.iFingerCount, maxoffset, threshold, score);
}
} // namespace

// ---- parallel search

namespace {
constexpr size_t kSearchRun = 4;     // indexes a thread takes at a time
constexpr size_t kSearchInline = 16; // below this many, the caller searches alone
} // namespace

ParallelSearch::ParallelSearch(unsigned threads)
{
    for (unsigned i = 0; i < threads; ++i) {
        try {
            m_threads.emplace_back([this] { helper(); });
        } catch (const std::system_error&) {
            break; // fewer threads: the caller does more itself
        }
    }
}

ParallelSearch::~ParallelSearch()
{
    {
        std::lock_guard lk(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& t : m_threads)
        t.join();
}

void ParallelSearch::work()
{
    const Test& test = *m_test;
    const size_t count = m_count;
    for (;;) {
        const size_t start = m_next.fetch_add(kSearchRun);
        // Runs are handed out in increasing order: once one starts past a match, all later do.
        if (start >= count || start > m_found.load())
            return;
        const size_t end = std::min(count, start + kSearchRun);
        for (size_t i = start; i < end && i < m_found.load(); ++i) {
            float score = 0.0f;
            if (test(i, &score)) {
                std::lock_guard lk(m_scoreLock);
                if (i < m_found.load()) {
                    m_found.store(i);
                    m_foundScore = score;
                }
                break;
            }
        }
    }
}

void ParallelSearch::helper()
{
    uint64_t seen = 0;
    std::unique_lock lk(m_mutex);
    for (;;) {
        m_wake.wait(lk, [&] { return m_stop || (m_searching && m_generation != seen); });
        if (m_stop)
            return;
        seen = m_generation;
        ++m_busy;
        lk.unlock();
        work(); // m_test and m_count stay put until m_busy is back to 0
        lk.lock();
        if (--m_busy == 0)
            m_done.notify_all();
    }
}

long ParallelSearch::firstMatch(size_t count, const Test& test, float* score)
{
    if (count == 0 || !score)
        return -1;
    if (count < kSearchInline || m_threads.empty()) {
        for (size_t i = 0; i < count; ++i)
            if (test(i, score))
                return static_cast<long>(i);
        return -1;
    }
    {
        std::lock_guard lk(m_mutex);
        m_test = &test;
        m_count = count;
        m_next.store(0);
        m_found.store(SIZE_MAX);
        m_searching = true;
        ++m_generation;
    }
    m_wake.notify_all();
    work();
    {
        std::unique_lock lk(m_mutex);
        m_searching = false; // no helper joins this search any more
        m_done.wait(lk, [&] { return m_busy == 0; });
        m_test = nullptr;
    }
    const size_t found = m_found.load();
    if (found == SIZE_MAX)
        return -1;
    std::lock_guard lk(m_scoreLock);
    *score = m_foundScore;
    return static_cast<long>(found);
}

// ---- grouping

namespace {
std::atomic<int64_t> g_groupingNs{0};
} // namespace

int64_t GroupingNanoseconds()
{
    return g_groupingNs.load();
}

void AddToReaptList(GroupMap& groups, InerMusicDedupInfo& rec, int criteria, float threshold,
                    GroupOrder* order, ParallelSearch* search)
{
    if ((criteria & kFingerprint) && order && search) {
        const GroupKey& key = rec.pGroupKey;
        if (key.iFingerCount < kMinFingerItems)
            return;
        const ParallelSearch::Test test = [&](size_t i, float* score) {
            return matchesGroup((*order)[i]->first, key, threshold, score);
        };
        float score = 0.0f;
        const long index = search->firstMatch(order->size(), test, &score);
        if (index >= 0) {
            rec.fSimilarity = score;
            joinGroup((*order)[static_cast<size_t>(index)]->second, rec);
            return;
        }
        // The map puts a new key after the keys equal to it: so does the order.
        const GroupMap::iterator it = openGroup(groups, rec);
        const auto pos = std::upper_bound(
            order->begin(), order->end(), it->first,
            [](const GroupKey& k, const GroupMap::iterator& e) { return k < e->first; });
        order->insert(pos, it);
        return;
    }
    if (criteria & kFingerprint) {
        const GroupKey& key = rec.pGroupKey;
        if (key.iFingerCount < kMinFingerItems)
            return;
        for (auto& [groupKey, members] : groups) {
            float score = 0.0f;
            if (matchesGroup(groupKey, key, threshold, &score)) {
                rec.fSimilarity = score;
                joinGroup(members, rec);
                return;
            }
        }
        openGroup(groups, rec);
        return;
    }
    const auto it = groups.find(rec.pGroupKey);
    if (it != groups.end())
        joinGroup(it->second, rec);
    else
        openGroup(groups, rec);
}

int GetTagKey(InerMusicDedupInfo& rec, int criteria)
{
    rec.pGroupKey.strKeyText.clear();
    if (rec.strTitle.empty()) {
        DupMusicInfo info;
        if (GetDupMusicInfo(rec.strPath.c_str(), info) == 0)
            copyTags(rec, info);
        titleFromFileName(rec);
        if (rec.strTitle.empty())
            return kKeyNoTitle;
    }
    std::vector<std::string> parts;
    if (criteria & kTitle)
        parts.push_back(rec.strTitle);
    if (criteria & kArtist) {
        if (rec.strArtist.empty())
            return kKeyNoArtist;
        parts.push_back(rec.strArtist);
    }
    if (criteria & kAlbum) {
        if (rec.strAlbum.empty())
            return kKeyNoAlbum;
        parts.push_back(rec.strAlbum);
    }
    if (criteria & kSize) {
        if (rec.iSize == 0)
            return kKeyNoSize;
        parts.push_back(fmtInt(rec.iSize));
    }
    if (criteria & kDuration) {
        if (rec.iDuration == 0)
            return kKeyNoDuration;
        parts.push_back(fmtInt(rec.iDuration));
    }
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += kKeySeparator;
        text += keyPart(parts[i]);
    }
    if (text.empty())
        return kKeyEmpty;
    rec.pGroupKey.strKeyText = std::move(text);
    return kKeyOk;
}

int GetDeepKey(InerMusicDedupInfo& rec, int seconds)
{
    if (rec.strTitle.empty() || rec.iDuration == 0) {
        DupMusicInfo info;
        if (GetDupMusicInfo(rec.strPath.c_str(), info) == 0)
            copyTags(rec, info);
        titleFromFileName(rec);
    }
    tagCChromaPrintInfo ctx;
    const int rc = GetMusicFinger(rec, ctx, seconds);
    if (ctx.handle)
        DestroyConvertTask(&ctx.handle);
    return rc == 0 ? kKeyOk : kKeyFingerprintFailed;
}

// ---- run lock

bool RunLock::try_lock()
{
    std::lock_guard lk(m_mutex);
    if (m_held)
        return false;
    m_held = true;
    return true;
}

void RunLock::lock()
{
    std::unique_lock lk(m_mutex);
    m_cv.wait(lk, [&] { return !m_held; });
    m_held = true;
}

void RunLock::unlock()
{
    {
        std::lock_guard lk(m_mutex);
        m_held = false;
    }
    m_cv.notify_all();
}

// ---- engine

CDedupeMusic::CDedupeMusic() = default;

CDedupeMusic::~CDedupeMusic()
{
    SetQuit();
    std::lock_guard tl(m_threadLock);
    if (m_thread.joinable()) {
        if (OnWorker())
            m_thread.detach();
        else
            m_thread.join();
    }
}

void CDedupeMusic::JoinWorker()
{
    std::lock_guard tl(m_threadLock);
    if (m_thread.joinable())
        m_thread.join();
}

bool CDedupeMusic::OnWorker() const
{
    return m_workerId.load() == std::this_thread::get_id();
}

void CDedupeMusic::SetQuit()
{
    m_gateScan.stop();
}

int CDedupeMusic::Pause()
{
    m_gateScan.pause();
    return 0;
}

int CDedupeMusic::Continue()
{
    m_gateScan.resume();
    return 0;
}

int CDedupeMusic::Quit()
{
    SetQuit();
    return 0;
}

int CDedupeMusic::Start(DedupeProgressCallback cb, void* user, int criteria, int seconds,
                        int percent)
{
    if (OnWorker() || !m_runLock.try_lock())
        return -1;
    if (m_bScanned) { // results of the last scan not released yet
        m_runLock.unlock();
        return -1;
    }
    JoinWorker();
    m_pCallback = cb;
    m_pUser = user;
    m_iCriteria = criteria;
    m_iSeconds = seconds;
    m_fThreshold = (percent >= 1 && percent <= 100) ? static_cast<float>(percent) / 100.0f : 0.8f;
    m_gateScan.start();
    m_bScanned = true;
    try {
        std::lock_guard tl(m_threadLock);
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        m_bScanned = false;
        m_runLock.unlock();
        return -1;
    }
    if (!cb)
        JoinWorker();
    return 0;
}

int CDedupeMusic::GetGroupKey(InerMusicDedupInfo& rec) const
{
    struct stat st {};
    if (stat(rec.strPath.c_str(), &st) != 0)
        return kKeyFileMissing;
    if (m_iCriteria & kFingerprint)
        return GetDeepKey(rec, m_iSeconds);
    return GetTagKey(rec, m_iCriteria);
}

void CDedupeMusic::Run()
{
    m_workerId.store(std::this_thread::get_id());
    // m_runLock was taken by Start for this scan.
    std::vector<InerMusicDedupInfo*> files;
    files.reserve(m_mapFiles.size());
    for (auto& entry : m_mapFiles) {
        entry.second->iOrder = files.size();
        files.push_back(entry.second.get());
    }
    const int total = static_cast<int>(files.size());
    if (m_pCallback) {
        int count = total;
        m_pCallback(&count, -1, "", m_pUser);
    }

    std::unique_ptr<Prefetcher> ahead;
    std::unique_ptr<ParallelSearch> search;
    GroupOrder order;
    if ((m_iCriteria & kFingerprint) && files.size() > 1) {
        // The first file's existence is checked by the worker; helpers check their own.
        ahead = std::make_unique<Prefetcher>(files, m_iSeconds, [this] { return m_gateScan.mayProceed(); });
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        search = std::make_unique<ParallelSearch>(std::min(cores, 64u) - 1);
    }
    int step = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!m_gateScan.wait())
            break;
        ++step;
        InerMusicDedupInfo& rec = *files[i];
        int rc = kKeyOk;
        {
            struct stat st {};
            if (stat(rec.strPath.c_str(), &st) != 0)
                rc = kKeyFileMissing;
        }
        if (rc == kKeyOk)
            rc = ahead ? ahead->take(i) : GetGroupKey(rec);
        if (rc == kKeyOk) {
            const auto grouping = std::chrono::steady_clock::now();
            AddToReaptList(m_mapGroups, rec, m_iCriteria, m_fThreshold,
                           search ? &order : nullptr, search.get());
            g_groupingNs += std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now() - grouping)
                                .count();
        }
        if (m_pCallback)
            m_pCallback(&rec.iId, step, rec.strPath.c_str(), m_pUser);
    }
    ahead.reset();
    search.reset();
    if (!(m_iCriteria & kFingerprint))
        RankMeasuredGroups();

    for (auto& [key, members] : m_mapGroups) {
        if (members.size() < 2)
            continue;
        std::vector<tagInMusicDedupInfo> group;
        std::vector<bool> damaged;
        group.reserve(members.size());
        for (const InerMusicDedupInfo* m : members) {
            group.push_back({m->strTitle.c_str(), m->strArtist.c_str(), m->strAlbum.c_str(),
                             m->strGenre.c_str(), exportedSize(m->iSize), m->iDuration, m->strPath.c_str(),
                             m->iExtra, m->fSimilarity, m->iBitrate, m->iId});
            damaged.push_back(Damaged(*m));
        }
        m_vecResults.push_back(std::move(group));
        m_vecDamaged.push_back(std::move(damaged));
    }
    const DedupeProgressCallback cb = m_pCallback;
    void* const user = m_pUser;
    m_runLock.unlock();
    if (cb) {
        int zero = 0;
        cb(&zero, total + 1, "", user);
    }
    m_workerId.store(std::thread::id()); // ids are reused by later threads
}

void CDedupeMusic::RankMeasuredGroups()
{
    for (auto& [key, members] : m_mapGroups) {
        if (members.size() < 2)
            continue;
        bool anyDamaged = false;
        for (InerMusicDedupInfo* m : members) {
            if (!m_gateScan.wait())
                return; // quit: the groups stay as the tags ordered them
            MeasureDecodedLength(*m);
            anyDamaged = anyDamaged || Damaged(*m);
        }
        if (!anyDamaged)
            continue;
        // Joined again in the order the scan met them, now knowing which copies are damaged.
        std::vector<InerMusicDedupInfo*> arrived = members;
        std::sort(arrived.begin(), arrived.end(),
                  [](const InerMusicDedupInfo* a, const InerMusicDedupInfo* b) { return a->iOrder < b->iOrder; });
        members.assign(1, arrived.front());
        arrived.front()->fSimilarity = 1.0f;
        for (size_t i = 1; i < arrived.size(); ++i) {
            arrived[i]->fSimilarity = 0.0f;
            joinGroup(members, *arrived[i]);
        }
    }
}

int CDedupeMusic::AddRecord(const std::string& path, int id,
                            std::unique_ptr<InerMusicDedupInfo> rec)
{
    if (m_mapFiles.count(path))
        return -2;
    struct stat st {};
    const bool exists = stat(path.c_str(), &st) == 0;
    if (exists && m_listedFiles.count({st.st_dev, st.st_ino}))
        return -2;
    if (!rec) {
        rec = std::make_unique<InerMusicDedupInfo>();
        rec->iId = id;
    }
    rec->strPath = path;
    m_mapFiles.emplace(path, std::move(rec));
    if (exists)
        m_listedFiles.insert({st.st_dev, st.st_ino});
    return 0;
}

int CDedupeMusic::AddToDedupeLists(const char* path, int id, DedupeProgressCallback cb, void* user)
{
    if (!m_runLock.try_lock())
        return -1;
    struct Unlock {
        RunLock& l;
        ~Unlock() { l.unlock(); }
    } unlock{m_runLock};
    if (!path || strlen(path) > kMaxListPath)
        return -1;
    std::string p(path);
    // On Linux a backslash is a file-name byte, so only the trailing slash is dropped.
    if (p.size() >= 4 && p.back() == '/')
        p.pop_back();
    // Listed absolute: the decoder takes no relative path, and a file reached relatively and
    // absolutely is one file.
    p = AbsolutePath(p);
    struct stat st {};
    const bool exists = stat(p.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        std::vector<std::string> found;
        FolderProgress progress;
        if (cb)
            progress = [cb, user](const std::string& folder, size_t listed) {
                int count = static_cast<int>(std::min<size_t>(listed, INT32_MAX));
                return cb(&count, 0, folder.c_str(), user) == 0;
            };
        GetDirAllAudioFiles(p.c_str(), found, progress);
        for (const std::string& f : found)
            AddRecord(f, 0, nullptr);
        return 0;
    }
    if (!exists)
        return -3;
    return AddRecord(p, id, nullptr);
}

int CDedupeMusic::AddToDedupeListsByInfo(const tagInMusicDedupInfo* info)
{
    if (!m_runLock.try_lock())
        return -1;
    struct Unlock {
        RunLock& l;
        ~Unlock() { l.unlock(); }
    } unlock{m_runLock};
    if (!info || !info->pFilePath)
        return -1;
    auto text = [](const char* s) { return s ? std::string(s) : std::string(); };
    auto rec = std::make_unique<InerMusicDedupInfo>();
    rec->strTitle = text(info->pTitle);
    rec->strArtist = text(info->pArtist);
    rec->strAlbum = text(info->pAlbum);
    rec->strGenre = text(info->pGenre);
    rec->iSize = info->iSize;
    rec->iDuration = info->iDuration;
    rec->iExtra = info->iExtra;
    rec->fSimilarity = info->fSimilarity;
    rec->iBitrate = info->iBitrate;
    rec->iId = info->iId;
    return AddRecord(AbsolutePath(info->pFilePath), info->iId, std::move(rec));
}

int CDedupeMusic::GetLoadCounts()
{
    if (OnWorker())
        return -1;
    SetQuit();
    m_runLock.lock();
    const int n = static_cast<int>(m_mapFiles.size());
    m_runLock.unlock();
    return n;
}

int CDedupeMusic::GetGroupIdCounts()
{
    if (OnWorker())
        return -1;
    SetQuit();
    m_runLock.lock();
    const int n = static_cast<int>(m_vecResults.size());
    m_runLock.unlock();
    return n;
}

int CDedupeMusic::GetGroupRef(int group, tagInMusicDedupInfo** rec, int* count, int item)
{
    if (!rec || !count || OnWorker())
        return -1;
    SetQuit();
    m_runLock.lock();
    int result = -1;
    if (group >= 0 && static_cast<size_t>(group) < m_vecResults.size()) {
        auto& members = m_vecResults[static_cast<size_t>(group)];
        *count = static_cast<int>(members.size());
        if (item >= 0 && static_cast<size_t>(item) < members.size())
            *rec = &members[static_cast<size_t>(item)];
        result = 0;
    }
    m_runLock.unlock();
    return result;
}

int CDedupeMusic::GetGroupItemDamaged(int group, int item)
{
    if (OnWorker())
        return -1;
    SetQuit();
    m_runLock.lock();
    int result = -1;
    if (group >= 0 && static_cast<size_t>(group) < m_vecDamaged.size() && item >= 0
        && static_cast<size_t>(item) < m_vecDamaged[static_cast<size_t>(group)].size())
        result = m_vecDamaged[static_cast<size_t>(group)][static_cast<size_t>(item)] ? 1 : 0;
    m_runLock.unlock();
    return result;
}

int CDedupeMusic::DedupeDealloc()
{
    SetQuit();
    if (OnWorker())
        return -1;
    // A running scan is stopped and waited for, so none of its groups outlive the release.
    m_runLock.lock();
    JoinWorker();
    FreeAll();
    m_bScanned = false;
    m_runLock.unlock();
    return 0;
}

void CDedupeMusic::FreeAll()
{
    m_vecResults.clear();
    m_vecDamaged.clear();
    m_mapGroups.clear();
    m_mapFiles.clear();
    m_listedFiles.clear();
}

} // namespace twinseek

// ---- exported functions

namespace {

std::mutex g_createLock;
std::unique_ptr<twinseek::CDedupeMusic> g_holder; // quits and joins its worker at unload
std::atomic<twinseek::CDedupeMusic*> g_pCDeDup{nullptr};

twinseek::CDedupeMusic* engine(bool create)
{
    if (auto* e = g_pCDeDup.load())
        return e;
    if (!create)
        return nullptr;
    std::lock_guard lk(g_createLock);
    if (!g_holder) {
        g_holder.reset(new (std::nothrow) twinseek::CDedupeMusic());
        g_pCDeDup.store(g_holder.get());
    }
    return g_holder.get();
}

} // namespace

extern "C" {

TWINSEEK_EXPORT int StartDedupeThread(DedupeProgressCallback cb, void* user, int criteria,
                                      int seconds, int percent)
{
    auto* e = engine(true);
    return e ? e->Start(cb, user, criteria, seconds, percent) : -1;
}

TWINSEEK_EXPORT int PauseDedupeThread(void)
{
    auto* e = engine(false);
    return e ? e->Pause() : -1;
}

TWINSEEK_EXPORT int ContinueDedupeThread(void)
{
    auto* e = engine(false);
    return e ? e->Continue() : -1;
}

TWINSEEK_EXPORT int QuitDedupeThread(void)
{
    auto* e = engine(false);
    return e ? e->Quit() : -1;
}

TWINSEEK_EXPORT int AddToDedupeLists(const char* path, int id)
{
    auto* e = engine(true);
    return e ? e->AddToDedupeLists(path, id) : -1;
}

TWINSEEK_EXPORT int AddToDedupeListsProgress(const char* path, int id, DedupeProgressCallback cb,
                                             void* user)
{
    auto* e = engine(true);
    return e ? e->AddToDedupeLists(path, id, cb, user) : -1;
}

TWINSEEK_EXPORT int AddToDedupeListsByInfo(const tagInMusicDedupInfo* info)
{
    auto* e = engine(true);
    return e ? e->AddToDedupeListsByInfo(info) : -1;
}

TWINSEEK_EXPORT int GetLoadCounts(void)
{
    auto* e = engine(false);
    return e ? e->GetLoadCounts() : -1;
}

TWINSEEK_EXPORT int GetGroupIdCounts(void)
{
    auto* e = engine(false);
    return e ? e->GetGroupIdCounts() : -1;
}

TWINSEEK_EXPORT int GetGroupRef(int group, tagInMusicDedupInfo** rec, int* count, int item)
{
    auto* e = engine(false);
    return e ? e->GetGroupRef(group, rec, count, item) : -1;
}

TWINSEEK_EXPORT int GetGroupItemDamaged(int group, int item)
{
    auto* e = engine(false);
    return e ? e->GetGroupItemDamaged(group, item) : -1;
}

TWINSEEK_EXPORT int DedupeDealloc(void)
{
    auto* e = engine(false);
    return e ? e->DedupeDealloc() : -1;
}

} // extern "C"
