// Test access to the main window's widgets and run fields, recording fakes of the views and
// services it is built with, and a fixture that builds it in a fresh home on the real engine
// and settings. Shared by the window tests, the screenshot program and the benchmark.
#pragma once

#include "ShellStandIns.h"
#include "TestSupport.h"
#include "analywidget.h"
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
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QThread>
#include <QToolBar>

#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A view's apply or removal loop over files (one byte appended to each), as the views run it
// on the window's apply thread: it waits while paused and stops once told to. The gate holds
// the first file back (a long first track) until the test opens it; stubborn keeps the loop
// past a stop until the test lets it go (a worker that ends late).
class FakeApplyLoop {
public:
    QStringList files;   // set before the apply starts
    std::atomic<int> written {0};

    void SetPause(bool pause, bool running)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (pause)
            m_bPaused = true;
        else if (m_bPaused && running)
            m_bPaused = false;
        m_cond.notify_all();
    }
    void Stop(bool stop)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = stop;
        m_cond.notify_all();
    }
    void SetGate(bool open)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bGateOpen = open;
        m_cond.notify_all();
    }
    void SetStubborn(bool stubborn)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStubborn = stubborn;
        m_cond.notify_all();
    }
    bool Paused()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bPaused;
    }
    // The loop; false when stopped before the end.
    bool Run()
    {
        for (const QString& path : files) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait(lock, [this] { return (m_bGateOpen && !m_bPaused) || m_bStop; });
            if (m_bStop) {
                // Let go after a while anyway: a window that waits without bound then fails
                // the test instead of hanging it.
                m_cond.wait_for(lock, std::chrono::seconds(5), [this] { return !m_bStubborn; });
                return false;
            }
            lock.unlock();
            QFile f(path);
            if (f.open(QIODevice::Append))
                f.write("x", 1);
            ++written;
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_bPaused = false, m_bStop = false, m_bGateOpen = true, m_bStubborn = false;
};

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
    void SetExitFlag(bool exitFlag) override
    {
        lastExitFlag = exitFlag;
        loop.Stop(exitFlag);
    }
    void PullPause() override { waiting = true; }
    void PullResume() override { waiting = false; }
    bool IsWaiting() const override { return waiting; }
    void SetWaiting(bool w) override { waiting = w; }
    void StopWorking() override
    {
        waiting = false;
        ++stops;
    }
    void PrepareApply() override
    {
        preparedOnGui &= QThread::currentThread() == thread();
        preparedMask = CConfig::instance()->m_iReplaceMask;
        appliesAtPrepare = applies;
        ++prepares;
    }
    void AppleyiTunes() override
    {
        ++applies;
        if (applyHook)
            applyHook();
        if (!loop.Run())
            return;
        failures = failNext.load();
        if (failures > 0)
            Q_EMIT StartFixAll(QStringLiteral("%1 track(s) could not be written.").arg(failures.load()),
                               QString::number(failures.load()), failures, -13);
    }
    void AppleyCondition(tagCtlState state, bool running) override
    {
        loop.SetPause(state == MM_STATE_PAUSE, running);
    }
    int ApplyFailures() const override { return failures; }
    bool IsNeedApply() override { return needApply; }
    EFixOutcome FixOutcome() const override { return outcome; }
    int FixValuedTracks() const override { return valued; }
    EFixOutcome outcome = eFixOutcomeValues;
    int valued = 0;
    CMusicLink* m_pLink = nullptr;
    int m_iLanguage = 0;
    struct Item {
        int index, absence;
    };
    std::vector<Item> items;
    int clears = 0, itemsAtShow = -1, fixPasses = 0;
    std::atomic<int> applies {0};
    bool shownResumed = false, onGui = true, needApply = false, lastExitFlag = false;
    std::vector<EFixState> fixStates;
    std::function<void()> applyHook;   // runs on the apply thread
    FakeApplyLoop loop;
    std::atomic<int> failNext {0}, failures {0};
    bool waiting = false, preparedOnGui = true;
    int stops = 0, prepares = 0, preparedMask = 0, appliesAtPrepare = -1;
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
    // Taken as the view's list hands them over: the list is emptied.
    void GetMusicNames(QStringList& names) override
    {
        names = sources;
        sources.clear();
    }
    void RemoveDuplicate() override
    {
        ++removals;
        if (!loop.Run() || m_bAbort)
            return;
        failures = failNext.load();
        Q_EMIT StartFixAll(failures > 0 ? QStringLiteral("%1 duplicate(s) could not be moved to the trash.").arg(failures.load())
                                        : QStringLiteral("Removed."),
                           QString::number(loop.written.load()), -1, -1);
        Q_EMIT SetRemoveEnable(failures > 0);
    }
    void AppleyCondition(tagCtlState state, bool running) override
    {
        // Aborted: stopped before the resume can let another file through.
        if (m_bAbort)
            loop.Stop(true);
        loop.SetPause(state == MM_STATE_PAUSE, running);
    }
    int RemoveFailures() const override { return failures; }
    FakeApplyLoop loop;
    std::atomic<int> failNext {0}, failures {0};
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
    // The phase's picture: the animation's file while one is shown, else "" (a still picture).
    QString animation() const
    {
        return m->m_pAnimLabel->movie() ? m->m_pMovie->fileName() : QString();
    }
    bool showsWarningPicture() const
    {
        return !m->m_pAnimLabel->movie()
            && m->m_pAnimLabel->pixmap().toImage()
            == QPixmap(QStringLiteral(":/res/res/mac/label/msg_warning.png")).toImage();
    }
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
    QWidget* overlay() const { return m->m_pAnalyWidget; }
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
    void setStopWait(int ms) { m->m_iStopWaitMs = ms; }
    void setSaveWait(int ms) { m->m_iSaveWaitMs = ms; }
    bool saveToDB(bool exit) { return m->SaveToDB(exit); }
    bool deleteMarked() const { return m->m_bDeleteDB; }
    QMenu* editMenu() const { return m->m_pEditMenu; }
    QMenu* helpMenu() const { return m->m_pHelpMenu; }
    // The views as the window uses them: built on this first request if not yet.
    CAnalyReportBase* report() const { return m->Report(); }
    CDuplicateBase* duplicate() const { return m->Duplicates(); }
    bool reportBuilt() const { return m->m_pAnalyReport != nullptr; }
    bool duplicateBuilt() const { return m->m_pDuplicate != nullptr; }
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
        m->ShowCentralPage(centralPage);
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
