// Process-wide diagnostic log: one reference-counted manager owning one line formatter
// (ILogWriter) and one sink (standard output or a daily file), five printf-style front ends
// (track, debug, info, warning, error) and a registry of thread names shown in every line.
//
// Nothing is written unless a manager exists (CLogSimpleManager::GetInstance); without one the
// front ends return before formatting anything.
//
// Threads: any. The front ends, GetInstance and ReleaseInstance are serialised by one internal
// lock (they share the message buffer and the writer's line buffer); the thread-name map has its
// own lock, taken inside it. Messages are cut to 10240 bytes, lines too (they still end with a
// line feed); a log file path longer than 500 bytes is not opened.
//
//   CLogSimpleManager::GetInstance("reg", "/path/to/logs", 5, LOG_FILE, LOG_DEBUG);
//   DisplayInfo("file.cpp", __FUNCTION__, __LINE__, "answer %s", state);
//   CLogSimpleManager::ReleaseInstance();
#pragma once

#include <pthread.h>

#include <cstdio>
#include <string>

// Fixed underlying type: a level above 3 is valid and lets only track lines through.
enum LogLevel : int { LOG_DEBUG = 0, LOG_INFO = 1, LOG_WARNING = 2, LOG_ERROR = 3 };
enum LogHandleType : int { LOG_TRACE = 1, LOG_FILE = 2 };

constexpr size_t kLogBufferSize = 10240;
constexpr size_t kLogPathSize = 500;

class VOS_Mutex {
public:
    VOS_Mutex();
    ~VOS_Mutex();
    VOS_Mutex(const VOS_Mutex&) = delete;
    VOS_Mutex& operator=(const VOS_Mutex&) = delete;
    void Lock();
    void Unlock();

private:
    pthread_mutex_t* m_handle;
};

class VOS_AutoLock {
public:
    explicit VOS_AutoLock(VOS_Mutex* mutex);
    ~VOS_AutoLock();
    VOS_AutoLock(const VOS_AutoLock&) = delete;
    VOS_AutoLock& operator=(const VOS_AutoLock&) = delete;

private:
    VOS_Mutex* m_mutex;
};

// A sink of finished lines.
class ILogHandle {
public:
    virtual ~ILogHandle() = default;
    virtual void PhysicalWrite(const char* text) = 0;
};

// Standard output.
class ILogTrace : public ILogHandle {
public:
    ~ILogTrace() override = default;
    void PhysicalWrite(const char* text) override;
};

// A file opened for appending; every line is flushed at once.
class ILogFile : public ILogHandle {
public:
    ~ILogFile() override;
    void PhysicalWrite(const char* text) override;
    virtual void Open(const char* path);
    virtual void Close();

private:
    FILE* m_file = nullptr;
};

// Formats lines "<time> <LEVEL>\t[<file>:<thread>][<function>@<line>] <message>\n" and hands
// those its level lets through to the sink (not owned).
class ILogWriter {
public:
    ILogWriter(ILogHandle* sink, const char* module, LogLevel level);
    virtual ~ILogWriter() = default;
    ILogWriter(const ILogWriter&) = delete;
    ILogWriter& operator=(const ILogWriter&) = delete;
    virtual void DisplayTrack(const char* file, const char* function, unsigned line, const char* message);
    virtual void DisplayInfo(const char* file, const char* function, unsigned line, const char* message);
    virtual void DisplayError(const char* file, const char* function, unsigned line, const char* message);
    virtual void DisplayWarn(const char* file, const char* function, unsigned line, const char* message);
    virtual void DisplayDebug(const char* file, const char* function, unsigned line, const char* message);

private:
    void write(const char* word, const char* file, const char* function, unsigned line,
               const char* message);

    LogLevel m_level;
    ILogHandle* m_sink;
    std::string m_module;
    char m_line[kLogBufferSize];
};

class CLogManager {
public:
    virtual ~CLogManager() = default;
    virtual ILogWriter* GetLogWriter() = 0;
};

class CLogSimpleManager : public CLogManager {
public:
    // Creates the manager on first use (log folder created, its entries keepDays or more days old
    // removed; keepDays 0 means 15); later calls only count. module absent: "APP"; folder absent:
    // "log/" beside the executable.
    static CLogManager* GetInstance(const char* module, const char* folder, unsigned keepDays,
                                    LogHandleType type, LogLevel level);
    // Destroys the manager when the count returns to 0.
    static void ReleaseInstance();

    CLogSimpleManager(const char* module, const char* folder, LogHandleType type, LogLevel level);
    ~CLogSimpleManager() override;
    CLogSimpleManager(const CLogSimpleManager&) = delete;
    CLogSimpleManager& operator=(const CLogSimpleManager&) = delete;
    ILogWriter* GetLogWriter() override { return m_writer; }

    static int nRefCount;

private:
    ILogHandle* m_sink = nullptr;
    ILogWriter* m_writer = nullptr;
};

extern CLogManager* g_lpLogManager;
// The front ends' message buffer; allocated by the first front end that finds a manager.
extern char* g_reglogbuff;

// Front ends: file is the caller's source file name without folders.
void DisplayTrack(const char* file, const char* function, unsigned line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void DisplayDebug(const char* file, const char* function, unsigned line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void DisplayInfo(const char* file, const char* function, unsigned line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void DisplayWarn(const char* file, const char* function, unsigned line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void DisplayError(const char* file, const char* function, unsigned line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

void SetCurThreadName(const char* name);
std::string GetCurThreadName();
// The calling thread's system-wide id cut to 32 bits. Named apart from glibc's own gettid().
int vos_gettid();

// "<folder>/<yyyy>_<mm>_<dd>_<module>.log" for today's local date; empty when longer than the
// path limit.
std::string GetLogFile(const char* folder, const char* module);
std::string currentDateTime();
// The running executable's path; empty when it cannot be read or does not fit in 511 bytes.
std::string get_exe_path();
std::string get_exe_dir();
// Creates the folder and its missing parents (0755). 0 done, -1 failed or empty path.
int create_dir(const char* path);

// Logs "<name> in" on construction and "<name> out" on destruction as track lines.
class CLogAutoTrack {
public:
    explicit CLogAutoTrack(const char* name);
    ~CLogAutoTrack();
    CLogAutoTrack(const CLogAutoTrack&) = delete;
    CLogAutoTrack& operator=(const CLogAutoTrack&) = delete;

private:
    std::string m_name;
};
