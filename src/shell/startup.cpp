#include "startup.h"

#include "commonui.h"
#include "config.h"
#include "language.h"
#include "mainui.h"
#include "stylesheet.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

namespace melodrix::startup {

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
    if (!translator->load(QStringLiteral("melodrix_") + code + QStringLiteral(".qm"), folder)) {
        delete translator;
        return nullptr;
    }
    g_tlLanguage = translator;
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

QString MissingDisplayMessage()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return QStringLiteral("Melodrix needs a graphical desktop: no display is available (neither "
                          "DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session.");
}

int RunProgram(QApplication& app, CMainUIParts parts, const std::function<void(CMainUI&)>& shown)
{
    g_dscale = 1.0;
    GetInfoAttribute(g_strVersion, "CFBundleShortVersionString");
    GetInfoAttribute(g_strBundleId, "CFBundleIdentifier");

    InstallTranslation(ChooseLanguage(QLocale::system()), LanguageFolder());

    CreateLinkAndName();
    LoadLink();

    QCoreApplication::setOrganizationName(QStringLiteral("vornik"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(MELODRIX_ORGANIZATION_DOMAIN));
    QString bundleId;
    if (GetBundleIdentifier(bundleId) == 0) {
        g_strBundleId = bundleId;
        // Without the maker's reverse-domain prefix ("com.vornik.").
        QCoreApplication::setApplicationName(bundleId.section(QLatin1Char('.'), 2));
    }
    GetInfoAttribute(g_strVersion, "CFBundleShortVersionString");
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    ApplyStyle();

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
            window.AutoUpdate();
        });
        code = app.exec();
    }
    // What finished while the window went (the update job's thread object) is deleted too.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace melodrix::startup
