// What the main window does for the preferences, the bug report and the update check, ready for
// it to own and call (one object per main window, built in its constructor after the engine
// facade):
//   Preferences()      the Preferences menu entry and the start page's Settings button;
//   BugReport()        the Help menu's "Bug Report";
//   AutoUpdate()       start-up, once the event loop runs; true when the schedule made a check due;
//   UpdataSoft()       the Help menu's "Check for updates".
// The main window connects sLanguageChange() to its loadLanguage() and sSetNetworkProxy() to its
// facade's SetNetworkProxy().
//
// Update checks run on the bridge's worker (callback form): nothing waits in a nested loop, the
// result comes back to the GUI thread as a queued call and is dropped when this object is gone.
// One check at a time: asking again while one runs shows that one's result. One bug report at a
// time; every outcome of a report is shown.
//
// Thread: GUI thread only. Owns the running bug-report thread; the destructor stops it (bounded).
#pragma once

#include "updateschedule.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class BugreportThread;
class CMusicLink;
class QNetworkProxy;

// The proxy of the settings store as the update client takes it: HTTP when the user switched it
// on, else none.
QNetworkProxy ProxyFromSettings();

class CMainWindowServices : public QObject {
    Q_OBJECT
public:
    CMainWindowServices(QWidget* mainWindow, CMusicLink* link, QObject* parent = nullptr);
    ~CMainWindowServices() override;

    void Preferences();
    void BugReport();
    bool AutoUpdate();
    void UpdataSoft();

    // The result of a check: what DecideUpdate says, shown to the user.
    void UpdataView(int bridgeState, bool askedByUser);
    // 1 the offer of a newer version, 2 the up-to-date note; modal.
    void UpdateInfo(int kind);

    bool isReportSending() const { return m_pReportThread != nullptr; }

signals:
    void sLanguageChange();
    void sSetNetworkProxy();

public slots:
    void updateSendResultFun(bool bResult, const QString& strPath, void* Operator);

private:
    void StartCheck(bool askedByUser);
    friend void deliverCheckResult(int result);
    void CheckDone(int result);

    QPointer<QWidget> m_pMain;
    CMusicLink* m_pLink;
    BugreportThread* m_pReportThread = nullptr;
    bool m_bAsked = false;            // the running check was asked for by the user
};
