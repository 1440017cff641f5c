// What the main window and its run controller use of the views and windows that other parts of
// the program build: the analysis report (page 1 of the central stack), the duplicates view
// (page 3), and the services behind the Preferences, Bug Report and Check for updates entries
// together with the start-up update check. The main window knows them only through these
// classes; the program hands it the real ones (CMainUIParts), tests hand it fakes or stand-ins.
//
// Thread: GUI thread, except where a member says otherwise (the apply loops run on the main
// window's apply thread). The main window owns the views (children of the window) and the
// services object.
#pragma once

#include "musiclink.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>

using EMusicRunMode = tagMusicRunMode;

// The analysis report view.
class CAnalyReportBase : public QWidget {
    Q_OBJECT
public:
    enum EFixState { eFixNone = 0, eFixRunning = 1, eFixStopped = 2 };

    explicit CAnalyReportBase(QWidget* parent) : QWidget(parent) {}

    // Stores the facade (called once, by CMainUI::Init).
    virtual void SetMusicLink(CMusicLink* link) = 0;
    // While true nothing is added, the apply loop stops before its next track.
    virtual void SetExitFlag(bool exitFlag) = 0;
    virtual void loadLanguage() = 0;
    virtual void ClearSourceManager() = 0;
    virtual int AddReportItem(void* track, int absence, int state, long long groupId, int index,
                              bool resumed) = 0;
    virtual int ShowReport(bool resumed) = 0;
    virtual int CalculateScore() = 0;
    virtual void FixAnalyList() = 0;
    virtual void StartFixFailed() = 0;
    virtual bool IsNeedFix() = 0;
    virtual void SetArtworkState(tagCtlState state) = 0;
    virtual void SetFixState(EFixState state) = 0;
    virtual void StopPlay() = 0;
    virtual void PullPause() = 0;
    virtual void PullResume() = 0;
    // GUI thread, right before the apply thread starts: takes what the apply loop works on
    // (collapses the tag editor, which saves its track; the replace word of the settings).
    virtual void PrepareApply() {}
    // Runs on the main window's apply thread.
    virtual void AppleyiTunes() = 0;
    virtual void AppleyCondition(tagCtlState state, bool running) = 0;
    virtual bool IsNeedApply() = 0;
    virtual void StopWorking() = 0;
    virtual void WaitForAcrThreadPoolFinished() = 0;
    // Tracks the last apply could not write; read once the apply thread has ended.
    virtual int ApplyFailures() const { return 0; }
    // Whether the fix pass holds its recognition answers back (it is paused). The window lets
    // them through while its own modal questions are open and holds them again after.
    virtual bool IsWaiting() const { return false; }
    virtual void SetWaiting(bool) {}
    // How the last fix pass (or editor change) ended, for the window's closing words: values
    // were written, nothing was left to identify, no track received a value, online
    // identification is not configured, or its service could not be reached.
    enum EFixOutcome {
        eFixOutcomeValues = 0,
        eFixOutcomeNothingToDo,
        eFixOutcomeNoValues,
        eFixOutcomeNotConfigured,
        eFixOutcomeUnreached
    };
    virtual EFixOutcome FixOutcome() const { return eFixOutcomeValues; }
    // Tracks of the run that received a value (a fix or an edit).
    virtual int FixValuedTracks() const { return 0; }
    // Writes what was typed in the tag editor and not saved yet (before a save of the project).
    virtual void CommitEdits() {}

    // The problem kinds the report lists (attribute bits), set by the analysis thread.
    std::atomic<int> m_iOptionMask {0};
    // Tracks handed to AddReportItem since the report was cleared.
    std::atomic<long long> m_llListedCount {0};

Q_SIGNALS:
    void UpdateProcess(int iPross);
    void ReportFixInfo(int iMissNum, int iPross);
    void StartFixAll(const QString& strName, const QString& fisrtStr, int secondNum, int thirdNum);
    void EndFialedState(bool f);
    void ReportFixAllComplete();
    // The end of a pass moves the unfixed tracks (Pause is held meanwhile), then is done.
    void MoveFailedItemState();
    void MoveFailedItemStateOK();
};

// The duplicates view.
class CDuplicateBase : public QWidget {
    Q_OBJECT
public:
    explicit CDuplicateBase(QWidget* parent) : QWidget(parent) {}

    // Stores the facade (called once, by CMainUI::Init).
    virtual void SetMusicLink(CMusicLink* link) = 0;
    virtual void loadLanguage() = 0;
    virtual void AddDuplicateItem(void* track, int absence, int state, long long groupId) = 0;
    // The view keeps the record's pointer in its row; never null.
    virtual void AddDuplicateItem(tagMMusicInfo* record, int absence, int state, long long groupId,
                                  int joinsGroup) = 0;
    virtual void Calculate() = 0;
    // 0 the scan options and sources, 1 the groups.
    virtual void ShowDuplicate(int page) = 0;
    virtual void ClearTrash() = 0;
    virtual void GetMusicNames(QStringList& names) = 0;
    // Runs on the main window's apply thread.
    virtual void RemoveDuplicate() = 0;
    virtual void AppleyCondition(tagCtlState state, bool running) = 0;
    virtual void StopWorking() = 0;
    // Duplicates the last removal could not move; read once the apply thread has ended.
    virtual int RemoveFailures() const { return 0; }

    // Set on Home and close: the removal loop stops at its next member.
    std::atomic<bool> m_bAbort {false};

Q_SIGNALS:
    void SetRemoveEnable(bool enable);
    void AddFixMissNum(int iAddNum);
    void StartFixAll(const QString& strName, const QString& fisrtStr, int secondNum, int thirdNum);
    void Complete(const QStringList& paths, const QString& path, EMusicRunMode mode);
    // A removed copy is back; remaining counts the duplicates there now.
    void RemovalUndone(int remaining);
};

// The Preferences window, the bug report and the update check as the main window calls them.
// One object per main window, built after the facade.
class CWindowServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs the Preferences window modally; emits sLanguageChange when the language changed.
    virtual void Preferences() = 0;
    // Runs the bug-report dialog and sends the report.
    virtual void BugReport() = 0;
    // Start-up, once the event loop runs: when the schedule makes a check due, stores today,
    // saves the settings and starts the check (callback form: nothing waits); true when due.
    virtual bool AutoUpdate() = 0;
    // The Help menu's "Check for updates".
    virtual void UpdataSoft() = 0;

Q_SIGNALS:
    void sLanguageChange();
    void sSetNetworkProxy();
};

// Makers of the parts above, each one required, and the program's update set-up. The window
// calls the report and duplicates makers the first time it needs the view (a run, the page
// shown), not when it is built; the services maker when it is built.
struct CMainUIParts {
    std::function<CAnalyReportBase*(QWidget* parent)> report;
    std::function<CDuplicateBase*(QWidget* parent)> duplicate;
    std::function<CWindowServices*(QWidget* window, CMusicLink* link)> services;
    // Configures the update client from the settings (the program's own set-up; empty: none).
    std::function<void()> configureUpdate;
};
