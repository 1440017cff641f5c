#include "fingerprint.h"

#include "decodemodule.h"
#include "duplicateopt.h"
#include "fingerprintsession.h"

#include <QDebug>


#include <algorithm>
#include <atomic>
#include <chrono>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kAlgorithm = 1;          // Chromaprint's default algorithm (TEST2)
constexpr int kBlock = 50;             // values per alignment block, and shifts tried per block
constexpr int kTailGuard = 10;         // runs must stay this far from the end
constexpr int kMinValues = 100;
constexpr int kHeaderBytes = 8;

// Reads of outside files are capped: a fingerprint of twelve hours is about 1.4 MB.
constexpr off_t kMaxCacheBytes = 8 * 1024 * 1024;
constexpr size_t kMaxSourcePathBytes = 64 * 1024;
constexpr char kSourceMagic[8] = {'M', 'D', 'X', 'F', 'P', 'S', 'R', '2'};
const char kSourceSuffix[] = ".source";
const char kCacheSuffix[] = "fingerprint.bin";

inline int bitsDiffering(int32_t x, int32_t y)
{
    return std::popcount(static_cast<uint32_t>(x) ^ static_cast<uint32_t>(y));
}

// Sum of differing bits over a run of `count` pairs a[i], b[i]; -1 when a pair differs by more
// than maxBits.
int runBits(const int32_t* a, const int32_t* b, int count, int maxBits)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int d = bitsDiffering(a[i], b[i]);
        if (d > maxBits)
            return -1;
        sum += d;
    }
    return sum;
}

// rate = bits / (32 * pairs) <= 0.08 * level, in integers so the limit is exact.
inline bool rateWithin(long long bits, long long pairs, int level)
{
    return bits * 100 <= 8LL * level * 32 * pairs;
}

struct Alignment {
    bool found = false;
    int shiftA = 0;
    int shiftB = 0;
};

// ---------------------------------------------------------------------------------------------
// Files

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) ::close(fd); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// Calls step(done, left) until size bytes are through, again after EINTR; false on an error or
// when a step makes no progress (end of file).
template <typename Step>
bool transferAll(size_t size, Step step)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = step(done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, void* buf, size_t size)
{
    auto* p = static_cast<char*>(buf);
    return transferAll(size, [&](size_t done, size_t left) { return ::read(fd, p + done, left); });
}

bool writeAll(int fd, const void* buf, size_t size)
{
    const auto* p = static_cast<const char*>(buf);
    return transferAll(size, [&](size_t done, size_t left) { return ::write(fd, p + done, left); });
}

// Writes bytes to a temporary file beside path, then renames it over path.
bool writeAtomically(const std::string& path, const std::vector<char>& bytes)
{
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    bool ok;
    {
        Fd holder(fd);
        ok = writeAll(fd, bytes.data(), bytes.size());
        ok = (::close(holder.fd) == 0) && ok;
        holder.fd = -1;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(tmp.c_str());
    return false;
}

uint64_t fnv1a(const char* data, size_t size)
{
    uint64_t h = 14695981039346656037ULL;
    for (size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ULL;
    }
    return h;
}

// What the ".source" file records: the audio file the values came from and the cache file
// that was written for it.
struct SourceRecord {
    int64_t cacheBytes = 0;     // full length of the cache file
    uint64_t cacheHash = 0;     // checksum of the part that is read back
    int64_t fileSize = 0;
    int64_t mtimeSec = 0;
    int64_t mtimeNsec = 0;
    int64_t decodedMs = -1;     // the length the decode fed, -1 not known
    std::string path;
};

template <typename T> void put(std::vector<char>& out, T v)
{
    const size_t at = out.size();
    out.resize(at + sizeof v);
    std::memcpy(out.data() + at, &v, sizeof v);
}

template <typename T> bool take(const std::vector<char>& in, size_t& pos, T& v)
{
    if (in.size() - pos < sizeof v)
        return false;
    std::memcpy(&v, in.data() + pos, sizeof v);
    pos += sizeof v;
    return true;
}

std::vector<char> encodeSource(const SourceRecord& r)
{
    std::vector<char> out(kSourceMagic, kSourceMagic + sizeof kSourceMagic);
    put(out, r.cacheBytes);
    put(out, r.cacheHash);
    put(out, r.fileSize);
    put(out, r.mtimeSec);
    put(out, r.mtimeNsec);
    put(out, r.decodedMs);
    put(out, static_cast<uint32_t>(r.path.size()));
    out.insert(out.end(), r.path.begin(), r.path.end());
    return out;
}

bool readSource(const std::string& path, SourceRecord& r)
{
    Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)
        || st.st_size > static_cast<off_t>(kMaxSourcePathBytes + 64))
        return false;
    std::vector<char> in(static_cast<size_t>(st.st_size));
    if (!readAll(f.fd, in.data(), in.size()) || in.size() < sizeof kSourceMagic
        || std::memcmp(in.data(), kSourceMagic, sizeof kSourceMagic) != 0)
        return false;
    size_t pos = sizeof kSourceMagic;
    uint32_t len = 0;
    if (!take(in, pos, r.cacheBytes) || !take(in, pos, r.cacheHash) || !take(in, pos, r.fileSize)
        || !take(in, pos, r.mtimeSec) || !take(in, pos, r.mtimeNsec)
        || !take(in, pos, r.decodedMs) || !take(in, pos, len)
        || in.size() - pos != len)
        return false;
    r.path.assign(in.data() + pos, len);
    return true;
}

