/*
 * Carries out the main window's requests for preferences, bug reports and update checks. A report
 * runs from the typed input through an archive to a BugreportThread, whose signal comes back to
 * updateSendResultFun. An update check runs from StartCheck to the update worker; checkCallback
 * posts the result to the GUI thread, where deliverCheckResult, CheckDone and UpdataView turn it
 * into a notice or silence. m_pReportThread marks a report in progress and m_bAsked remembers
 * whether the user is waiting for the check's answer. Dialogs here run nested event loops, so
 * pointers and flags are settled around them with care.
 */
#include "mainservices.h"

#include "option.h"
#include "reportarchive.h"
#include "whatsnew.h"

#include "Reg.h"
#include "RegClient.h"
#include "ServicesConfig.h"
#include "appguide.h"
#include "appInfo.h"
#include "appInfo.h"
#include "common.h"
#include "commonui.h"
#include "config.h"
#include "guiinbox.h"
#include "smtpclient.h"

#include <QApplication>
#include <QDate>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPixmap>
#include <QPushButton>

// Declared ahead because checkCallback, inside the unnamed namespace, needs it before its
// definition outside.
void deliverCheckResult(int result);

namespace {

// The object whose checks are delivered; GUI thread only.
QPointer<CMainWindowServices> g_checkReceiver;

// The main window's own texts (translated in its context).
QString mainText(const char* text)
{
    // Looked up on each call, so a language switched in the preferences shows in the next message.
    // Callers mark their literals with QT_TRANSLATE_NOOP, as the text reaches this call only as a
    // variable.
    return QCoreApplication::translate("CMainUI", text);
}

// Why a report failed, from the mail client's error (-1: none recorded).
QString failureReason(int error)
{
    // Codes without a case of their own, -1 included, get the general sentence.
    switch (error) {
    case SmtpClient::ConnectionTimeoutError:
        return mainText(QT_TRANSLATE_NOOP("CMainUI", "The mail server could not be reached."));
    case SmtpClient::ResponseTimeoutError:
    case SmtpClient::SendDataTimeoutError:
        return mainText(QT_TRANSLATE_NOOP("CMainUI", "The mail server did not answer in time."));
    case SmtpClient::AuthenticationFailedError:
        return mainText(QT_TRANSLATE_NOOP("CMainUI", "The mail server refused the login."));
    case SmtpClient::ServerError:
    case SmtpClient::ClientError:   // a 5xx reply
        return mainText(QT_TRANSLATE_NOOP("CMainUI", "The mail server refused the report."));
    default:
        return mainText(QT_TRANSLATE_NOOP("CMainUI", "The report could not be sent."));
    }
}

// Runs on the update worker: hand the result to the GUI thread.
void checkCallback(RegMode, int result, void*)
{
    // The result is captured by value, so nothing of the worker's stack has to live until the GUI
    // thread runs the lambda.
    PostToGui([result] { deliverCheckResult(result); });
}

} // namespace

void deliverCheckResult(int result)
{
    // The QPointer turns null when the services object is destroyed; a result arriving after that
    // is dropped.
    if (g_checkReceiver)
        g_checkReceiver->CheckDone(result);
}

// StartCheck hands this value to the update bridge. Only a stored 1 selects HTTP; with NoProxy the
// host, port and user are filled in but have no effect.
QNetworkProxy ProxyFromSettings()
{
    const CConfig* config = CConfig::instance();
    QNetworkProxy proxy(config->GetUseProxy() == 1 ? QNetworkProxy::HttpProxy : QNetworkProxy::NoProxy);
    proxy.setHostName(config->GetProxyHost());
    proxy.setPort(static_cast<quint16>(config->GetProxyPort()));
    proxy.setUser(config->GetProxyUserName());
    // Without a proxy the credential store is not asked.
    if (config->GetUseProxy() == 1)
        proxy.setPassword(config->GetProxyPassword());
    return proxy;
}

CMainWindowServices::CMainWindowServices(QWidget* mainWindow, CMusicLink* link, QObject* parent)
    : QObject(parent), m_pMain(mainWindow), m_pLink(link)
{
    g_checkReceiver = this;
}

CMainWindowServices::~CMainWindowServices()
{
    if (m_pReportThread) {
        // At exit: cut the send short and wait a bounded time; the thread object waits for
        // whatever is left when it is deleted.
        m_pReportThread->disconnect(this);
        // The disconnect comes first, so a send that ends during the wait cannot bring
        // updateSendResultFun and its message boxes into a half-destroyed object.
        m_pReportThread->stopAndWait(5000);
        delete m_pReportThread;
        m_pReportThread = nullptr;
    }
}

// ---- Preferences -------------------------------------------------------------------------------

void CMainWindowServices::Preferences()
{
    if (m_pMain && (m_pMain->isMinimized() || m_pMain->isFullScreen()))
        m_pMain->showNormal();
    // The window is a child of m_pMain and may be destroyed with it during exec(); the QPointer is
    // then null and the delete below does nothing.
    QPointer<COption> option = new COption(m_pLink, m_pMain);
    // Both signals are emitted while the window closes, inside exec(), so they must be connected
    // before it.
    connect(option, &COption::sLanguageChange, this, &CMainWindowServices::sLanguageChange);
    connect(option, &COption::sSetNetworkProxy, this, &CMainWindowServices::sSetNetworkProxy);
    option->exec();
    delete option.data();
}

