#include "taglibio.h"

#include "codepage.h"
#include "mp4atoms.h"
#include "tagjournal.h"

#include "OwnFiles.h"

#include <taglib/aifffile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/asfpicture.h>
#include <taglib/asftag.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tfilestream.h>
#include <taglib/trueaudiofile.h>
#include <taglib/wavfile.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iconv.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <unistd.h>
#include <vector>

const uint32_t g_aCodePageNumTable[] = {
    0x8000100, 0x100, 0x10000100, 0x14000100, 0x19, 0x20F, 0, 0x202, 0x501, 0x203,
    0x20A, 0x502, 0xA02, 0xA08, 0x206, 0x506, 0x207, 0xA03, 0xA07,
    0x503, 0x208, 0x505, 0x209, 0x504, 0x20B, 0x41D, 0x20D, 0x507, 0x20E,
    0x210, 0x831, 0x930, 0x821, 0x920, 0xA01, 0x840, 0xA06, 0x508};

const char* const g_aIconvEncodingPages[] = {
    "UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE", "GB18030", "ISO-8859-15", "Windows-1252",
    "ISO-8859-2", "Windows-1250", "ISO-8859-3", "ISO-8859-10", "Windows-1251", "KOI8-R",
    "KOI8-U", "ISO-8859-6", "Windows-1256", "ISO-8859-7", "Big5", "VISCII",
    "Windows-1253", "ISO-8859-8", "Windows-1255", "ISO-8859-9", "Windows-1254", "ISO-8859-11",
    "Windows-874", "ISO-8859-13", "Windows-1257", "ISO-8859-14", "ISO-8859-16",
    "ISO-2022-CN-EXT", "EUC-CN", "ISO-2022-JP-2", "EUC-JP", "Shift_JIS", "ISO-2022-KR",
    "Big5-HKSCS", "Windows-1258"};

const size_t g_nCodePageCount = sizeof(g_aCodePageNumTable) / sizeof(g_aCodePageNumTable[0]);
static_assert(sizeof(g_aCodePageNumTable) / sizeof(g_aCodePageNumTable[0])
              == sizeof(g_aIconvEncodingPages) / sizeof(g_aIconvEncodingPages[0]));

namespace {

enum TagKind {
    KIND_ID3V2 = 1,
    KIND_ID3V1 = 2,
    KIND_MP4 = 3,
    KIND_APE = 4,
    KIND_ASF = 5,
};

constexpr int kConvertBuffer = 1024;

// An iconv descriptor that is closed when it goes out of scope.
class IconvHolder {
public:
    IconvHolder(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    IconvHolder(const IconvHolder&) = delete;
    IconvHolder& operator=(const IconvHolder&) = delete;
    ~IconvHolder()
    {
        if (ok())
            iconv_close(m_cd);
    }
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

bool statFile(const char* path, struct stat* st)
{
    return path && ::stat(path, st) == 0;
}

bool fileExists(const char* path)
{
    struct stat st {};
    return statFile(path, &st);
}

// The text after the last "." of the whole path, upper-cased; false when there is no ".".
bool extensionOf(const char* path, std::string& ext)
{
    const char* dot = std::strrchr(path, '.');
    if (!dot)
        return false;
    ext.clear();
    for (const char* p = dot + 1; *p; ++p)
        ext += static_cast<char>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
    return true;
}

bool extensionKnown(const char* path)
{
    std::string ext;
    if (!extensionOf(path, ext))
        return false;
    for (const char* known : {"MP3", "WMA", "ASF", "FLAC", "TTA", "AIF", "AIFF", "WAV", "M4A"})
        if (ext == known)
            return true;
    return false;
}

// TagLib's generic empty test: no title, artist, album, comment, genre, year or track.
// (ID3v2::Tag's own override counts frames, so a picture-only tag would not be empty.)
bool emptyByFields(const TagLib::Tag* tag)
{
    return tag->title().isEmpty() && tag->artist().isEmpty() && tag->album().isEmpty()
           && tag->comment().isEmpty() && tag->genre().isEmpty() && tag->year() == 0
           && tag->track() == 0;
}

// Chooses the tag by the extension; *tag may stay null (a FLAC file without an ID3v2 tag).
int GetFileType(const char* path, TagLib::File* file, TagLib::Tag** tag, bool forWriting)
{
    if (!tag)
        return -1;
    *tag = nullptr;
    if (!path || !file)
        return -1;
    std::string ext;
    if (!extensionOf(path, ext))
        return -3;
    if (ext == "MP3") {
        auto* f = dynamic_cast<TagLib::MPEG::File*>(file);
        if (!f)
            return KIND_ID3V2;
        if (forWriting) {
            *tag = f->ID3v2Tag(true);
            return KIND_ID3V2;
        }
        TagLib::ID3v2::Tag* v2 = f->ID3v2Tag(false);
        if (v2 && !emptyByFields(v2)) {
            *tag = v2;
            return KIND_ID3V2;
        }
        TagLib::ID3v1::Tag* v1 = f->ID3v1Tag(false);
        if (v1 && !emptyByFields(v1)) {
            *tag = v1;
            return KIND_ID3V1;
        }
        TagLib::APE::Tag* ape = f->APETag(false);
        if (ape && !emptyByFields(ape)) {
            *tag = ape;
            return KIND_APE;
        }
        *tag = f->ID3v2Tag(true);
        return KIND_ID3V2;
    }
    if (ext == "WMA" || ext == "ASF") {
        if (auto* f = dynamic_cast<TagLib::ASF::File*>(file))
            *tag = f->tag();
        return KIND_ASF;
    }
    if (ext == "FLAC") {
        if (auto* f = dynamic_cast<TagLib::FLAC::File*>(file))
            *tag = f->ID3v2Tag(false);
        return KIND_ID3V2;
    }
    if (ext == "TTA") {
        if (auto* f = dynamic_cast<TagLib::TrueAudio::File*>(file))
            *tag = f->ID3v2Tag(false);
        return KIND_ID3V2;
    }
    if (ext == "AIF" || ext == "AIFF") {
        if (auto* f = dynamic_cast<TagLib::RIFF::AIFF::File*>(file))
            *tag = f->tag();
        return KIND_ID3V2;
    }
    if (ext == "WAV") {
        if (auto* f = dynamic_cast<TagLib::RIFF::WAV::File*>(file))
            *tag = f->tag();
        return KIND_ID3V2;
    }
    if (ext == "M4A") {
        if (auto* f = dynamic_cast<TagLib::MP4::File*>(file))
            *tag = f->tag();
        return KIND_MP4;
    }
    return -2;
}

// ---- pictures, per tag kind ----

TagLib::ID3v2::AttachedPictureFrame* firstApic(TagLib::Tag* tag)
{
    auto* t = dynamic_cast<TagLib::ID3v2::Tag*>(tag);
    if (!t)
        return nullptr;
    const TagLib::ID3v2::FrameList frames = t->frameList("APIC");
    for (TagLib::ID3v2::Frame* frame : frames)
        if (auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame))
            return apic;
    return nullptr;
}

TagLib::MP4::CoverArtList coverList(TagLib::Tag* tag)
{
    auto* t = dynamic_cast<TagLib::MP4::Tag*>(tag);
    if (!t || !t->contains("covr"))
        return {};
    return t->item("covr").toCoverArtList();
}

TagLib::ASF::AttributeList asfPictures(TagLib::Tag* tag)
{
    auto* t = dynamic_cast<TagLib::ASF::Tag*>(tag);
    if (!t)
        return {};
    const TagLib::ASF::AttributeListMap& map = t->attributeListMap();
    const auto it = map.find("WM/Picture");
    return it == map.end() ? TagLib::ASF::AttributeList() : it->second;
}

bool hasPicture(int kind, TagLib::Tag* tag)
{
    switch (kind) {
    case KIND_ID3V2: {
        auto* t = dynamic_cast<TagLib::ID3v2::Tag*>(tag);
        return t && !t->frameList("APIC").isEmpty();
    }
    case KIND_MP4:
        return !coverList(tag).isEmpty();
    case KIND_ASF:
        return !asfPictures(tag).isEmpty();
    default:
        return false;
    }
}

TagLib::ByteVector firstPicture(int kind, TagLib::Tag* tag)
{
    switch (kind) {
    case KIND_ID3V2:
        if (auto* apic = firstApic(tag))
            return apic->picture();
        return {};
    case KIND_MP4: {
        const TagLib::MP4::CoverArtList list = coverList(tag);
        return list.isEmpty() ? TagLib::ByteVector() : list.front().data();
    }
    case KIND_ASF: {
        const TagLib::ASF::AttributeList list = asfPictures(tag);
        return list.isEmpty() ? TagLib::ByteVector() : list.front().toPicture().picture();
    }
    default:
        return {};
    }
}

// The picture kind the bytes announce; the caller's kind for bytes without a known signature.
int pictureKind(const unsigned char* d, int n, int given)
{
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF)
        return CPICTURE_JPEG;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 8 && std::memcmp(d, png, 8) == 0)
        return CPICTURE_PNG;
    if (n >= 14 && d[0] == 'B' && d[1] == 'M')
        return CPICTURE_BMP;
    if (n >= 6 && std::memcmp(d, "GIF8", 4) == 0)
        return CPICTURE_GIF;
    return given;
}

