/*
 * Walks the atom tree of an MP4 file and answers whether its chunk-offset tables stay inside their
 * atoms. The three entry points end in one Walker, which reads either through a descriptor or from
 * memory. walk() goes over the siblings of one level and calls itself for containers, while
 * table() judges one "stco" or "co64" atom. The first result other than Fit ends the walk and
 * becomes the answer. The atom counter and the stop flag belong to the Walker and so hold across
 * all levels.
 */
#include "mp4atoms.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melodrix::mp4 {

namespace {

// The top level has depth 0, so 24 levels of containers below it are accepted and the next one
// gives Unreadable.
constexpr int kMaxDepth = 24;
constexpr int kMaxAtoms = 200000;

// The containers TagLib descends into when it parses a file; "meta" carries a 4-byte version
// before its children, "stsd" an 8-byte version and entry count.
bool isContainer(const char* name, uint64_t* skip)
{
    static const char* const containers[] = {"moov", "udta", "mdia", "meta", "ilst", "stbl",
                                             "minf", "moof", "traf", "trak", "stsd"};
    for (const char* c : containers) {
        if (std::memcmp(name, c, 4) == 0) {
            *skip = std::memcmp(name, "meta", 4) == 0 ? 4 : std::memcmp(name, "stsd", 4) == 0 ? 8 : 0;
            return true;
        }
    }
    return false;
}

uint32_t be32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint64_t be64(const unsigned char* p)
{
    return (uint64_t(be32(p)) << 32) | be32(p + 4);
}

// Serves one walk: m_atoms and m_stopped are not reset, so each check builds a new Walker.
class Walker {
public:
    Walker(int fd, uint64_t size) : m_fd(fd), m_size(size) {}
    Walker(const unsigned char* data, uint64_t size) : m_data(data), m_size(size) {}

    OffsetTables walk(uint64_t begin, uint64_t end, int depth)
    {
        if (depth > kMaxDepth)
            return OffsetTables::Unreadable;
        uint64_t pos = begin;
        while (pos + 8 <= end) {
            if (++m_atoms > kMaxAtoms)
                return OffsetTables::Unreadable;
            // Sixteen bytes leave room for the 64-bit length behind the usual header; the name at
            // bytes 4 to 7 stays in place when that length is read.
            unsigned char head[16];
            if (!read(pos, head, 8))
                return OffsetTables::Unreadable;
            uint64_t length = be32(head);
            uint64_t header = 8;
            if (length == 0) {
                length = m_size - pos;   // runs to the end of the file
            } else if (length == 1) {
                if (!read(pos + 8, head + 8, 8))
                    return OffsetTables::Unreadable;
                length = be64(head + 8);
                header = 16;
            }
            if (length < 8) {
                m_stopped = true;   // TagLib stops parsing the whole file here
                return OffsetTables::Fit;
            }
            const char* name = reinterpret_cast<const char*>(head + 4);
            const bool stco = std::memcmp(name, "stco", 4) == 0;
            const bool co64 = std::memcmp(name, "co64", 4) == 0;
            if (stco || co64) {
                const OffsetTables t = table(pos, length, header, stco ? 4 : 8);
                if (t != OffsetTables::Fit)
                    return t;
            } else {
                uint64_t skip = 0;
                if (isContainer(name, &skip)) {
                    // Comparing with the bytes left, not with pos + length, cannot overflow, and
                    // it also keeps the child range inside the file.
                    if (length > m_size - pos)
                        return OffsetTables::DoNotFit;
                    // m_stopped has to be tested beside the result, because a stopped child level
                    // also returns Fit and the parent would otherwise walk on.
                    const OffsetTables t = walk(pos + header + skip, pos + length, depth + 1);
                    if (t != OffsetTables::Fit || m_stopped)
                        return t;
                }
            }
            if (length > m_size - pos)
                break;   // the last atom runs past the end; nothing after it is parsed
            pos += length;
        }
        return OffsetTables::Fit;
    }

private:
    // A table atom: 8-byte header, 4 bytes of version and flags, a 32-bit count, the entries.
    OffsetTables table(uint64_t pos, uint64_t length, uint64_t header, uint64_t entrySize)
    {
        // TagLib reads the count at a fixed place after an 8-byte header.
        if (header != 8 || length < 16 || length > m_size - pos)
            return OffsetTables::DoNotFit;
        unsigned char count[4];
        if (!read(pos + 12, count, 4))
            return OffsetTables::Unreadable;
        // The count is widened to 64 bits, so the product cannot wrap. A 32-byte "stco" has 16
        // bytes for entries: 4 entries of 4 bytes fit, 5 need 20 and do not.
        const uint64_t entries = be32(count);
        return entries * entrySize <= length - 16 ? OffsetTables::Fit : OffsetTables::DoNotFit;
    }

    // Delivers exactly n bytes or fails. A short pread is continued from where it ended; an error
    // or an early end of file fails the read.
    bool read(uint64_t pos, unsigned char* out, size_t n)
    {
        if (pos > m_size || n > m_size - pos)
            return false;
        if (m_data) {
            std::memcpy(out, m_data + pos, n);
            return true;
        }
        size_t done = 0;
        while (done < n) {
            const ssize_t r = ::pread(m_fd, out + done, n - done, static_cast<off_t>(pos + done));
            if (r <= 0)
                return false;
            done += static_cast<size_t>(r);
        }
        return true;
    }

    int m_fd = -1;
    const unsigned char* m_data = nullptr;   // the file's bytes, when they are in memory
    uint64_t m_size;
    int m_atoms = 0;
    bool m_stopped = false;
};

} // namespace

OffsetTables CheckOffsetTables(int fd, uint64_t size)
{
    if (fd < 0)
        return OffsetTables::Unreadable;
    return Walker(fd, size).walk(0, size, 0);
}

OffsetTables CheckOffsetTables(const void* data, uint64_t size)
{
    if (!data)
        return OffsetTables::Unreadable;
    return Walker(static_cast<const unsigned char*>(data), size).walk(0, size, 0);
}

// Opens the file for the check alone and closes it again. Anything but a regular file is
// Unreadable, since its size would not bound the walk.
OffsetTables CheckOffsetTables(const char* path)
{
    if (!path)
        return OffsetTables::Unreadable;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return OffsetTables::Unreadable;
    struct stat st {};
    const OffsetTables result = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
                                    ? CheckOffsetTables(fd, static_cast<uint64_t>(st.st_size))
                                    : OffsetTables::Unreadable;
    ::close(fd);
    return result;
}

} // namespace melodrix::mp4