bool statFile(const char* file, SourceRecord& r)
{
    struct stat st {};
    if (::stat(file, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    r.fileSize = st.st_size;
    r.mtimeSec = st.st_mtim.tv_sec;
    r.mtimeNsec = st.st_mtim.tv_nsec;
    r.path = file;
    return true;
}

// Reads the cache file when its ".source" record matches the audio file as it is now and the
// cache file is whole. Fills the format values and at most the first 200 values.
bool readTrustedCache(tagChromaInfo* info, const char* file, const std::string& cache,
                      SourceRecord* trusted = nullptr)
{
    SourceRecord now;
    SourceRecord saved;
    if (!statFile(file, now) || !readSource(cache + kSourceSuffix, saved))
        return false;
    if (saved.path != now.path || saved.fileSize != now.fileSize || saved.mtimeSec != now.mtimeSec
        || saved.mtimeNsec != now.mtimeNsec)
        return false;

    Fd f(::open(cache.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)
        || st.st_size != saved.cacheBytes || st.st_size < kHeaderBytes
        || st.st_size > kMaxCacheBytes || (st.st_size - kHeaderBytes) % 4 != 0)
        return false;
    const int stored = static_cast<int>((st.st_size - kHeaderBytes) / 4);
    const int count = std::min(stored, kFingerprintCacheReadValues);
    std::vector<char> head(static_cast<size_t>(kHeaderBytes + 4 * count));
    if (!readAll(f.fd, head.data(), head.size()) || fnv1a(head.data(), head.size()) != saved.cacheHash)
        return false;

    auto* values = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * static_cast<size_t>(std::max(count, 1))));
    if (!values)
        return false;
    std::memcpy(&info->iSampleRate, head.data(), 4);
    std::memcpy(&info->iFormat, head.data() + 4, 4);
    std::memcpy(values, head.data() + kHeaderBytes, 4 * static_cast<size_t>(count));
    info->pData = values;
    info->iCount = count;
    if (trusted)
        *trusted = saved;
    return true;
}

