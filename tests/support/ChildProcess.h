// A child process for tests, started with posix_spawn: an argument list (never a shell), the
// test's environment with some variables set or removed, standard input from /dev/null or a pipe
// the test closes, and standard output and error written to files of the object's own (so a
// chatty child never blocks on a full pipe). Waits are bounded; a child still running when the
// object goes is killed and reaped.
//
// QProcess is not used here on purpose: Qt starts its children with clone(CLONE_VM|CLONE_VFORK)
// and runs its own code in the child before exec, in the parent's memory, which corrupts the
// thread checker's records of the starting thread. posix_spawn's child runs no code of ours.
//
// One thread uses an object; it owns the child, its input pipe and its output files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <optional>

#include <sys/types.h>

namespace melodrix::test {

class ChildProcess {
public:
    enum class Output {
        Merged,     // standard output and error into one file: output()
        Separate,   // output() and errorOutput()
    };
    enum class Input {
        Null,       // /dev/null
        Pipe,       // a pipe held open until closeInput() (a child may wait for its end)
    };

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Set before start().
    void setOutput(Output output) { m_outputMode = output; }
    void setInput(Input input) { m_inputMode = input; }
    void setWorkingDirectory(const QString& dir) { m_workingDir = dir; }
    // Changes to the environment the child gets (the test process's own at start()).
    void setEnv(const QString& name, const QString& value) { m_env[name] = value; }
    void unsetEnv(const QString& name) { m_env[name] = std::nullopt; }

    // A program without a slash is looked up in PATH. False (with errorString()) when it cannot
    // be started; a second start() is refused.
    bool start(const QString& program, const QStringList& args);
    QString errorString() const { return m_error; }
    pid_t pid() const { return m_pid; }

    // True while the child has not ended (an ended child is reaped here).
    bool running();
    // Waits up to ms for the end; false on time-out, the child then still runs.
    bool waitForFinished(int ms);
    // Waits up to ms for the end; on time-out kills the child, reaps it and returns false.
    bool finish(int ms);
    void terminate();   // SIGTERM
    void kill();        // SIGKILL
    // Ends the input pipe (Input::Pipe), which tells a child reading it to stop.
    void closeInput();

    // After the end: whether the child called exit (not ended by a signal), and its code; -1
    // while it runs or after a signal.
    bool exitedNormally() const { return m_ended && m_signal == 0; }
    int exitCode() const { return exitedNormally() ? m_exitCode : -1; }
    int exitSignal() const { return m_signal; }

    // What the child wrote so far (also while it runs).
    QByteArray output() const;
    QByteArray errorOutput() const;

private:
    bool reap(bool block);

    Output m_outputMode = Output::Merged;
    Input m_inputMode = Input::Null;
    QString m_workingDir;
    std::map<QString, std::optional<QString>> m_env;
    QTemporaryDir m_files;
    QString m_error;
    pid_t m_pid = -1;
    int m_inputFd = -1;
    bool m_ended = false;
    int m_exitCode = -1;
    int m_signal = 0;
};

// Runs a program to its end with ChildProcess (output merged); returns its exit code, -1 if it
// could not start, ended by a signal or timed out (then killed). Output goes to *output when
// given.
int runChild(ChildProcess& child, const QString& program, const QStringList& args,
             QByteArray* output, int timeoutMs);

} // namespace melodrix::test