// ---- Bug report --------------------------------------------------------------------------------

void CMainWindowServices::BugReport()
{
    WriteUILog(QStringLiteral("Start Package Bugreport!"));
    // The pointer is set at the end of this method and cleared in updateSendResultFun; a second
    // request in between stops here.
    if (m_pReportThread || BugreportThread::isSending()) {
        QMessageBox::information(m_pMain, QString(),
                                 mainText(QT_TRANSLATE_NOOP("CMainUI", "A bug report is still being sent. Please wait until it has finished.")));
        return;
    }
    tagSmtpServerInfo server;
    QString recipient;
    // Tested before the dialog opens, so nobody types a report that has no account to go through.
    if (!smtpServerInfoFromConfig(melodrix::ServicesConfig::load(), server, recipient)) {
        QMessageBox::information(m_pMain, QString(),
                                 mainText(QT_TRANSLATE_NOOP("CMainUI", "Bug reports cannot be sent: no mail account is configured in services.conf.")));
        return;
    }

    CConfig* config = CConfig::instance();
    // The value of GetLogFile() serves as a folder here: both report functions take it as the data
    // folder.
    const QString dataFolder = config->GetLogFile();
    qDebug() << "strLogFiles:" << melodrix::prefs::ReportFiles(dataFolder);
    QString music;
    applicationDataDirectory(music, 10);
    qDebug() << "itunesLibPath = " << music + QStringLiteral("/iTunes/iTunes Music Library.xml");

    // The dialog's event loop may outlive this object, so self is tested before a member is
    // touched again.
    QPointer<CMainWindowServices> self(this);
    const std::optional<CBugReport::Info> typed = CBugReport::GetBugReportInfo(m_pMain);
    if (!self || !typed)
        return;

    // Built only after the dialog was accepted, so cancelling leaves no archive behind. An empty
    // path does not stop the report; updateSendResultFun allows for it.
    const QString archive = melodrix::prefs::BuildReportArchive(dataFolder);
    qDebug() << "strLogFile = " << archive;

    tagBugReporterInfo info;
    info.pOwner = m_pMain;
    info.pOperator = this;
    info.strLogFile = archive;
    info.strName = typed->name;
    info.strEmail = typed->email;
    info.strDescription = typed->description;
    info.strAppName = g_strAppName;
    info.strAppPath = QCoreApplication::applicationFilePath();
    info.strToEmail = recipient;

    // Created without a parent: updateSendResultFun deletes it after the result, or the destructor
    // does at exit.
    m_pReportThread = new BugreportThread(info, server);
    connect(m_pReportThread, &BugreportThread::updateResultUI, this,
            &CMainWindowServices::updateSendResultFun);
    m_pReportThread->start(QThread::InheritPriority);
}

