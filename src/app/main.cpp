// The program's entry: guards the display, builds the application object, lets a termination
// signal close the window the normal way, and hands over to the start-up.
#include "ProgramParts.h"
#include "startup.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QtMessageHandler s_previousHandler = nullptr;
int s_signalFds[2] = {-1, -1};

// While the application object is built: a platform that cannot open its display is fatal in
// Qt; say why in plain words and end without a crash.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\nMelodrix needs a graphical desktop: no display could be opened. "
                             "Start it from a desktop session.\n",
                     qPrintable(message));
        std::_Exit(1);
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

void OnTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_signalFds[0], &byte, 1);
}

// SIGTERM and SIGINT (logout, Ctrl+C) close the main window like its close button does.
void CloseOnTermination(QApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_signalFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(s_signalFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(s_signalFds[1], &byte, 1);
        QApplication::closeAllWindows();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    const QString noDisplay = melodrix::startup::MissingDisplayMessage();
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return 1;
    }
    s_previousHandler = qInstallMessageHandler(StartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(s_previousHandler);
    CloseOnTermination(app);
    return melodrix::startup::RunProgram(app, ProgramParts());
}