// Adds the picture to the tag; 0, or -7/-9 with nothing added.
int addPicture(int tagKind, TagLib::Tag* tag, const TagLib::ByteVector& bytes, int kind)
{
    switch (tagKind) {
    case KIND_ID3V2: {
        auto* t = dynamic_cast<TagLib::ID3v2::Tag*>(tag);
        if (kind != CPICTURE_JPEG && kind != CPICTURE_PNG)
            return -7;
        if (!t)
            return -4;
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setMimeType(kind == CPICTURE_JPEG ? "image/jpeg" : "image/png");
        frame->setPicture(bytes);
        t->addFrame(frame);   // the tag owns the frame
        return 0;
    }
    case KIND_MP4: {
        auto* t = dynamic_cast<TagLib::MP4::Tag*>(tag);
        TagLib::MP4::CoverArt::Format format;
        switch (kind) {
        case CPICTURE_JPEG: format = TagLib::MP4::CoverArt::JPEG; break;
        case CPICTURE_PNG: format = TagLib::MP4::CoverArt::PNG; break;
        case CPICTURE_BMP: format = TagLib::MP4::CoverArt::BMP; break;
        case CPICTURE_GIF: format = TagLib::MP4::CoverArt::GIF; break;
        default: return -9;
        }
        if (!t)
            return -4;
        TagLib::MP4::CoverArtList list = coverList(tag);
        list.append(TagLib::MP4::CoverArt(format, bytes));
        t->setItem("covr", TagLib::MP4::Item(list));
        return 0;
    }
    case KIND_ASF: {
        auto* t = dynamic_cast<TagLib::ASF::Tag*>(tag);
        if (!t)
            return -4;
        TagLib::ASF::Picture picture;
        picture.setPicture(bytes);
        // Players need the MIME type to show the picture; set it where the bytes tell it.
        if (kind == CPICTURE_JPEG)
            picture.setMimeType("image/jpeg");
        else if (kind == CPICTURE_PNG)
            picture.setMimeType("image/png");
        t->addAttribute("WM/Picture", TagLib::ASF::Attribute(picture));
        return 0;
    }
    default:
        return -4;
    }
}

// ---- text ----

