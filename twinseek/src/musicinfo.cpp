/*
 * Collects candidate songs from a folder and reads the tags that the finder later compares, with
 * the text helpers both steps need. The listing lower-cases the text after a name's last dot and
 * accepts the entry only if that text stands in a semicolon-delimited list. The tag reader opens
 * one file, fills the caller's record and falls back to the file name when the title is blank. The
 * GBK conversion stands apart, built on an iconv wrapper that works through its input in
 * fixed-size chunks.
 */
#include "musicinfo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tfilestream.h>

namespace twinseek {

namespace {
constexpr size_t kMaxFolderPath = 1024;
constexpr size_t kMaxEntryName = 256;

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};
} // namespace

int GetDirAllAudioFiles(const char* folder, std::vector<std::string>& out)
{
    if (!folder || !*folder)
        return 0;
    std::string base(folder);
    if (base.size() >= kMaxFolderPath)
        return 0;
    // The bare root "/" keeps its slash, since popping it would leave an empty base.
    if (base.size() > 1 && base.back() == '/')
        base.pop_back();
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder));
    if (!dir)
        return 0;
    while (const dirent* entry = readdir(dir.get())) {
        // Hidden entries are skipped (among them a program's unfinished copies of songs).
        if (entry->d_name[0] == '.')
            continue;
        const size_t nameLength = strlen(entry->d_name);
        // The 1 is the joining slash: with a 1000-byte base, a 22-byte name gives 1023 and is
        // kept, a 23-byte name gives 1024 and is skipped.
        if (base.size() + nameLength + 1 >= kMaxFolderPath || nameLength >= kMaxEntryName)
            continue;
        const std::string full = base + "/" + entry->d_name;
        struct stat st {};
        // stat follows symlinks, so a link to a regular file passes while a dangling link or a
        // sub-folder is skipped.
        if (stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (!IsSupportPos(GetFilePosfix(entry->d_name)))
            continue;
        // Appends without clearing, so one vector can gather several folders.
        out.push_back(full);
        printf("load[%s]\n", full.c_str());
    }
    return 0;
}

int GetDupMusicInfo(const char* path, DupMusicInfo& info)
{
    if (!path)
        return -1;
    // Only regular files: TagLib's open of a pipe waits for a writer, and would hold the scan.
    struct stat st {};
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    try {
        // Read-only: TagLib on its own opens a file read-write first, and the finder only reads.
        TagLib::FileStream stream(path, true);
        if (!stream.isOpen())
            return -1;
        // The stream must outlive the FileRef that reads through it; declaring it first makes it
        // the last destroyed.
        TagLib::FileRef file(&stream, true, TagLib::AudioProperties::Average);
        if (file.isNull() || !file.tag())
            return -1;
        const TagLib::Tag* tag = file.tag();
        info.strTitle = tag->title().to8Bit(true);
        info.strArtist = tag->artist().to8Bit(true);
        info.strAlbum = tag->album().to8Bit(true);
        info.strGenre = tag->genre().to8Bit(true);
        // all_of is also true for an empty string, so missing and all-space titles both take the
        // file name.
        if (std::all_of(info.strTitle.begin(), info.strTitle.end(),
                        [](char c) { return c == ' '; })) {
            info.strTitle = path;
            GetPathShortName(info.strTitle);
        }
        info.iSize = stat(path, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
        if (const TagLib::AudioProperties* props = file.audioProperties()) {
            // Widened before multiplying, so the product is computed in 64 bits: 215 seconds
            // become 215000.
            info.iDuration = static_cast<int64_t>(props->length()) * 1000;
            info.iBitrate = props->bitrate();
        } else {
            info.iDuration = 0;
            info.iBitrate = 0;
        }
        return 0;
    } catch (const std::exception& e) {
        // The record may be partly filled by now, so callers should use it only when the result is
        // 0.
        std::cerr << e.what() << '\n';
        return -2;
    }
}

void GetPathShortName(std::string& text)
{
    if (text.empty())
        return;
    // The folder part goes first, so a dot in a folder name cannot cut the text: "/a.b/song" gives
    // "song", and "/m/Song.live.mp3" gives "Song.live".
    if (const size_t slash = text.rfind('/'); slash != std::string::npos)
        text.erase(0, slash + 1);
    if (const size_t dot = text.rfind('.'); dot != std::string::npos)
        text.erase(dot);
}

std::string GetFilePosfix(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string ext = name.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool IsSupportPos(const std::string& extension, const char* list)
{
    if (!list)
        return false;
    // The added semicolons force whole-entry matches: "mp" does not match ";mp3;". A custom list
    // therefore needs a semicolon at both ends.
    return std::string(list).find(";" + extension + ";") != std::string::npos;
}

void trim(std::string& text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

void string_replace(std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search text matches at every position, so the loop would never end.
    if (search.empty())
        return;
    // The search resumes after the inserted text, so replacing "a" with "aa" turns "aba" into
    // "aabaa" and stops.
    for (size_t pos = text.find(search); pos != std::string::npos;
         pos = text.find(search, pos + replacement.size()))
        text.replace(pos, search.size(), replacement);
}

converter::converter(const std::string& to, const std::string& from, bool ignoreErrors,
                     size_t chunkSize)
    : m_cd(reinterpret_cast<iconv_t>(-1)), m_ignoreErrors(ignoreErrors), m_chunkSize(chunkSize)
{
    // Throwing from the constructor skips the destructor, so iconv_close never receives the
    // invalid descriptor.
    if (chunkSize == 0)
        throw std::runtime_error("buffer size must be greater than zero");
    m_cd = iconv_open(to.c_str(), from.c_str());
    if (m_cd == reinterpret_cast<iconv_t>(-1)) {
        if (errno == EINVAL)
            throw std::runtime_error("not supported from " + from + " to " + to);
        throw std::runtime_error("unknown error");
    }
}

converter::~converter()
{
    iconv_close(m_cd);
}

void converter::convert(const std::string& input, std::string& output) const
{
    std::vector<char> in(input.begin(), input.end());
    char* inPtr = in.data();
    size_t inLeft = in.size();
    std::vector<char> chunk(m_chunkSize);
    // Returns the descriptor to its initial shift state, so nothing carries over from an earlier
    // call. This changes the descriptor although the method is const, so two threads must not
    // share one converter.
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        char* outPtr = chunk.data();
        size_t outLeft = chunk.size();
        const size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // A chunk too small for even one character counts as an error, never as a full chunk.
        const bool stuck =
            rc == static_cast<size_t>(-1) && errno == E2BIG && outLeft == chunk.size();
        if (stuck || (rc == static_cast<size_t>(-1) && errno != E2BIG)) {
            if (!m_ignoreErrors)
                throw std::runtime_error(errno == EILSEQ || errno == EINVAL
                                             ? "invalid multibyte chars"
                                             : "unknown error");
            // Drops one byte and retries from the next, which also ends the loop when the input
            // stops in the middle of a character.
            ++inPtr;
            --inLeft;
        }
        // Reached after a skipped byte too, keeping the characters converted before it. A full
        // chunk simply loops: 3000 ASCII bytes with a 1024-byte chunk append 1024, 1024 and 952.
        output.append(chunk.data(), chunk.size() - outLeft);
    }
}

std::string ANSIToUTF8(const std::string& text)
{
    try {
        converter conv("utf8", "gbk", true, 1024);
        std::string out;
        conv.convert(text, out);
        return out;
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace twinseek
