/*
 * Keeps a journal of short-lived files so that a later run can clean up after one that died. Open
 * chooses the folder and sweeps old records; Create journals a name, makes the file and journals
 * its identity; Done settles it. The journal file is opened by the first Create that needs it and
 * deleted as soon as no noted file is outstanding, so a later Create starts a new one. The globals
 * are guarded by g_mutex, which the public functions take and the helpers expect to be held
 * already.
 */
#include "OwnFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace melodrix::ownfiles {
namespace {

const char kPrefix[] = "made-";
const char kRecordSuffix[] = ".list";
const char kNewSuffix[] = ".new";   // a record being set up: not yet locked under its name

std::mutex g_mutex;
std::string g_folder;
int g_fd = -1;           // this run's record, locked; -1 until a file is noted
std::string g_record;    // its path
// Holds the names exactly as Create returned them; Done has to pass the same spelling to find its
// entry.
std::unordered_set<std::string> g_live;   // noted files not yet done

bool endsWith(const std::string& s, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// One entry: the mark, device and inode in hex, the path, then a NUL (a path holds none).
void note(char mark, const std::string& path, dev_t device = 0, ino_t inode = 0)
{
    if (g_fd < 0)
        return;
    // The head is 36 characters: the mark, two 16-digit numbers and three spaces. sweepRecord
    // relies on this fixed width to find the path at offset 36.
    char head[40];
    const int n = std::snprintf(head, sizeof head, "%c %016llx %016llx ", mark,
                                static_cast<unsigned long long>(device), static_cast<unsigned long long>(inode));
    std::string entry(head, static_cast<size_t>(n));
    entry += path;
    entry += '\0';
    // One write: a killed program leaves it whole or not at all.
    for (size_t done = 0; done < entry.size();) {
        const ssize_t w = ::write(g_fd, entry.data() + done, entry.size() - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return;
        done += static_cast<size_t>(w);
    }
}

// The record of this run, made when the first file is noted: set up under a name no sweep
// reads, locked, then given its own name.
bool openRecord()
{
    if (g_fd >= 0)
        return true;
    if (g_folder.empty())
        return false;
    std::string path = g_folder + "/" + kPrefix + "XXXXXX" + kNewSuffix;
    const int fd = ::mkstemps(path.data(), static_cast<int>(sizeof kNewSuffix - 1));
    if (fd < 0)
        return false;
    std::string record = path.substr(0, path.size() - (sizeof kNewSuffix - 1)) + kRecordSuffix;
    // sweepLocked also picks up ".new" files, so another process may lock or delete this one
    // first. The lock or the rename then fails, and Create carries on without a record.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(path.c_str(), record.c_str()) != 0) {
        ::unlink(path.c_str());
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    g_fd = fd;
    g_record = record;
    return true;
}

void closeRecord()
{
    // The name is removed while the lock is still held, so no sweep can find this record unlocked.
    if (g_fd < 0)
        return;
    ::unlink(g_record.c_str());
    ::close(g_fd);
    g_fd = -1;
    g_record.clear();
}

bool readAll(int fd, std::string& out)
{
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buffer, static_cast<size_t>(n));
    }
}

// The latest entry read for one path. Device and inode are zero for the '?' and '-' marks.
struct Made {
    char mark = 0;
    unsigned long long device = 0;
    unsigned long long inode = 0;
};

// Removes what one ended run's record names; false when its run still lives.
bool sweepRecord(const std::string& record, int& removed)
{
    const int fd = ::open(record.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string bytes;
    // A running owner holds the lock, so the non-blocking attempt fails at once instead of waiting
    // for that program to end. Once gained, the lock is kept until the sweep of this record is
    // over.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !readAll(fd, bytes)) {
        ::close(fd);
        return false;
    }
    std::unordered_map<std::string, Made> state;
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find('\0', at);
        if (end == std::string::npos)
            break;   // cut short
        const std::string entry = bytes.substr(at, end - at);
        at = end + 1;
        Made made;
        char mark = 0;
        int used = 0;
        // The shortest valid entry is the 36-character head plus "/". Requiring exactly 36
        // characters consumed rejects shortened numbers, and the slash test skips relative paths,
        // which could mean another place in this run.
        if (entry.size() < 37
            || std::sscanf(entry.c_str(), "%c %16llx %16llx %n", &mark, &made.device, &made.inode, &used) != 3
            || used != 36 || entry[36] != '/')
            continue;
        made.mark = mark;
        // Later entries replace earlier ones, so a path noted '?', '+' and then '-' ends as '-'
        // and is left alone.
        state[entry.substr(36)] = made;
    }
    const uid_t me = ::geteuid();
    for (const auto& [path, made] : state) {
        // lstat looks at a symbolic link itself, so a link now standing at the path is not a
        // regular file and is skipped.
        struct stat st {};
        if (made.mark == '-' || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // '?' is the last mark when the run ended before its '+' was written. No inode is known
        // then, so size and owner decide instead.
        const bool ours = made.mark == '+' ? static_cast<unsigned long long>(st.st_dev) == made.device
                                                 && static_cast<unsigned long long>(st.st_ino) == made.inode
                                           : made.mark == '?' && st.st_size == 0 && st.st_uid == me;
        if (ours && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::unlink(record.c_str());
    ::close(fd);
    return true;
}

int sweepLocked(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    // Names are collected first, so the folder is not changed by deletions while it is being read.
    std::vector<std::string> records;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, sizeof kPrefix - 1, kPrefix) == 0
            && (endsWith(name, kRecordSuffix) || endsWith(name, kNewSuffix)))
            records.push_back(folder + "/" + name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& record : records)
        if (record != g_record)
            sweepRecord(record, removed);
    return removed;
}

char randomChar(std::mt19937_64& generator)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return kChars[generator() % (sizeof kChars - 1)];
}

} // namespace

