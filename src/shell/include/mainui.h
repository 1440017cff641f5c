// CMainUI: the program's only main window and the controller of every run. This file holds its
// frame: the header toolbar with the run header (picture box, score, status line, Refix, the
// apply/save label, ticker, progress bar, the stack of six action buttons and Home) and the
// welcome header, the central page stack (loading list, report view, start page, duplicates
// view) with the busy overlay, the menus and their actions, the connections between the pages
// and the window, the texts in every language, the cache clearing and the virtual scrolling of
// the loading list. The run-phase slots are the run controller's.
//
// The loading list is virtual: it holds only the rows that fit its height (m_iLoadItemFixNum,
// 25 px each, rounded up); the scroll bar's value is the first track shown and the rows are
// rewritten from m_strLoadName when it moves.
//
// Thread: GUI thread. The worker threads and the facade's callbacks reach the window through
// queued signals. Ownership: the window owns the facade, the views, the services object, the
// worker threads (stopped and waited for before they go) and every widget; the facade outlives
// every page that uses it.
#pragma once

#include "musiclink.h"
#include "shellviews.h"
#include "workerthreads.h"

class CGuiInbox;

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "smtpclient.h"

class CAnalyWidget;
class CRichLabel;
class CShadeLabel;
class CStartUI;
class CTextButton;
class CTreeWidget;
class QAction;
class QFileInfo;
class QLabel;
class QMenu;
class QMenuBar;
class QMovie;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTimer;
class QToolBar;

extern int g_iMusicNum;

// Copies the SQLite database at source into target (a project file) through SQLite's backup API,
// by way of a new file beside target that the program's record notes until it is renamed over
// target or removed, so a kill leaves nothing the next start does not remove. False on any
// failure, with target as it was and the new file gone.
bool BackupDatabase(const QString& source, const QString& target, int busyMs = 5000, bool* busy = nullptr);

class CMainUI : public QMainWindow, public CMusicLinkOwner {
    Q_OBJECT
public:
    // parts: the makers of the views and services, every one given (the program's own, or a
    // test's fakes and stand-ins).
    CMainUI(QWidget* parent, CMainUIParts parts);
    ~CMainUI() override;

    // Empties the downloaded-image and work folders of their files (sub-folders stay).
    void ClearCache();
    void DelelteLoadTreeItem();

    // CMusicLinkOwner.
    int HomeCurrentPageIndex() const override;
    int GetTotalDedupeIntput() const override { return m_iTotalDedupeInput.load(); }
    void SetTotalDedupeIntput(int total) override { m_iTotalDedupeInput = total; }
    void AcceptAnalyzeInfo() override;

    // On the ready thread: prepares the run; false when the library cannot be opened.
    bool ReadyToLoading();
    // On the ready thread: appends the MP3/M4A files of entry (a file, or a folder walked through
    // every sub-folder) to names, skipping anything whose path contains skip (the trash folder).
    void OpenDirGetNames(QStringList& names, const QFileInfo& entry, const QString& skip, int depth);

    // From any thread: runs f on the GUI thread, after everything handed over before it (one
    // queued call per burst; the queue's std::mutex makes the hand-over visible to thread
    // checkers, which do not see inside Qt's event queue). Never blocks on the GUI thread.
    void HandOver(std::function<void()> f);

    // On the GUI thread, handed over by the analysis thread in loop order: the items of one batch.
    void AcceptRunItems(int runId, std::vector<tagRunItem>& items);
    // On the GUI thread, queued by the analysis thread after its last batch of a folder run.
    void AcceptGroups(int runId, double score, double step);
    // A folder scan that listed no audio file: it ends saying so, without a score.
    void AcceptNoMusicFound(int runId);

    // The phase's option mask, read once when the analysis starts (analysis thread reads it).
    int PhaseOptions() const { return m_iPhaseOptions.load(); }
    int RunId() const { return m_iRunId.load(); }
    double Score() const { return m_dScore.load(); }
    void SetScore(double score) { m_dScore = score; }
    double ScoreStep() const { return m_dScoreStep.load(); }
    void SetScoreStep(double step) { m_dScoreStep = step; }
    tagMusicRunMode EngineMode() const { return m_eEngineMode.load(); }

