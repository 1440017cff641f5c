// CMainUI: the run controller. A run goes load -> analysis (or the folder grouping) -> report,
// then fix, apply or remove; pause and continue work in every phase, Home and close stop every
// worker. Everything here runs on the GUI thread except ReadyToLoading and OpenDirGetNames (the
// ready thread).
//
// Late hand-overs: the facade, the ready thread and the analysis and apply threads carry the run
// id they started under; the window raises m_iRunId (the facade's NewRun) on every start, Home,
// Try Again and close, so what an abandoned run queued is dropped.
#include "mainui.h"

#include "analywidget.h"
#include "appguide.h"
#include "commonui.h"
#include "config.h"
#include "customcontrols.h"
#include "fixtext.h"
#include "startui.h"
#include "stylesheet.h"
#include "treewidget.h"

#include <twinseek.h>

#include "OwnFiles.h"

#include <sqlite3.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

QString musicFolder()
{
    QString dir;
    applicationDataDirectory(dir, 10);
    return dir;
}

bool isDuplicateMode(tagMusicRunMode mode)
{
    return mode == MM_RUN_FILE_DUPLICATE || mode == MM_RUN_ITUNES_DUPLICATE;
}

} // namespace

// Through SQLite's backup API, so a writer on the working database never leaves a torn copy. The
// copy goes to a new file beside target, renamed over it only when complete: an existing project
// survives every failure. The new file needs no rollback journal (a failed copy is removed
// whole), so none is made beside it. A database kept busy past busyMs (a writer holding its
// lock) gives up with *busy set.
bool BackupDatabase(const QString& source, const QString& target, int busyMs, bool* busy)
{
    if (busy)
        *busy = false;
    const QString folder = QFileInfo(target).absolutePath();
    std::string temp = QFile::encodeName(folder + QStringLiteral("/.melodrix-save-XXXXXX")).toStdString();
    const int fd = melodrix::ownfiles::Create(temp, 0);
    if (fd < 0)
        return false;
    ::close(fd);

    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY,
                              nullptr) == SQLITE_OK
        && sqlite3_open_v2(temp.c_str(), &to, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(to, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        const QDeadlineTimer deadline(busyMs);
        sqlite3_busy_timeout(from, 50);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        ok = backup != nullptr;
        if (backup) {
            int rc = SQLITE_OK;
            do {
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                    if (deadline.hasExpired()) {
                        if (busy)
                            *busy = true;
                        break;
                    }
                    sqlite3_sleep(20);
                }
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            ok = rc == SQLITE_DONE;
            if (sqlite3_backup_finish(backup) != SQLITE_OK)
                ok = false;
        }
    }
    if (from)
        sqlite3_close(from);
    if (to && sqlite3_close(to) != SQLITE_OK)
        ok = false;
    if (ok)
        ok = std::rename(temp.c_str(), QFile::encodeName(target).constData()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    melodrix::ownfiles::Done(temp);
    return ok;
}

// ---- helpers

void CMainUI::SetPhase(int phase, int state)
{
    m_iRunPhase = phase;
    m_iPhaseState = state;
}

void CMainUI::SetPauseSkin(bool pause)
{
    m_pPauseBtn->setText(pause ? tr("   Pause") : tr("   Continue"));
    SetButtonSkin(m_pPauseBtn, PushButtonStyle(m_pPauseBtn->objectName(),
                                               pause ? QStringLiteral("pause") : QStringLiteral("continue"),
                                               132 * g_dscale, 43 * g_dscale,
                                               pause ? QStringLiteral("#3d90c5") : QStringLiteral("#1e4c00"),
                                               14 * g_dscale));
}

void CMainUI::SetEditActions(bool pause, bool resume)
{
    m_pPauseAct->setEnabled(pause);
    m_pContinueAct->setEnabled(resume);
}

void CMainUI::ShowAnimation(const QString& file)
{
    m_pMovie->stop();
    m_pMovie->setFileName(file);
    m_pMovie->setScaledSize(QSize(int(89 * g_dscale), int(89 * g_dscale)));
    if (!m_pAnimLabel->movie())
        m_pAnimLabel->setMovie(m_pMovie);
    m_pMovie->start();
}

void CMainUI::ShowStill(const QString& file)
{
    m_pMovie->stop();
    m_pAnimLabel->clear();   // takes the movie off
    m_pAnimLabel->setPixmap(QPixmap(file).scaledToWidth(int(89 * g_dscale)));
}

void CMainUI::ShowWarningPicture()
{
    SetAnimBackground(QStringLiteral("scanned_bg"));
    m_pMovie->stop();
    m_pAnimLabel->clear();
    m_pAnimLabel->setAlignment(Qt::AlignCenter);
    m_pAnimLabel->setPixmap(QPixmap(QStringLiteral(":/res/res/mac/label/msg_warning.png")));
}

void CMainUI::ShowScore(bool show)
{
    m_pScoreName->setVisible(show);
    m_pScore->setVisible(show);
}

void CMainUI::SetStatus(const QString& text)
{
    m_pStatusLabel->setText(text);
}

void CMainUI::ClearRunStatus()
{
    m_strFixText.clear();
    m_strFixFirst.clear();
    m_iFixSecond = m_iFixThird = 0;
    m_iUndone = 0;
    SetStatus(QString());
}

void CMainUI::SetProgress(int value)
{
    const int width = m_pProgressBar->width();
    const int floor = width > 0 ? 150000 / width : 0;
    m_pProgressBar->setValue(std::min(10000, std::max(value, floor)));
}

bool CMainUI::WorkersRunning() const
{
    return m_readyThread->isRunning() || m_analyzeThread->isRunning() || m_applyThread->isRunning();
}

bool CMainUI::IsFolderDuplicateRun() const
{
    return HomeCurrentPageIndex() == 2 && !g_bIsScaningiTunesDuplicate.load();
}

bool CMainUI::AskYes(const QString& title, const QString& text, const QString& yes, const QString& no)
{
    QMessageBox box(QMessageBox::Warning, title, text);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::YesRole);
    box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(yesButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

// ---- load phase

void CMainUI::LoadStartParam(const QStringList& paths, const QString& projectPath, EMusicRunMode mode)
{
    if (mode == MM_RUN_NONE)
        return;
    // One run at a time: a start while a worker still runs is refused.
    if (WorkersRunning())
        return;
    m_readyThread->Join();
    m_analyzeThread->Join();
    m_applyThread->Join();
    m_iRunId = m_pMusicLink->NewRun();
    m_bAbort = false;
    m_eRequestedMode = mode;
    m_strProjectPath = projectPath;
    m_listLoadPaths = paths;
    m_bFolderRun = mode == MM_RUN_FILE_DUPLICATE && IsFolderDuplicateRun();

    m_pProgressBar->setValue(0);
    SetProgressColors(false);
    ShowScore(true);
    m_pTickerLabel->setHidden(true);
    m_pProgressStack->setCurrentIndex(0);
    m_pCentralStack->setCurrentIndex(0);
    m_pHeadStack->setCurrentIndex(0);
    m_pButtonStack->setCurrentIndex(0);
    m_pAnalyWidget->SetFash(true);
    SetPauseSkin(true);
    m_pPauseBtn->setEnabled(false);
    SetStatus(tr("Loading, please wait..."));
    m_bLoadingText = true;
    ShowAnimation(QStringLiteral(":/res/res/mac/gif/scanning.gif"));
    SetPhase(1, 1);
    m_pSaveProjectAct->setEnabled(true);
    SetEditActions(true, false);
    QResizeEvent same(size(), size());
    QCoreApplication::sendEvent(this, &same);

    m_readyThread->SetRunId(m_iRunId);
    m_pMusicLink->StopLibraryRead(false);
    m_readyThread->start(QThread::InheritPriority);
}

bool CMainUI::ReadyToLoading()
{
    const tagMusicRunMode mode = m_eRequestedMode;
    const bool folderRun = m_bFolderRun.load();
    if (!folderRun) {
        const QString xml = mode == MM_RUN_ITUNES && !m_listLoadPaths.isEmpty() ? m_listLoadPaths.first() : QString();
        if (m_pMusicLink->InitParam(mode, xml) != 0)
            return false;
    }
    if (mode == MM_RUN_FILES || (mode == MM_RUN_FILE_DUPLICATE && !folderRun)) {
        QStringList names;
        const QString trash = CConfig::instance()->GetTrashPath();
        for (const QString& path : m_listLoadPaths) {
            if (m_bAbort)
                return true;
            OpenDirGetNames(names, QFileInfo(path), trash, 0);
        }
        if (m_bAbort)
            return true;
        names.removeDuplicates();
        m_pMusicLink->LoadExMusicFiles(names);
    }
    if (folderRun) {
        // Sub-folders are walked too; the folder being walked is shown meanwhile.
        m_iTotalDedupeInput = m_pMusicLink->AddDedupeSources(m_listLoadPaths, [this](const QString& folder) {
            Q_EMIT ScaningPath(folder);
            return !m_bAbort;
        });
    }
    m_listLoadPaths.clear();
    return true;
}

void CMainUI::OpenDirGetNames(QStringList& names, const QFileInfo& entry, const QString& skip, int depth)
{
    if (m_bAbort)
        return;
    if (entry.isDir()) {
        const QString path = entry.absoluteFilePath();
        if (!skip.isEmpty() && path.contains(skip, Qt::CaseInsensitive))
            return;
        Q_EMIT ScaningPath(path);
        const QFileInfoList list = QDir(path).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& child : list) {
            if (m_bAbort)
                return;
            OpenDirGetNames(names, child, skip, depth);
        }
    } else if (entry.isFile()) {
        const QString path = entry.filePath();
        const QString ext = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
        if (ext.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0
            || ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0)
            names << path;
    }
}

void CMainUI::ReadyToLoadingOK(bool bOK)
{
    if (m_bAbort)
        return;
    m_readyThread->Join();   // its last act was the signal
    m_pPauseBtn->setEnabled(true);
    if (bOK) {
        m_pAnalyWidget->hide();
        // A load or scan that cannot start ends as failed instead of waiting for an end that
        // never comes.
        if (m_pMusicLink->LoadiTunesMusic() != 0) {
            LoadFailed();
            return;
        }
        if (m_iPhaseState == 2)
            PausePhase(true);   // paused before the load existed
        return;
    }
    if (m_eRequestedMode == MM_RUN_ITUNES) {
        const int run = m_iRunId;
        QMessageBox box(QMessageBox::Information, QString(),
                        tr("Oops! An error occurred while loading the iTunes library.\nPlease check that "
                           "the library file exists and can be read,\nthen click Try Again to continue."),
                        QMessageBox::Ok);
        box.exec();
        if (m_bAbort || run != m_iRunId)
            return;
    }
    LoadFailed();
}

void CMainUI::AcceptLoadOK()
{
    if (m_bAbort || m_iRunPhase != 1 || m_iPhaseState == 3)
        return;
    if (m_bFolderRun) {
        m_eEngineMode = MM_RUN_FILE_DUPLICATE;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            iPauseThread = 0;
            bAnalyzeQuit = 0;
        }
        // The grouping runs off the GUI thread and hands its rows over queued.
        m_analyzeThread->Prepare(m_iRunId, true, Report());
        m_analyzeThread->start(QThread::InheritPriority);
        return;
    }
    tagMusicRunMode mode = m_eEngineMode;
    const int count = m_pMusicLink->GetMusicCountAMode(nullptr, &mode);
    m_eEngineMode = mode;
    if (count <= 0) {
        LoadFailed();
        return;
    }
    m_iPhaseState = 3;
    SetEditActions(false, false);
    AnalyzeMusicList();
}

