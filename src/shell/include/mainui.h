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

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

#include "smtpclient.h"

class CAnalyWidget;
class CRichLabel;
class CShadeLabel;
class CStartUI;
class CTextButton;
class CTreeWidget;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QMovie;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QToolBar;

extern int g_iMusicNum;

class CMainUI : public QMainWindow, public CMusicLinkOwner {
    Q_OBJECT
public:
    explicit CMainUI(QWidget* parent = nullptr, CMainUIParts parts = {});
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

    // The start-up update check (services), once the event loop runs.
    bool AutoUpdate();

    // Loaded-name list: two entries per loaded track (kind text, path); rows the list shows.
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
    void SetRemoveEnable(bool enable);
    void AddFixMissNum(int iAddNum);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CMainUITest;

    void CreateGui();
    void CreateHeader();
    void CreateCentralPages();
    void CreateActions();
    void CreateMenuBar();
    void Init();
    void ConntionStolToSignals();
    QPushButton* MakeActionButton(QWidget* parent, const char* objectName, const char* image,
                                  double width, const char* color, const QString& text);
    void AddLoadRows(int count);
    void FillApplySaveLabel(bool building);
    void SetHeaderTexts();
    void SetTicker(const QStringList& messages);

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
    CAnalyReportBase* m_pAnalyReport = nullptr;
    CStartUI* m_pStartUI = nullptr;
    CDuplicateBase* m_pDuplicate = nullptr;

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

    tagSmtpServerInfo m_SmtpInfo;
    tagBugReporterInfo m_BugInfo;

    // Run model.
    int m_iRunPhase = 0;
    int m_iPhaseState = 0;
    tagMusicRunMode m_eRequestedMode = tagMusicRunMode(0);
    tagMusicRunMode m_eEngineMode = tagMusicRunMode(0);
    std::atomic<bool> m_bAbort {false};
    bool m_bCloseAfterApply = false;
    bool m_bDeleteDB = false;
    QString m_strProjectPath;
    QStringList m_listLoadPaths;
    double m_dScore = 10000;
    double m_dScoreStep = 0;
    int m_iSavedFixProgress = -1;
    std::atomic<int> m_iTotalDedupeInput {0};
    QString m_strFixText;
    QString m_strFixFirst;
    int m_iFixSecond = 0;
    int m_iFixThird = 0;
    QString m_strLastLoadName;
    bool m_bApplyingText = false;
    bool m_bRemovingText = false;
    bool m_bLoadingText = false;
    bool m_bAppliedText = false;
    bool m_bLoadListFull = false;   // every row of the loading list is filled (LoadMusic)
};