    // The start-up update check (services), once the event loop runs.
    bool AutoUpdate();

    // Loaded-name list: the path of every loaded track (the kind text is one for all); rows the
    // list shows.
    static QStringList m_strLoadName;
    static int m_iLoadItemFixNum;

public Q_SLOTS:
    void loadLanguage();
    void Preferences();
    void About();
    void Home();
    void Help();
    void Translate();
    void Support();
    void BugReport();
    void UpdataSoft();

    // Run controller.
    void LoadStartParam(const QStringList& paths, const QString& projectPath, EMusicRunMode mode);
    void Duplicate();
    void GoHome();
    void CancelGroup();
    void Fixall();
    void ApplyiTunes();
    void LoadXMLPath();
    void ButControl();
    void ScanDuplicate();
    void RemoveDuplicate();
    void ApplyOrSave(int which = 3);
    void LoadWidgetScrollChanged(int value);
    void LoadMusic(void* pID, int iTotalPross, QString strName);
    void AcceptLoadOK();
    void AcceptDowldInfo(void* pID, int iAbsenceType, int iType, int iState);
    void UpdateProcess(int iProcess);
    void ReadyToLoadingOK(bool bOK);
    void UpdataReport();
    void UpdataApplyOK();
    void ReportFixInfo(int iMissNum, int iPross);
    void StartFixAll(const QString& strName, const QString& fisrtStr, int secondNum, int thirdNum);
    void EndFialedState(bool f);
    void ReportFixAllComplete();
    // The ticker's lines at the end of a fix pass, by how it went.
    QStringList FixEndTicker() const;
    // Whether the pass that ended left the library better (values arrived, or nothing is open).
    bool FixEndChangedSomething() const;
    void SetRemoveEnable(bool enable);
    void AcceptRemovalUndone(int remaining);
    void AddFixMissNum(int iAddNum);
    void MoveFailedItemState();
    void MoveFailedItemStateOK();

Q_SIGNALS:
    // The folder the walk enters (ready thread); nothing needs it.
    void ScaningPath(const QString& path);
    // A run's load or analysis has ended on its report, its perfect-score end or its failure.
    void RunEnded();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CMainUITest;

    void CreateGui();
    void CreateHeader();
    // The report (page 1) and duplicates (page 3) views are built the first time they are
    // needed, on the GUI thread: a blank stand-in holds their place in the central stack until
    // then, and what the window set meanwhile (facade, exit flag, language) reaches them when
    // built. A start then never pays for pages it does not show.
    CAnalyReportBase* Report();
    CDuplicateBase* Duplicates();
    void ShowCentralPage(int index);
    void PlacePage(QWidget*& stand, QWidget* page);
    void SetReportExit(bool exitFlag);
    void CreateCentralPages();
    void CreateActions();
    void CreateMenuBar();
    void Init();
    void ConntionStolToSignals();
    void SkinActionButton(QPushButton* button, int fontPx);
    void FitActionButtons();
    QPushButton* MakeActionButton(QWidget* parent, const char* objectName, const char* image,
                                  double width, const char* color, const QString& text);
    // A skin's pictures (four per button) are decoded when the button is polished with it; a
    // hidden button keeps its skin until it is first shown, so the start decodes only what the
    // welcome header shows.
    void SetButtonSkin(QPushButton* button, const QString& sheet);
    void AddLoadRows(int count);
    void FillApplySaveLabel(bool building);
    QString StatusLine(bool analysing) const;
    void SetHeaderTexts();
    void SetTicker(const QStringList& messages);

