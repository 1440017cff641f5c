// CMainUI: actions and menus, the connections between the pages and the window, the Help
// menu's small slots and the texts in the current language.
#include "mainui.h"

#include "about.h"
#include "commonui.h"
#include "customcontrols.h"
#include "startui.h"
#include "treewidget.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>

void CMainUI::CreateActions()
{
    const auto make = [this](QAction*& action, const QString& text, QAction::MenuRole role) {
        action = new QAction(text, this);
        action->setMenuRole(role);
    };
    make(m_pAboutAct, tr("About"), QAction::AboutRole);
    make(m_pPreferencesAct, tr("Preferences"), QAction::PreferencesRole);
    make(m_pPauseAct, tr("Pause"), QAction::NoRole);
    make(m_pContinueAct, tr("Continue"), QAction::NoRole);
    make(m_pSaveProjectAct, tr("Save Project"), QAction::NoRole);
    make(m_pHomepageAct, tr("Homepage"), QAction::NoRole);
    make(m_pSupportAct, tr("Support"), QAction::NoRole);
    make(m_pBugReportAct, tr("Bug Report"), QAction::NoRole);
    make(m_pHelpAct, tr("Help"), QAction::NoRole);
    make(m_pUpdateAct, tr("Check for updates"), QAction::NoRole);
    make(m_pTranslateAct, tr("Translate Melodrix Mac for us"), QAction::NoRole);

    connect(m_pAboutAct, &QAction::triggered, this, &CMainUI::About);
    connect(m_pPreferencesAct, &QAction::triggered, this, &CMainUI::Preferences);
    connect(m_pPauseAct, &QAction::triggered, this, &CMainUI::CancelGroup);
    connect(m_pContinueAct, &QAction::triggered, this, &CMainUI::CancelGroup);
    connect(m_pSaveProjectAct, &QAction::triggered, this, [this] { ApplyOrSave(); });
    connect(m_pHomepageAct, &QAction::triggered, this, &CMainUI::Home);
    connect(m_pSupportAct, &QAction::triggered, this, &CMainUI::Support);
    connect(m_pBugReportAct, &QAction::triggered, this, &CMainUI::BugReport);
    connect(m_pHelpAct, &QAction::triggered, this, &CMainUI::Help);
    connect(m_pUpdateAct, &QAction::triggered, this, &CMainUI::UpdataSoft);
    connect(m_pTranslateAct, &QAction::triggered, this, &CMainUI::Translate);
}

void CMainUI::CreateMenuBar()
{
    m_pMenuBar = new QMenuBar(this);
    setMenuBar(m_pMenuBar);
    m_pEditMenu = m_pMenuBar->addMenu(tr("Edit"));
    m_pEditMenu->addAction(m_pPauseAct);
    m_pEditMenu->addAction(m_pContinueAct);
    m_pEditMenu->addAction(m_pSaveProjectAct);
    m_pPauseAct->setEnabled(false);
    m_pContinueAct->setEnabled(false);
    m_pSaveProjectAct->setEnabled(false);

    m_pHelpMenu = m_pMenuBar->addMenu(tr("Help"));
    m_pHelpMenu->addAction(m_pHomepageAct);
    m_pHelpMenu->addAction(m_pHelpAct);
    m_pHelpMenu->addAction(m_pSupportAct);
    m_pHelpMenu->addSeparator();
    m_pHelpMenu->addAction(m_pBugReportAct);
    m_pHelpMenu->addAction(m_pUpdateAct);
    m_pHelpMenu->addAction(m_pTranslateAct);
    m_pHelpMenu->addAction(m_pAboutAct);
    m_pHelpMenu->addAction(m_pPreferencesAct);
}

