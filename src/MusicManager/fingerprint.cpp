#include "fingerprint.h"

#include "duplicateopt.h"

#include <QDebug>

#include <chromaprint.h>

#include <algorithm>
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
constexpr char kSourceMagic[8] = {'M', 'D', 'X', 'F', 'P', 'S', 'R', '1'};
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
        || !take(in, pos, r.mtimeSec) || !take(in, pos, r.mtimeNsec) || !take(in, pos, len)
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
bool readTrustedCache(tagChromaInfo* info, const char* file, const std::string& cache)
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
    return true;
}

// Writes the cache file and then its ".source" record. source describes the audio file as it
// was before decoding, so a file changed meanwhile is not trusted later.
void writeCache(const tagChromaInfo* info, const std::string& cache, SourceRecord source)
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
    if (!writeAtomically(cache, bytes) || !writeAtomically(cache + kSourceSuffix, encodeSource(source)))
        qDebug("fingerprint cache %s not written: %s", cache.c_str(), std::strerror(errno));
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
    return chromaprint_start(info->pCtx, sampleRate, channels) == 1 ? 0 : 1;
}

int GetDecoderDataProc(void* user, const void* data, int bytes)
{
    auto* info = static_cast<tagChromaInfo*>(user);
    if (!info)
        return -1;
    // Samples before the format callback cannot be fed: the fingerprint was never started.
    if (!info->pCtx || info->iSampleRate <= 0 || !data || bytes < 0)
        return 1;
    return chromaprint_feed(info->pCtx, static_cast<const int16_t*>(data), bytes / 2) == 1 ? 0 : 1;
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
        chromaprint_free(info->pCtx);
    info->pCtx = nullptr;
}

int Obtain(tagChromaInfo* info, const char* file, const char* cache, int decodeFailure,
           int memoryFailure, Source* source)
{
    if (!info || !file)
        return decodeFailure;
    const bool useCache = cache && IsCacheNameValid(cache);
    if (cache && !useCache)
        qDebug("fingerprint cache name refused: %s", cache);
    if (useCache && readTrustedCache(info, file, cache)) {
        if (source)
            *source = Source::Cache;
        return 0;
    }
    if (source)
        *source = Source::Computed;

    SourceRecord before;
    const bool known = statFile(file, before);

    info->pCtx = chromaprint_new(kAlgorithm);
    info->handle = CreateConverTask(1, 0);
    if (!info->pCtx || !info->handle)
        return memoryFailure;
    if (DecoderAudio(&info->handle, file, GetAudioInfoProc, GetDecoderDataProc, info) != 0
        || info->iSampleRate <= 0)
        return decodeFailure;
    if (chromaprint_finish(info->pCtx) != 1)
        return decodeFailure;
    uint32_t* raw = nullptr;
    int size = 0;
    if (chromaprint_get_raw_fingerprint(info->pCtx, &raw, &size) != 1 || !raw || size < 0) {
        chromaprint_dealloc(raw);
        return decodeFailure;
    }
    info->pData = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * static_cast<size_t>(std::max(size, 1))));
    if (!info->pData) {
        chromaprint_dealloc(raw);
        return memoryFailure;
    }
    std::memcpy(info->pData, raw, sizeof(int32_t) * static_cast<size_t>(size));
    info->iCount = size;
    chromaprint_dealloc(raw);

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
