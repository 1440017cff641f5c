/*
 * Brings the program up in a fixed order and runs its event loop. RunProgram reads the version and
 * bundle identifier, installs a translation, sets the application's identity and style, and then
 * shows the main window. The remaining start work is queued so that it runs inside the loop. Early
 * steps fill globals that later ones read, so their order matters. An environment variable can
 * turn a start into a measured run that prints its figures and exits.
 */
#include "startup.h"

#include "commonui.h"
#include "config.h"
#include "language.h"
#include "mainui.h"
#include "startui.h"
#include "stylesheet.h"

#include "ServicesConfig.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <link.h>

namespace melodrix::startup {

// Only the language counts, not the region: Portuguese from Portugal also gives "br". A language
// without a case, such as Italian, gives "en". The result becomes part of the translation's file
// name, as in melodrix_jp.qm.
QString LanguageForLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Arabic: return QStringLiteral("ar");
    case QLocale::German: return QStringLiteral("de");
    case QLocale::Japanese: return QStringLiteral("jp");
    case QLocale::French: return QStringLiteral("fr");
    case QLocale::Portuguese: return QStringLiteral("br");
    case QLocale::Russian: return QStringLiteral("ru");
    case QLocale::Spanish: return QStringLiteral("es");
    default: return QStringLiteral("en");
    }
}

QString ChooseLanguage(const QLocale& system)
{
    QString dataDir;
    applicationDataDirectory(dataDir, 7, g_strBundleId);
    const bool firstRun = !QFileInfo::exists(dataDir + QStringLiteral("/melodrix.plist"));
    CConfig* config = CConfig::instance();
    // A language already stored wins over the system's. On a first run the choice is written at
    // once.
    if (firstRun && config->GetLanguage().isEmpty()) {
        config->SetLanguage(LanguageForLocale(system));
        config->Save();
    }
    if (config->GetLanguage().isEmpty())
        config->SetLanguage(LanguageForLocale(system));   // saved at exit
    return config->GetLanguage();
}

QString LanguageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/melodrix/language");
}

QTranslator* InstallTranslation(const QString& code, const QString& folder)
{
    if (code.isEmpty())
        return nullptr;
    InstallQtTranslation(code);   // standard buttons and file panels speak the language too
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A failed load returns null, but the Qt translation installed above stays in effect.
    if (!translator->load(QStringLiteral("melodrix_") + code + QStringLiteral(".qm"), folder)) {
        delete translator;
        return nullptr;
    }
    g_tlLanguage = translator;
    // Qt asks the most recently installed translator first, so this one takes precedence over
    // those installed before it.
    QCoreApplication::installTranslator(translator);
    return translator;
}

void ApplyStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString sheet = LoadStyleSheet();
    if (!sheet.isEmpty())
        qApp->setStyleSheet(sheet);
}

// An empty result means a start can be tried. A chosen Qt platform is enough by itself, since
// some, such as offscreen, need no display. Variables set to an empty value count as unset.
QString MissingDisplayMessage()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return QStringLiteral("Melodrix needs a graphical desktop: no display is available (neither "
                          "DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session.");
}