void CMainWindowServices::updateSendResultFun(bool bResult, const QString& strPath, void* Operator)
{
    Q_UNUSED(Operator);
    auto* thread = qobject_cast<BugreportThread*>(sender());
    const int error = thread ? thread->lastError() : -1;
    if (thread) {
        // The thread is the sender of the signal being handled, so it is deleted later from the
        // event loop. Its error was read above, and m_pReportThread is cleared before the message
        // boxes below let the user ask for another report.
        thread->deleteLater();
        if (thread == m_pReportThread)
            m_pReportThread = nullptr;
    }

    if (bResult) {
        if (!strPath.isEmpty())
            QFile::remove(strPath);
        QMessageBox::information(m_pMain, QString(), mainText(QT_TRANSLATE_NOOP("CMainUI", "Your bug report has been sent. Thank you!")));
        return;
    }
    const QString reason = failureReason(error);
    // Without an archive on disk there is nothing to send by hand, so the failure is only
    // reported.
    if (strPath.isEmpty() || !QFile::exists(strPath)) {
        QMessageBox::warning(m_pMain, QString(), mainText(QT_TRANSLATE_NOOP("CMainUI", "The bug report could not be sent.")) + QLatin1Char('\n') + reason);
        return;
    }
    QPointer<QMessageBox> box = new QMessageBox(m_pMain);
    // The icon grows with the display scale: at g_dscale 1.5 it is 120 by 120 pixels.
    box->setIconPixmap(QPixmap(QStringLiteral(":/res/res/mac/label/starticon.png"))
                           .scaled(static_cast<int>(80 * g_dscale), static_cast<int>(80 * g_dscale),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    box->setText(reason);
    box->setInformativeText(mainText(QT_TRANSLATE_NOOP("CMainUI", "The bug report could not be sent. Would you like to send it by email yourself?")));
    QPushButton* proceed = box->addButton(mainText(QT_TRANSLATE_NOOP("CMainUI", "Continue")), QMessageBox::AcceptRole);
    box->addButton(mainText(QT_TRANSLATE_NOOP("CMainUI", "Cancel")), QMessageBox::RejectRole);
    box->setDefaultButton(proceed);
    box->exec();
    if (!box)
        return;
    // Read before the box is deleted. Escape counts as Cancel, the one button with the reject
    // role.
    const bool reveal = box->clickedButton() == proceed;
    delete box.data();
    // Cancel only declines the offer: the archive stays, so it can still be sent by hand.
    if (reveal)
        OpenFileInWindows(strPath);
}

// ---- Update check ------------------------------------------------------------------------------

bool CMainWindowServices::AutoUpdate()
{
    CConfig* config = CConfig::instance();
    int year = 0, month = 0, day = 0;
    config->GetUpdateData(year, month, day);
    const QDate today = QDate::currentDate();
    // With mode 1 and 7 days, a check stored on the 1st is not due on the 7th (6 days) but is on
    // the 8th.
    if (!melodrix::prefs::IsUpdateDue(config->GetAutoUpdate(), config->GetAutoDays(), year, month,
                                      day, today))
        return false;
    // Stored before the check starts, so a check that fails still counts and the interval runs
    // from today.
    config->SetUpdateData(today.year(), today.month(), today.day());
    config->Save();
    StartCheck(false);
    return true;
}

void CMainWindowServices::UpdataSoft()
{
    StartCheck(true);
}

void CMainWindowServices::StartCheck(bool askedByUser)
{
    // The OR keeps an asked check asked when an automatic one joins it, and makes an automatic one
    // answer once the user joins.
    if (g_IsUpdateRunning()) {
        // One check at a time: the running one's result is shown as this request's.
        m_bAsked = m_bAsked || askedByUser;
        return;
    }
    // Set anew for each check, so a proxy changed in the preferences applies without a restart.
    g_SetRegProxy(ProxyFromSettings());
    // No update service named in services.conf: nothing to ask, and no network to blame.
    if (!g_RegSetting || !melodrix::ServicesConfig::load().has(QStringLiteral("update/url"))) {
        // No callback follows on this path, so the flag is passed directly and m_bAsked stays
        // untouched.
        UpdataView(REG_NOT_CONFIGURED, askedByUser);
        return;
    }
    // Must be set before g_Update(), because CheckDone reads it when the result arrives.
    m_bAsked = askedByUser;
    g_Update({g_strRegName}, nullptr, &checkCallback);
}

void CMainWindowServices::CheckDone(int result)
{
    qDebug() << "iRet=" << result << "   g_strRegName" << g_strRegName;
    // Taken and cleared before UpdataView opens a dialog: a check started during that dialog sets
    // its own flag, which a later reset would wipe out.
    const bool asked = m_bAsked;
    m_bAsked = false;
    UpdataView(result, asked);
}

void CMainWindowServices::UpdataView(int bridgeState, bool askedByUser)
{
    const QString offered = g_UpdateNewVersion();
    qDebug() << "g_strVersion=" << g_strVersion << "   strNewVersion=" << offered;
    using melodrix::prefs::UpdateOutcome;
    // Versions compare by number: 2.10 is newer than 2.9, since 10 exceeds 9.
    switch (melodrix::prefs::DecideUpdate(bridgeState, offered, g_strVersion, askedByUser)) {
    case UpdateOutcome::OfferNewer:
        UpdateInfo(1);
        break;
    case UpdateOutcome::UpToDate:
        UpdateInfo(2);
        break;
    case UpdateOutcome::CouldNotCheck:
        QMessageBox::information(m_pMain, g_strUpdateTitle,
                                 mainText(QT_TRANSLATE_NOOP("CMainUI", "Could not check for updates. Please check the network connection and try again later.")));
        break;
    case UpdateOutcome::NotConfigured:
        QMessageBox::information(m_pMain, g_strUpdateTitle,
                                 mainText(QT_TRANSLATE_NOOP("CMainUI", "Updates cannot be checked: no update service is configured in services.conf.")));
        break;
    case UpdateOutcome::Nothing:
        break;
    }
}

// Kind 1 makes the offer; UpdataView passes 2 for the up-to-date note, which hides the action
// button.
void CMainWindowServices::UpdateInfo(int kind)
{
    QPointer<WhatsNew> dialog = new WhatsNew(m_pMain);
    dialog->setWindowTitle(g_strUpdateTitle);
    if (kind == 1) {
        // The three-argument arg() fills all markers in one pass, so a "%1" inside the offered
        // version text is left as it is.
        dialog->setVersionInfo(mainText(QT_TRANSLATE_NOOP("CMainUI", "A new version of %1 is available.\nCurrent version: %2\nNew version: %3\n\nWould you like to update?"))
                                   .arg(g_strAppName, g_strVersion, g_UpdateNewVersion()));
        dialog->setWhatsNew(g_UpdateDescription());
        dialog->setDownloadUrl(g_UpdateDownloadUrl());
        dialog->setInformation(1);
    } else {
        dialog->setVersionInfo(mainText(QT_TRANSLATE_NOOP("CMainUI", "You are using the newest version.")));
        dialog->setInformation(2);
    }
    dialog->exec();
    delete dialog.data();
}