int Open(const std::string& folder)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (folder == g_folder)
        return 0;
    // With files still outstanding the old record stays open, even in another folder, so that Done
    // can settle them there.
    if (g_live.empty())
        closeRecord();
    g_folder.clear();
    if (folder.empty())
        return 0;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return 0;
    g_folder = folder;
    return sweepLocked(folder);
}

std::string Folder()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    return g_folder;
}

int Create(std::string& templ, int suffixLength)
{
    // For "/m/aXXXXXX.mp3" and a suffix length of 4, x is 14 - 4 - 6 = 4. The sign needs its own
    // test, because -1 converted to size_t plus 6 wraps to 5.
    const size_t x = templ.size() >= static_cast<size_t>(suffixLength) + 6 && suffixLength >= 0
                         ? templ.size() - static_cast<size_t>(suffixLength) - 6
                         : std::string::npos;
    if (x == std::string::npos || templ.compare(x, 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return -1;
    }
    thread_local std::mt19937_64 generator(std::random_device {}());
    const std::lock_guard<std::mutex> lock(g_mutex);
    const bool recorded = openRecord();
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = 0; i < 6; ++i)
            templ[x + i] = randomChar(generator);
        // Noted before the open, so a kill between the two steps cannot leave a file that no
        // record names.
        if (recorded)
            note('?', templ);
        const int fd = ::open(templ.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            struct stat st {};
            if (recorded && ::fstat(fd, &st) == 0) {
                note('+', templ, st.st_dev, st.st_ino);
                g_live.insert(templ);
            }
            return fd;
        }
        // Saved because the writes in note() and the calls in closeRecord() can overwrite errno.
        const int error = errno;
        // On EEXIST the name belongs to some other file. Without this mark a later sweep could
        // take it for ours if it were empty and had the same owner.
        if (recorded)
            note('-', templ);
        // A new random name helps only against a collision; other errors end the attempts.
        if (error != EEXIST) {
            if (g_live.empty())
                closeRecord();
            errno = error;
            return -1;
        }
    }
    if (g_live.empty())
        closeRecord();
    errno = EEXIST;
    return -1;
}

void Done(const std::string& path)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    // Paths that were not recorded, or are already settled, are ignored.
    if (g_live.erase(path) == 0)
        return;
    note('-', path);
    if (g_live.empty())
        closeRecord();
}

} // namespace melodrix::ownfiles