void CMainUI::LoadFailed()
{
    m_pProgressBar->setValue(10000);
    m_pProgressStack->setCurrentIndex(1);
    const bool resumed = m_eRequestedMode == MM_RUN_PROJECT
        && (m_strProjectPath.isEmpty() || m_strProjectPath == g_strDBName);
    // Nothing was loaded: no score, and nothing that reads as a tidy library.
    ShowScore(false);
    if (m_eRequestedMode == MM_RUN_PROJECT) {
        m_pTickerLabel->ClearText();
        m_pTickerLabel->setHidden(true);
    } else {
        SetTicker({tr("Unbelievable, no music files found! Want to try again?"),
                   tr("Hah, nothing found. You must be playing hide-and-seek with me.")});
    }
    // A warning, not the finished run's check mark; no overlay over the empty list.
    ShowWarningPicture();
    m_pAnalyWidget->hide();
    m_iPhaseState = 3;
    SetEditActions(false, false);
    // A resumed run that cannot load was cut off during its own load: trying it again cannot
    // help, so the way back leads to a new run.
    m_pTryAgainBtn->setText(resumed ? tr("Return") : tr("  Try Again"));
    m_pButtonStack->setCurrentIndex(3);
    switch (m_eRequestedMode.load()) {
    case MM_RUN_ITUNES:
    case MM_RUN_ITUNES_DUPLICATE: SetStatus(tr("No valid iTunes library XML file found. Please go back and try again.")); break;
    case MM_RUN_FILES:
    case MM_RUN_FILE_DUPLICATE: SetStatus(tr("No music files found. Please go back and try again.")); break;
    case MM_RUN_PROJECT:
        SetStatus(resumed ? tr("The earlier run was interrupted before it was complete and cannot be continued. "
                               "Please go back and start a new one.")
                          : tr("Invalid project file. Please go back and try again."));
        break;
    default: SetStatus(QString()); break;
    }
    // A resumed run keeps its working database: the failure may be passing.
    if (!resumed)
        DeleteDBFile();
    Q_EMIT RunEnded();
}