QString fromTagLib(const TagLib::String& text)
{
    // TagLib holds UTF-16 code units. Without surrogates each unit is one character: copied
    // straight, as the round trip through UTF-8 below would give it, without its two buffers.
    // A byte-order mark is left to the round trip, which drops a leading one.
    if (!text.isEmpty()) {
        const qsizetype n = static_cast<qsizetype>(text.size());
        QString out(n, Qt::Uninitialized);
        QChar* d = out.data();
        bool plain = true;
        qsizetype k = 0;
        for (TagLib::wchar c : text) {
            const auto u = static_cast<uint32_t>(c);
            if (u > 0xFFFF || (u >= 0xD800 && u < 0xE000) || u == 0xFEFF) {
                plain = false;
                break;
            }
            d[k++] = QChar(static_cast<char16_t>(u));
        }
        if (plain)
            return out;
    }
    const std::string utf8 = text.to8Bit(true);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The tag text as Unicode, 8-bit text re-decoded from the system's code page (encoding:
// CFStringGetSystemEncoding's, taken once per file).
QString ConvertStringToQString(const TagLib::String& text, CFStringEncoding encoding)
{
    // A UTF-8 system has no 8-bit code page: TagLib's own decoding is right.
    if (encoding == kCFStringEncodingUTF8 || text.isEmpty())
        return fromTagLib(text);
    std::string bytes;
    bytes.reserve(text.size());
    for (TagLib::wchar c : text) {
        if (static_cast<uint32_t>(c) >= 256)
            return fromTagLib(text);
        bytes += static_cast<char>(static_cast<unsigned char>(c));
    }
    if (bytes.find('\0') != std::string::npos)
        return fromTagLib(text);
    char out[kConvertBuffer];
    const int n = ConvertToUTF8(static_cast<int>(encoding), bytes.data(), out, kConvertBuffer);
    if (n < 0)
        return fromTagLib(text);
    return QString::fromUtf8(out, n);
}

TagLib::String toTagLib(const QString& text)
{
    return TagLib::String(text.toUtf8().toStdString(), TagLib::String::UTF8);
}

// The file name without its extension; on Linux a backslash is a file-name byte.
QString baseNameOf(const QString& location)
{
    const QString name = location.mid(location.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool blankName(const QString& name)
{
    for (QChar c : name)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// A TagLib file on a stream of its own, opened read-only unless it is to be saved: TagLib on its
// own opens every file read-write first, and a read never needs the user's file (or any file a
// project names) open for writing. Audio properties at average accuracy.
struct TagFile {
    explicit TagFile(const char* path, bool writable = false)
        : stream(std::make_unique<TagLib::FileStream>(path, !writable))
    {
        if (stream->isOpen())
            ref = TagLib::FileRef(stream.get(), true, TagLib::AudioProperties::Average);
    }
    std::unique_ptr<TagLib::FileStream> stream;   // declared first: it outlives the file
    TagLib::FileRef ref;
};

// A file read for its tags, as TagLib's own file stream reads it but without a system call per
// seek or size query: TagLib asks the size before every read and seeks back and forth between
// the tag, the first audio frame and the file's end (some twenty calls per file). The size is
// taken once when the file is opened, positions are kept here, and reads go through pread and a
// small cache of the two places last read. Read-only: every write is refused as TagLib's own
// read-only stream refuses it.
class TagReadStream : public TagLib::IOStream {
public:
    // Opened without waiting (a FIFO or a device under a music file's name would block) and kept
    // only when it is a regular file.
    explicit TagReadStream(const char* path) : m_name(path)
    {
        m_fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (m_fd < 0)
            return;
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        m_size = static_cast<long>(st.st_size);
    }
    ~TagReadStream() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TagReadStream(const TagReadStream&) = delete;
    TagReadStream& operator=(const TagReadStream&) = delete;

    TagLib::FileName name() const override { return m_name.c_str(); }
    bool isOpen() const override { return m_fd >= 0; }
    bool readOnly() const override { return true; }
    long length() override { return isOpen() ? m_size : 0; }
    long tell() const override { return m_pos; }

    void seek(long offset, Position p = Beginning) override
    {
        if (!isOpen())
            return;
        const long base = p == Beginning ? 0 : p == Current ? m_pos : m_size;
        // As fseek: a position before the start (or past the largest) is refused and the
        // position stays.
        long to = 0;
        if (!__builtin_add_overflow(base, offset, &to) && to >= 0)
            m_pos = to;
    }

    TagLib::ByteVector readBlock(unsigned long length) override
    {
        if (!isOpen() || length == 0 || m_pos >= m_size)
            return TagLib::ByteVector();
        // A request past the end is cut to what the file holds before the buffer is made.
        const auto want = static_cast<size_t>(
            std::min<unsigned long>(length, static_cast<unsigned long>(m_size - m_pos)));
        TagLib::ByteVector out(static_cast<unsigned int>(want));
        const size_t got = read(m_pos, out.data(), want);
        out.resize(static_cast<unsigned int>(got));
        m_pos += static_cast<long>(got);
        return out;
    }

    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long = 0, unsigned long = 0) override {}
    void removeBlock(unsigned long = 0, unsigned long = 0) override {}
    void truncate(long) override {}

private:
    static constexpr size_t kWindow = 16 * 1024;

    struct Window {
        long at = -1;   // the file offset of data[0]; -1 empty
        size_t size = 0;
        char data[kWindow];
    };

    // Bytes [at, at + n) of the file into out; fewer when the file is shorter than its size said.
    size_t read(long at, char* out, size_t n)
    {
        if (n > kWindow)
            return readDirect(at, out, n);
        for (int k = 0; k < 2; ++k) {
            Window& w = m_windows[(m_last + k) % 2];
            if (w.at >= 0 && at >= w.at && at + static_cast<long>(n) <= w.at + static_cast<long>(w.size)) {
                std::memcpy(out, w.data + (at - w.at), n);
                m_last = (m_last + k) % 2;
                return n;
            }
        }
        // The other window is refilled: the place read last stays.
        m_last = (m_last + 1) % 2;
        Window& w = m_windows[m_last];
        w.at = at;
        w.size = readDirect(at, w.data, kWindow);
        const size_t got = std::min(n, w.size);
        std::memcpy(out, w.data, got);
        return got;
    }

    size_t readDirect(long at, char* out, size_t n) const
    {
        size_t done = 0;
        while (done < n) {
            const ssize_t r = ::pread(m_fd, out + done, n - done, static_cast<off_t>(at) + static_cast<off_t>(done));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            done += static_cast<size_t>(r);
        }
        return done;
    }

    std::string m_name;
    int m_fd = -1;
    long m_size = 0;
    long m_pos = 0;
    int m_last = 0;
    Window m_windows[2];
};

// A file read for its tags through TagReadStream.
struct TagReadFile {
    explicit TagReadFile(const char* path) : stream(std::make_unique<TagReadStream>(path))
    {
        if (stream->isOpen())
            ref = TagLib::FileRef(stream.get(), true, TagLib::AudioProperties::Average);
    }
    std::unique_ptr<TagReadStream> stream;   // declared first: it outlives the file
    TagLib::FileRef ref;
};

// TagLib cannot open the file: a file with an extension outside the table has no usable tag
// anyway (-4); any other is a file that cannot be opened (the caller's own code).
int openFailure(const char* path, int cannotOpen)
{
    return extensionKnown(path) ? cannotOpen : -4;
}

// ---- saving through a checked copy ----
//
// TagLib saves in place, and a damaged file can make it write far past the end (an MP4 chunk-
// offset table whose count does not fit its atom grows the file by gigabytes). So a save never
// touches the user's file: the edit is saved into a copy beside it (same folder, same
// permissions), the copy is checked (its size stays within the original's plus what was added,
// it opens and reads back) and only then renamed over the original. Any failure leaves the
// original byte for byte as it was.

// Applies the change to the chosen tag: a negative result code, 0 nothing to change, 1 changed.
using TagEdit = std::function<int(int kind, TagLib::Tag* tag)>;
// True when the saved copy's tag holds what the edit wrote.
using TagCheck = std::function<bool(int kind, TagLib::Tag* tag)>;

constexpr off_t kSaveMargin = 2 * 1024 * 1024;   // padding and atom headers TagLib may add

// True when a and b describe the same file, unchanged: device, inode, size and modification time.
bool sameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// True when the file at path is still the one origin describes (a file renamed over it, an edit
// of another program since, or its removal make it another).
bool stillTheFile(const std::string& path, const struct stat& origin)
{
    struct stat now {};
    return ::lstat(path.c_str(), &now) == 0 && sameIdentity(now, origin);
}

// A temporary file that is removed unless it was renamed into place.
class SaveCopy {
public:
    SaveCopy() = default;
    SaveCopy(const SaveCopy&) = delete;
    SaveCopy& operator=(const SaveCopy&) = delete;
    SaveCopy(SaveCopy&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path))
    {
        other.m_path.clear();
    }
    SaveCopy& operator=(SaveCopy&&) = delete;
    ~SaveCopy()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.empty()) {
            ::unlink(m_path.c_str());
            melodrix::ownfiles::Done(m_path);
        }
    }
    // Creates an empty temporary file beside the regular file real (described by st), with the
    // same extension and permissions, noted in the program's record until it is renamed or gone.
    bool create(const std::string& real, const struct stat& st)
    {
        const size_t slash = real.rfind('/');
        const std::string dir = real.substr(0, slash + 1);
        const std::string name = real.substr(slash + 1);
        const size_t dot = name.rfind('.');
        const std::string suffix = dot == std::string::npos || dot == 0 ? std::string()
                                                                         : name.substr(dot);
        std::string tmpl = dir + "." + name.substr(0, name.size() - suffix.size())
                           + ".tagsave-XXXXXX" + suffix;
        m_fd = melodrix::ownfiles::Create(tmpl, static_cast<int>(suffix.size()));
        if (m_fd < 0)
            return false;
        m_path = tmpl;
        if (::fchmod(m_fd, st.st_mode & 07777) != 0)
            return false;
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0 && errno != EPERM)
            return false;
        return true;
    }
    // Copies the st.st_size bytes of real into the temporary file; false when real is no longer
    // the file st describes.
    bool fill(const std::string& real, const struct stat& st)
    {
        const int in = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return false;
        struct stat opened {};
        if (::fstat(in, &opened) != 0 || !sameIdentity(opened, st)) {
            ::close(in);
            return false;
        }
        std::vector<char> buffer(1 << 16);
        off_t copied = 0;
        bool ok = true;
        for (;;) {
            const ssize_t n = ::read(in, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            if (!writeAt(buffer.data(), static_cast<size_t>(n), copied)) {
                ok = false;
                break;
            }
            copied += n;
        }
        ::close(in);
        return ok && copied == st.st_size;
    }
    bool writeAt(const char* data, size_t n, off_t at)
    {
        return melodrix::tagjournal::WriteAll(m_fd, data, n, at);
    }
    int fd() const { return m_fd; }
    const std::string& path() const { return m_path; }
    off_t size() const
    {
        struct stat st {};
        return ::fstat(m_fd, &st) == 0 ? st.st_size : -1;
    }
    // Starts writing the copy to disk without waiting, so that a later flush mostly finds it done.
    void startWriteback() const { ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE); }
    bool flush() const { return ::fdatasync(m_fd) == 0; }
    // Writes the copy's data out and waits for it; its size and the disk's cache need a flush.
    bool writeOut() const
    {
        return ::sync_file_range(m_fd, 0, 0,
                                 SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE
                                     | SYNC_FILE_RANGE_WAIT_AFTER)
               == 0;
    }
    bool renameOver(const std::string& target)
    {
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            return false;
        melodrix::ownfiles::Done(m_path);
        m_path.clear();
        return true;
    }

