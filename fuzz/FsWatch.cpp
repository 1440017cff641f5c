/*
 * Puts its own versions of libc's file-changing calls in front of the real ones and aborts the
 * process when one would touch a path outside a list of permitted folders. Each wrapper hands its
 * path to check, which resolves it and compares it with the list, and then forwards the call to
 * the function found by real. Opens that only read skip the check. Call setAllowed before
 * setActive(true), because the list has no lock.
 */
#include "FsWatch.h"

#include <atomic>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melodrix::fuzz::fswatch {

namespace {

std::atomic<bool> g_active{false};
std::vector<std::string> g_allowed;

// RTLD_NEXT searches the libraries loaded after this one; a plain lookup could return the wrapper
// itself, which would then call itself without end. A missing function aborts, as there is nothing
// to forward to.
template <typename Fn>
Fn real(const char* name)
{
    void* f = ::dlsym(RTLD_NEXT, name);
    if (!f)
        std::abort();
    return reinterpret_cast<Fn>(f);
}

int rawStat(const char* path, struct stat* st)
{
    return ::fstatat(AT_FDCWD, path, st, 0);
}

// "a/./b/../c" -> "a/c", by name only.
std::string lexical(const std::string& path)
{
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= path.size()) {
        const size_t j = path.find('/', i);
        const std::string part = path.substr(i, j == std::string::npos ? std::string::npos : j - i);
        if (part == "..") {
            // At the root ".." is dropped: "/../x" gives "/x".
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (j == std::string::npos)
            break;
        i = j + 1;
    }
    std::string out;
    for (const std::string& p : parts)
        out += "/" + p;
    return out.empty() ? "/" : out;
}

// Gives the folder a relative path starts from. When it cannot be found out the answer is "/", so
// the path is then judged as one below the root.
std::string folderOf(int dirfd)
{
    if (dirfd == AT_FDCWD) {
        char cwd[PATH_MAX];
        return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string("/");
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
    char target[PATH_MAX];
    // readlink writes no terminating zero, so the length it returns marks the end.
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string("/");
}

// The path with its longest existing ancestor resolved through symlinks.
std::string resolved(int dirfd, const char* path)
{
    std::string p = path ? path : "";
    if (p.empty() || p[0] != '/')
        p = folderOf(dirfd) + "/" + p;
    p = lexical(p);
    std::string head = p;
    std::string tail;
    // realpath works only on what exists, and a file about to be created does not yet. Names move
    // from head to tail until the rest resolves: with /tmp/in linking to /data, /tmp/in/new.txt
    // fails, /tmp/in gives /data, and the result is /data/new.txt.
    while (head != "/") {
        char buf[PATH_MAX];
        if (::realpath(head.c_str(), buf))
            return lexical(std::string(buf) + tail);
        const size_t slash = head.rfind('/');
        tail = head.substr(slash) + tail;
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
    return p;
}

bool allowed(const std::string& path)
{
    // The slash after the folder must match too, so /tmp/ab is not taken for a path in /tmp/a. The
    // folder itself does not count as inside, and an empty list permits nothing.
    for (const std::string& folder : g_allowed)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
            && path[folder.size()] == '/')
            return true;
    return false;
}

void check(const char* what, int dirfd, const char* path)
{
    if (!g_active.load(std::memory_order_acquire))
        return;
    const std::string where = resolved(dirfd, path);
    if (allowed(where))
        return;
    // Switched off first, so that file calls made while reporting or by an abort handler do not
    // end up here again.
    g_active = false;
    std::fprintf(stderr, "fswatch: %s outside the program's folders: %s\n", what, where.c_str());
    std::abort();
}

// O_CREAT and O_TRUNC count even with read-only access, because they can make or empty a file.
bool writes(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

bool writesMode(const char* mode)
{
    return mode && (std::strpbrk(mode, "wa+") != nullptr);
}

} // namespace

void setAllowed(const std::vector<std::string>& folders)
{
    g_allowed.clear();
    for (const std::string& f : folders) {
        char buf[PATH_MAX];
        // Checked paths have their symlinks resolved, so the folders need the same or they would
        // not match. A folder that does not exist yet is only tidied by name and keeps any symlink
        // in its path.
        g_allowed.push_back(::realpath(f.c_str(), buf) ? std::string(buf) : lexical(f));
    }
}

void setActive(bool on)
{
    // Pairs with the acquire load in check: a thread that sees the watch on also sees the list
    // stored before it.
    g_active.store(on, std::memory_order_release);
}

} // namespace melodrix::fuzz::fswatch

using melodrix::fuzz::fswatch::check;
using melodrix::fuzz::fswatch::real;
using melodrix::fuzz::fswatch::writes;
using melodrix::fuzz::fswatch::writesMode;

namespace {
// With no bit of either flag set, the argument list is left unread and 0 is passed on.
mode_t modeArg(int flags, va_list ap)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}
} // namespace

// Exported so that the libraries' calls (Qt, SQLite, TagLib) reach these, not libc's.
#define FSWATCH_EXPORT __attribute__((visibility("default")))