void CMainUI::LoadXMLPath()
{
    // The start page's own texts: it tells its two states apart by them.
    m_pStartUI->SetMelodrixBtnText(m_eRequestedMode == MM_RUN_ITUNES && m_pTryAgainBtn->text() == tr("  Try Again")
                                       ? QCoreApplication::translate("CStartUI", "Select Library XML File")
                                       : QCoreApplication::translate("CStartUI", "Clean Up iTunes"));
    m_analyzeThread->Join();   // a perfect-score end: the thread is past its last signal
    m_iRunId = m_pMusicLink->NewRun();
    DelelteLoadTreeItem();
    ClearCache();
    const bool resumed = m_eRequestedMode == MM_RUN_PROJECT && m_iRunPhase == 1
        && (m_strProjectPath.isEmpty() || m_strProjectPath == g_strDBName);
    if (!resumed)
        DeleteDBFile();
    ResetRun();
    m_pRefixBtn->hide();
    m_pScore->setText(QStringLiteral("100"));
    m_pScoreName->show();
    m_pScore->show();
    m_pButtonStack->setCurrentIndex(0);
    m_pHeadStack->setCurrentIndex(1);
    m_pCentralStack->setCurrentIndex(2);
    m_pAnalyWidget->hide();
    if (isDuplicateMode(m_eRequestedMode))
        Duplicate();
}

void CMainUI::ResetRun()
{
    SetPhase(0, 0);
    m_dScore = 10000;
    m_dScoreStep = 0;
    m_iSavedFixProgress = -1;
    m_bCloseAfterApply = false;
    m_bDeleteDB = false;
    m_eEngineMode = MM_RUN_NONE;
    m_iApplyFailed = 0;
}

// ---- analysis phase

void CMainUI::AnalyzeMusicList()
{
    m_pMovie->stop();
    CConfig* config = CConfig::instance();
    int options = 0;
    if (!isDuplicateMode(m_eEngineMode)) {
        SetStatus(tr("Preparing report, please wait a moment..."));
        SetAnimBackground(QStringLiteral("scanned_bg"));
        m_pMovie->setFileName(QStringLiteral(":/res/res/mac/gif/scanned.gif"));
        m_pAnalyWidget->SetFash(true);
        options = config->m_iGeneralMask;
    } else {
        DelelteLoadTreeItem();
        SetStatus(tr("Scanning music, please wait a moment..."));
        SetAnimBackground(QStringLiteral("duplicate_bg"));
        m_pMovie->setFileName(QStringLiteral(":/res/res/mac/gif/duplicate.gif"));
        options = config->m_iDuplicateMask;
    }
    m_pMovie->setScaledSize(QSize(int(89 * g_dscale), int(89 * g_dscale)));
    if (!m_pAnimLabel->movie())
        m_pAnimLabel->setMovie(m_pMovie);
    m_pMovie->start();
    m_pProgressBar->setValue(0);
    SetPhase(2, 1);
    SetEditActions(true, false);
    SetPauseSkin(true);
    m_iPhaseOptions = config->m_iGeneralMask;   // the scoring's mask, read once for the phase
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        iPauseThread = 0;
        bAnalyzeQuit = 0;
    }
    SetReportExit(false);
    if (m_pMusicLink->AnalyzeMusicInfo(options) != 0)
        LoadFailed();
}

void CMainUI::AcceptAnalyzeInfo()
{
    if (m_bAbort || m_iRunPhase != 2 || m_analyzeThread->isRunning())
        return;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        iPauseThread = m_iPhaseState == 2 ? 1 : 0;   // paused before the scoring existed
        bAnalyzeQuit = 0;
    }
    m_analyzeThread->Prepare(m_iRunId, false, Report());
    m_analyzeThread->start(QThread::InheritPriority);
}