void CMainUI::ConntionStolToSignals()
{
    // The report's and the duplicates view's signals are connected when they are built.
    connect(m_pStartUI, &CStartUI::Duplicate, this, &CMainUI::Duplicate);
    connect(m_pStartUI, &CStartUI::Complete, this, &CMainUI::LoadStartParam);
    connect(m_pStartUI, &CStartUI::SetPreferences, this, &CMainUI::Preferences);
    connect(m_pApplySaveLabel, &CRichLabel::Clicked, this, &CMainUI::ApplyOrSave);
    connect(m_pHomeBtn, &QPushButton::clicked, this, &CMainUI::GoHome);
    connect(m_pPauseBtn, &QPushButton::clicked, this, &CMainUI::CancelGroup);
    connect(m_pFixAllBtn, &QPushButton::clicked, this, &CMainUI::Fixall);
    connect(m_pApplyBtn, &QPushButton::clicked, this, &CMainUI::ApplyiTunes);
    connect(m_pTryAgainBtn, &QPushButton::clicked, this, &CMainUI::LoadXMLPath);
    connect(m_pLoadScrollBar, &QScrollBar::valueChanged, this, &CMainUI::LoadWidgetScrollChanged);
    connect(m_pRefixBtn, &QPushButton::clicked, this, &CMainUI::ButControl);
    connect(m_pScanBtn, &QPushButton::clicked, this, &CMainUI::ScanDuplicate);
    connect(m_pRemoveBtn, &QPushButton::clicked, this, &CMainUI::RemoveDuplicate);
}

void CMainUI::Preferences()
{
    showNormal();
    m_pServices->Preferences();
}

void CMainUI::About()
{
    showNormal();
    CAbout about(this, Qt::WindowFlags(0xC003));
    about.exec();
}

void CMainUI::Home()
{
    QDesktopServices::openUrl(QUrl(HOME));
}

void CMainUI::Help()
{
    QDesktopServices::openUrl(QUrl(HELP));
}

void CMainUI::Translate()
{
    QDesktopServices::openUrl(QUrl(g_strTranslate));
}