private:
    int m_fd = -1;
    std::string m_path;
};

// ---- saves staged in a batch ----
//
// A flush per saved file costs a disk commit per file. While a batch is open on a thread, that
// thread's checked copies are written but neither flushed nor renamed; the commit flushes them
// all, then renames each over its original, then flushes again (once per file system each time).
// Until a copy's rename its original stays whole and every renamed copy is complete on disk, so a
// crash during a batch can lose the batch's new tags, never a file. A batch handed over is
// committed the same way on a helper thread while its thread stages the next batch.
//
// Most edits of a write-back keep the file's size (the tag has room to spare), and writing a whole
// new file for a few changed bytes costs several times TagLib's own in-place save. With a journal
// folder set, such an edit is staged as just those bytes (checked in memory like any save); the
// commit writes them into the files once their journal is durable, so a crash part way is
// completed at the next start and still never leaves a torn tag.

// An edit that keeps the file's size, staged as the bytes to write into the file itself.
struct InPlaceSave {
    melodrix::tagjournal::Patch patch;
    timespec modified {};   // the file's time when it was read: a file changed since is not written
};

// A staged file: the copy that replaces it, or the bytes written into it (or neither: its edits
// came back to what it holds).
struct StagedSave {
    std::string real;                     // the file the copy replaces
    std::vector<std::string> locations;   // the paths the saves named it by
    std::unique_ptr<SaveCopy> copy;
    std::unique_ptr<InPlaceSave> inPlace;
    // The file as its first save read it: a copy goes over it only while it is still that file.
    bool hasOrigin = false;
    struct stat origin {};
};

struct SaveBatch {
    std::vector<StagedSave> saves;
    std::unordered_map<std::string, size_t> index;   // real -> its place in saves
    StagedSave* find(const std::string& real)
    {
        const auto it = index.find(real);
        return it == index.end() ? nullptr : &saves[it->second];
    }
    StagedSave& add(const std::string& real)
    {
        index.emplace(real, saves.size());
        saves.emplace_back();
        saves.back().real = real;
        return saves.back();
    }
    std::string journalFolder;   // where its in-place writes are journalled; empty: none staged
};

thread_local std::unique_ptr<SaveBatch> t_pBatch;

std::vector<std::string> commitBatch(SaveBatch& batch);

// A batch handed over to a helper thread that commits it while its thread stages the next one.
class BatchInFlight {
public:
    explicit BatchInFlight(std::unique_ptr<SaveBatch> batch) : m_pBatch(std::move(batch))
    {
        try {
            m_worker = std::thread([this] { m_failed = commitBatch(*m_pBatch); });
        } catch (const std::system_error&) {
            m_failed = commitBatch(*m_pBatch);   // no thread to hand it to: committed here
        }
    }
    BatchInFlight(const BatchInFlight&) = delete;
    BatchInFlight& operator=(const BatchInFlight&) = delete;
    ~BatchInFlight() { settle(); }
    bool holds(const std::string& real) const { return m_pBatch->find(real) != nullptr; }
    // Waits until every file of the batch is in place or has failed.
    void settle()
    {
        if (m_worker.joinable())
            m_worker.join();
    }
    std::vector<std::string> failed()
    {
        settle();
        return std::move(m_failed);
    }

private:
    std::unique_ptr<SaveBatch> m_pBatch;
    std::vector<std::string> m_failed;
    std::thread m_worker;   // declared last: it starts once the members it uses exist
};

thread_local std::unique_ptr<BatchInFlight> t_pInFlight;

// The failed paths of the batch this thread handed over last (waited for); empty without one.
std::vector<std::string> collectInFlight()
{
    if (!t_pInFlight)
        return {};
    std::vector<std::string> failed = t_pInFlight->failed();
    t_pInFlight.reset();
    return failed;
}

// The file that holds real's content for the next edit: its staged copy, or real itself. A file
// of the batch in flight is edited once that batch has put it in place.
std::string currentContent(const std::string& real)
{
    if (t_pBatch)
        if (const StagedSave* staged = t_pBatch->find(real); staged && staged->copy)
            return staged->copy->path();
    if (t_pInFlight && t_pInFlight->holds(real))
        t_pInFlight->settle();
    return real;
}

// Puts the checked copy in place of real: at once, or at the commit of the thread's open batch;
// either only while real is still the file origin describes (null: the copy was made from the
// batch's staged copy, and the first save of the file noted its origin).
int finishSave(SaveCopy& copy, const char* location, const std::string& real, const struct stat* origin)
{
    if (!t_pBatch)
        return origin && copy.flush() && stillTheFile(real, *origin) && copy.renameOver(real) ? 0 : -5;
    auto next = std::make_unique<SaveCopy>(std::move(copy));
    StagedSave* staged = t_pBatch->find(real);
    if (!staged)
        staged = &t_pBatch->add(real);
    if (!staged->hasOrigin) {
        if (!origin)
            return -5;
        staged->hasOrigin = true;
        staged->origin = *origin;
    }
    staged->copy = std::move(next);   // an earlier copy or in-place edit of the same file goes
    staged->inPlace.reset();
    if (std::find(staged->locations.begin(), staged->locations.end(), location) == staged->locations.end())
        staged->locations.emplace_back(location);
    return 0;
}

// The journal folder in-place edits are staged for; empty: every save writes a new file.
std::mutex g_journalMutex;
std::string g_strJournalFolder;

std::string journalFolder()
{
    const std::lock_guard<std::mutex> lock(g_journalMutex);
    return g_strJournalFolder;
}

// A size-keeping edit writes at most this many bytes in place; a larger one writes a new file.
constexpr size_t kMaxInPlace = 256 * 1024;

InPlaceSave* stagedInPlace(const std::string& real)
{
    StagedSave* staged = t_pBatch ? t_pBatch->find(real) : nullptr;
    return staged ? staged->inPlace.get() : nullptr;
}

// True when st is still the file an in-place edit was staged over.
bool sameFile(const struct stat& st, const InPlaceSave& save)
{
    const melodrix::tagjournal::Patch& p = save.patch;
    return static_cast<uint64_t>(st.st_dev) == p.device && static_cast<uint64_t>(st.st_ino) == p.inode
           && static_cast<uint64_t>(st.st_size) == p.size && st.st_mtim.tv_sec == save.modified.tv_sec
           && st.st_mtim.tv_nsec == save.modified.tv_nsec;
}

