/*
 * Compares versions, splits strings, measures time and clears old entries out of a folder. For the
 * clearing, clear_dir walks the folder through CFindFileInfo, which fills one record per entry
 * with the help of get_file_info, and then decides by the record's age and type. A finder holds
 * its directory handle open from BeginFind until EndFind, which the destructor and a new BeginFind
 * also run.
 */
#include "ostools.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

int CompareEditions(const std::string& a, const std::string& b)
{
    if (a == b)
        return 0;
    // Empty parts are kept so that positions line up: "1..3" compares as 1, 0, 3.
    const std::vector<std::string> pa = StdStringSplit(a, '.', 0);
    const std::vector<std::string> pb = StdStringSplit(b, '.', 0);
    const size_t n = pa.size() < pb.size() ? pa.size() : pb.size();
    for (size_t i = 0; i < n; ++i) {
        // strtol: atoi's reading without its undefined behaviour on overflow.
        const long va = std::strtol(pa[i].c_str(), nullptr, 10);
        const long vb = std::strtol(pb[i].c_str(), nullptr, 10);
        if (va < vb)
            return -1;
        if (va > vb)
            return 1;
    }
    return pa.size() < pb.size() ? -1 : 1;
}

std::vector<std::string> StdStringSplit(const std::string& text, char delimiter, int skipEmpty)
{
    std::vector<std::string> pieces;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, delimiter)) {
        if (skipEmpty != 0 && piece.empty())
            continue;
        pieces.push_back(piece);
    }
    return pieces;
}

uint32_t Timing::GetTickCount()
{
    timeval tv {};
    gettimeofday(&tv, nullptr);
    // Widened before multiplying, since the milliseconds do not fit in 32 bits; the cast below
    // keeps the low half.
    const uint64_t ms = static_cast<uint64_t>(tv.tv_sec) * 1000u
                        + static_cast<uint64_t>(tv.tv_usec) / 1000u;
    return static_cast<uint32_t>(ms);
}

uint32_t Timing::cal()
{
    const uint32_t tick = GetTickCount();
    // Unsigned subtraction stays right across the wrap: from 4294967290 to 4 is 10.
    const uint32_t diff = tick - m_lastTick;
    m_lastTick = tick;
    return tick == 0 ? 0 : diff;
}

std::string get_std_dir(const char* folder)
{
    // An empty folder must stay empty: turned into "/", it would send clear_dir to the root
    // folder.
    if (folder == nullptr || *folder == '\0')
        return {};
    std::string dir(folder);
    const char last = dir.back();
    if (last != '/' && last != '\\')
        dir += '/';
    return dir;
}

std::string get_file_dir(const char* path)
{
    if (path == nullptr)
        return {};
    const std::string p(path);
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(0, slash + 1);
}

void get_file_info(const std::string& path, _find_file_info& record)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        record.atime = record.ctime = record.mtime = record.size = 0;
        record.bStatOk = false;
        return;
    }
    record.atime = st.st_atime;
    record.ctime = st.st_ctime;
    record.mtime = st.st_mtime;
    // bDir is read here, so it must be set before the call, as FindNext does.
    record.size = record.bDir ? 0 : static_cast<int64_t>(st.st_size);
    record.bStatOk = true;
}

CFindFileInfo::~CFindFileInfo()
{
    EndFind();
}

bool CFindFileInfo::BeginFind(const std::string& folder, _find_file_info& record)
{
    EndFind();
    m_folder = folder;
    m_dir = ::opendir(folder.c_str());
    if (m_dir == nullptr)
        return false;
    return FindNext(record);
}

bool CFindFileInfo::FindNext(_find_file_info& record)
{
    if (m_dir == nullptr)
        return false;
    const dirent* entry = ::readdir(m_dir);
    // The end of the folder and a read error look the same to the caller; the handle stays open
    // until EndFind.
    if (entry == nullptr)
        return false;
    record.name = entry->d_name;
    const std::string path = get_std_dir(m_folder.c_str()) + record.name;
    if (entry->d_type == DT_UNKNOWN) {
        // Some file systems leave the type open: ask for it without following a symlink.
        struct stat st {};
        record.bDir = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    } else {
        record.bDir = entry->d_type == DT_DIR;
    }
    // True for hidden files too, which is why clear_dir compares the names "." and ".." itself.
    record.bDot = !record.name.empty() && record.name[0] == '.';
    get_file_info(path, record);
    return true;
}

void CFindFileInfo::EndFind()
{
    if (m_dir != nullptr) {
        ::closedir(m_dir);
        m_dir = nullptr;
    }
    m_folder.clear();
}

void clear_dir(const char* folder, unsigned days)
{
    const std::string dir = get_std_dir(folder);
    if (dir.empty())
        return;
    // 64 bits: a large day count must not wrap into a small limit.
    const int64_t limit = static_cast<int64_t>(days) * 86400;
    const int64_t now = static_cast<int64_t>(::time(nullptr));

    CFindFileInfo finder;
    _find_file_info info;
    for (bool more = finder.BeginFind(dir, info); more; more = finder.FindNext(info)) {
        if (info.name == "." || info.name == "..")
            continue;
        // With 15 days the limit is 1296000 seconds, and an entry exactly that old is removed. A
        // time in the future gives a negative age and is kept, even with 0 days. For a symlink the
        // age is its target's, though the link itself is removed.
        if (!info.bStatOk || now - info.mtime < limit)
            continue;
        const std::string path = dir + info.name;
        if (info.bDir)
            ::rmdir(path.c_str());
        else
            ::unlink(path.c_str());
    }
    finder.EndFind();
}