void CMainUI::AcceptRunItems(int runId, std::vector<tagRunItem>& items)
{
    if (runId != m_iRunId)
        return;
    for (tagRunItem& item : items) {
        switch (item.kind) {
        case tagRunItem::eReport:
            Report()->AddReportItem(item.track, item.absence, item.state, item.groupId, item.index, true);
            break;
        case tagRunItem::eDuplicate:
            Duplicates()->AddDuplicateItem(item.track, item.absence, item.state, item.groupId);
            break;
        case tagRunItem::eRecord:
            m_vecDedupeRecords.push_back(item.record);
            Duplicates()->AddDuplicateItem(item.record.get(), item.absence, item.state, item.groupId, item.joins);
            break;
        }
    }
}

void CMainUI::AcceptGroups(int runId, double score, double step)
{
    if (runId != m_iRunId)
        return;
    m_dScoreStep = step;
    m_dScore = score;
}

void CMainUI::AcceptNoMusicFound(int runId)
{
    if (runId != m_iRunId || m_bAbort)
        return;
    m_eEngineMode = MM_RUN_NONE;   // no duplicate texts for a run that had nothing to compare
    DelelteLoadTreeItem();
    m_pAnalyWidget->hide();
    LoadFailed();
    // Nothing was scored: the score is not shown until the next run.
    m_pScoreName->hide();
    m_pScore->hide();
}

void CMainUI::UpdataReport()
{
    m_iPhaseState = 3;
    SetEditActions(false, false);
    m_pProgressBar->setValue(10000);
    m_pTickerLabel->ClearText();
    const bool duplicates = isDuplicateMode(m_eEngineMode);
    if (m_dScore < 10000) {
        DelelteLoadTreeItem();
        m_pScore->setText(QString::number(int(m_dScore / 100)));
        m_pAnalyWidget->hide();
        if (!duplicates) {
            const bool resumed = m_eRequestedMode == MM_RUN_PROJECT;
            Report()->ShowReport(resumed);
            ShowCentralPage(1);
            m_pButtonStack->setCurrentIndex(1);
            SetScoreBandTicker();
            if (resumed) {
                m_pButtonStack->setCurrentIndex(2);
                if (Report()->CalculateScore() > 0)
                    m_pRefixBtn->show();
            }
        } else {
            m_pMovie->stop();
            m_pAnimLabel->clear();
            SetAnimBackground(QStringLiteral("duplicate"));
            ClearCache();
            Duplicates()->Calculate();
            Duplicates()->ShowDuplicate(1);
            ShowCentralPage(3);
            m_pButtonStack->setCurrentIndex(5);
            SetDuplicatesFoundTicker();
        }
    } else {
        ClearCache();
        SetStatus(QString());
        SetAnimBackground(QStringLiteral("fix_end_bg"));
        ShowStill(QStringLiteral(":/res/res/mac/gif/fix_end.gif"));
        if (m_pHeadStack->currentIndex() != 1)
            m_pAnalyWidget->SetFash(false);
        m_pTryAgainBtn->setText(tr("Return"));
        m_pButtonStack->setCurrentIndex(3);
        SetNothingFoundTicker(duplicates);
    }
    m_pProgressStack->setCurrentIndex(1);
    m_pTickerLabel->setHidden(false);
    Q_EMIT RunEnded();
}

void CMainUI::UpdateProcess(int iProcess)
{
    if (m_iRunPhase == 1 || m_iRunPhase == 2) {
        // Per analysed track: shown once the delivery is through.
        PendHeaderUpdate();
        m_header.score = m_header.score || m_iRunPhase == 2;
        const int width = m_pProgressBar->width();
        const int floor = width > 0 ? 150000 / width : 0;
        m_header.progress = std::min(10000, std::max(iProcess, floor));
        return;
    }
    SetProgress(iProcess);
}

void CMainUI::ReportFixInfo(int iMissNum, int iPross)
{
    if (iMissNum >= 0) {
        const double step = m_dScoreStep;
        double score = 10000 - iMissNum * step * 0.25;
        if (score + step * 0.25 > 10000) {
            score = 10000;
            m_pRefixBtn->hide();
        } else if (score <= 0) {
            score = 0;
        }
        m_dScore = score;
        m_pScore->setText(QString::number(int(score / 100)));
    }
    SetProgress(iPross);
}

void CMainUI::StartFixAll(const QString& strName, const QString& fisrtStr, int secondNum, int thirdNum)
{
    m_strFixText = strName;
    m_strFixFirst = fisrtStr;
    m_iUndone = 0;   // a new result: a scan's or a removal's
    m_iFixSecond = secondNum;
    m_iFixThird = thirdNum;
    SetStatus(strName);
}

void CMainUI::MoveFailedItemState()
{
    SetStatus(tr("Processing the list of failed songs, please wait..."));
    m_pAnalyWidget->SetFash(true);
    SetEditActions(false, false);
    m_pPauseBtn->setEnabled(false);
}

void CMainUI::MoveFailedItemStateOK()
{
    m_pAnalyWidget->hide();
    // The move can end the pass (the apply page is idle then): Pause only while a phase runs.
    SetEditActions(m_iPhaseState == 1, m_iPhaseState == 2);
    m_pPauseBtn->setEnabled(true);
}

// ---- folder duplicate run

void CMainUI::Duplicate()
{
    m_pMovie->stop();
    m_pAnimLabel->clear();
    SetAnimBackground(QStringLiteral("duplicate"));
    m_pProgressStack->setCurrentIndex(1);
    SetTicker({tr("Let Melodrix help you clean up duplicate songs in your music library!")});
    SetStatus(tr("Drag and drop or add music files or folders to find duplicates."));
    ShowCentralPage(3);
    m_pButtonStack->setCurrentIndex(4);
    m_pHeadStack->setCurrentIndex(0);
    Duplicates()->ClearTrash();
}