// Stages the saved bytes as an edit written into the file itself when they keep its size:
// onDisk is the file as it is (st), saved what it becomes. False when the edit needs a new file.
bool stageInPlace(const char* location, const std::string& real, const struct stat& st,
                  const TagLib::ByteVector& onDisk, const TagLib::ByteVector& saved)
{
    if (!t_pBatch || saved.size() != onDisk.size())
        return false;
    const std::string folder = journalFolder();
    if (folder.empty() || (!t_pBatch->journalFolder.empty() && t_pBatch->journalFolder != folder))
        return false;
    const char* a = onDisk.data();
    const char* b = saved.data();
    const size_t n = saved.size();
    // The changed range, found a chunk at a time (memcmp) before its bytes one by one.
    constexpr size_t kChunk = 4096;
    size_t first = 0;
    while (n - first >= kChunk && std::memcmp(a + first, b + first, kChunk) == 0)
        first += kChunk;
    while (first < n && a[first] == b[first])
        ++first;
    size_t end = n;
    while (end - first >= kChunk && std::memcmp(a + end - kChunk, b + end - kChunk, kChunk) == 0)
        end -= kChunk;
    while (end > first && a[end - 1] == b[end - 1])
        --end;
    if (end - first > kMaxInPlace)
        return false;
    StagedSave* staged = t_pBatch->find(real);
    if (!staged)
        staged = &t_pBatch->add(real);
    if (std::find(staged->locations.begin(), staged->locations.end(), location) == staged->locations.end())
        staged->locations.emplace_back(location);
    if (!staged->hasOrigin) {
        staged->hasOrigin = true;
        staged->origin = st;
    }
    if (first == end) {   // the file already holds it
        staged->inPlace.reset();
        return true;
    }
    auto save = std::make_unique<InPlaceSave>();
    save->patch.path = real;
    save->patch.device = static_cast<uint64_t>(st.st_dev);
    save->patch.inode = static_cast<uint64_t>(st.st_ino);
    save->patch.size = static_cast<uint64_t>(st.st_size);
    save->patch.offset = first;
    save->patch.before.assign(a + first, end - first);
    save->patch.after.assign(b + first, end - first);
    save->modified = st.st_mtim;
    staged->inPlace = std::move(save);
    t_pBatch->journalFolder = folder;
    return true;
}

// Stages the saved bytes as the whole new content of the file onDisk (st) is, written into its own
// inode through the journal, so that a file with other hard links stays one file for all its
// names when its size changes. A save outside a batch is committed at once. -1 when there is no
// journal to make it crash safe (the caller writes a new file instead), else 0 or -5.
int stageWhole(const char* location, const std::string& real, const struct stat& st,
               const TagLib::ByteVector& onDisk, const TagLib::ByteVector& saved)
{
    const std::string folder = journalFolder();
    if (folder.empty() || (t_pBatch && !t_pBatch->journalFolder.empty() && t_pBatch->journalFolder != folder))
        return -1;
    const bool alone = !t_pBatch;
    if (alone)
        t_pBatch = std::make_unique<SaveBatch>();
    auto save = std::make_unique<InPlaceSave>();
    melodrix::tagjournal::Patch& p = save->patch;
    p.path = real;
    p.device = static_cast<uint64_t>(st.st_dev);
    p.inode = static_cast<uint64_t>(st.st_ino);
    p.size = static_cast<uint64_t>(st.st_size);
    p.whole = true;
    p.newSize = saved.size();
    p.after.assign(saved.data(), saved.size());
    p.beforeBlocks = melodrix::tagjournal::BlockHashes(onDisk.data(), onDisk.size(), 0);
    save->modified = st.st_mtim;
    StagedSave* staged = t_pBatch->find(real);
    if (!staged)
        staged = &t_pBatch->add(real);
    if (std::find(staged->locations.begin(), staged->locations.end(), location) == staged->locations.end())
        staged->locations.emplace_back(location);
    if (!staged->hasOrigin) {
        staged->hasOrigin = true;
        staged->origin = st;
    }
    staged->copy.reset();
    staged->inPlace = std::move(save);
    t_pBatch->journalFolder = folder;
    if (!alone)
        return 0;
    const std::unique_ptr<SaveBatch> batch = std::move(t_pBatch);
    return commitBatch(*batch).empty() ? 0 : -5;
}

// Flushes each file system holding a placed file once (fds[i] open on it); a failed flush
// unplaces its files.
void flushFileSystems(const std::vector<int>& fds, std::vector<char>& placed)
{
    std::vector<std::pair<dev_t, bool>> flushed;
    for (size_t i = 0; i < fds.size(); ++i) {
        if (!placed[i] || fds[i] < 0)
            continue;
        struct stat st {};
        if (::fstat(fds[i], &st) != 0) {
            placed[i] = 0;
            continue;
        }
        auto it = std::find_if(flushed.begin(), flushed.end(), [&](const auto& f) { return f.first == st.st_dev; });
        if (it == flushed.end()) {
            flushed.emplace_back(st.st_dev, ::syncfs(fds[i]) == 0);
            it = flushed.end() - 1;
        }
        placed[i] = it->second;
    }
}

// Closes the descriptors on a thread of its own (the last close of a replaced file frees its
// blocks, which can wait for the disk).
void closeElsewhere(std::vector<int> fds)
{
    if (fds.empty())
        return;
    try {
        std::thread([fds] {
            for (const int fd : fds)
                ::close(fd);
        }).detach();
    } catch (const std::system_error&) {
        for (const int fd : fds)
            ::close(fd);
    }
}

bool isMp4Path(const char* path)
{
    std::string ext;
    return extensionOf(path, ext) && ext == "M4A";
}

// Applies the edit to the file open in ref: the callers' open failure, -4 without a usable tag,
// else the edit's own result.
int applyEdit(const char* path, int cannotOpen, TagLib::FileRef& ref, const TagEdit& edit)
{
    if (ref.isNull())
        return openFailure(path, cannotOpen);
    TagLib::Tag* tag = nullptr;
    const int kind = GetFileType(path, ref.file(), &tag, true);
    if (kind < 0 || !tag)
        return -4;
    return edit(kind, tag);
}

// True when the saved file open in ref reads back what the edit wrote.
bool readsBack(const char* path, TagLib::FileRef& ref, const TagCheck& check)
{
    if (ref.isNull())
        return false;
    TagLib::Tag* tag = nullptr;
    const int kind = GetFileType(path, ref.file(), &tag, false);
    return kind >= 0 && tag && check(kind, tag);
}

// Saves the edit through a checked copy; 0 or -5 (the original untouched).
int saveThroughCopy(const char* path, const TagEdit& edit, const TagCheck& check, off_t added)
{
    // A link is followed, so the copy replaces the file and not the link.
    char* resolved = ::realpath(path, nullptr);
    if (!resolved)
        return -5;
    const std::string real(resolved);
    std::free(resolved);
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -5;
    // A file the user may not write stays as it is, even where its folder would allow a rename.
    if (::access(real.c_str(), W_OK) != 0)
        return -5;
    // A file with other hard links is written into its own inode, which needs it in memory: one
    // too large for that is left whole rather than split from its other names.
    if (st.st_nlink > 1 && !journalFolder().empty())
        return -5;
    // A file already staged in this thread's batch is edited from its staged copy.
    const std::string content = currentContent(real);
    struct stat current {};
    if (::stat(content.c_str(), &current) != 0)
        return -5;
    if (isMp4Path(path) && melodrix::mp4::CheckOffsetTables(content.c_str()) != melodrix::mp4::OffsetTables::Fit)
        return -5;

    SaveCopy copy;
    if (!copy.create(real, st) || !copy.fill(content, current))
        return -5;
    if (const InPlaceSave* staged = content == real ? stagedInPlace(real) : nullptr)
        if (!sameFile(current, *staged)
            || !copy.writeAt(staged->patch.after.data(), staged->patch.after.size(),
                             static_cast<off_t>(staged->patch.offset)))
            return -5;
    {
        TagFile saved(copy.path().c_str(), true);
        if (applyEdit(copy.path().c_str(), -5, saved.ref, edit) != 1 || !saved.ref.save())
            return -5;
    }
    const off_t saved = copy.size();
    if (saved < 0 || saved > current.st_size + added + kSaveMargin)
        return -5;
    {
        TagFile reread(copy.path().c_str());
        if (!readsBack(copy.path().c_str(), reread.ref, check))
            return -5;
    }
    if (isMp4Path(path)
        && melodrix::mp4::CheckOffsetTables(copy.path().c_str()) != melodrix::mp4::OffsetTables::Fit)
        return -5;
    return finishSave(copy, path, real, content == real ? &current : nullptr);
}