void CMainUI::Support()
{
    // A web address (http or https) opens in the browser, a mail address in the mail program.
    const QString address = CAbout::SupportAddress(SUPPORT);
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

void CMainUI::BugReport()
{
    m_pServices->BugReport();
}

void CMainUI::UpdataSoft()
{
    m_pServices->UpdataSoft();
}

// The five segments; the links (second and fourth) apply and save. At construction they size
// the label, on a language change they replace the old ones.
void CMainUI::FillApplySaveLabel(bool building)
{
    const struct {
        QString text;
        CRichLabel::Str_Type type;
    } segments[] = {
        {tr("You can "), CRichLabel::Str_Text},
        {tr("Apply Result"), CRichLabel::Str_Link},
        {tr(" now, or "), CRichLabel::Str_Text},
        {tr("Save Project"), CRichLabel::Str_Link},
        {tr(" to continue next time."), CRichLabel::Str_Text},
    };
    if (!building)
        m_pApplySaveLabel->ClearText();
    for (const auto& s : segments) {
        if (building)
            m_pApplySaveLabel->InsertString(s.text, s.type);
        else
            m_pApplySaveLabel->loadLanguage(s.text, s.type);
    }
    m_pApplySaveLabel->isArabic();
}

void CMainUI::SetTicker(const QStringList& messages)
{
    m_pTickerLabel->ClearText();
    for (const QString& m : messages)
        m_pTickerLabel->InputText(m);
    m_pTickerLabel->setHidden(false);
}

void CMainUI::loadLanguage()
{
    m_pScoreName->setText(tr("Music List Score: "));
    m_pRefixBtn->setText(tr("Refix"));
    FillApplySaveLabel(false);
    m_pPauseBtn->setText(tr("   Pause"));
    m_pFixAllBtn->setText(tr("   Fix All"));
    m_pApplyBtn->setText(tr("Apply"));
    m_pTryAgainBtn->setText(tr("  Try Again"));
    m_pScanBtn->setText(tr("   Scan"));
    m_pRemoveBtn->setText(tr("   Remove"));
    m_pHomeBtn->setText(tr("  Home"));
    m_pWelcomeLabel->setText(tr("Welcome!"));
    m_pWelcomeFunc->setText(tr("Melodrix is the only tool you need to tidy your music library!"));
    m_pAboutAct->setText(tr("About"));
    m_pPreferencesAct->setText(tr("Preferences"));
    m_pPauseAct->setText(tr("Pause"));
    m_pContinueAct->setText(tr("Continue"));
    m_pSaveProjectAct->setText(tr("Save Project"));
    m_pHomepageAct->setText(tr("Homepage"));
    m_pSupportAct->setText(tr("Support"));
    m_pBugReportAct->setText(tr("Bug Report"));
    m_pHelpAct->setText(tr("Help"));
    m_pUpdateAct->setText(tr("Check for updates"));
    m_pTranslateAct->setText(tr("Translate Melodrix Mac for us"));
    m_pEditMenu->setTitle(tr("Edit"));
    m_pHelpMenu->setTitle(tr("Help"));

    if (m_dScore <= 10000)
        SetHeaderTexts();

    const QString kind = tr("Library Music");
    const int first = m_pLoadScrollBar->value();
    for (int r = 0; r < m_pLoadTree->topLevelItemCount(); ++r) {
        const qsizetype entry = qsizetype(first) + r;
        if (entry >= m_strLoadName.size())
            break;
        m_pLoadTree->topLevelItem(r)->setText(1, kind);
        m_pLoadTree->topLevelItem(r)->setText(2, m_strLoadName.at(entry));
    }

    SetRTL(this);
    m_pStartUI->loadLanguage();
    FitLoadKindColumn();
    m_bLanguageLoaded = true;   // a view built later takes the language then
    if (m_pDuplicate)
        m_pDuplicate->loadLanguage();
    if (m_pAnalyReport)
        m_pAnalyReport->loadLanguage();
    LoadLink();
}

// The header's texts for the button page that shows and the state of the run.
void CMainUI::SetHeaderTexts()
{
    const auto status = [this](const QString& text) { m_pStatusLabel->setText(text); };
    const bool paused = m_iPhaseState == 2;
    const bool running = m_iPhaseState == 1;

    switch (m_pButtonStack->currentIndex()) {
    case 1: {   // Fix All
        SetScoreBandTicker();
        QString text;
        switch (m_iFixThird) {
        case -12: text = tr("Scanned %1 song(s), %2 song(s) without artwork."); break;
        case -10: text = tr("%1 unwritable song(s) not fixed，please check them if exist in your computer."); break;
        case -9: text = tr("Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer."); break;
        case -8: text = tr("Fixed %1 song(s) without album. Still %2 song(s) not fixed."); break;
        case -7: text = tr("Scanned %1 song(s), %2 song(s) without album."); break;
        case -6: text = tr("Fixed %1 song(s) without artist. Still %2 song(s) not fixed."); break;
        case -5: text = tr("Scanned %1 song(s), %2 song(s) without artist."); break;
        case -4: text = tr("Fixed %1 song(s) without artwork. Still %2 song(s) not fixed."); break;
        default: text = tr("Fixed %1 problem(s). Still %2 song(s) unrecognized."); break;
        }
        status(text.arg(m_strFixFirst).arg(m_iFixSecond));
        break;
    }
    case 2:   // Apply
        SetTicker(FixEndTicker());
        if (m_eEngineMode == 1 && m_iApplyFailed == 0)   // never success over a failure
            status(m_dScore >= 10000 ? tr("Results applyed.") : tr("Results applyed. You can try fix again."));
        if (m_iFixThird > 0 && !m_bAppliedText)
            status(tr("Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.")
                       .arg(m_strFixFirst)
                       .arg(m_iFixSecond)
                       .arg(m_iFixThird));
        else if (m_strFixFirst == QLatin1String("-1"))
            status(tr("Congratulations, your music library is 100% cleaned!"));
        break;
    case 3:   // Try Again
        if (m_eEngineMode == 4 || m_eEngineMode == 5)
            m_pTryAgainBtn->setText(tr("Return"));
        SetNothingFoundTicker(m_eEngineMode == 4 || m_eEngineMode == 5);
        switch (m_eRequestedMode) {
        case 2:
        case 4: status(tr("No music files found. Please go back and try again.")); break;
        case 1:
            m_pTryAgainBtn->setText(tr("  Try Again"));
            status(tr("No valid iTunes library xml file found. Please go back and try again."));
            break;
        case 3: status(tr("Invalid project file. Please go back and try again.")); break;
        default: status(QString()); break;
        }
        break;
    case 4:   // Scan
        SetTicker({tr("Let Melodrix help you clean-up duplicate songs in your music library!")});
        status(tr("Drag-and-drop or Add music files or folder(s) to find duplicates."));
        break;
    case 5:   // Remove
        SetDuplicatesFoundTicker();
        status(tr("Scanned %1 song(s), found %2 duplicates.").arg(m_strFixFirst).arg(m_iFixSecond));
        if (m_bRemovingText && !m_pRemoveBtn->isEnabled() && m_iApplyFailed == 0) {
            status(tr("Removed %1 duplicate(s). If not sure to remove, you can undo the removal.").arg(m_strFixFirst));
            SetTicker({tr("Congratulations! Duplicates has been removed successfully.")});
        }
        break;
    case 0: {   // Pause
        const QString file = StatusFileName();
        switch (m_iRunPhase) {
        case 1:
            if (running && m_bLoadingText)
                status(tr("Loading, please wait..."));
            else if (running)
                status(tr("%1  %2  %3").arg(tr("Scanning Library: "), tr("Library Music"), file));
            else if (paused)   // the text the Pause command showed
                status(tr("Paused. Wanna continue and explore the world of music?"));
            break;
        case 2:
            if (running)
                status(tr("%1  %2  %3").arg(tr("Analyzing Library: "), tr("Library Music"), file));
            else if (paused)
                status(tr("Pause"));
            break;
        case 3:
            if (paused || running) {
                status(paused ? tr("Paused.") : tr("Continue to fix, please wait a moment."));
                m_pApplySaveLabel->setVisible(paused);
            }
            if (m_iFixSecond == -2 && m_iFixThird == -2)
                status(tr("Fixing Songs Without Album Artwork: %1").arg(m_strFixFirst));
            else if (m_iFixSecond == -2)
                status(tr("Fixing Songs Without Album: %1").arg(m_strFixFirst));
            else if (m_iFixThird == -2)
                status(tr("Fixing Songs Without Artist: %1").arg(m_strFixFirst));
            if (m_iFixThird == -3)
                status(tr("Fixing unrecognized song: %1").arg(m_strFixFirst));
            break;
        case 4:
            if (paused)
                status(tr("Paused. Wanna continue and experience a new library?"));
            else if (running)
                status(tr("Continue to apply the results,please wait a moment."));
            if (m_bApplyingText)
                status(tr("Applying the results, please wait a moment."));
            if (m_bRemovingText)
                status(tr("Removing duplicates music, please wait..."));
            break;
        default:
            break;
        }
        if (paused)
            m_pPauseBtn->setText(tr("   Continue"));
        else if (running)
            m_pPauseBtn->setText(tr("   Pause"));
        break;
    }
    default:
        break;
    }
}

// The report page's ticker for the score's band.
void CMainUI::SetScoreBandTicker()
{
    if (m_dScore < 7000)
        SetTicker({tr("Uh, mess library. It is urgent to clean up your music now. Let's start."),
                   tr("Dear, how mess your library is. May I help you clean up it?"),
                   tr("Oops, music library in chaos! Go ahead to clean up them now.")});
    else if (m_dScore < 8000)
        SetTicker({tr("It looks OK. But the library looks incomplete. Why not Fix All and perfect them?"),
                   tr("Looks OK but you'd better clean up your library soon. Why not let me help you, darling?"),
                   tr("Oh, dear, just slow down and take care of your lovely songs. They need your attention.")});
    else if (m_dScore < 9000)
        SetTicker({tr("Nice library list. Take a little time will make it more charming. Go to Fix All."),
                   tr("How considerate you are. I can not wait to listen to them any more."),
                   tr("I can't believe!  You get such a good result. Wanna break the record?")});
    else
        SetTicker({tr("Almost perfect. Only one click will organize them well. Just go!"),
                   tr("You won't believe me. Few songs are incomplete. Just one click will recover them."),
                   tr("Aha, excellent. But I have the magic power to make it better. Wanna experience?")});
}

void CMainUI::SetDuplicatesFoundTicker()
{
    SetTicker({tr("Duplicates found. Let me help you remove them and keep your library clean."),
               tr("Dear, why not let me help you clean up duplicates immediately?"),
               tr("Duplicates appeared. Wanna tidy them and make your library clean?"),
               tr("Duplicates found. Click Remove to clean up duplicates easily.")});
}

// The perfect-score end's ticker of a duplicate or a cleaning run.
void CMainUI::SetNothingFoundTicker(bool duplicates)
{
    if (duplicates)
        SetTicker({tr("Hah, no duplicaites on your PC. Satisfied?"),
                   tr("Huh! I'm having a day off--no duplicates found today."),
                   tr("We're double checked everything. You're clear now."),
                   tr("You won't believe me, but there are no duplicates on your PC.")});
    else
        SetTicker({tr("Wow. It looks like someone knew I'll scan all files and cleaned them up in advance."),
                   tr("Unbelievable! No unrecognized songs or duplicates found!"),
                   tr("Hah, nothing found. You must be playing \"hide-and-seek\" with me.")});
}