void CMainUI::ScanDuplicate()
{
    // A start that would be refused leaves the chosen sources where they are.
    if (WorkersRunning())
        return;
    QStringList sources;
    Duplicates()->GetMusicNames(sources);
    if (!sources.isEmpty())
        LoadStartParam(sources, g_strDBName, MM_RUN_FILE_DUPLICATE);
}

// ---- fix, apply and remove phases

void CMainUI::Fixall()
{
    m_iPhaseState = 1;
    SetEditActions(true, false);
    SetPauseSkin(true);
    m_iRunPhase = 3;
    m_pProgressBar->setValue(0);
    m_pRefixBtn->hide();
    SetAnimBackground(QStringLiteral("fix_bg"));
    ShowAnimation(QStringLiteral(":/res/res/mac/gif/fix.gif"));
    m_pTickerLabel->setHidden(true);
    m_pProgressStack->setCurrentIndex(0);
    SetProgressColors(true);
    Report()->SetArtworkState(MM_STATE_RUN);
    Report()->SetFixState(CAnalyReportBase::eFixRunning);
    m_pButtonStack->setCurrentIndex(0);
    Report()->StopPlay();
    Report()->FixAnalyList();
}

void CMainUI::ButControl()
{
    if (Report()->IsNeedFix()) {
        Fixall();
        return;
    }
    m_iPhaseState = 1;
    SetEditActions(true, false);
    SetPauseSkin(true);
    m_iRunPhase = 3;
    m_pProgressBar->setValue(0);
    m_pRefixBtn->hide();
    m_pTickerLabel->setHidden(true);
    m_pProgressStack->setCurrentIndex(0);
    SetProgressColors(true);
    m_pButtonStack->setCurrentIndex(0);
    Report()->StartFixFailed();
    m_bAppliedText = false;
}

void CMainUI::EndFialedState(bool f)
{
    m_pRefixBtn->setVisible(!f && m_pButtonStack->currentIndex() != 1);
}

QStringList CMainUI::FixEndTicker() const
{
    // Says what the pass did: a congratulation only when its problems really went.
    const CAnalyReportBase::EFixOutcome outcome =
        m_pAnalyReport ? m_pAnalyReport->FixOutcome() : CAnalyReportBase::eFixOutcomeValues;
    switch (outcome) {
    case CAnalyReportBase::eFixOutcomeNotConfigured:
        return {tr("Online identification is not configured, so no track was changed.")};
    case CAnalyReportBase::eFixOutcomeUnreached:
        return {tr("The recognition service could not be reached, so no track was changed. "
                   "Check the network connection and try again.")};
    case CAnalyReportBase::eFixOutcomeNoValues:
        return {tr("No track could be identified online. You can correct the tracks by hand "
                   "in the tag editor.")};
    case CAnalyReportBase::eFixOutcomeNothingToDo:
    case CAnalyReportBase::eFixOutcomeValues:
        break;
    }
    if (m_dScore >= 10000)
        return {tr("Congratulations! Your library looks great now. You can apply all the results."),
                tr("Relax now and enjoy a great music feast.")};
    const int valued = m_pAnalyReport ? m_pAnalyReport->FixValuedTracks() : 0;
    return {tr("%n track(s) received new values. You can apply the results now.", nullptr, valued)};
}

bool CMainUI::FixEndChangedSomething() const
{
    if (!m_pAnalyReport)
        return true;
    switch (m_pAnalyReport->FixOutcome()) {
    case CAnalyReportBase::eFixOutcomeNotConfigured:
    case CAnalyReportBase::eFixOutcomeUnreached:
    case CAnalyReportBase::eFixOutcomeNoValues:
        return false;
    case CAnalyReportBase::eFixOutcomeNothingToDo:
    case CAnalyReportBase::eFixOutcomeValues:
        break;
    }
    return m_dScore >= 10000 || m_pAnalyReport->FixValuedTracks() > 0;
}

void CMainUI::ReportFixAllComplete()
{
    SetTicker(FixEndTicker());
    m_pProgressStack->setCurrentIndex(1);
    // The check mark only when the pass left the library better; else the picture of an end
    // that did not go as hoped, as its words say.
    if (FixEndChangedSomething()) {
        SetAnimBackground(QStringLiteral("fix_end_bg"));
        ShowAnimation(QStringLiteral(":/res/res/mac/gif/fix_end.gif"));
    } else {
        ShowWarningPicture();
    }
    SetPhase(4, 0);
    SetEditActions(false, false);
    m_pButtonStack->setCurrentIndex(2);
}

void CMainUI::ApplyiTunes()
{
    if (m_applyThread->isRunning())
        return;
    CConfig* config = CConfig::instance();
    const int replace = config->m_iReplaceMask;
    if ((replace & 0x80000) && (replace & 0x7000C00)) {
        const QPointer<CMainUI> self(this);
        const bool yes = AskYes(QString(), tr("Are you sure you want to replace the songs' tags and apply the results?"),
                                tr("Yes"), tr("No"));
        if (!self)
            return;
        if (!yes)
            config->m_iReplaceMask = replace & ~0x80000;
    }
    m_pRefixBtn->hide();
    SetPhase(4, 1);
    ShowCentralPage(1);
    m_pAnalyWidget->SetFash(true);
    SetEditActions(true, false);
    SetPauseSkin(true);
    m_pButtonStack->setCurrentIndex(0);
    if (m_pProgressStack->currentIndex() == 1) {
        m_pProgressStack->setCurrentIndex(0);
    } else {
        m_pApplySaveLabel->hide();
        m_iSavedFixProgress = m_pProgressBar->value();
        m_pProgressBar->setValue(0);
    }
    m_bApplyingText = true;
    m_iApplyFailed = 0;
    SetStatus(tr("Applying the results, please wait a moment."));
    // The view takes what its apply works on here, on the GUI thread (the editor's last edit,
    // the replace word as the question left it): the apply thread touches no widget.
    Report()->PrepareApply();
    m_applyThread->Prepare(m_iRunId, Report(), nullptr);
    m_applyThread->start(QThread::InheritPriority);
}