// Writes the cache file and then its ".source" record. source describes the audio file as it
// was before decoding, so a file changed meanwhile is not trusted later.
bool writeCache(const tagChromaInfo* info, const std::string& cache, SourceRecord source)
{
    std::vector<char> bytes;
    bytes.reserve(kHeaderBytes + 4 * static_cast<size_t>(info->iCount));
    put(bytes, static_cast<int32_t>(info->iSampleRate));
    put(bytes, static_cast<int32_t>(info->iFormat));
    const char* values = reinterpret_cast<const char*>(info->pData);
    bytes.insert(bytes.end(), values, values + 4 * static_cast<size_t>(info->iCount));

    const size_t readBack = kHeaderBytes
        + 4 * static_cast<size_t>(std::min(info->iCount, kFingerprintCacheReadValues));
    source.cacheBytes = static_cast<int64_t>(bytes.size());
    source.cacheHash = fnv1a(bytes.data(), readBack);
    // The old record goes first: a cache file must never be trusted through a record that was
    // written for other values.
    ::unlink((cache + kSourceSuffix).c_str());
    if (!writeAtomically(cache, bytes) || !writeAtomically(cache + kSourceSuffix, encodeSource(source))) {
        qDebug("fingerprint cache %s not written: %s", cache.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool sameSource(const SourceRecord& a, const SourceRecord& b)
{
    return a.path == b.path && a.fileSize == b.fileSize && a.mtimeSec == b.mtimeSec
        && a.mtimeNsec == b.mtimeNsec;
}

// The decoder's user pointer for a decode that can be stopped from another thread: the
// fingerprint context first, so the callbacks take it as their tagChromaInfo.
struct StoppableDecode {
    tagChromaInfo info;
    const std::atomic<bool>* stop;
    int64_t samples = 0; // fed so far, all channels
};

int stoppableData(void* user, const void* data, int bytes)
{
    auto* d = static_cast<StoppableDecode*>(user);
    if (d->stop && d->stop->load(std::memory_order_relaxed))
        return 1;
    d->samples += bytes / 2;
    return GetDecoderDataProc(&d->info, data, bytes);
}

int64_t samplesToMs(int64_t samples, int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels <= 0)
        return -1;
    return samples / channels * 1000 / sampleRate;
}

// Decodes file into a fresh fingerprint in info (pData, iCount, format values); decodedMs gets
// the length of audio the decode fed.
int compute(tagChromaInfo* info, const char* file, int decodeFailure, int memoryFailure,
            const std::atomic<bool>* stop, int64_t* decodedMs)
{
    StoppableDecode d {*info, stop};
    tagChromaInfo* ctx = &d.info;
    struct Back {
        tagChromaInfo* to;
        tagChromaInfo* from;
        ~Back() { *to = *from; }
    } back {info, ctx};
    if (!melodrix::decode::Available())
        return decodeFailure;   // no decoder: the file cannot be read, memory is not short
    ctx->pCtx = melodrix::decode::chromaprintNew(kAlgorithm);
    ctx->handle = CreateConverTask(1, 0);
    if (!ctx->pCtx || !ctx->handle)
        return memoryFailure;
    // Decoded straight to the fingerprint's own rate and channel count: one resampling, in the
    // decoder, instead of Chromaprint's own after a full-rate decode.
    SetConvertOutput(ctx->handle, melodrix::decode::chromaprintSampleRate(ctx->pCtx),
                     melodrix::decode::chromaprintChannels(ctx->pCtx));
    if (DecoderAudio(&ctx->handle, file, GetAudioInfoProc, stoppableData, &d) != 0
        || ctx->iSampleRate <= 0)
        return decodeFailure;
    if (decodedMs)
        *decodedMs = samplesToMs(d.samples, ctx->iSampleRate, ctx->iChannels);
    if (melodrix::decode::chromaprintFinish(ctx->pCtx) != 1)
        return decodeFailure;
    uint32_t* raw = nullptr;
    int size = 0;
    if (melodrix::decode::chromaprintRawFingerprint(ctx->pCtx, &raw, &size) != 1 || !raw || size < 0) {
        melodrix::decode::chromaprintDealloc(raw);
        return decodeFailure;
    }
    ctx->pData = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * static_cast<size_t>(std::max(size, 1))));
    if (!ctx->pData) {
        melodrix::decode::chromaprintDealloc(raw);
        return memoryFailure;
    }
    std::memcpy(ctx->pData, raw, sizeof(int32_t) * static_cast<size_t>(size));
    ctx->iCount = size;
    melodrix::decode::chromaprintDealloc(raw);
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------

int GetAudioInfoProc(void* user, int sampleRate, int channels, int format)
{
    auto* info = static_cast<tagChromaInfo*>(user);
    if (!info)
        return -1;
    info->iSampleRate = sampleRate;
    info->iChannels = channels;
    info->iFormat = format;
    if (!info->pCtx || sampleRate <= 0 || channels <= 0)
        return 1;
    return melodrix::decode::chromaprintStart(info->pCtx, sampleRate, channels) == 1 ? 0 : 1;
}

int GetDecoderDataProc(void* user, const void* data, int bytes)
{
    auto* info = static_cast<tagChromaInfo*>(user);
    if (!info)
        return -1;
    // Samples before the format callback cannot be fed: the fingerprint was never started.
    if (!info->pCtx || info->iSampleRate <= 0 || !data || bytes < 0)
        return 1;
    return melodrix::decode::chromaprintFeed(info->pCtx, static_cast<const int16_t*>(data), bytes / 2) == 1 ? 0 : 1;
}

int SimilarCompare(const int32_t* a, const int32_t* b, int n, int options)
{
    if (!a || !b)
        return -1;
    if (n < kMinValues)
        return -2;
    const int level = FingerprintLevel(options);
    const int maxBits = 6 * level;
    const int blocks = n / kBlock;
    const int end = n - kTailGuard;   // a run must keep every index below this

    std::vector<Alignment> result(static_cast<size_t>(blocks));
    for (int k = 0; k < blocks; ++k) {
        const int base = kBlock * k;
        int best = 32 * kBlock;       // rate 1.0
        Alignment al;
        for (int s = 0; s < kBlock; ++s) {
            if (base + s + kBlock - 1 >= end)
                break;                // neither direction can give a whole run from here on
            const int fwd = runBits(a + base, b + base + s, kBlock, maxBits);
            if (fwd >= 0 && fwd < best) {
                best = fwd;
                al = {true, 0, s};
            }
            if (s == 0)
                continue;             // backward at shift 0 is the forward run
            const int bwd = runBits(a + base + s, b + base, kBlock, maxBits);
            if (bwd >= 0 && bwd < best) {
                best = bwd;
                al = {true, s, 0};
            }
        }
        if (al.found && rateWithin(best, kBlock, level))
            result[static_cast<size_t>(k)] = al;
    }

    // The first block whose alignment a later block repeats; else the last block with one.
    Alignment chosen;
    for (int k = 0; k < blocks && !chosen.found; ++k) {
        const Alignment& ak = result[static_cast<size_t>(k)];
        if (!ak.found)
            continue;
        for (int j = k + 1; j < blocks; ++j) {
            const Alignment& aj = result[static_cast<size_t>(j)];
            if (aj.found && aj.shiftA == ak.shiftA && aj.shiftB == ak.shiftB) {
                chosen = ak;
                break;
            }
        }
    }
    for (int k = blocks - 1; k >= 0 && !chosen.found; --k)
        chosen = result[static_cast<size_t>(k)];
    if (!chosen.found)
        return 0;

    const int overlap = n - std::max(chosen.shiftA, chosen.shiftB);
    const int bits = runBits(a + chosen.shiftA, b + chosen.shiftB, overlap, maxBits);
    if (bits < 0)
        return 0;
    return rateWithin(bits, overlap, level) ? 1 : 0;
}

namespace melodrix::fingerprint {

DecodedLength MeasureDecodedLength(const char* file)
{
    DecodedLength out;
    if (!file || !melodrix::decode::Available())
        return out; // no decoder says nothing about the file
    CONVERT_HANDLE task = CreateConverTask(1, 0);
    if (!task)
        return out;
    SetConvertOutput(task, 8000, 1); // only the length counts
    struct Count {
        int rate = 0;
        int channels = 0;
        int64_t samples = 0;
    } count;
    const auto onFormat = [](void* user, int rate, int channels, int) {
        auto* c = static_cast<Count*>(user);
        c->rate = rate;
        c->channels = channels;
        return 0;
    };
    const auto onData = [](void* user, const void*, int bytes) {
        static_cast<Count*>(user)->samples += bytes / 2;
        return 0;
    };
    if (DecoderAudio(&task, file, onFormat, onData, &count) != 0 || count.rate <= 0)
        out.undecodable = true;
    else
        out.ms = samplesToMs(count.samples, count.rate, count.channels);
    DestroyConvertTask(&task);
    return out;
}

bool IsCacheNameValid(const char* cache)
{
    if (!cache)
        return false;
    const char* slash = std::strrchr(cache, '/');
    const std::string name = slash ? slash + 1 : cache;
    const size_t suffix = sizeof kCacheSuffix - 1;
    if (name.size() <= suffix || name.size() > suffix + 16
        || name.compare(name.size() - suffix, suffix, kCacheSuffix) != 0)
        return false;
    return std::all_of(name.begin(), name.end() - static_cast<long>(suffix), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

void Release(tagChromaInfo* info)
{
    if (!info)
        return;
    std::free(info->pData);
    info->pData = nullptr;
    info->iCount = 0;
    if (info->handle)
        DestroyConvertTask(&info->handle);
    info->handle = nullptr;
    if (info->pCtx)
        melodrix::decode::chromaprintFree(info->pCtx);
    info->pCtx = nullptr;
}

int Obtain(tagChromaInfo* info, const char* file, const char* cache, int decodeFailure,
           int memoryFailure, Source* source, long long* decodedMs)
{
    if (!info || !file)
        return decodeFailure;
    const bool useCache = cache && IsCacheNameValid(cache);
    if (cache && !useCache)
        qDebug("fingerprint cache name refused: %s", cache);
    SourceRecord saved;
    if (useCache && readTrustedCache(info, file, cache, &saved)) {
        if (source)
            *source = Source::Cache;
        if (decodedMs)
            *decodedMs = saved.decodedMs;
        return 0;
    }
    if (source)
        *source = Source::Computed;

    SourceRecord before;
    const bool known = statFile(file, before);
    if (const int rc = compute(info, file, decodeFailure, memoryFailure, nullptr, &before.decodedMs);
        rc != 0)
        return rc;
    if (decodedMs)
        *decodedMs = before.decodedMs;
    if (useCache && known)
        writeCache(info, cache, before);
    return 0;
}

} // namespace melodrix::fingerprint

int DuplicateCalculate(const char* currentFile, const char* currentCache,
                       const char* earlierFile, const char* earlierCache, int options)
{
    if (!currentFile || !currentCache || !earlierFile || !earlierCache)
        return -1;
    namespace fp = melodrix::fingerprint;
    tagChromaInfo cur {};
    tagChromaInfo ear {};
    cur.iIndex = 1;
    ear.iIndex = 2;

    int r = fp::Obtain(&cur, currentFile, currentCache, -7, -9);
    if (r == 0)
        r = fp::Obtain(&ear, earlierFile, earlierCache, -11, -13);
    if (r == 0) {
        r = SimilarCompare(cur.pData, ear.pData, std::min(cur.iCount, ear.iCount), options);
        if (r == -2)
            r = cur.iCount > ear.iCount ? -21 : -20;
        else if (r < 0)
            r = -22;
    }
    fp::Release(&cur);
    fp::Release(&ear);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Session

namespace melodrix::fingerprint {

namespace {

constexpr int kFailDecode = 1;
constexpr int kFailMemory = 2;
enum : unsigned char { kPending, kRunning, kDone };

// Timed waits use the system clock: libstdc++ waits on the steady clock with
// pthread_cond_clockwait, which ThreadSanitizer (GCC 12) does not see.
std::chrono::system_clock::time_point pollDeadline()
{
    return std::chrono::system_clock::now() + std::chrono::milliseconds(50);
}

} // namespace

struct Session::Values {
    int sampleRate = 0;
    int format = 0;
    std::vector<int32_t> v;
};

struct Session::Computed {
    int failure = 0;      // 0, kFailDecode or kFailMemory
    bool known = false;   // `before` holds the file's state before decoding
    bool skipped = false; // not computed: a trusted cache file was there
    SourceRecord before;
    Values values;
};

// What a cache file holds once written or found trusted: the values read back and the record of
// the audio file it belongs to.
struct Session::CacheState {
    SourceRecord saved;
    Values head;
};

namespace {

Session::Computed computeFile(const std::string& file, const std::atomic<bool>* stop)
{
    Session::Computed c;
    c.known = statFile(file.c_str(), c.before);
    tagChromaInfo info {};
    c.failure = compute(&info, file.c_str(), kFailDecode, kFailMemory, stop, &c.before.decodedMs);
    if (c.failure == 0) {
        c.values.sampleRate = info.iSampleRate;
        c.values.format = info.iFormat;
        c.values.v.assign(info.pData, info.pData + info.iCount);
    }
    Release(&info);
    return c;
}

} // namespace

Session::Session(std::vector<Track> tracks, MayStart mayStart, unsigned threads)
    : m_mayStart(std::move(mayStart))
{
    for (Track& t : tracks)
        if (m_index.emplace(t.file, m_tracks.size()).second)
            m_tracks.push_back(std::move(t));
    m_state.assign(m_tracks.size(), kPending);
    m_results.assign(m_tracks.size(), nullptr);
    for (unsigned i = 0; i < threads && !m_tracks.empty(); ++i) {
        try {
            m_threads.emplace_back([this] { helper(); });
        } catch (const std::system_error&) {
            break; // fewer helpers: the search computes the rest itself
        }
    }
}

Session::~Session()
{
    stopHelpers();
    for (Computed* c : m_results)
        delete c;
}

void Session::stopHelpers()
{
    {
        std::lock_guard lk(m_mutex);
        m_stop = true;
    }
    m_abort.store(true);
    m_cv.notify_all();
    for (auto& t : m_threads)
        t.join();
    m_threads.clear();
}

void Session::helper()
{
    std::unique_lock lk(m_mutex);
    for (;;) {
        while (m_next < m_tracks.size() && m_state[m_next] != kPending)
            ++m_next;
        if (m_stop || m_next >= m_tracks.size())
            return;
        lk.unlock();
        const bool may = m_mayStart ? m_mayStart() : true;
        lk.lock();
        if (!may) {
            m_cv.wait_until(lk, pollDeadline());
            continue;
        }
        if (m_stop || m_next >= m_tracks.size() || m_state[m_next] != kPending)
            continue;
        const size_t i = m_next++;
        m_state[i] = kRunning;
        const Track track = m_tracks[i];
        lk.unlock();
        auto* c = new Computed;
        // A track whose cache file is trusted already is read back, never decoded.
        tagChromaInfo probe {};
        if (IsCacheNameValid(track.cache.c_str())
            && readTrustedCache(&probe, track.file.c_str(), track.cache)) {
            c->skipped = true;
        } else {
            *c = computeFile(track.file, &m_abort);
        }
        Release(&probe);
        lk.lock();
        m_results[i] = c;
        m_state[i] = kDone;
        m_cv.notify_all();
    }
}

const Session::Computed* Session::computed(const std::string& file)
{
    SourceRecord now;
    const bool known = statFile(file.c_str(), now);
    const auto it = m_index.find(file);
    if (it == m_index.end()) {
        m_extra.push_back(std::make_unique<Computed>(computeFile(file, nullptr)));
        return m_extra.back().get();
    }
    const size_t i = it->second;
    std::unique_lock lk(m_mutex);
    if (m_state[i] == kPending) {
        m_state[i] = kRunning; // taken out of the helpers' order
        lk.unlock();
        auto* c = new Computed(computeFile(file, nullptr));
        lk.lock();
        m_results[i] = c;
        m_state[i] = kDone;
        m_cv.notify_all();
        return c;
    }
    m_cv.wait(lk, [&] { return m_state[i] == kDone; });
    Computed* c = m_results[i];
    // Computed while the file was different, skipped for a cache file, or stopped: again, now.
    if (c->skipped || (c->failure != 0 && m_abort.load())
        || (c->known && (!known || !sameSource(c->before, now)))) {
        lk.unlock();
        auto* fresh = new Computed(computeFile(file, nullptr));
        lk.lock();
        delete m_results[i];
        m_results[i] = fresh;
        c = fresh;
    }
    return c;
}

int Session::obtain(const char* file, const char* cache, int decodeFailure, int memoryFailure,
                    const Values** out)
{
    if (!file)
        return decodeFailure;
    const bool useCache = cache && IsCacheNameValid(cache);
    if (cache && !useCache)
        qDebug("fingerprint cache name refused: %s", cache);
    if (useCache) {
        auto it = m_caches.find(cache);
        if (it != m_caches.end()) {
            SourceRecord now;
            if (statFile(file, now) && sameSource(now, it->second.saved)) {
                m_decoded[file] = {false, it->second.saved.decodedMs};
                *out = &it->second.head;
                return 0;
            }
        } else {
            // Not seen in this run: a cache file of an earlier run may be trusted.
            tagChromaInfo info {};
            SourceRecord saved;
            if (readTrustedCache(&info, file, cache, &saved)) {
                CacheState& st = m_caches[cache];
                st.saved = saved;
                st.head.sampleRate = info.iSampleRate;
                st.head.format = info.iFormat;
                st.head.v.assign(info.pData, info.pData + info.iCount);
                Release(&info);
                m_decoded[file] = {false, saved.decodedMs};
                *out = &st.head;
                return 0;
            }
            Release(&info);
        }
    }
    const Computed* c = computed(file);
    if (c->failure != 0) {
        m_decoded[file] = {c->failure == kFailDecode, -1};
        return c->failure == kFailMemory ? memoryFailure : decodeFailure;
    }
    m_decoded[file] = {false, c->before.decodedMs};
    if (useCache && c->known) {
        tagChromaInfo info {};
        info.iSampleRate = c->values.sampleRate;
        info.iFormat = c->values.format;
        info.pData = const_cast<int32_t*>(c->values.v.data());
        info.iCount = static_cast<int>(c->values.v.size());
        if (writeCache(&info, cache, c->before)) {
            // What a later read of the file gives: the first 200 values.
            CacheState& st = m_caches[cache];
            st.saved = c->before;
            st.head.sampleRate = c->values.sampleRate;
            st.head.format = c->values.format;
            const size_t keep = std::min<size_t>(c->values.v.size(), kFingerprintCacheReadValues);
            st.head.v.assign(c->values.v.begin(), c->values.v.begin() + static_cast<long>(keep));
        } else {
            m_caches.erase(cache);
        }
    }
    *out = &c->values;
    return 0;
}

DecodedLength Session::Decoded(const std::string& file) const
{
    const auto it = m_decoded.find(file);
    return it == m_decoded.end() ? DecodedLength {} : it->second;
}

int Session::Calculate(const char* currentFile, const char* currentCache, const char* earlierFile,
                       const char* earlierCache, int options)
{
    if (!currentFile || !currentCache || !earlierFile || !earlierCache)
        return -1;
    const Values* cur = nullptr;
    const Values* ear = nullptr;
    int r = obtain(currentFile, currentCache, -7, -9, &cur);
    // The current file's values stay put while the earlier one is obtained: a cache entry is
    // only replaced for the earlier file's own path, and computed values are never moved.
    Values curCopy;
    if (r == 0 && std::strcmp(currentCache, earlierCache) == 0) {
        curCopy = *cur; // the same cache path: the earlier file's step may replace it
        cur = &curCopy;
    }
    if (r == 0)
        r = obtain(earlierFile, earlierCache, -11, -13, &ear);
    if (r == 0) {
        const int nc = static_cast<int>(cur->v.size());
        const int ne = static_cast<int>(ear->v.size());
        static const int32_t none = 0; // an empty fingerprint is short, not null
        r = SimilarCompare(nc ? cur->v.data() : &none, ne ? ear->v.data() : &none,
                           std::min(nc, ne), options);
        if (r == -2)
            r = nc > ne ? -21 : -20;
        else if (r < 0)
            r = -22;
    }
    return r;
}

} // namespace melodrix::fingerprint
