/*
 * Turns patches into one checksummed byte string and back, and finishes the writes such a string
 * describes. Write lays out the fields in the order Parse reads them, so the two must change
 * together, and the magic with them. Replay passes each journal through Parse and gives its
 * patches to complete, whose outcome decides whether the journal goes or stays. Hashes of old
 * bytes are matched by position, so every side has to cut a range at the same block boundaries.
 */
#include "tagjournal.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melodrix::tagjournal {
namespace {

// "MDXTAGJ2", a count, each patch (path length, path, device, inode, size, whole-rewrite flag, new
// size, offset, length, the bytes after, a hash of the bytes before per block of the old range:
// the range written, or the whole old file for a whole rewrite), then a hash of all that: a
// journal cut short by a crash fails it and is taken as never written. "MDXTAGJ1" journals (no
// flag and no new size) of an earlier version are read too.
constexpr char kMagic[8] = {'M', 'D', 'X', 'T', 'A', 'G', 'J', '2'};
constexpr char kMagic1[8] = {'M', 'D', 'X', 'T', 'A', 'G', 'J', '1'};
constexpr uint32_t kMaxPath = 4096;
// Write and Parse both enforce this limit; 256 MiB also fits the 32-bit length field.
constexpr uint32_t kMaxLength = 256u << 20;
constexpr off_t kMaxJournal = 1LL << 30;
constexpr uint64_t kBlock = 512;   // the smallest unit a crash can leave half written
const char kPrefix[] = "tagsave-";
const char kSuffix[] = ".journal";

// A 64-bit hash taken eight bytes at a time (journals run to megabytes): it tells a torn or cut
// journal and a block's old bytes, not an attacker's.
uint64_t hash64(const char* data, size_t n)
{
    // The length goes into the seed because the tail is padded with zeros: without it "ab" and
    // "ab" followed by a NUL would hash alike.
    uint64_t h = 0x9E3779B97F4A7C15ULL ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, data + i, 8);
        // Multiplying by an odd number and folding the high bits down are both reversible, so a
        // change confined to one word always changes the result.
        h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 29;
    }
    // The last 0 to 7 bytes, padded with zeros; with none left a zero word is still mixed in.
    uint64_t tail = 0;
    std::memcpy(&tail, data + i, n - i);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 32;
    h *= 0xFF51AFD7ED558CCDULL;
    return h ^ (h >> 29);
}

// The blocks a range of the file covers, each cut at the file's 512-byte boundaries:
// fn(index in the range, length).
template <typename Fn> void forEachBlock(uint64_t offset, size_t length, Fn fn)
{
    const uint64_t end = offset + length;
    for (uint64_t at = offset; at < end;) {
        // For offset 500 and length 600 the pieces are 500-512, 512-1024 and 1024-1100: 12, 512
        // and 76 bytes.
        const uint64_t next = std::min<uint64_t>(end, (at / kBlock + 1) * kBlock);
        fn(static_cast<size_t>(at - offset), static_cast<size_t>(next - at));
        at = next;
    }
}

// Counts by walking the blocks, so it cannot disagree with the cuts BlockHashes makes; 0 for an
// empty range.
size_t blockCount(uint64_t offset, size_t length)
{
    size_t count = 0;
    forEachBlock(offset, length, [&](size_t, size_t) { ++count; });
    return count;
}

// The length of the old bytes a patch's before-hashes cover.
uint64_t beforeLength(const Patch& p)
{
    // A whole rewrite may change the length, so its old range is the old file; any other patch
    // replaces as many bytes as it writes.
    return p.whole ? p.size : p.after.size();
}