void CMainUI::RemoveDuplicate()
{
    if (m_applyThread->isRunning())
        return;
    while (CConfig::instance()->GetMsgInfo() == 0) {
        const QPointer<CMainUI> self(this);
        CMessgboxEx box(this);
        const int result = box.exec();
        if (!self || result != 1)
            return;
        break;
    }
    m_pRefixBtn->hide();
    SetPhase(4, 1);
    m_pAnalyWidget->SetFash(true);
    SetEditActions(true, false);
    SetPauseSkin(true);
    m_pButtonStack->setCurrentIndex(0);
    m_pProgressStack->setCurrentIndex(1);
    SetTicker({tr("Melodrix is cleaning up duplicate songs.")});
    m_bRemovingText = true;
    m_iApplyFailed = 0;
    SetStatus(tr("Removing duplicate songs, please wait..."));
    m_applyThread->Prepare(m_iRunId, nullptr, Duplicates());
    m_applyThread->start(QThread::InheritPriority);
}

void CMainUI::UpdataApplyOK()
{
    qDebug("------::UpdataApplyOK begin");
    m_applyThread->Join();   // past its last signal
    m_iPhaseState = 3;
    m_pAnalyWidget->hide();
    // A view that failed has said how many in the status line (its signals came before this
    // end); the window never says success over it.
    const bool removal = isDuplicateMode(m_eEngineMode);
    m_iApplyFailed = removal ? Duplicates()->RemoveFailures() : Report()->ApplyFailures();
    if (removal) {
        SetEditActions(false, false);
        m_pButtonStack->setCurrentIndex(5);
        if (m_iApplyFailed > 0)
            SetTicker({m_strFixText});
        else
            SetTicker({tr("Congratulations! The duplicates have been removed.")});
    } else if (m_iSavedFixProgress < 0 || m_iSavedFixProgress >= 10000) {
        SetEditActions(false, false);
        m_pProgressStack->setCurrentIndex(1);
        m_pButtonStack->setCurrentIndex(2);
        if (m_dScore >= 10000 && m_iApplyFailed == 0) {
            SetStatus(tr("Results applied."));
        } else {
            if (m_iApplyFailed == 0)
                SetStatus(tr("Results applied. You can fix again."));
            m_pRefixBtn->show();
        }
        m_bAppliedText = m_iApplyFailed == 0;
    } else {
        m_pApplySaveLabel->show();
        if (m_iApplyFailed == 0)
            SetStatus(tr("Paused."));
        SetPauseSkin(false);
        m_pProgressBar->setValue(m_iSavedFixProgress);
        m_iSavedFixProgress = -1;
        SetPhase(3, 2);
    }
    qDebug("------::UpdataApplyOK end_1");
    if (m_bCloseAfterApply) {
        close();
        qDebug("------::UpdataApplyOK end_2");
    }
}

void CMainUI::AddFixMissNum(int iAddNum)
{
    if (iAddNum == 0)
        return;
    const double step = m_dScoreStep;
    double score = m_dScore + iAddNum * step;
    if (score + step > 10000)
        score = 10000;
    else if (score <= 0)
        score = 0;
    m_dScore = score;
    m_pScore->setText(QString::number(int(score / 100)));
}

void CMainUI::SetRemoveEnable(bool enable)
{
    m_pRemoveBtn->setEnabled(enable);
}

// After an undo the removal's congratulation is no longer true: the line says what is back and
// what is left.
void CMainUI::AcceptRemovalUndone(int remaining)
{
    ++m_iUndone;
    m_iUndoneRemaining = remaining;
    SetStatus(fixtext::UndoneText(m_iUndone, remaining));
    if (remaining > 0)
        SetDuplicatesFoundTicker();
    else
        SetTicker({tr("Congratulations! The duplicates have been removed.")});
}

void CMainUI::AcceptDowldInfo(void*, int, int, int) {}

// ---- pause, Home, close, projects

void CMainUI::PausePhase(bool pause)
{
    const tagCtlState state = pause ? MM_STATE_PAUSE : MM_STATE_RUN;
    switch (m_iRunPhase) {
    case 1:
        if (pause)
            PauseDedupeThread();
        else
            ContinueDedupeThread();
        m_pMusicLink->SendCtlCmd(MM_CMD_LOAD, state);
        break;
    case 2:
        if (m_analyzeThread->isRunning()) {
            std::lock_guard<std::mutex> lock(g_mutex);
            iPauseThread = pause ? 1 : 0;
            g_mycond.notify_all();
        } else {
            m_pMusicLink->SendCtlCmd(MM_CMD_ANALYZE, state);
        }
        break;
    case 3:
        Report()->SetFixState(pause ? CAnalyReportBase::eFixStopped : CAnalyReportBase::eFixRunning);
        if (pause) {
            Report()->PullPause();
            m_pApplySaveLabel->show();
            m_iFixSecond = m_iFixThird = 0;
        } else {
            Report()->PullResume();
            m_pApplySaveLabel->hide();
        }
        break;
    case 4:
        if (isDuplicateMode(m_eEngineMode))
            Duplicates()->AppleyCondition(state, true);
        else
            Report()->AppleyCondition(state, true);
        if (pause)
            m_bApplyingText = m_bRemovingText = false;
        break;
    default:
        break;
    }
}

