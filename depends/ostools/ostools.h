// Small helpers shared by the update client and the log module: a dotted version comparison, a
// string splitter, a millisecond timer and the folder helpers with which old log files are
// removed. Plain free functions over byte strings (UTF-8 by convention); no global state, no
// lock: every function may run on any thread, and a Timing or CFindFileInfo object is used by one
// thread at a time. Errors show only in the results.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <dirent.h>

// 0 when a and b are the same text, 1 when a is newer, -1 when a is older. Each dotted part is
// read the way atoi reads it; with every compared part equal, the text with fewer parts is older.
//   CompareEditions("2.10", "2.9") == 1
int CompareEditions(const std::string& a, const std::string& b);

// Splits like reading lines with the delimiter as line end: a trailing delimiter gives no empty
// last piece; skipEmpty != 0 drops empty pieces.
//   StdStringSplit("a..b", '.', 0) == {"a", "", "b"}
std::vector<std::string> StdStringSplit(const std::string& text, char delimiter, int skipEmpty);

// Wall-clock millisecond tick cut to 32 bits (wraps about every 49.7 days). cal() returns the
// milliseconds since the previous cal() and starts the next measurement; the first cal() after
// construction returns the raw tick. Follows the wall clock, so a clock change skews a reading.
class Timing {
public:
    static uint32_t GetTickCount();
    uint32_t cal();

private:
    uint32_t m_lastTick = 0;
};

// One directory entry as CFindFileInfo reports it.
struct _find_file_info {
    std::string name;              // within its folder, no path
    bool bDir = false;             // a folder by its entry type (a symlink to a folder is not)
    bool bDot = false;             // the name begins with "."
    int64_t atime = 0;             // seconds since 1970-01-01 UTC
    int64_t ctime = 0;
    int64_t mtime = 0;
    int64_t size = 0;              // bytes; 0 for a folder
    // False when the entry's status could not be read (vanished, dangling symlink): the times and
    // size are then 0 and mean nothing, so nothing may be decided on them.
    bool bStatOk = false;
};

// The folder with a trailing "/" (kept when it already ends in "/" or "\"); "" for none.
std::string get_std_dir(const char* folder);
// The path up to and including its last "/", the whole path without one; "" for none.
std::string get_file_dir(const char* path);
// Fills times and size of the record from the path's status (symlinks followed).
void get_file_info(const std::string& path, _find_file_info& record);

// Iterates over the entries directly inside one folder, "." and ".." included.
class CFindFileInfo {
public:
    CFindFileInfo() = default;
    ~CFindFileInfo();
    CFindFileInfo(const CFindFileInfo&) = delete;
    CFindFileInfo& operator=(const CFindFileInfo&) = delete;

    bool BeginFind(const std::string& folder, _find_file_info& record);
    bool FindNext(_find_file_info& record);
    void EndFind();

private:
    std::string m_folder;
    DIR* m_dir = nullptr;
};

// Removes the entries directly inside the folder last modified `days` days ago or earlier: files
// (and symlinks themselves) are deleted, folders only when empty; sub-folders are not entered.
// An entry whose status could not be read is kept. Failures are ignored.
void clear_dir(const char* folder, unsigned days);