    // Run controller helpers (mainui_run.cpp).
    void SetPhase(int phase, int state);
    void SetPauseSkin(bool pause);
    void SetEditActions(bool pause, bool resume);
    void SetAnimBackground(const QString& name);
    void SetProgressColors(bool fixing);
    void SetScoreBandTicker();
    void SetDuplicatesFoundTicker();
    void SetNothingFoundTicker(bool duplicates);
    void ShowAnimation(const QString& file);
    void ShowStill(const QString& file);
    // The warning picture in place of the phase's animation (an end that did not go as hoped).
    void ShowWarningPicture();
    void SetStatus(const QString& text);
    void ClearRunStatus();
    void ShowScore(bool show);   // the score and its name in the run header
    void SetProgress(int value);
    void AnalyzeMusicList();
    void LoadFailed();
    void PausePhase(bool pause);
    // Stops every worker and waits for them, at most m_iStopWaitMs in all; true when all ended.
    bool StopRun();
    // A worker outlived the wait: Home or close finishes once every worker has ended (the GUI
    // runs meanwhile, nothing a worker uses is torn down before).
    enum EStopPending { eStopNone, eStopHome, eStopClose };
    void PendStop(EStopPending what);
    void FinishHome();
    void ResetRun();
    bool IsFolderDuplicateRun() const;
    bool WorkersRunning() const;
    void FitLoadKindColumn();
    bool SaveToDB(bool bExit);
    void DeleteDBFile();
    bool AskYes(const QString& title, const QString& text, const QString& yes, const QString& no);

    CMainUIParts m_parts;

    // Header.
    QToolBar* m_pToolBar = nullptr;
    QStackedWidget* m_pHeadStack = nullptr;
    QWidget* m_pRunHeader = nullptr;
    QWidget* m_pAnimBox = nullptr;
    QLabel* m_pAnimLabel = nullptr;
    QMovie* m_pMovie = nullptr;
    QWidget* m_pScoreColumn = nullptr;
    QLabel* m_pScoreName = nullptr;
    QLabel* m_pScore = nullptr;
    QWidget* m_pStatusRow = nullptr;
    CShadeLabel* m_pStatusLabel = nullptr;
    CTextButton* m_pRefixBtn = nullptr;
    CRichLabel* m_pApplySaveLabel = nullptr;
    CShadeLabel* m_pTickerLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QStackedWidget* m_pProgressStack = nullptr;
    QStackedWidget* m_pButtonStack = nullptr;
    QPushButton* m_pPauseBtn = nullptr;
    QPushButton* m_pFixAllBtn = nullptr;
    QPushButton* m_pApplyBtn = nullptr;
    QPushButton* m_pTryAgainBtn = nullptr;
    QPushButton* m_pScanBtn = nullptr;
    QPushButton* m_pRemoveBtn = nullptr;
    QPushButton* m_pHomeBtn = nullptr;
    QWidget* m_pWelcomeHeader = nullptr;
    QLabel* m_pWelcomeIcon = nullptr;
    QLabel* m_pWelcomeLabel = nullptr;
    QLabel* m_pWelcomeFunc = nullptr;

    // Central pages.
    QStackedWidget* m_pCentralStack = nullptr;
    QWidget* m_pLoadPage = nullptr;
    CTreeWidget* m_pLoadTree = nullptr;
    QScrollBar* m_pLoadScrollBar = nullptr;
    CAnalyWidget* m_pAnalyWidget = nullptr;
    CAnalyReportBase* m_pAnalyReport = nullptr;   // null until built (Report())
    CStartUI* m_pStartUI = nullptr;
    CDuplicateBase* m_pDuplicate = nullptr;   // null until built (Duplicates())
    QHash<QObject*, QString> m_pendingSkins;   // hidden buttons' skins, by button
    QWidget* m_pReportStand = nullptr;
    QWidget* m_pDuplicateStand = nullptr;
    bool m_bReportExit = false;   // the report's exit flag, kept for a report built later
    bool m_bLanguageLoaded = false;   // a language change happened: later pages take it too

    // Menus.
    QMenuBar* m_pMenuBar = nullptr;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QAction* m_pAboutAct = nullptr;
    QAction* m_pPreferencesAct = nullptr;
    QAction* m_pPauseAct = nullptr;
    QAction* m_pContinueAct = nullptr;
    QAction* m_pSaveProjectAct = nullptr;
    QAction* m_pHomepageAct = nullptr;
    QAction* m_pSupportAct = nullptr;
    QAction* m_pBugReportAct = nullptr;
    QAction* m_pHelpAct = nullptr;
    QAction* m_pUpdateAct = nullptr;
    QAction* m_pTranslateAct = nullptr;