void CMainUI::CancelGroup()
{
    if (m_iRunPhase >= 1 && m_iRunPhase <= 4 && (m_iPhaseState == 1 || m_iPhaseState == 2)) {
        const bool pause = m_iPhaseState == 1;
        PausePhase(pause);
        m_iPhaseState = pause ? 2 : 1;
        SetEditActions(!pause, pause);
        static const char* const kPaused[] = {
            QT_TR_NOOP("Paused. Want to continue and explore the world of music?"), QT_TR_NOOP("Pause"),
            QT_TR_NOOP("Paused."), QT_TR_NOOP("Paused. Want to continue and experience a new library?")};
        static const char* const kContinued[] = {
            QT_TR_NOOP("Continuing to scan the music library, please wait a moment."), QT_TR_NOOP("Continue"),
            QT_TR_NOOP("Continuing to fix, please wait a moment."),
            QT_TR_NOOP("Continuing to apply the results, please wait a moment.")};
        SetStatus(tr(pause ? kPaused[m_iRunPhase - 1] : kContinued[m_iRunPhase - 1]));
        if (pause) {
            m_pMovie->setPaused(true);
            m_pAnalyWidget->Stop();
        } else {
            m_pMovie->setPaused(false);
            m_pAnalyWidget->Start();
        }
    }
    if (m_iPhaseState == 2)
        SetPauseSkin(false);
    else if (m_iPhaseState == 1)
        SetPauseSkin(true);
}

bool CMainUI::StopRun()
{
    // One bound for all the waits: a worker that outlives it is waited for later, by PendStop.
    const QDeadlineTimer deadline(m_iStopWaitMs);
    m_bAbort = true;
    // A library document being read stops at its next element, not at its end.
    m_pMusicLink->StopLibraryRead(true);
    if (WorkersRunning()) {
        // The waits below hold the window: say what it is doing before they start.
        SetStatus(tr("Stopping, please wait..."));
        m_pStatusLabel->repaint();
    }
    // The ready thread first: it ends at its next check, and nothing it starts may follow the stop.
    bool ended = m_readyThread->Join(deadline);
    SetReportExit(true);
    if (m_pDuplicate)
        m_pDuplicate->m_bAbort = true;
    // The finder too: a scan stops and its results go.
    if (m_bFolderRun || HomeCurrentPageIndex() == 2) {
        QuitDedupeThread();
        DedupeDealloc();
    }
    m_pMusicLink->SetExitState(1);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        bAnalyzeQuit = 1;
        iPauseThread = 0;
        g_mycond.notify_all();
    }
    ended = m_analyzeThread->Join(deadline) && ended;
    const bool applying = m_applyThread->isRunning();
    // A view not built yet has nothing running.
    if (isDuplicateMode(m_eEngineMode)) {
        if (m_pDuplicate)
            m_pDuplicate->AppleyCondition(MM_STATE_RUN, applying);
    } else if (m_pAnalyReport) {
        m_pAnalyReport->AppleyCondition(MM_STATE_RUN, applying);
    }
    ended = m_applyThread->Join(deadline) && ended;
    if (m_iPhaseState == 2 && (m_iRunPhase == 1 || m_iRunPhase == 2))
        m_pMusicLink->SendCtlCmd(static_cast<tagCtlCmd>(m_iRunPhase), MM_STATE_STOP);
    m_iRunId = m_pMusicLink->NewRun();
    return ended;
}

void CMainUI::PendStop(EStopPending what)
{
    WriteUILog(QStringLiteral("A worker is still stopping"));
    m_eStopPending = what;
    m_pToolBar->setEnabled(false);
    m_pCentralStack->setEnabled(false);
    SetEditActions(false, false);
    if (!m_pStopTimer) {
        m_pStopTimer = new QTimer(this);
        m_pStopTimer->setInterval(20);
        connect(m_pStopTimer, &QTimer::timeout, this, [this] {
            if (m_readyThread->isRunning() || m_analyzeThread->isRunning() || m_applyThread->isRunning())
                return;
            m_pStopTimer->stop();
            m_readyThread->Join();   // ended: these return at once
            m_analyzeThread->Join();
            m_applyThread->Join();
            const EStopPending pending = m_eStopPending;
            m_eStopPending = eStopNone;
            m_pToolBar->setEnabled(true);
            m_pCentralStack->setEnabled(true);
            if (pending == eStopClose)
                close();
            else
                FinishHome();
        });
    }
    m_pStopTimer->start();
}

void CMainUI::GoHome()
{
    WriteUILog(QStringLiteral("Enter GoHome()"));
    if (m_eStopPending != eStopNone)
        return;   // this run is already being left
    if (m_pProgressStack->currentIndex() == 0 && m_iRunPhase != 0) {
        const QPointer<CMainUI> self(this);
        // A paused fix's answers are let through while the question is open.
        const bool waiting = m_pAnalyReport && m_pAnalyReport->IsWaiting();
        if (m_pAnalyReport)
            m_pAnalyReport->SetWaiting(false);
        const bool yes = AskYes(tr("Are you sure you want to go back to Home?"),
                                tr("Are you sure you want to go back to Home? If you do, the scan results will not be saved."),
                                tr("Yes"), tr("Cancel"));
        if (!self)
            return;
        if (!yes) {
            if (m_pAnalyReport)
                m_pAnalyReport->SetWaiting(waiting);
            return;
        }
    }
    if (!StopRun()) {
        PendStop(eStopHome);
        return;
    }
    FinishHome();
}

