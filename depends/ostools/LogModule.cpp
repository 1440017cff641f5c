/*
 * Writes formatted, level-filtered lines to the console or to a dated file, and holds the thread,
 * time and folder helpers this needs. GetInstance creates one shared manager with a sink and a
 * writer; until then the Display functions drop their messages. A message goes from a Display
 * function through frontEnd, which formats it under logLock, to the writer, which adds time,
 * thread name and place, and on to the sink. The manager is reference-counted, and the release
 * that brings the count to zero deletes it.
 */
#include "LogModule.h"

#include "ostools.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

CLogManager* g_lpLogManager = nullptr;
char* g_reglogbuff = nullptr;
int CLogSimpleManager::nRefCount = 0;

namespace {

// Function-local statics so that logging from another file's static constructor finds them built.
std::map<int, std::string>& m_mpThreadName()
{
    static std::map<int, std::string> names;
    return names;
}

// Guards the thread names. The writer takes it while logLock is held, so code holding this one
// must not log.
VOS_Mutex& m_mpregLock()
{
    static VOS_Mutex lock;
    return lock;
}

// Serialises the manager's life and the shared message and line buffers.
VOS_Mutex& logLock()
{
    // Code that runs under this lock must not log: the thread would wait for itself.
    static VOS_Mutex lock;
    return lock;
}

using WriterOp = void (ILogWriter::*)(const char*, const char*, unsigned, const char*);

// Holds logLock from formatting to the write, since g_reglogbuff and the writer's line buffer are
// shared by all threads. A message longer than kLogBufferSize - 1 characters is cut.
void frontEnd(WriterOp op, const char* file, const char* function, unsigned line,
              const char* format, va_list args)
{
    VOS_AutoLock guard(&logLock());
    if (g_lpLogManager == nullptr)
        return;
    if (g_reglogbuff == nullptr)
        g_reglogbuff = static_cast<char*>(std::calloc(kLogBufferSize, 1));
    if (g_reglogbuff == nullptr || format == nullptr)
        return;
    std::vsnprintf(g_reglogbuff, kLogBufferSize, format, args);
    ILogWriter* writer = g_lpLogManager->GetLogWriter();
    if (writer == nullptr)
        return;
    (writer->*op)(file != nullptr ? file : "", function != nullptr ? function : "", line,
                  g_reglogbuff);
}

} // namespace

// --- VOS_Mutex ---------------------------------------------------------------------------------

VOS_Mutex::VOS_Mutex() : m_handle(new pthread_mutex_t)
{
    // Default attributes make it non-recursive: a thread that locks it twice blocks itself.
    pthread_mutex_init(m_handle, nullptr);
}

VOS_Mutex::~VOS_Mutex()
{
    pthread_mutex_destroy(m_handle);
    delete m_handle;
}

void VOS_Mutex::Lock()
{
    pthread_mutex_lock(m_handle);
}

void VOS_Mutex::Unlock()
{
    pthread_mutex_unlock(m_handle);
}

VOS_AutoLock::VOS_AutoLock(VOS_Mutex* mutex) : m_mutex(mutex)
{
    if (m_mutex != nullptr)
        m_mutex->Lock();
}

VOS_AutoLock::~VOS_AutoLock()
{
    if (m_mutex != nullptr)
        m_mutex->Unlock();
}

// --- Sinks -------------------------------------------------------------------------------------