    CMusicLink* m_pMusicLink = nullptr;
    CWindowServices* m_pServices = nullptr;
    CThreadHolder<CReadyLoadThread> m_readyThread;
    CThreadHolder<CAnalyzeThread> m_analyzeThread;
    CThreadHolder<CApplyThread> m_applyThread;
    EStopPending m_eStopPending = eStopNone;
    int m_iStopWaitMs = 3000;
    int m_iSaveWaitMs = 10000;   // how long a project save waits for a busy working database
    QTimer* m_pStopTimer = nullptr;
    bool m_bCloseAsked = false;   // a stopping close does not ask again

    tagSmtpServerInfo m_SmtpInfo;
    tagBugReporterInfo m_BugInfo;

    // Run model.
    int m_iResizes = 0;   // resize events seen by this window
    QList<int> m_applySaveLinks;   // per segment of m_pApplySaveLabel: 1 apply, 3 save, 0 text
    struct ActionSkin {
        QString image;
        double width = 0;
        QString color;
    };
    QHash<QPushButton*, ActionSkin> m_actionSkins;   // the header's action buttons
    int m_iRunPhase = 0;
    int m_iPhaseState = 0;
    std::atomic<tagMusicRunMode> m_eRequestedMode {tagMusicRunMode(0)};
    std::atomic<tagMusicRunMode> m_eEngineMode {tagMusicRunMode(0)};
    std::atomic<bool> m_bAbort {false};
    // Raised by every run start, Home, Try Again and close: what a worker or the facade hands
    // over under an older id is dropped.
    std::atomic<int> m_iRunId {0};
    std::atomic<int> m_iPhaseOptions {0};
    std::atomic<bool> m_bFolderRun {false};   // the run goes through the duplicate finder
    // Folder duplicate runs' track records; the duplicates view's rows point at them.
    std::vector<std::shared_ptr<tagMMusicInfo>> m_vecDedupeRecords;
    std::unique_ptr<CGuiInbox> m_pInbox;   // the workers' calls to this window, in order
    bool m_bCloseAfterApply = false;
    bool m_bDeleteDB = false;
    QString m_strProjectPath;
    QStringList m_listLoadPaths;
    std::atomic<double> m_dScore {10000};
    std::atomic<double> m_dScoreStep {0};
    int m_iSavedFixProgress = -1;
    std::atomic<int> m_iTotalDedupeInput {0};
    QString m_strFixText;
    QString m_strFixFirst;
    int m_iFixSecond = 0;
    int m_iFixThird = 0;
    QString m_strLastLoadName;
    bool m_bApplyingText = false;
    bool m_bRemovingText = false;
    int m_iUndone = 0;            // removed copies put back since the last removal pass
    int m_iUndoneRemaining = 0;   // the duplicates there are after the last of them
    bool m_bLoadingText = false;
    bool m_bAppliedText = false;
    int m_iApplyFailed = 0;   // what the last apply or removal could not do (its view said so)
    bool m_bLoadListFull = false;   // every row of the loading list is filled (LoadMusic)
    // Entries of the loading list when the analysis reported its first track (-1: not yet): the
    // analysis reports the loaded tracks again, mostly in the same order, and such a path is kept
    // once for both.
    int m_iNamesBeforeAnalysis = -1;
    // The header during loading and analysis: a delivery of many tracks sets the status line,
    // the score and the progress bar once, after its last track, instead of per track. What is
    // pending belongs to one run, phase and state; a change of any of them drops it.
    struct tagHeaderUpdate {
        bool posted = false;
        int run = 0;
        int phase = 0;
        int state = 0;
        bool status = false;
        bool score = false;
        int progress = -1;   // -1: none
    };
    void PendHeaderUpdate();
    void ShowHeaderUpdate();
    // The last loaded track's file name as the status line shows it.
    QString StatusFileName() const;
    tagHeaderUpdate m_header;
    // Emptied loading lists whose texts are still being freed, a slice per turn of the loop.
    void RetireLoadNames();
    void FreeRetiredNames();
    static constexpr qsizetype kRetireSlice = 4096;
    QList<QStringList> m_retiredNames;
};