void CMainUI::FinishHome()
{
    DelelteLoadTreeItem();
    if (m_pAnalyReport)
        m_pAnalyReport->StopWorking();
    ClearCache();
    // The run's status goes with it: a failed save's box must not stand over the run's last
    // count.
    ClearRunStatus();
    // A failed save keeps the working database: it holds the only copy of the run's results.
    if (SaveToDB(true))
        DeleteDBFile();
    else if (m_pMusicLink)
        m_pMusicLink->DestroyMusicLibrary();
    ResetRun();
    m_eRequestedMode = MM_RUN_NONE;
    m_pRefixBtn->hide();
    m_pApplySaveLabel->hide();
    m_pRemoveBtn->setEnabled(true);
    m_pScore->setText(QStringLiteral("100"));
    m_pButtonStack->show();
    m_pButtonStack->setCurrentIndex(0);
    m_pHeadStack->setCurrentIndex(1);
    m_pCentralStack->setCurrentIndex(2);
    if (m_pDuplicate)
        m_pDuplicate->StopWorking();
    m_pAnalyWidget->hide();
    SetEditActions(false, false);
    SetPauseSkin(true);
}

void CMainUI::closeEvent(QCloseEvent* event)
{
    WriteUILog(QStringLiteral("Enter CMainUI::closeEvent!"));
    if (m_eStopPending != eStopNone) {
        // Leaving the run already: the close follows once its workers have ended.
        event->ignore();
        m_eStopPending = eStopClose;
        m_bCloseAsked = true;
        return;
    }
    if (!m_bCloseAfterApply && !m_bCloseAsked && m_pAnalyReport && m_pAnalyReport->IsNeedApply()) {
        QMessageBox box(QMessageBox::Warning, tr("Do you want to apply new results?"),
                        tr("Do you want to apply the new results?"), QMessageBox::NoButton, this);
        QPushButton* apply = box.addButton(tr("Apply"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        QPushButton* ignore = box.addButton(tr("Ignore"), QMessageBox::DestructiveRole);
        box.setDefaultButton(ignore);
        box.exec();
        if (box.clickedButton() == cancel) {
            event->ignore();
            return;
        }
        if (box.clickedButton() == apply) {
            event->ignore();
            m_bCloseAfterApply = true;
            if (m_iRunPhase == 3 && m_iPhaseState == 1) {
                // A running fix pass stops, and its recognition work ends, before the apply.
                Report()->SetFixState(CAnalyReportBase::eFixStopped);
                Report()->PullPause();
                Report()->WaitForAcrThreadPoolFinished();
                m_iPhaseState = 2;
            }
            ApplyiTunes();
            return;
        }
    }
    if (m_applyThread->isRunning() && m_bCloseAfterApply) {
        event->ignore();   // the apply the close asked for ends first
        return;
    }
    if (!StopRun()) {
        event->ignore();
        m_bCloseAsked = true;
        PendStop(eStopClose);
        return;
    }
    if (m_pAnalyReport) {
        m_pAnalyReport->StopWorking();
        m_pAnalyReport->WaitForAcrThreadPoolFinished();
    }
    ClearCache();
    SaveToDB(true);
    if (m_bDeleteDB)
        DeleteDBFile();
    QMainWindow::closeEvent(event);
}

void CMainUI::ApplyOrSave(int which)
{
    // A paused fix's answers are let through for the time of this call.
    const bool waiting = m_pAnalyReport && m_pAnalyReport->IsWaiting();
    if (waiting)
        m_pAnalyReport->SetWaiting(false);
    const QPointer<CMainUI> self(this);
    if (which == 1) {
        ApplyiTunes();
    } else if (which == 3) {
        const QString path = GetSaveFileFunWithType(musicFolder(), "vornikdata");
        if (!self)
            return;
        m_strProjectPath = path;
        SaveToDB(false);
    }
    if (self && waiting)
        m_pAnalyReport->SetWaiting(true);
}

bool CMainUI::SaveToDB(bool bExit)
{
    if (m_pAnalyReport)
        m_pAnalyReport->CommitEdits();   // what was typed goes into the saved project
    if (m_strProjectPath.isEmpty() || m_strProjectPath == g_strDBName) {
        // Only a run on show that is done with can go; on the start page the working database
        // is one kept for the resume offer (a failed save, a declined offer).
        if (bExit && m_iRunPhase != 0 && isFileExtist(g_strDBName)
            && !(m_pAnalyReport && m_pAnalyReport->IsNeedApply()) && m_pScore->text() == QLatin1String("100"))
            m_bDeleteDB = true;
        m_strProjectPath.clear();
        return true;
    }
    bool busy = false;
    const bool ok = isFileExtist(g_strDBName) && BackupDatabase(g_strDBName, m_strProjectPath, m_iSaveWaitMs, &busy);
    if (!ok) {
        WriteUILog(QStringLiteral("Copy To Save Failed"));
        // Leaving the run (Home, close), the working database stays for the next start's offer.
        QString text;
        if (bExit)
            text = busy ? tr("The project could not be saved: the results were busy being written. They are kept "
                             "until you start a new run, and Melodrix offers to continue them when it starts next.")
                        : tr("The project could not be saved. The results are kept until you start a new run, "
                             "and Melodrix offers to continue them when it starts next.");
        else
            text = busy ? tr("The project could not be saved: the results were busy being written. "
                             "Please try again in a moment.")
                        : tr("The project could not be saved.");
        QMessageBox::warning(this, QString(), text);
    } else if (bExit) {
        m_bDeleteDB = true;
    }
    m_strProjectPath.clear();
    return ok;
}

void CMainUI::DeleteDBFile()
{
    if (m_pMusicLink)
        m_pMusicLink->DestroyMusicLibrary();
    if (QFile::exists(g_strDBName) && !QFile::remove(g_strDBName))
        WriteUILog(QStringLiteral("Delete DB Failed:%1").arg(g_strDBName));
    QString snapshot = g_strDBName;
    snapshot.replace(QStringLiteral("MusicLibrary.db"), QStringLiteral("MusicLibraryz.db"));
    if (QFile::exists(snapshot) && !QFile::remove(snapshot))
        WriteUILog(QStringLiteral("Delete ZDB Failed:%1").arg(snapshot));
}