// The bytes of a file in memory, named after the file so that TagLib picks its type by extension.
class NamedByteStream : public TagLib::ByteVectorStream {
public:
    NamedByteStream(const std::string& name, const TagLib::ByteVector& data)
        : TagLib::ByteVectorStream(data), m_name(name)
    {
    }
    TagLib::FileName name() const override { return m_name.c_str(); }

    // TagLib's in-memory insert moves a negative count of bytes when the span it replaces runs
    // past the end (a damaged tag header claiming more bytes than the file holds). A file on disk
    // simply ends there, so the span is cut at the end the same way.
    void insert(const TagLib::ByteVector& data, unsigned long start, unsigned long replace) override
    {
        const auto size = static_cast<unsigned long>(length());
        start = std::min(start, size);
        replace = std::min(replace, size - start);
        TagLib::ByteVectorStream::insert(data, start, replace);
    }

private:
    std::string m_name;
};

// A file opened for reading, closed when it goes out of scope.
struct ReadDescriptor {
    explicit ReadDescriptor(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    const int fd;
};

bool isMp3Path(const char* path)
{
    std::string ext;
    return extensionOf(path, ext) && ext == "MP3";
}

// The size of the ID3v2 tag at the start of the bytes (header, body, footer); 0 without one.
uint64_t id3v2SizeAt(const TagLib::ByteVector& bytes)
{
    if (bytes.size() < 10 || !bytes.startsWith("ID3"))
        return 0;
    uint64_t body = 0;
    for (unsigned i = 6; i < 10; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b & 0x80)
            return 0;
        body = (body << 7) | b;
    }
    const bool footer = (static_cast<unsigned char>(bytes[5]) & 0x10) != 0;
    return 10 + body + (footer ? 10 : 0);
}

// The bytes after an MPEG stream's last frame that TagLib reads as an ID3v1 tag (0 or 128); -1
// when an APE tag sits there as well.
long long mp3TrailerSize(const TagLib::ByteVector& bytes, uint64_t start)
{
    const uint64_t size = bytes.size();
    uint64_t end = size;
    if (size >= start + 128 && std::memcmp(bytes.data() + size - 128, "TAG", 3) == 0)
        end -= 128;
    if (end >= start + 32 && std::memcmp(bytes.data() + end - 32, "APETAGEX", 8) == 0)
        return -1;
    return static_cast<long long>(size - end);
}

// What an ID3v2 save can break, checked without reading the whole result again: the saved bytes
// are a new ID3v2 tag that holds what the edit wrote, then the original's audio byte for byte,
// then at most an ID3v1 tag. False when that does not hold or the layout is one this does not
// know (a tag after other data, an APE tag): the caller then reads the whole file back.
bool id3v2SaveChecked(const std::string& name, const TagLib::ByteVector& original,
                      const TagLib::ByteVector& saved, const TagCheck& check)
{
    const uint64_t oldTag = id3v2SizeAt(original);
    const uint64_t newTag = id3v2SizeAt(saved);
    if (newTag == 0 || newTag > saved.size() || oldTag > original.size())
        return false;
    const long long oldTrailer = mp3TrailerSize(original, oldTag);
    const long long newTrailer = mp3TrailerSize(saved, newTag);
    if (oldTrailer < 0 || newTrailer < 0)
        return false;
    const uint64_t audio = original.size() - oldTag - static_cast<uint64_t>(oldTrailer);
    // An empty original has no bytes to point at: memcmp may not be handed its null data.
    if (saved.size() - newTag - static_cast<uint64_t>(newTrailer) != audio
        || (audio > 0 && std::memcmp(saved.data() + newTag, original.data() + oldTag, audio) != 0))
        return false;
    // The tag alone, read as TagLib reads it from the file.
    NamedByteStream tagOnly(name, TagLib::ByteVector(saved.data(), static_cast<unsigned int>(newTag)));
    TagLib::MPEG::File file(&tagOnly, TagLib::ID3v2::FrameFactory::instance(), false);
    TagLib::ID3v2::Tag* tag = file.isValid() ? file.ID3v2Tag(false) : nullptr;
    return tag && check(KIND_ID3V2, tag);
}

// Larger files are edited through a copy on disk rather than in memory.
std::atomic<long long> g_llInMemoryLimit {128LL * 1024 * 1024};

