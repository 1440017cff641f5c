/*
 * Starts a program with its output going to files in a temporary folder, and follows it until its
 * end has been collected. An object can start one child; running(), waitForFinished() and finish()
 * then all go through reap(), which alone calls waitpid and stores the exit code or signal.
 * Signals are sent only while m_pid is set and m_ended is false, because the system may reuse the
 * number of a collected child. Since output goes to files, a child cannot block on a full pipe
 * that nobody reads.
 */
#include "ChildProcess.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace melodrix::test {

namespace {

QString outPath(const QTemporaryDir& dir)
{
    return dir.path() + QStringLiteral("/out");
}

QString errPath(const QTemporaryDir& dir)
{
    return dir.path() + QStringLiteral("/err");
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Owns what posix_spawn needs and releases it on every path.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
    }
};

} // namespace

ChildProcess::~ChildProcess()
{
    closeInput();
    if (m_pid > 0 && !m_ended) {
        ::kill(m_pid, SIGKILL);
        // Without this wait the killed child would stay behind as a zombie.
        reap(true);
    }
}

bool ChildProcess::start(const QString& program, const QStringList& args)
{
    // m_pid keeps its value after the child has ended, so a second start is refused then too.
    if (m_pid > 0) {
        m_error = QStringLiteral("already started");
        return false;
    }
    if (!m_files.isValid()) {
        m_error = QStringLiteral("no folder for the output: ") + m_files.errorString();
        return false;
    }

    // The environment: the test's own with the requested changes.
    std::map<std::string, std::string> env;
    // Splits at the first '=', so "A=b=c" gives the name "A" and the value "b=c".
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq)
            env[std::string(*e, static_cast<std::size_t>(eq - *e))] = std::string(eq + 1);
    }
    // An entry without a value removes the variable; one with an empty value sets it to nothing.
    for (const auto& [name, value] : m_env) {
        if (value)
            env[name.toStdString()] = QFile::encodeName(*value).toStdString();
        else
            env.erase(name.toStdString());
    }
    std::vector<std::string> envStrings;
    envStrings.reserve(env.size());
    for (const auto& [name, value] : env)
        envStrings.push_back(name + '=' + value);
    // The pointers are taken only once envStrings is complete, because a growing vector may move
    // its strings and leave them dangling.
    std::vector<char*> envp;
    for (std::string& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStrings{QFile::encodeName(program).toStdString()};
    for (const QString& a : args)
        argStrings.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> argv;
    for (std::string& s : argStrings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    // The child carries out the file actions in the order they are added. The pipe must be copied
    // to 0 before everything from 3 up is closed, and 1 must be open before 2 can be merged into
    // it.
    SpawnSetup setup;
    int inputPipe[2] = {-1, -1};
    if (m_inputMode == Input::Pipe) {
        // Close-on-exec keeps the write end out of the new program. If it held that end itself,
        // closeInput() would not bring its input to an end.
        if (::pipe2(inputPipe, O_CLOEXEC) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        posix_spawn_file_actions_adddup2(&setup.actions, inputPipe[0], 0);
    } else {
        posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    }
    const QByteArray out = QFile::encodeName(outPath(m_files));
    const QByteArray err = QFile::encodeName(errPath(m_files));
    posix_spawn_file_actions_addopen(&setup.actions, 1, out.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (m_outputMode == Output::Merged)
        posix_spawn_file_actions_adddup2(&setup.actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&setup.actions, 2, err.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Nothing of the test process beyond the three standard descriptors reaches the child.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
    const QByteArray dir = QFile::encodeName(m_workingDir);
    if (!m_workingDir.isEmpty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, dir.constData());

    // Default signal handling and no blocked signal in the child, whatever the test process set
    // (an ignored SIGPIPE would otherwise survive the exec).
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&setup.attr, &all);
    posix_spawnattr_setsigmask(&setup.attr, &none);
    posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    // The error comes back as the return value, not in errno.
    const int rc = ::posix_spawnp(&pid, argv[0], &setup.actions, &setup.attr, argv.data(),
                                  envp.data());
    // The child has its own copy of the read end, so the parent's is closed whether or not the
    // start worked.
    if (inputPipe[0] >= 0)
        ::close(inputPipe[0]);
    if (rc != 0) {
        if (inputPipe[1] >= 0)
            ::close(inputPipe[1]);
        m_error = program + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(rc));
        return false;
    }
    m_pid = pid;
    // This is -1 when no pipe was asked for, which makes closeInput() do nothing.
    m_inputFd = inputPipe[1];
    return true;
}

// Returns true once the child's end is known, and again on later calls without asking the system.
// Without block it returns false while the child still runs.
bool ChildProcess::reap(bool block)
{
    if (m_pid <= 0)
        return false;
    if (m_ended)
        return true;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0)
        return false;
    m_ended = true;
    if (r < 0) {   // reaped by someone else: the end is known, its status is not
        m_error = QStringLiteral("the child's status was taken elsewhere");
        m_signal = -1;
    } else if (WIFEXITED(status)) {
        m_exitCode = WEXITSTATUS(status);
    } else {
        m_signal = WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    }
    return true;
}

bool ChildProcess::running()
{
    // Asking also collects a child that has just ended, so the exit code is set from then on.
    return m_pid > 0 && !reap(false);
}

bool ChildProcess::waitForFinished(int ms)
{
    if (m_pid <= 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The child is checked before the clock, so a wait of 0 ms still makes one check.
    while (!reap(false)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool ChildProcess::finish(int ms)
{
    if (waitForFinished(ms))
        return true;
    // False therefore means killed after the time ran out, or not started at all.
    if (m_pid > 0) {
        kill();
        reap(true);
    }
    return false;
}

void ChildProcess::terminate()
{
    if (m_pid > 0 && !m_ended)   // not yet reaped: the number is still this child's
        ::kill(m_pid, SIGTERM);
}

void ChildProcess::kill()
{
    if (m_pid > 0 && !m_ended)
        ::kill(m_pid, SIGKILL);
}

void ChildProcess::closeInput()
{
    if (m_inputFd >= 0) {
        ::close(m_inputFd);
        // Resetting the number keeps a second call, such as the destructor's, from closing a
        // descriptor that has been reused meanwhile.
        m_inputFd = -1;
    }
}

QByteArray ChildProcess::output() const
{
    // Can be read while the child runs and then gives what it has written so far.
    return m_pid > 0 ? readFile(outPath(m_files)) : QByteArray();
}

QByteArray ChildProcess::errorOutput() const
{
    return m_pid > 0 && m_outputMode == Output::Separate ? readFile(errPath(m_files)) : QByteArray();
}

int runChild(ChildProcess& child, const QString& program, const QStringList& args,
             QByteArray* output, int timeoutMs)
{
    // Overrides the caller's choice, so errors appear in the output and errorOutput() stays empty.
    child.setOutput(ChildProcess::Output::Merged);
    if (!child.start(program, args)) {
        if (output)
            *output = child.errorString().toLocal8Bit();
        return -1;
    }
    const bool ended = child.finish(timeoutMs);
    if (output)
        *output = child.output();
    // A failed start and a timeout both give -1; after a timeout the output written until then is
    // still handed over.
    return ended ? child.exitCode() : -1;
}

} // namespace melodrix::test