namespace {

long long MonotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

int SharedObjects()
{
    int n = 0;
    // Counts objects loaded from an absolute path, which leaves out the main program, listed with
    // an empty name, and the kernel's virtual library. Returning 0 continues the walk.
    dl_iterate_phdr([](dl_phdr_info* info, size_t, void* count) {
        if (info->dlpi_name && info->dlpi_name[0] == '/')
            ++*static_cast<int*>(count);
        return 0;
    }, &n);
    return n;
}

long PeakRssKiB()
{
    // VmHWM is the peak resident size in KiB; -1 is returned when the file cannot be opened or has
    // no such line.
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld", &kib) == 1)
            break;
    std::fclose(f);
    return kib;
}

// The benchmarks time the program itself, as a person starts it, through MELODRIX_BENCH:
// "shown" ends it once its window is shown; "library" clicks the start page's library button and
// ends it when that run has ended. Either prints the clock, CPU time and peak memory first.
void BenchmarkHook(CMainUI& window)
{
    const QByteArray what = qgetenv("MELODRIX_BENCH");
    if (what.isEmpty())
        return;
    const auto report = [] {
        timespec cpu {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("shown %lld\ncpu %lld\npeak %ld\nobjects %d\n", MonotonicNs(),
                    cpu.tv_sec * 1000000000LL + cpu.tv_nsec, PeakRssKiB(), SharedObjects());
        // Needed because _Exit does not flush stdio buffers.
        std::fflush(stdout);
    };
    if (what == "shown") {
        report();
        std::_Exit(0);
    }
    if (what == "library") {
        // Connected before the click, because the invoked method runs directly on this thread and
        // a run ending within it would go unnoticed.
        QObject::connect(&window, &CMainUI::RunEnded, &window, [report] {
            report();
            std::_Exit(0);
        });
        if (CStartUI* start = window.findChild<CStartUI*>())
            QMetaObject::invokeMethod(start, "StartMelodrixiTunes");
    }
}

} // namespace

// Returns null when there is nothing to warn about. The box does not block and deletes itself on
// closing, so callers must not keep the pointer beyond that.
QMessageBox* WarnIfServicesReadable(QWidget* parent)
{
    const QString path = melodrix::ServicesConfig::defaultPath();
    if (!melodrix::ServicesConfig::loadFrom(path).tooOpen())
        return nullptr;
    const QString line = QStringLiteral("services.conf can be read by other users: %1").arg(path);
    WriteUILog(line);
    qWarning("%s", qUtf8Printable(line));
    auto* box = new QMessageBox(QMessageBox::Warning, QString(),
                                QCoreApplication::translate("CMainUI",
                                                            "Other users of this computer can read the file %1, "
                                                            "which holds your service passwords. Make it readable "
                                                            "by you alone, for example with: chmod 600 %1")
                                    .arg(path),
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

int RunProgram(QApplication& app, CMainUIParts parts, const std::function<void(CMainUI&)>& shown)
{
    g_dscale = 1.0;
    GetInfoAttribute(g_strVersion, "CFBundleShortVersionString");
    // Must precede ChooseLanguage, which uses this identifier to find the settings folder.
    GetInfoAttribute(g_strBundleId, "CFBundleIdentifier");

    InstallTranslation(ChooseLanguage(QLocale::system()), LanguageFolder());

    CreateLinkAndName();
    LoadLink();

    QCoreApplication::setOrganizationName(QStringLiteral("vornik"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(MELODRIX_ORGANIZATION_DOMAIN));
    QString bundleId;
    // Zero means success; otherwise the earlier identifier stays and no application name is set
    // here. An identifier "com.vornik.player" gives the name "player".
    if (GetBundleIdentifier(bundleId) == 0) {
        g_strBundleId = bundleId;
        // Without the maker's reverse-domain prefix ("com.vornik.").
        QCoreApplication::setApplicationName(bundleId.section(QLatin1Char('.'), 2));
    }
    GetInfoAttribute(g_strVersion, "CFBundleShortVersionString");
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    ApplyStyle();

    // The block below destroys the window before the leftover events are delivered.
    int code = 0;
    {
        CMainUI window(nullptr, std::move(parts));
        SetRTL(&window);
        window.show();
        // The due check starts once the event loop runs, so closing the window during it ends
        // the program (a wait before the loop would leave it running without a window).
        QTimer::singleShot(0, &window, [&window, &shown] {
            if (shown)
                shown(window);
            // In "shown" mode this call does not return, so the warning and the update check are
            // not part of the measurement.
            BenchmarkHook(window);
            WarnIfServicesReadable(&window);
            window.AutoUpdate();
        });
        code = app.exec();
    }
    // What finished while the window went (the update job's thread object) is deleted too.
    QCoreApplication::sendPostedEvents();
    // Deferred deletions normally wait for an event loop, which has ended, so they are requested
    // by type. They follow the ordinary events, whose handlers may still ask for deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace melodrix::startup