extern "C" {

FSWATCH_EXPORT int open(const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    if (writes(flags))
        check("open", AT_FDCWD, path);
    // Looked up at the first call and kept; C++ makes other threads wait for that initialisation.
    static auto fn = real<int (*)(const char*, int, ...)>("open");
    return fn(path, flags, mode);
}

FSWATCH_EXPORT int open64(const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    if (writes(flags))
        check("open", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*, int, ...)>("open64");
    return fn(path, flags, mode);
}

FSWATCH_EXPORT int openat(int dirfd, const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    if (writes(flags))
        check("openat", dirfd, path);
    static auto fn = real<int (*)(int, const char*, int, ...)>("openat");
    return fn(dirfd, path, flags, mode);
}

FSWATCH_EXPORT int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    if (writes(flags))
        check("openat", dirfd, path);
    static auto fn = real<int (*)(int, const char*, int, ...)>("openat64");
    return fn(dirfd, path, flags, mode);
}

FSWATCH_EXPORT int creat(const char* path, mode_t mode)
{
    check("creat", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*, mode_t)>("creat");
    return fn(path, mode);
}

// Needs its own check: libc's fopen opens the file inside libc, without going through the open
// above.
FSWATCH_EXPORT FILE* fopen(const char* path, const char* mode)
{
    if (writesMode(mode))
        check("fopen", AT_FDCWD, path);
    static auto fn = real<FILE* (*)(const char*, const char*)>("fopen");
    return fn(path, mode);
}

FSWATCH_EXPORT FILE* fopen64(const char* path, const char* mode)
{
    if (writesMode(mode))
        check("fopen", AT_FDCWD, path);
    static auto fn = real<FILE* (*)(const char*, const char*)>("fopen64");
    return fn(path, mode);
}

// Both ends are checked, since the old folder loses an entry and the new one gains it.
FSWATCH_EXPORT int rename(const char* from, const char* to)
{
    check("rename from", AT_FDCWD, from);
    check("rename to", AT_FDCWD, to);
    static auto fn = real<int (*)(const char*, const char*)>("rename");
    return fn(from, to);
}

FSWATCH_EXPORT int renameat(int fromfd, const char* from, int tofd, const char* to)
{
    check("rename from", fromfd, from);
    check("rename to", tofd, to);
    static auto fn = real<int (*)(int, const char*, int, const char*)>("renameat");
    return fn(fromfd, from, tofd, to);
}

FSWATCH_EXPORT int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned int flags)
{
    check("rename from", fromfd, from);
    check("rename to", tofd, to);
    static auto fn = real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return fn(fromfd, from, tofd, to, flags);
}

// Only the new name is checked; linking leaves the source where it is.
FSWATCH_EXPORT int link(const char* from, const char* to)
{
    check("link", AT_FDCWD, to);
    static auto fn = real<int (*)(const char*, const char*)>("link");
    return fn(from, to);
}

FSWATCH_EXPORT int linkat(int fromfd, const char* from, int tofd, const char* to, int flags)
{
    check("link", tofd, to);
    static auto fn = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return fn(fromfd, from, tofd, to, flags);
}

// The target is mere text stored in the link and need not exist, so only the link's own place is
// checked.
FSWATCH_EXPORT int symlink(const char* target, const char* path)
{
    check("symlink", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*, const char*)>("symlink");
    return fn(target, path);
}

FSWATCH_EXPORT int symlinkat(const char* target, int dirfd, const char* path)
{
    check("symlink", dirfd, path);
    static auto fn = real<int (*)(const char*, int, const char*)>("symlinkat");
    return fn(target, dirfd, path);
}

FSWATCH_EXPORT int unlink(const char* path)
{
    check("unlink", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*)>("unlink");
    return fn(path);
}

FSWATCH_EXPORT int unlinkat(int dirfd, const char* path, int flags)
{
    check("unlink", dirfd, path);
    static auto fn = real<int (*)(int, const char*, int)>("unlinkat");
    return fn(dirfd, path, flags);
}

FSWATCH_EXPORT int rmdir(const char* path)
{
    check("rmdir", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*)>("rmdir");
    return fn(path);
}

FSWATCH_EXPORT int mkdir(const char* path, mode_t mode)
{
    struct stat st {};
    // On an existing folder mkdir fails with EEXIST and changes nothing, so no check is made. Code
    // that creates a path parent by parent can thus pass over "/" and "/tmp".
    if (melodrix::fuzz::fswatch::rawStat(path, &st) != 0 || !S_ISDIR(st.st_mode))
        check("mkdir", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*, mode_t)>("mkdir");
    return fn(path, mode);
}

FSWATCH_EXPORT int mkdirat(int dirfd, const char* path, mode_t mode)
{
    struct stat st {};
    // Looks from dirfd, as the real call will; rawStat would start from the current folder.
    if (::fstatat(dirfd, path, &st, 0) != 0 || !S_ISDIR(st.st_mode))
        check("mkdir", dirfd, path);
    static auto fn = real<int (*)(int, const char*, mode_t)>("mkdirat");
    return fn(dirfd, path, mode);
}

FSWATCH_EXPORT int truncate(const char* path, off_t length)
{
    // truncate and chmod follow symlinks, and so does the path resolution, so the file judged is
    // the one changed.
    check("truncate", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*, off_t)>("truncate");
    return fn(path, length);
}

FSWATCH_EXPORT int chmod(const char* path, mode_t mode)
{
    check("chmod", AT_FDCWD, path);
    static auto fn = real<int (*)(const char*, mode_t)>("chmod");
    return fn(path, mode);
}

} // extern "C"