// Appends the value in the machine's own byte order. Callers cast to fixed-width types, as the
// width is part of the format.
template <typename T> void put(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A bounds-checked cursor over the journal's bytes. It keeps a reference, so the string must
// outlive it; a get that does not fit returns false and does not advance.
class Reader {
public:
    Reader(const std::string& bytes, size_t end) : m_bytes(bytes), m_end(end) {}
    template <typename T> bool get(T& value)
    {
        // m_pos never passes m_end, so the subtraction cannot wrap, while adding a large n to
        // m_pos could.
        if (m_end - m_pos < sizeof value)
            return false;
        std::memcpy(&value, m_bytes.data() + m_pos, sizeof value);
        m_pos += sizeof value;
        return true;
    }
    bool get(std::string& text, size_t n)
    {
        if (m_end - m_pos < n)
            return false;
        text.assign(m_bytes, m_pos, n);
        m_pos += n;
        return true;
    }
    bool atEnd() const { return m_pos == m_end; }

private:
    const std::string& m_bytes;
    size_t m_end;
    size_t m_pos = 0;
};

bool readAll(int fd, std::string& out, size_t n, off_t at)
{
    out.resize(n);
    for (size_t done = 0; done < n;) {
        const ssize_t r = ::pread(fd, out.data() + done, n - done, at + static_cast<off_t>(done));
        if (r < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file: fewer than n bytes is a failure, not a short result.
        if (r <= 0)
            return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

// Flushing a file does not make its name durable; the folder that holds the entry needs its own
// fsync.
bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "/music/a.mp3" gives "/music", "/a.mp3" gives "/", and a bare name gives ".".
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Only Failed makes Replay keep the journal, and only Written is counted; LeftAlone and
// AlreadyThere are final.
enum class Outcome { Written, AlreadyThere, LeftAlone, Failed };

// Completes one write when the file is still the one named and each block holds the bytes before
// or after the edit.
Outcome complete(const Patch& patch)
{
    // The path had its links resolved, so a link found there now is not the file meant. O_NONBLOCK
    // keeps a FIFO under that name from blocking the open.
    const int fd = ::open(patch.path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // A file that is gone or has become a link is given up for good; other errors may pass, so
    // they count as failed and are tried again.
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP ? Outcome::LeftAlone : Outcome::Failed;
    struct stat st {};
    Outcome outcome = Outcome::LeftAlone;
    std::string now;
    const std::vector<uint64_t> before = patch.beforeBlocks.empty()
                                             ? BlockHashes(patch.before.data(), patch.before.size(), patch.offset)
                                             : patch.beforeBlocks;
    const uint64_t oldEnd = patch.offset + beforeLength(patch);
    // A whole rewrite from 1000 to 5000 bytes can be cut short at any size between them. For other
    // patches both limits are the same, so the size must match exactly.
    const uint64_t low = std::min(patch.size, patch.finalSize());
    const uint64_t high = std::max(patch.size, patch.finalSize());
    const uint64_t size = ::fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    // The range looked at: what is written, or for a whole rewrite the whole file as it is.
    const size_t length = patch.whole ? static_cast<size_t>(size) : patch.after.size();
    // The read comes last, so a file that fails the cheaper checks is never loaded. A failed fstat
    // leaves st zeroed, which S_ISREG rejects.
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_dev) == patch.device
        && static_cast<uint64_t>(st.st_ino) == patch.inode && size >= low && size <= high
        && before.size() == blockCount(patch.offset, beforeLength(patch))
        && readAll(fd, now, length, static_cast<off_t>(patch.offset))) {
        // Each block (cut at the old end as well) holds the bytes after, the bytes before by their
        // hash, or past the old end nothing yet.
        bool known = true;
        size_t block = 0;
        const uint64_t end = patch.offset + length;
        for (uint64_t at = patch.offset; at < end && known;) {
            uint64_t next = std::min<uint64_t>(end, (at / kBlock + 1) * kBlock);
            // The old hashes end at the old size, so a block must too. Growing from 700 to 1500
            // bytes gives 0-512, 512-700, 700-1024 and 1024-1500; the first two can be compared
            // with old hashes.
            if (at < oldEnd && next > oldEnd)
                next = oldEnd;
            const size_t i = static_cast<size_t>(at - patch.offset);
            const size_t n = static_cast<size_t>(next - at);
            const bool isAfter = i + n <= patch.after.size() && now.compare(i, n, patch.after, i, n) == 0;
            const bool isBefore = next <= oldEnd && block < before.size() && hash64(now.data() + i, n) == before[block];
            // A file can have grown before its data arrived; such a stretch reads as zeros.
            const bool unwritten = at >= oldEnd && now.find_first_not_of('\0', i) >= i + n;
            known = isAfter || isBefore || unwritten;
            // block counts old blocks alone and stays in step with before; past the old end there
            // is no hash to match.
            if (at < oldEnd)
                ++block;
            at = next;
        }
        if (known && size == patch.finalSize() && now.compare(0, std::string::npos, patch.after) == 0)
            outcome = Outcome::AlreadyThere;
        else if (known)
            outcome = WriteAll(fd, patch.after.data(), patch.after.size(), static_cast<long long>(patch.offset))
                              && (!patch.whole || ::ftruncate(fd, static_cast<off_t>(patch.newSize)) == 0)
                              && ::fdatasync(fd) == 0
                          ? Outcome::Written
                          : Outcome::Failed;
    }
    ::close(fd);
    return outcome;
}

} // namespace

// The offset only places the block boundaries: 600 bytes at offset 0 give two hashes, at offset
// 500 three. It must be the offset the bytes have in the file.
std::vector<uint64_t> BlockHashes(const char* bytes, size_t n, uint64_t offset)
{
    std::vector<uint64_t> hashes;
    forEachBlock(offset, n, [&](size_t i, size_t length) { hashes.push_back(hash64(bytes + i, length)); });
    return hashes;
}

// pwrite leaves the descriptor's own position alone. After false, part of the range may already be
// written.
bool WriteAll(int fd, const char* data, size_t n, long long at)
{
    for (size_t done = 0; done < n;) {
        const ssize_t w = ::pwrite(fd, data + done, n - done, static_cast<off_t>(at) + static_cast<off_t>(done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

std::string Write(const std::string& folder, const std::vector<const Patch*>& patches)
{
    // mkdir makes the last folder of the path only, so its parent must exist.
    if (folder.empty() || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST))
        return {};
    std::string bytes(kMagic, sizeof kMagic);
    put(bytes, static_cast<uint32_t>(patches.size()));
    for (const Patch* p : patches) {
        const std::vector<uint64_t> hashes = p->beforeBlocks.empty()
                                                 ? BlockHashes(p->before.data(), p->before.size(), p->offset)
                                                 : p->beforeBlocks;
        // One patch outside these rules refuses the whole journal before a file is created. Old
        // bytes must be as long as the new ones unless hashes stand in for them, and the hash
        // count must be what Parse will derive from the range.
        if (p->path.size() > kMaxPath || p->after.size() > kMaxLength
            || (p->whole ? p->offset != 0 || p->after.size() != p->newSize
                         : p->before.size() != p->after.size() && p->beforeBlocks.empty())
            || hashes.size() != blockCount(p->offset, beforeLength(*p)))
            return {};
        put(bytes, static_cast<uint32_t>(p->path.size()));
        bytes += p->path;
        put(bytes, p->device);
        put(bytes, p->inode);
        put(bytes, p->size);
        put(bytes, static_cast<uint32_t>(p->whole ? 1 : 0));
        put(bytes, p->newSize);
        put(bytes, p->offset);
        put(bytes, static_cast<uint32_t>(p->after.size()));
        bytes += p->after;
        for (const uint64_t h : hashes)
            put(bytes, h);
    }
    // The hash is computed before put appends it, so it covers everything but itself.
    put(bytes, hash64(bytes.data(), bytes.size()));

    std::string path = folder + "/" + kPrefix + "XXXXXX" + kSuffix;
    // mkstemps fills in the six X's within path and needs the suffix length without its NUL, here
    // 8.
    const int fd = ::mkstemps(path.data(), static_cast<int>(sizeof kSuffix - 1));
    if (fd < 0)
        return {};
    const bool ok = WriteAll(fd, bytes.data(), bytes.size(), 0) && ::fdatasync(fd) == 0;
    ::close(fd);
    // An empty result means there is no journal, so one that may not be durable is removed rather
    // than left for a later Replay.
    if (!ok || !syncFolder(folder)) {
        ::unlink(path.c_str());
        return {};
    }
    return path;
}

bool Remove(const std::string& journal)
{
    // Without the folder's flush a crash could bring the entry back, and its writes would be
    // replayed.
    return ::unlink(journal.c_str()) == 0 && syncFolder(folderOf(journal));
}

bool Parse(const std::string& bytes, std::vector<Patch>& patches)
{
    // patches is empty after every false return, so a caller never sees part of a journal.
    patches.clear();
    // The least is 8 bytes of magic, 4 of count and 8 of hash; below that the subtraction for body
    // would wrap.
    if (bytes.size() < sizeof kMagic + sizeof(uint32_t) + sizeof(uint64_t))
        return false;
    const bool first = bytes.compare(0, sizeof kMagic1, kMagic1, sizeof kMagic1) == 0;
    if (!first && bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return false;
    const size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    // Compared before any count or length is read from the bytes.
    if (sum != hash64(bytes.data(), body))
        return false;
    Reader in(bytes, body);
    std::string magic;
    uint32_t count = 0;
    if (!in.get(magic, sizeof kMagic) || !in.get(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        Patch p;
        uint32_t pathLength = 0, length = 0, whole = 0;
        // The order of these reads is the format itself. A first-version journal skips the flag
        // and new size, which stay 0, so its patches are never whole rewrites. A path must be
        // absolute and without a NUL, since open takes it as a C string.
        if (!in.get(pathLength) || pathLength == 0 || pathLength > kMaxPath || !in.get(p.path, pathLength)
            || !in.get(p.device) || !in.get(p.inode) || !in.get(p.size)
            || (!first && (!in.get(whole) || whole > 1 || !in.get(p.newSize))) || !in.get(p.offset)
            || !in.get(length) || length > kMaxLength || !in.get(p.after, length)
            || p.path[0] != '/' || p.path.find('\0') != std::string::npos) {
            patches.clear();
            return false;
        }
        p.whole = whole == 1;
        // Written as a subtraction because offset + length could wrap. With size 1000 and offset
        // 900, a length of 200 exceeds the remaining 100 and is rejected.
        if (p.whole ? p.offset != 0 || length != p.newSize
                    : p.offset > p.size || length > p.size - p.offset) {
            patches.clear();
            return false;
        }
        // The number of hashes is not stored but follows from the range, so whole, size, offset
        // and after must be set by now.
        p.beforeBlocks.resize(blockCount(p.offset, beforeLength(p)));
        for (uint64_t& h : p.beforeBlocks)
            if (!in.get(h)) {
                patches.clear();
                return false;
            }
        patches.push_back(std::move(p));
    }
    // Bytes left over mean the fields were not what the count promised.
    if (!in.atEnd()) {
        patches.clear();
        return false;
    }
    return true;
}

int Replay(const std::string& folder)
{
    if (folder.empty())
        return 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> journals;
    // Names are gathered first because Remove deletes entries from this same folder.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > sizeof kPrefix + sizeof kSuffix && name.compare(0, sizeof kPrefix - 1, kPrefix) == 0
            && name.compare(name.size() - (sizeof kSuffix - 1), std::string::npos, kSuffix) == 0)
            journals.push_back(folder + "/" + name);
    }
    ::closedir(dir);
    std::sort(journals.begin(), journals.end());

    int written = 0;
    for (const std::string& journal : journals) {
        const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        std::string bytes;
        // The type and size are checked before readAll makes a buffer of that size.
        const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxJournal
                          && readAll(fd, bytes, static_cast<size_t>(st.st_size), 0);
        ::close(fd);
        if (!read)
            continue;   // tried again at the next start
        std::vector<Patch> patches;
        bool keep = false;   // a write that failed is tried again at the next start
        // A journal that does not parse leaves keep false and is removed.
        if (Parse(bytes, patches))
            for (const Patch& patch : patches) {
                const Outcome outcome = complete(patch);
                written += outcome == Outcome::Written ? 1 : 0;
                // One failed patch keeps the whole journal; patches that landed come back as
                // AlreadyThere next time, or are written again with the same bytes.
                keep = keep || outcome == Outcome::Failed;
            }
        if (!keep)
            Remove(journal);
    }
    return written;
}

} // namespace melodrix::tagjournal
