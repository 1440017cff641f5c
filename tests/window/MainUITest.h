// Test access to the main window's widgets and run fields, recording fakes of the views and
// services it is built with, and a fixture that builds it in a fresh home on the real engine
// and settings. Shared by the window tests, the screenshot program and the benchmark.
#pragma once

#include "TestSupport.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "customcontrols.h"
#include "mainui.h"
#include "treewidget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QThread>
#include <QToolBar>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Records what the run hands to the report view (GUI thread only, which it checks).
class FakeReport : public CAnalyReportPlaceholder {
public:
    using CAnalyReportPlaceholder::CAnalyReportPlaceholder;
    void SetMusicLink(CMusicLink* link) override { m_pLink = link; }
    void loadLanguage() override { ++m_iLanguage; }
    void ClearSourceManager() override
    {
        onGui &= QThread::currentThread() == thread();
        items.clear();
        ++clears;
    }
    int AddReportItem(void*, int absence, int, long long, int index, bool) override
    {
        onGui &= QThread::currentThread() == thread();
        items.push_back({index, absence});
        return 0;
    }
    int ShowReport(bool resumed) override
    {
        itemsAtShow = int(items.size());
        shownResumed = resumed;
        return 0;
    }
    void SetFixState(EFixState state) override { fixStates.push_back(state); }
    void FixAnalyList() override { ++fixPasses; }
    void AppleyiTunes() override
    {
        ++applies;
        if (applyHook)
            applyHook();
    }
    bool IsNeedApply() override { return needApply; }
    CMusicLink* m_pLink = nullptr;
    int m_iLanguage = 0;
    struct Item {
        int index, absence;
    };
    std::vector<Item> items;
    int clears = 0, itemsAtShow = -1, fixPasses = 0;
    std::atomic<int> applies {0};
    bool shownResumed = false, onGui = true, needApply = false;
    std::vector<EFixState> fixStates;
    std::function<void()> applyHook;   // runs on the apply thread
};

class FakeDuplicate : public CDuplicatePlaceholder {
public:
    using CDuplicatePlaceholder::CDuplicatePlaceholder;
    void SetMusicLink(CMusicLink* link) override { m_pLink = link; }
    void loadLanguage() override { ++m_iLanguage; }
    void AddDuplicateItem(void*, int absence, int state, long long groupId) override
    {
        rows.push_back({QString(), QString(), absence, state, groupId, -1});
    }
    void AddDuplicateItem(tagMMusicInfo* record, int absence, int state, long long groupId,
                          int joins) override
    {
        rows.push_back({record->PersistentID, record->Location, absence, state, groupId, joins});
    }
    void Calculate() override { ++calculated; }
    void ShowDuplicate(int page) override { shownPage = page; }
    void GetMusicNames(QStringList& names) override { names = sources; }
    void RemoveDuplicate() override { ++removals; }
    CMusicLink* m_pLink = nullptr;
    int m_iLanguage = 0;
    struct Row {
        QString id, location;
        int absence, state;
        long long group;
        int joins;
    };
    std::vector<Row> rows;
    QStringList sources;
    int calculated = 0, shownPage = -1;
    std::atomic<int> removals {0};
};

class FakeServices : public CWindowServices {
public:
    void Preferences() override { ++m_iPreferences; }
    void BugReport() override { ++m_iBugReport; }
    bool AutoUpdate() override { return ++m_iAutoUpdate, false; }
    void UpdataSoft() override { ++m_iUpdataSoft; }
    int m_iPreferences = 0, m_iBugReport = 0, m_iAutoUpdate = 0, m_iUpdataSoft = 0;
};

// Reaches what a run shows; the run controller sets these fields itself.
class CMainUITest {
public:
    explicit CMainUITest(CMainUI* w) : m(w) {}
    CMainUI* m;