bool readAll(int fd, TagLib::ByteVector& bytes, off_t size)
{
    bytes.resize(static_cast<unsigned int>(size));
    for (off_t done = 0; done < size;) {
        const ssize_t n = ::pread(fd, bytes.data() + done, static_cast<size_t>(size - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Opens the user's file, learns what the edit does without saving, then saves it through a
// copy. The open and tag failures give the callers' codes (cannotOpen, -4); the edit's own
// negative codes and "nothing to change" (0) never reach a save.
int editAndSaveThroughCopy(const char* path, const std::string& real, int cannotOpen,
                           const TagEdit& edit, const TagCheck& check, off_t added)
{
    {
        TagFile tagFile(currentContent(real).c_str());
        const int rc = applyEdit(path, cannotOpen, tagFile.ref, edit);
        if (rc <= 0)
            return rc;
    }   // closed without saving
    return saveThroughCopy(path, edit, check, added);
}

// The same checked save with one read of the file and one write: the file is read into memory,
// edited, saved and read back there, checked as saveThroughCopy checks its copy, and written
// whole into a new file beside the original that is then renamed over it. The user's file is
// never written; any failure leaves it byte for byte as it was.
int editAndSave(const char* path, int cannotOpen, const TagEdit& edit, const TagCheck& check,
                off_t added)
{
    // A link is followed, so the new file replaces the file and not the link.
    char* resolved = ::realpath(path, nullptr);
    if (!resolved)
        return openFailure(path, cannotOpen);
    const std::string real(resolved);
    std::free(resolved);
    // A file already staged in this thread's batch is edited from its staged copy, or from the
    // file with its staged in-place edit laid over it.
    const std::string content = currentContent(real);
    const ReadDescriptor in(content);
    const int fd = in.fd;
    if (fd < 0)
        return openFailure(path, cannotOpen);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return openFailure(path, cannotOpen);
    if (st.st_size > g_llInMemoryLimit.load())
        return editAndSaveThroughCopy(path, real, cannotOpen, edit, check, added);
    TagLib::ByteVector bytes;
    if (!readAll(fd, bytes, st.st_size))
        return openFailure(path, cannotOpen);
    const bool ownFile = content == real;
    TagLib::ByteVector onDisk = bytes;   // shares the bytes until an in-place edit is laid over
    if (const InPlaceSave* staged = ownFile ? stagedInPlace(real) : nullptr) {
        if (!sameFile(st, *staged))
            return -5;   // changed by someone else since: its staged edit cannot land either
        const melodrix::tagjournal::Patch& p = staged->patch;
        if (p.whole)
            bytes = TagLib::ByteVector(p.after.data(), static_cast<unsigned int>(p.after.size()));
        else
            std::memcpy(bytes.data() + p.offset, p.after.data(), p.after.size());
    }

    NamedByteStream stream(real, bytes);
    TagLib::FileRef ref(&stream, false);
    const int rc = applyEdit(path, cannotOpen, ref, edit);
    if (rc <= 0)
        return rc;

    // A file the user may not write stays as it is, even where its folder would allow a rename.
    if (::access(real.c_str(), W_OK) != 0)
        return -5;
    const TagLib::ByteVector& original = bytes;
    if (isMp4Path(path)
        && melodrix::mp4::CheckOffsetTables(original.data(), original.size())
               != melodrix::mp4::OffsetTables::Fit)
        return -5;
    if (!ref.save())
        return -5;
    const TagLib::ByteVector& saved = *stream.data();
    if (static_cast<off_t>(saved.size()) > static_cast<off_t>(bytes.size()) + added + kSaveMargin)
        return -5;
    if (!isMp3Path(path) || !id3v2SaveChecked(real, bytes, saved, check)) {
        NamedByteStream again(real, saved);
        TagLib::FileRef reread(&again, false);
        if (!readsBack(path, reread, check))
            return -5;
    }
    if (isMp4Path(path)
        && melodrix::mp4::CheckOffsetTables(saved.data(), saved.size()) != melodrix::mp4::OffsetTables::Fit)
        return -5;
    if (ownFile && stageInPlace(path, real, st, onDisk, saved))
        return 0;
    if (ownFile && st.st_nlink > 1)
        if (const int whole = stageWhole(path, real, st, onDisk, saved); whole != -1)
            return whole;
    SaveCopy copy;
    if (!copy.create(real, st) || !copy.writeAt(saved.data(), saved.size(), 0))
        return -5;
    return finishSave(copy, path, real, ownFile ? &st : nullptr);
}

} // namespace

void OpenTagSaveBatch()
{
    if (!t_pBatch)
        t_pBatch = std::make_unique<SaveBatch>();
}

bool TagSaveBatchOpen()
{
    return t_pBatch != nullptr;
}

std::vector<std::string> CommitTagSaves()
{
    std::vector<std::string> failed = collectInFlight();
    const std::unique_ptr<SaveBatch> batch = std::move(t_pBatch);
    if (!batch)
        return failed;
    std::vector<std::string> more = commitBatch(*batch);
    failed.insert(failed.end(), more.begin(), more.end());
    return failed;
}

std::vector<std::string> HandOverTagSaves()
{
    std::vector<std::string> failed = collectInFlight();
    if (!t_pBatch)
        return failed;
    std::unique_ptr<SaveBatch> batch = std::move(t_pBatch);
    t_pBatch = std::make_unique<SaveBatch>();
    if (!batch->saves.empty())
        t_pInFlight = std::make_unique<BatchInFlight>(std::move(batch));
    return failed;
}

namespace {

// Opens the file an in-place edit was staged over for writing: -1 when it is no longer that
// file as it was read (changed, replaced or gone), or cannot be written.
int openForInPlace(const InPlaceSave& save)
{
    const melodrix::tagjournal::Patch& p = save.patch;
    const int fd = ::open(p.path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    std::string now(p.before.size(), '\0');
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && sameFile(st, save)
        && ::pread(fd, now.data(), now.size(), static_cast<off_t>(p.offset)) == static_cast<ssize_t>(now.size())
        && now == p.before)
        return fd;
    ::close(fd);
    return -1;
}

std::vector<std::string> commitBatch(SaveBatch& batch)
{
    std::vector<StagedSave>& saves = batch.saves;
    std::vector<std::string> failed;
    std::vector<char> placed(saves.size(), 0);
    std::vector<int> fds(saves.size(), -1);   // the file each flush goes through
    // Each copy's data is written out (a write error shows here, per file), every write started
    // before the first is waited for.
    for (const StagedSave& save : saves)
        if (save.copy)
            save.copy->startWriteback();
    // The in-place edits: their journal is durable before the first byte goes into a file, so
    // that a crash part way is completed at the next start instead of leaving a torn tag.
    std::vector<const melodrix::tagjournal::Patch*> patches;
    std::vector<int> written;
    for (size_t i = 0; i < saves.size(); ++i) {
        if (saves[i].copy) {
            placed[i] = saves[i].copy->writeOut();
            fds[i] = saves[i].copy->fd();
        } else if (!saves[i].inPlace) {
            placed[i] = 1;   // nothing to write
        } else if ((fds[i] = openForInPlace(*saves[i].inPlace)) >= 0) {
            patches.push_back(&saves[i].inPlace->patch);
            written.push_back(fds[i]);
        }
    }
    const std::string journal = patches.empty() ? std::string()
                                                : melodrix::tagjournal::Write(batch.journalFolder, patches);
    for (size_t i = 0; i < saves.size(); ++i)
        if (saves[i].inPlace && fds[i] >= 0) {
            const melodrix::tagjournal::Patch& p = saves[i].inPlace->patch;
            placed[i] = !journal.empty()
                        && melodrix::tagjournal::WriteAll(fds[i], p.after.data(), p.after.size(),
                                                          static_cast<long long>(p.offset))
                        && (!p.whole || ::ftruncate(fds[i], static_cast<off_t>(p.newSize)) == 0);
        }
    // One flush per file system makes every copy, with its size, and every in-place edit durable
    // before any copy takes its original's name.
    flushFileSystems(fds, placed);
    bool inPlaceLanded = true;
    for (size_t i = 0; i < saves.size(); ++i)
        inPlaceLanded = inPlaceLanded && (!saves[i].inPlace || fds[i] < 0 || placed[i]);
    // Each original stays open across its rename: its blocks are freed (on some file systems with
    // a discard the disk waits for) when the last descriptor closes, which a helper thread does.
    std::vector<int> replaced;
    std::vector<char> renamed(saves.size(), 0);
    for (size_t i = 0; i < saves.size(); ++i) {
        if (!placed[i] || !saves[i].copy)
            continue;
        // Only over the file that was read: not over another program's edit since, nor over
        // another file renamed into its place.
        const int original = ::open(saves[i].real.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat now {};
        if (original < 0 || ::fstat(original, &now) != 0 || !saves[i].hasOrigin
            || !sameIdentity(now, saves[i].origin)) {
            placed[i] = 0;
            if (original >= 0)
                ::close(original);
            continue;
        }
        placed[i] = renamed[i] = saves[i].copy->renameOver(saves[i].real);
        replaced.push_back(original);
    }
    // The renames reach the disk with one more flush per file system.
    std::vector<int> renamedFds(saves.size(), -1);
    for (size_t i = 0; i < saves.size(); ++i)
        if (renamed[i])
            renamedFds[i] = fds[i];
    flushFileSystems(renamedFds, renamed);
    for (size_t i = 0; i < saves.size(); ++i)
        if (saves[i].copy && !renamed[i])
            placed[i] = 0;
    // A journal whose writes did not all reach the disk stays, to be completed at the next start.
    if (!journal.empty() && inPlaceLanded)
        melodrix::tagjournal::Remove(journal);
    for (const int fd : written)
        ::close(fd);
    closeElsewhere(std::move(replaced));
    for (size_t i = 0; i < saves.size(); ++i)
        if (!placed[i])
            failed.insert(failed.end(), saves[i].locations.begin(), saves[i].locations.end());
    return failed;
}

} // namespace

long long SetTagSaveInMemoryLimit(long long bytes)
{
    return g_llInMemoryLimit.exchange(bytes);
}

int SetTagSaveJournalFolder(const std::string& folder)
{
    // Without a folder to journal in, saves write new files as they do without one.
    struct stat st {};
    const bool usable = !folder.empty() && (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
                        && ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    {
        const std::lock_guard<std::mutex> lock(g_journalMutex);
        g_strJournalFolder = usable ? folder : std::string();
    }
    const int completed = usable ? melodrix::tagjournal::Replay(folder) : 0;
    // The new files of saves a kill cut short are noted in the same folder: gone before any other.
    melodrix::ownfiles::Open(usable ? folder : std::string());
    return completed;
}

int ConvertToUTF8(int systemEncoding, char* in, char* out, int outSize)
{
    const char* name = nullptr;
    for (size_t i = 0; i < g_nCodePageCount; ++i) {
        if (g_aCodePageNumTable[i] == static_cast<uint32_t>(systemEncoding)) {
            name = g_aIconvEncodingPages[i];
            break;
        }
    }
    if (!name)
        return -1;
    if (!in || !out || outSize <= 0)
        return -2;
    IconvHolder cd("UTF-8//IGNORE", name);
    if (!cd.ok())
        return -3;
    char* src = in;
    size_t srcLeft = std::strlen(in);
    char* dst = out;
    size_t dstLeft = static_cast<size_t>(outSize);   // a text that fills the area still fits
    const size_t rc = iconv(cd.get(), &src, &srcLeft, &dst, &dstLeft);
    // glibc reports skipped bytes with EILSEQ even under //IGNORE: the text did not convert.
    if (rc == static_cast<size_t>(-1) || srcLeft != 0)
        return -4;
    if (iconv(cd.get(), nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1))
        return -4;
    if (dstLeft > 0)
        *dst = '\0';
    return static_cast<int>(dst - out);
}

int GetMusicInfo_tag(const char* path, tagMMusicInfo* info)
{
    if (!path || !info)
        return -1;
    info->Location = QString::fromUtf8(path);
    TagReadFile tagFile(path);
    if (!tagFile.stream->isOpen()) {
        // Not opened: gone, not a regular file, or not readable.
        struct stat st {};
        if (!statFile(path, &st))
            return -2;
        info->Size = QString::number(static_cast<qlonglong>(st.st_size));
        return openFailure(path, -3);
    }
    info->Size = QString::number(static_cast<qlonglong>(tagFile.stream->length()));
    TagLib::FileRef& ref = tagFile.ref;
    if (ref.isNull())
        return openFailure(path, -3);
    if (const TagLib::AudioProperties* props = ref.audioProperties()) {
        info->TotalTime = QString::number(static_cast<qlonglong>(props->lengthInSeconds()) * 1000);
        info->Bitrate = QString::number(props->bitrate());
    }
    TagLib::Tag* tag = nullptr;
    const int kind = GetFileType(path, ref.file(), &tag, false);
    if (kind < 0 || !tag)
        return -4;
    const CFStringEncoding encoding = CFStringGetSystemEncoding();
    info->Name = ConvertStringToQString(tag->title(), encoding);
    info->Artist = ConvertStringToQString(tag->artist(), encoding);
    info->Album = ConvertStringToQString(tag->album(), encoding);
    info->Genre = ConvertStringToQString(tag->genre(), encoding);
    if (tag->year() != 0)
        info->Year = QString::number(tag->year());
    if (blankName(info->Name))
        info->Name = baseNameOf(info->Location);
    return hasPicture(kind, tag) ? 1 : 0;
}

int SetMusicInfo_tag(const tagMMusicInfo* info, int flags)
{
    if (!info)
        return -1;
    constexpr int fieldBits = MM_ATTR_NAME | MM_ATTR_ARTIST | MM_ATTR_ALBUM | MM_ATTR_GENRE
                              | MM_ATTR_YEAR;
    if ((flags & fieldBits) == 0)
        return 0;
    const QByteArray path = info->Location.toUtf8();
    if (!fileExists(path.constData()))
        return -2;

    const unsigned year = info->Year.toUInt();
    const bool writeYear = (flags & MM_ATTR_YEAR) && static_cast<int>(year) > 0;
    // Empty values never clear what the file holds.
    const auto edit = [&](int, TagLib::Tag* tag) {
        bool changed = false;
        if ((flags & MM_ATTR_NAME) && !info->Name.isEmpty()) {
            tag->setTitle(toTagLib(info->Name));
            changed = true;
        }
        if ((flags & MM_ATTR_ARTIST) && !info->Artist.isEmpty()) {
            tag->setArtist(toTagLib(info->Artist));
            changed = true;
        }
        if ((flags & MM_ATTR_ALBUM) && !info->Album.isEmpty()) {
            tag->setAlbum(toTagLib(info->Album));
            changed = true;
        }
        if ((flags & MM_ATTR_GENRE) && !info->Genre.isEmpty() && tag->genre().isEmpty()) {
            tag->setGenre(toTagLib(info->Genre));
            changed = true;
        }
        if (writeYear && tag->year() == 0) {
            tag->setYear(year);
            changed = true;
        }
        return changed ? 1 : 0;
    };
    const auto check = [&](int, TagLib::Tag* tag) {
        return (!(flags & MM_ATTR_NAME) || info->Name.isEmpty() || tag->title() == toTagLib(info->Name))
               && (!(flags & MM_ATTR_ARTIST) || info->Artist.isEmpty()
                   || tag->artist() == toTagLib(info->Artist))
               && (!(flags & MM_ATTR_ALBUM) || info->Album.isEmpty()
                   || tag->album() == toTagLib(info->Album))
               && (!(flags & MM_ATTR_GENRE) || info->Genre.isEmpty() || !tag->genre().isEmpty())
               && (!writeYear || tag->year() != 0);
    };
    // Each text may be stored twice (UTF-16) and per tag kind.
    const off_t added = 4 * static_cast<off_t>(info->Name.size() + info->Artist.size()
                                               + info->Album.size() + info->Genre.size() + 16);
    return editAndSave(path.constData(), -3, edit, check, added);
}

int GetMusicArtwork_tag(const char* path, void** data, int* length)
{
    if (!fileExists(path))
        return -1;
    if (!data || !length)
        return -2;
    *data = nullptr;
    *length = 0;
    TagFile tagFile(path);
    TagLib::FileRef& ref = tagFile.ref;
    if (ref.isNull())
        return openFailure(path, -3);
    TagLib::Tag* tag = nullptr;
    const int kind = GetFileType(path, ref.file(), &tag, false);
    if (kind < 0 || !tag)
        return -4;
    const TagLib::ByteVector bytes = firstPicture(kind, tag);
    if (bytes.isEmpty())
        return 1;
    *length = static_cast<int>(bytes.size());
    void* copy = std::malloc(bytes.size());
    if (!copy)
        return -6;
    std::memcpy(copy, bytes.data(), bytes.size());
    *data = copy;
    return 0;
}

int HasMusicArtwork_tag(const char* path)
{
    if (!fileExists(path))
        return -1;
    TagFile tagFile(path);
    TagLib::FileRef& ref = tagFile.ref;
    if (ref.isNull())
        return extensionKnown(path) ? -2 : -3;
    TagLib::Tag* tag = nullptr;
    const int kind = GetFileType(path, ref.file(), &tag, false);
    if (kind < 0 || !tag)
        return -3;
    return hasPicture(kind, tag) ? 1 : 0;
}

int SetMusicArtwork_tag(const char* path, void* data, int length, CPICTURE_TYPE kind)
{
    if (!data || length <= 0)
        return -1;
    if (!fileExists(path))
        return -2;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const int actual = pictureKind(bytes, length, kind);
    const TagLib::ByteVector picture(static_cast<const char*>(data), static_cast<unsigned int>(length));
    const auto edit = [&](int tagKind, TagLib::Tag* tag) {
        if (hasPicture(tagKind, tag))
            return 0;
        const int rc = addPicture(tagKind, tag, picture, actual);
        return rc != 0 ? rc : 1;
    };
    const auto check = [](int tagKind, TagLib::Tag* tag) { return hasPicture(tagKind, tag); };
    return editAndSave(path, -3, edit, check, 2 * static_cast<off_t>(length));
}