void ILogTrace::PhysicalWrite(const char* text)
{
    if (text != nullptr) {
        // fputs adds no line feed, as the line already has one; the flush puts it out at once,
        // even if the program dies next.
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
}

ILogFile::~ILogFile()
{
    Close();
}

void ILogFile::Open(const char* path)
{
    if (path == nullptr)
        return;
    // An open file is closed first, so an empty path just ends logging to the file, while a null
    // path changes nothing.
    Close();
    if (*path != '\0')
        m_file = std::fopen(path, "a+");
}

void ILogFile::PhysicalWrite(const char* text)
{
    if (text != nullptr && m_file != nullptr) {
        std::fputs(text, m_file);
        std::fflush(m_file);
    }
}

void ILogFile::Close()
{
    if (m_file != nullptr) {
        std::fflush(m_file);
        std::fclose(m_file);
        m_file = nullptr;
    }
}

// --- Writer ------------------------------------------------------------------------------------

ILogWriter::ILogWriter(ILogHandle* sink, const char* module, LogLevel level)
    : m_level(level), m_sink(sink), m_module(module != nullptr ? module : "")
{
    m_line[0] = '\0';
}

void ILogWriter::write(const char* word, const char* file, const char* function, unsigned line,
                       const char* message)
{
    if (m_sink == nullptr)
        return;
    const std::string time = currentDateTime();
    const std::string thread = GetCurThreadName();
    const int n = std::snprintf(m_line, sizeof m_line, "%s %s[%s:%s][%s@%d] %s\n", time.c_str(),
                                word, file, thread.c_str(), function, static_cast<int>(line),
                                message);
    // A cut line still ends with its line feed so the next line starts on its own.
    if (n >= static_cast<int>(sizeof m_line))
        m_line[sizeof m_line - 2] = '\n';
    m_sink->PhysicalWrite(m_line);
}

void ILogWriter::DisplayTrack(const char* file, const char* function, unsigned line, const char* message)
{
    // Written at any level: unlike the four methods below, this one does not test m_level.
    write("TRACK\t", file, function, line, message);
}

void ILogWriter::DisplayDebug(const char* file, const char* function, unsigned line, const char* message)
{
    // m_level is the lowest level that is written; the same test, with its own level, guards the
    // three methods below.
    if (m_level <= LOG_DEBUG)
        write("DEBUG\t", file, function, line, message);
}

void ILogWriter::DisplayInfo(const char* file, const char* function, unsigned line, const char* message)
{
    if (m_level <= LOG_INFO)
        write("INFO\t", file, function, line, message);
}

void ILogWriter::DisplayWarn(const char* file, const char* function, unsigned line, const char* message)
{
    if (m_level <= LOG_WARNING)
        write("Warning", file, function, line, message);
}

void ILogWriter::DisplayError(const char* file, const char* function, unsigned line, const char* message)
{
    if (m_level <= LOG_ERROR)
        write("ERROR\t", file, function, line, message);
}

// --- Manager -----------------------------------------------------------------------------------

CLogSimpleManager::CLogSimpleManager(const char* module, const char* folder, LogHandleType type,
                                     LogLevel level)
{
    // A null module, or LOG_FILE with a null folder, creates neither sink nor writer here, the
    // case for which frontEnd tests the writer.
    if (type == LOG_TRACE && module != nullptr) {
        m_sink = new ILogTrace;
        m_writer = new ILogWriter(m_sink, module, level);
    } else if (type == LOG_FILE && module != nullptr && folder != nullptr) {
        auto* file = new ILogFile;
        file->Open(GetLogFile(folder, module).c_str());
        m_sink = file;
        m_writer = new ILogWriter(m_sink, module, level);
    }
}

CLogSimpleManager::~CLogSimpleManager()
{
    // The writer goes first, as it holds a pointer to the sink.
    delete m_writer;
    delete m_sink;
}

CLogManager* CLogSimpleManager::GetInstance(const char* module, const char* folder,
                                            unsigned keepDays, LogHandleType type, LogLevel level)
{
    VOS_AutoLock guard(&logLock());
    // The arguments count only for the call that creates the manager; later calls return it as it
    // is and raise the count.
    if (nRefCount < 1 && g_lpLogManager == nullptr) {
        const std::string name = module != nullptr ? module : "APP";
        std::string dir;
        if (folder != nullptr)
            dir = get_std_dir(folder);
        else if (const std::string exeDir = get_exe_dir(); !exeDir.empty())
            dir = exeDir + "log/";
        if (keepDays == 0)
            keepDays = 15;
        // Without a usable folder nothing is created or cleared (never relative to the working
        // folder); the file sink then has no file.
        if (!dir.empty()) {
            create_dir(dir.c_str());
            clear_dir(dir.c_str(), keepDays);
        }
        g_lpLogManager = new CLogSimpleManager(name.c_str(), dir.empty() ? nullptr : dir.c_str(),
                                               type, level);
        // Releases without a matching GetInstance can have taken the count below zero, say to -1;
        // starting from 0 makes this first reference 1.
        nRefCount = 0;
    }
    ++nRefCount;
    return g_lpLogManager;
}

void CLogSimpleManager::ReleaseInstance()
{
    VOS_AutoLock guard(&logLock());
    --nRefCount;
    // Other references keep the manager: after two GetInstance calls the first release leaves the
    // count at 1 and nothing is deleted.
    if (nRefCount == 0 && g_lpLogManager != nullptr) {
        delete g_lpLogManager;
        g_lpLogManager = nullptr;
    }
}

// --- Front ends --------------------------------------------------------------------------------

#define LOG_FRONT_END(NAME)                                                                        \
    void NAME(const char* file, const char* function, unsigned line, const char* format, ...)      \
    {                                                                                              \
        va_list args;                                                                              \
        va_start(args, format);                                                                    \
        frontEnd(&ILogWriter::NAME, file, function, line, format, args);                           \
        va_end(args);                                                                              \
    }

// Each NAME must also be a method of ILogWriter with the WriterOp signature, since the macro
// passes its address to frontEnd.
LOG_FRONT_END(DisplayTrack)
LOG_FRONT_END(DisplayDebug)
LOG_FRONT_END(DisplayInfo)
LOG_FRONT_END(DisplayWarn)
LOG_FRONT_END(DisplayError)

#undef LOG_FRONT_END

// --- Threads, time, paths ----------------------------------------------------------------------

int vos_gettid()
{
    return static_cast<int>(::syscall(SYS_gettid));
}

// The name is stored under the calling thread's id, so a thread has to name itself.
void SetCurThreadName(const char* name)
{
    if (name == nullptr)
        return;
    VOS_AutoLock guard(&m_mpregLock());
    m_mpThreadName()[vos_gettid()] = name;
}

std::string GetCurThreadName()
{
    const int id = vos_gettid();
    VOS_AutoLock guard(&m_mpregLock());
    const auto& names = m_mpThreadName();
    const auto it = names.find(id);
    if (it != names.end())
        return it->second;
    return std::to_string(id);
}

// tm_year counts from 1900 and tm_mon from 0, hence the corrections. The manager's constructor
// calls this once, so a manager keeps its file past midnight.
std::string GetLogFile(const char* folder, const char* module)
{
    const time_t now = ::time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    char path[kLogPathSize];
    const int n = std::snprintf(path, sizeof path, "%s/%04d_%02d_%02d_%s.log",
                                folder != nullptr ? folder : "", local.tm_year + 1900,
                                local.tm_mon + 1, local.tm_mday, module != nullptr ? module : "");
    // A cut path would name another file: use none.
    if (n < 0 || n >= static_cast<int>(sizeof path))
        return {};
    return path;
}

std::string currentDateTime()
{
    const time_t now = ::time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    char text[80];
    // %X is the locale's time of day, without a date; the date is in the file's name.
    const size_t n = std::strftime(text, sizeof text, "%X", &local);
    return std::string(text, n);
}

std::string get_exe_path()
{
    char path[512];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts silently and adds no terminator, so a length that reaches 511 is taken as
    // possibly cut and refused.
    if (n <= 0 || n >= 511)
        return {};
    return std::string(path, static_cast<size_t>(n));
}

std::string get_exe_dir()
{
    const std::string exe = get_exe_path();
    if (exe.empty())
        return {};
    return get_file_dir(exe.c_str());
}

int create_dir(const char* path)
{
    if (path == nullptr || *path == '\0')
        return -1;
    std::string work(path);
    // The closing separator makes the loop below reach the last folder too.
    if (work.back() != '/' && work.back() != '\\')
        work += '/';
    // Starts at 1 so a leading slash yields no empty part: /a/b/ gives /a, then /a/b.
    for (size_t i = 1; i < work.size(); ++i) {
        if (work[i] != '/' && work[i] != '\\')
            continue;
        const std::string part = work.substr(0, i);
        struct stat st {};
        if (::stat(part.c_str(), &st) == 0)
            continue;
        // EEXIST means another process or thread made the folder after the stat, which serves as
        // well.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return -1;
    }
    return 0;
}

// --- Scope tracing -----------------------------------------------------------------------------

CLogAutoTrack::CLogAutoTrack(const char* name) : m_name(name != nullptr ? name : "")
{
    // The name goes in as an argument, not as the format, so percent signs in it stay plain text.
    DisplayTrack("", "", 0, "%s in", m_name.c_str());
}

CLogAutoTrack::~CLogAutoTrack()
{
    DisplayTrack("", "", 0, "%s out", m_name.c_str());
}
