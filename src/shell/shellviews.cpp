/*
 * Starts the check for a new version and logs its result. The automatic path first asks whether a
 * check is due and stores today's date, while the manual path starts at once. Both meet in
 * StartCheck, which passes on the proxy settings and launches the job. The result returns through
 * CheckDone, which moves it to the GUI thread.
 */
#include "shellviews.h"

#include "config.h"
#include "common.h"
#include "guiinbox.h"

#include "Reg.h"
#include "updateschedule.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QNetworkProxy>
#include <QPointer>

namespace {

// The services object whose check runs; read on the GUI thread only.
QPointer<CBasicWindowServices> s_pChecking;

// On the bridge's worker: hand the result to the GUI thread; dropped when the object is gone.
void CheckDone(RegMode, int result, void*)
{
    PostToGui([result] {
        if (!s_pChecking)
            return;
        s_pChecking = nullptr;
        qDebug().noquote() << "iRet=" << result << "   g_strRegName" << g_strRegName
                           << "strNewVersion=" << g_UpdateNewVersion();
    });
}

} // namespace

CBasicWindowServices::CBasicWindowServices(QObject* parent) : CWindowServices(parent) {}

CBasicWindowServices::~CBasicWindowServices() = default;

void CBasicWindowServices::Preferences()
{
    qDebug("Preferences: not part of this build");
}

void CBasicWindowServices::BugReport()
{
    qDebug("Bug report: not part of this build");
}

bool CBasicWindowServices::AutoUpdate()
{
    CConfig* config = CConfig::instance();
    int year = 0, month = 0, day = 0;
    config->GetUpdateData(year, month, day);
    const QDate today = QDate::currentDate();
    if (!melodrix::prefs::IsUpdateDue(config->GetAutoUpdate(), config->GetAutoDays(), year, month, day, today))
        return false;
    // Stored before the check starts, so the recorded day does not depend on how the check ends.
    config->SetUpdateData(today.year(), today.month(), today.day());
    config->Save();
    StartCheck();
    return true;
}

void CBasicWindowServices::UpdataSoft()
{
    StartCheck();
}

void CBasicWindowServices::StartCheck()
{
    // One pointer remembers who asked, so a second check must not start while one runs.
    if (g_IsUpdateRunning())
        return;
    CConfig* config = CConfig::instance();
    // Only the value 1 selects the HTTP proxy; otherwise the type is NoProxy and the stored
    // password is left out.
    QNetworkProxy proxy(config->GetUseProxy() == 1 ? QNetworkProxy::HttpProxy : QNetworkProxy::NoProxy,
                        config->GetProxyHost(), quint16(config->GetProxyPort()),
                        config->GetProxyUserName(),
                        config->GetUseProxy() == 1 ? config->GetProxyPassword() : QString());
    g_SetRegProxy(proxy);
    s_pChecking = this;
    g_Update({g_strRegName}, nullptr, &CheckDone);
}