    QStackedWidget* headStack() const { return m->m_pHeadStack; }
    QStackedWidget* centralStack() const { return m->m_pCentralStack; }
    QStackedWidget* buttonStack() const { return m->m_pButtonStack; }
    QStackedWidget* progressStack() const { return m->m_pProgressStack; }
    CTreeWidget* loadTree() const { return m->m_pLoadTree; }
    QScrollBar* loadScrollBar() const { return m->m_pLoadScrollBar; }
    QLabel* welcome() const { return m->m_pWelcomeLabel; }
    QLabel* scoreName() const { return m->m_pScoreName; }
    QLabel* score() const { return m->m_pScore; }
    CShadeLabel* status() const { return m->m_pStatusLabel; }
    CShadeLabel* ticker() const { return m->m_pTickerLabel; }
    CRichLabel* applySave() const { return m->m_pApplySaveLabel; }
    QProgressBar* progress() const { return m->m_pProgressBar; }
    QPushButton* pauseBtn() const { return m->m_pPauseBtn; }
    QPushButton* tryAgainBtn() const { return m->m_pTryAgainBtn; }
    QPushButton* removeBtn() const { return m->m_pRemoveBtn; }
    QPushButton* homeBtn() const { return m->m_pHomeBtn; }
    QPushButton* fixAllBtn() const { return m->m_pFixAllBtn; }
    QPushButton* applyBtn() const { return m->m_pApplyBtn; }
    QPushButton* scanBtn() const { return m->m_pScanBtn; }
    QPushButton* refixBtn() const { return m->m_pRefixBtn; }
    QAction* pauseAct() const { return m->m_pPauseAct; }
    QAction* continueAct() const { return m->m_pContinueAct; }
    CStartUI* startUI() const { return m->m_pStartUI; }
    int phase() const { return m->m_iRunPhase; }
    int state() const { return m->m_iPhaseState; }
    double scoreValue() const { return m->m_dScore; }
    double scoreStep() const { return m->m_dScoreStep; }
    void setScoreStep(double step) { m->m_dScoreStep = step; }
    int savedFixProgress() const { return m->m_iSavedFixProgress; }
    bool workersIdle() const
    {
        return !m->m_readyThread->isRunning() && !m->m_analyzeThread->isRunning()
            && !m->m_applyThread->isRunning();
    }
    void bandTicker(double score)
    {
        m->m_dScore = score;
        m->SetScoreBandTicker();
    }
    void setProjectPath(const QString& path) { m->m_strProjectPath = path; }
    bool saveToDB(bool exit) { return m->SaveToDB(exit); }
    bool deleteMarked() const { return m->m_bDeleteDB; }
    QMenu* editMenu() const { return m->m_pEditMenu; }
    QMenu* helpMenu() const { return m->m_pHelpMenu; }
    CAnalyReportBase* report() const { return m->m_pAnalyReport; }
    CDuplicateBase* duplicate() const { return m->m_pDuplicate; }
    CMusicLink* link() const { return m->m_pMusicLink; }

    void setRun(int phase, int state, double score, int engineMode = 0, int requestedMode = 0)
    {
        m->m_iRunPhase = phase;
        m->m_iPhaseState = state;
        m->m_dScore = score;
        m->m_eEngineMode = tagMusicRunMode(engineMode);
        m->m_eRequestedMode = tagMusicRunMode(requestedMode);
    }
    void setFix(const QString& first, int second, int third)
    {
        m->m_strFixFirst = first;
        m->m_iFixSecond = second;
        m->m_iFixThird = third;
    }
    void setTextFlags(bool applying, bool removing, bool loading, bool applied)
    {
        m->m_bApplyingText = applying;
        m->m_bRemovingText = removing;
        m->m_bLoadingText = loading;
        m->m_bAppliedText = applied;
    }
    // A run's header: run header, the button page, the loading list page.
    void showRun(int buttonPage, int centralPage = 0)
    {
        m->m_pHeadStack->setCurrentIndex(0);
        m->m_pButtonStack->setCurrentIndex(buttonPage);
        m->m_pCentralStack->setCurrentIndex(centralPage);
    }
    void setLastLoadName(const QString& path) { m->m_strLastLoadName = path; }
};

// A fresh home, a memory credential store, the window built with recording fakes and shown.
class MainUITest : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CMainUIParts parts;
        parts.report = [this](QWidget* p) { return report = new FakeReport(p); };
        parts.duplicate = [this](QWidget* p) { return duplicate = new FakeDuplicate(p); };
        parts.services = [this](QWidget*, CMusicLink*) { return services = new FakeServices; };
        ReplaceParts(parts);
        window = std::make_unique<CMainUI>(nullptr, parts);
        window->resize(1000, 600);
        window->show();
        QApplication::processEvents();
        t = std::make_unique<CMainUITest>(window.get());
    }
    void TearDown() override
    {
        t.reset();
        window.reset();
        CConfig::SetCredentialStore(nullptr);
    }
    // A fixture that runs a real view instead of a fake puts it in here.
    virtual void ReplaceParts(CMainUIParts& parts) { (void)parts; }

    std::unique_ptr<CMainUI> window;
    std::unique_ptr<CMainUITest> t;
    FakeReport* report = nullptr;
    FakeDuplicate* duplicate = nullptr;
    FakeServices* services = nullptr;
};
