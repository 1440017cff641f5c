// CMainUI: actions and menus, the connections between the pages and the window, the Help
// menu's small slots and the texts in the current language.
#include "mainui.h"
#include "fixtext.h"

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

#include <algorithm>

// Runs before CreateMenuBar, which adds these actions to its menus and disables three of them.
// Each action has the window as parent, so Qt deletes it with the window. The texts set here are
// set again in loadLanguage, so a new action needs a line there too.
void CMainUI::CreateActions()
{
    // The pointer comes in by reference so that the member itself receives the new action. The
    // role is given explicitly because Qt's default on macOS guesses from the text, and a
    // translated text would change the guess. NoRole keeps an action in the menu it was added to.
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
    make(m_pTranslateAct, tr("Help Translate Melodrix"), QAction::NoRole);

    connect(m_pAboutAct, &QAction::triggered, this, &CMainUI::About);
    connect(m_pPreferencesAct, &QAction::triggered, this, &CMainUI::Preferences);
    // Pause, Continue and m_pPauseBtn all lead to the same slot, so the connection itself does not
    // say which direction is wanted.
    connect(m_pPauseAct, &QAction::triggered, this, &CMainUI::CancelGroup);
    connect(m_pContinueAct, &QAction::triggered, this, &CMainUI::CancelGroup);
    // The lambda drops the checked flag that triggered carries, so ApplyOrSave runs with its
    // default argument. Connected directly, the flag could arrive as the action number.
    connect(m_pSaveProjectAct, &QAction::triggered, this, [this] { ApplyOrSave(); });
    connect(m_pHomepageAct, &QAction::triggered, this, &CMainUI::Home);
    connect(m_pSupportAct, &QAction::triggered, this, &CMainUI::Support);
    connect(m_pBugReportAct, &QAction::triggered, this, &CMainUI::BugReport);
    connect(m_pHelpAct, &QAction::triggered, this, &CMainUI::Help);
    connect(m_pUpdateAct, &QAction::triggered, this, &CMainUI::UpdataSoft);
    connect(m_pTranslateAct, &QAction::triggered, this, &CMainUI::Translate);
}

// Needs the actions from CreateActions. setMenuBar hands the bar over to the main window, which
// then owns it.
void CMainUI::CreateMenuBar()
{
    m_pMenuBar = new QMenuBar(this);
    setMenuBar(m_pMenuBar);
    m_pEditMenu = m_pMenuBar->addMenu(tr("Edit"));
    m_pEditMenu->addAction(m_pPauseAct);
    m_pEditMenu->addAction(m_pContinueAct);
    m_pEditMenu->addAction(m_pSaveProjectAct);
    // These three begin greyed out.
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
    // On macOS the roles of About and Preferences move both into the application menu; on other
    // platforms they stay here at the end of Help.
    m_pHelpMenu->addAction(m_pPreferencesAct);
}

// Call it once, after the start page, labels and buttons are built. With a null sender, connect
// only prints a warning and makes no connection, and a second call would run each slot twice per
// click.
void CMainUI::ConntionStolToSignals()
{
    // The report's and the duplicates view's signals are connected when they are built.
    connect(m_pStartUI, &CStartUI::Duplicate, this, &CMainUI::Duplicate);
    connect(m_pStartUI, &CStartUI::Complete, this, &CMainUI::LoadStartParam);
    connect(m_pStartUI, &CStartUI::SetPreferences, this, &CMainUI::Preferences);
    // The map is read at the time of the click, so a language change that reorders the links needs
    // no new connection. A segment number outside the list yields 0, the same as plain text. With
    // the English sentence the list is 0, 1, 0, 3, 0, so a click on segment 3 passes 3.
    connect(m_pApplySaveLabel, &CRichLabel::Clicked, this,
            [this](int segment) { ApplyOrSave(m_applySaveLinks.value(segment, 0)); });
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
    // Brings a minimized window back before anything opens over it; a maximized window returns to
    // its normal size as well.
    showNormal();
    m_pServices->Preferences();
}

void CMainUI::About()
{
    showNormal();
    // The dialog lives on the stack, which works because exec returns only after it has been
    // closed.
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
    // An empty result means there is no address to open, and the click then does nothing.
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

// One sentence with the two links as %1 (apply) and %2 (save), cut into segments where they
// stand, in the order the language puts them; m_applySaveLinks maps a segment to what its
// click does (1 apply, 3 save, 0 text). At construction the segments size the label, on a
// language change they replace the old ones.
void CMainUI::FillApplySaveLabel(bool building)
{
    // The second argument is a note for translators and also part of the lookup key. Changing
    // either string detaches the existing translations.
    const QString sentence = tr("You can %1 now, or %2 to continue next time.",
                                "%1: the link Apply Result, %2: the link Save Project");
    // The order is fixed: index 0 belongs to %1 and index 1 to %2, wherever a translation places
    // them.
    const QString links[] = {tr("Apply Result"), tr("Save Project")};
    struct Segment {
        QString text;
        CRichLabel::Str_Type type;
        int action;
    };
    QList<Segment> segments;
    int from = 0;
    // In the English text %1 stands at 8, so the first segment is the 8 characters "You can " and
    // from becomes 10. %2 stands at 19, giving the 9 characters " now, or " and from 21. A percent
    // sign at the very end stops the loop, since no digit can follow it.
    for (int at = sentence.indexOf(QLatin1Char('%')); at >= 0 && at + 1 < sentence.size();
         at = sentence.indexOf(QLatin1Char('%'), at + 1)) {
        const QChar digit = sentence.at(at + 1);
        // Any other percent sign is ordinary text. As from does not move, it ends up inside the
        // next text segment.
        if (digit != QLatin1Char('1') && digit != QLatin1Char('2'))
            continue;
        // A sentence that starts with a link, or has two links side by side, gets no empty text
        // segment between them.
        if (at > from)
            segments.append({sentence.mid(from, at - from), CRichLabel::Str_Text, 0});
        const int link = digit == QLatin1Char('1') ? 0 : 1;
        segments.append({links[link], CRichLabel::Str_Link, link == 0 ? 1 : 3});
        from = at + 2;
    }
    // The rest after the last link. A translation without placeholders arrives here whole and
    // becomes a single text segment with no links.
    if (from < sentence.size())
        segments.append({sentence.mid(from), CRichLabel::Str_Text, 0});
    // The old entries must go first, or the new segment numbers would find the actions of the
    // previous language.
    m_applySaveLinks.clear();
    if (!building)
        m_pApplySaveLabel->ClearText();
    // Each segment adds one entry to the map and one piece to the label in the same pass, which
    // keeps the positions of both lists equal.
    for (const Segment& s : segments) {
        m_applySaveLinks.append(s.action);
        if (building)
            m_pApplySaveLabel->InsertString(s.text, s.type);
        else
            m_pApplySaveLabel->loadLanguage(s.text, s.type);
    }
    m_pApplySaveLabel->isArabic();
}

// Replaces the whole ticker rather than adding to it, and shows it if it was hidden. An empty list
// leaves a cleared ticker visible.
void CMainUI::SetTicker(const QStringList& messages)
{
    m_pTickerLabel->ClearText();
    for (const QString& m : messages)
        m_pTickerLabel->InputText(m);
    m_pTickerLabel->setHidden(false);
}

// tr looks up a text at the moment it is called, so the new translator has to be installed before
// this runs. Widgets keep the string they were given, which is why each text is set again here.
void CMainUI::loadLanguage()
{
    m_pScoreName->setText(tr("Music List Score: "));
    m_pRefixBtn->setText(tr("Refix"));
    FillApplySaveLabel(false);
    // The leading spaces belong to the translation key, so the same text in SetHeaderTexts has to
    // be written with the same spaces. The word here is provisional: a paused run gets Continue
    // from SetHeaderTexts.
    m_pPauseBtn->setText(tr("   Pause"));
    m_pFixAllBtn->setText(tr("   Fix All"));
    m_pApplyBtn->setText(tr("Apply"));
    m_pTryAgainBtn->setText(tr("  Try Again"));
    m_pScanBtn->setText(tr("   Scan"));
    m_pRemoveBtn->setText(tr("   Remove"));
    m_pHomeBtn->setText(tr("  Home"));
    m_pWelcomeLabel->setText(tr("Welcome!"));
    m_pWelcomeFunc->setText(tr("Melodrix helps you tidy your music library."));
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
    m_pTranslateAct->setText(tr("Help Translate Melodrix"));
    m_pEditMenu->setTitle(tr("Edit"));
    m_pHelpMenu->setTitle(tr("Help"));

    // Has to follow the plain button texts above, because it replaces some of them, such as Return
    // on the Try Again page. With a score above 10000 the status line and the ticker stay as they
    // are.
    if (m_dScore <= 10000)
        SetHeaderTexts();

    // The same word fills the rows below and sets the width. At a scale of 1.5 the column is at
    // least 120 pixels, and a word wider than 96 pixels widens it to its own width plus 24.
    const QString kind = tr("Library Music");
    // The source column is as wide as its word in this language.
    m_pLoadTree->setColumnWidth(1, std::max(int(80 * g_dscale), m_pLoadTree->fontMetrics().horizontalAdvance(kind)
                                                                    + int(16 * g_dscale)));
    // The tree's rows are a window onto m_strLoadName, and the scroll bar's value is the entry
    // shown in row 0. With a value of 40, row 3 shows entry 43.
    const int first = m_pLoadScrollBar->value();
    for (int r = 0; r < m_pLoadTree->topLevelItemCount(); ++r) {
        const qsizetype entry = qsizetype(first) + r;
        if (entry >= m_strLoadName.size())
            break;
        m_pLoadTree->topLevelItem(r)->setText(1, kind);
        m_pLoadTree->topLevelItem(r)->setText(2, m_strLoadName.at(entry));
    }

    SetRTL(this);
    FitActionButtons();   // after the direction: a pointing picture follows it
    m_pStartUI->loadLanguage();
    FitLoadKindColumn();
    m_bLanguageLoaded = true;   // a view built later takes the language then
    // The duplicates view and the report may not exist yet, hence the tests. The start page is
    // used without one and has to be built before the first language load.
    if (m_pDuplicate)
        m_pDuplicate->loadLanguage();
    if (m_pAnalyReport)
        m_pAnalyReport->loadLanguage();
    LoadLink();
}

// The header's texts for the button page that shows and the state of the run.
void CMainUI::SetHeaderTexts()
{
    // Several cases below write a general text first and a more exact one after it; the last call
    // is the one that stays.
    const auto status = [this](const QString& text) { m_pStatusLabel->setText(text); };
    // In any other state both flags are false, and most texts of the Pause page are then left
    // unchanged.
    const bool paused = m_iPhaseState == 2;
    const bool running = m_iPhaseState == 1;

    switch (m_pButtonStack->currentIndex()) {
    case 1: {   // Fix All
        SetScoreBandTicker();
        // m_strFixFirst holds a number as text here, while in phase 3 of the Pause page it holds a
        // song's name. toInt gives 0 for text that is not a number.
        status(fixtext::CategoryText(m_iFixThird, m_strFixFirst.toInt(), m_iFixSecond));
        break;
    }
    case 2:   // Apply
        SetTicker(FixEndTicker());
        if (m_eEngineMode == 1 && m_iApplyFailed == 0)   // never success over a failure
            status(m_dScore >= 10000 ? tr("Results applied.") : tr("Results applied. You can fix again."));
        // Overrides the applied text above as long as there are fixes to report and m_bAppliedText
        // is not set. The first value "-1" selects the congratulation instead.
        if (m_iFixThird > 0 && !m_bAppliedText)
            status(fixtext::FixAllText(m_strFixFirst.toInt(), m_iFixSecond, m_iFixThird));
        else if (m_strFixFirst == QLatin1String("-1"))
            status(tr("Congratulations, your music library is 100% cleaned!"));
        break;
    case 3:   // Try Again
        if (m_eEngineMode == 4 || m_eEngineMode == 5)
            m_pTryAgainBtn->setText(tr("Return"));
        SetNothingFoundTicker(m_eEngineMode == 4 || m_eEngineMode == 5);
        // The ticker and the button follow the engine mode, the status follows the requested mode.
        // Requested mode 1 also puts Try Again back over a Return set just above, and the default
        // clears the line so that no text from an earlier page remains.
        switch (m_eRequestedMode) {
        case 2:
        case 4: status(tr("No music files found. Please go back and try again.")); break;
        case 1:
            m_pTryAgainBtn->setText(tr("  Try Again"));
            status(tr("No valid iTunes library XML file found. Please go back and try again."));
            break;
        case 3: status(tr("Invalid project file. Please go back and try again.")); break;
        default: status(QString()); break;
        }
        break;
    case 4:   // Scan
        SetTicker({tr("Let Melodrix help you clean up duplicate songs in your music library!")});
        status(tr("Drag and drop or add music files or folders to find duplicates."));
        break;
    case 5:   // Remove
        SetDuplicatesFoundTicker();
        status(fixtext::DuplicatesFoundText(m_strFixFirst.toInt(), m_iFixSecond));
        if (m_iUndone > 0) {
            status(fixtext::UndoneText(m_iUndone, m_iUndoneRemaining));
            // With 3 undone and 0 remaining, the congratulation replaces the ticker set at the top
            // of this case; with 2 remaining, the duplicates-found ticker stays.
            if (m_iUndoneRemaining == 0)
                SetTicker({tr("Congratulations! The duplicates have been removed.")});
        } else if (m_bRemovingText && !m_pRemoveBtn->isEnabled() && m_iApplyFailed == 0) {
            // Reached only when nothing was undone, the Remove button is disabled and no item
            // failed, so a partly failed removal does not get the success text.
            status(fixtext::RemovedText(m_strFixFirst.toInt()));
            SetTicker({tr("Congratulations! The duplicates have been removed.")});
        }
        break;
    case 0: {   // Pause
        switch (m_iRunPhase) {
        case 1:
            // The loading text takes precedence over the status line for as long as m_bLoadingText
            // is set.
            if (running && m_bLoadingText)
                status(tr("Loading, please wait..."));
            else if (running)
                status(StatusLine(false));
            else if (paused)   // the text the Pause command showed
                status(tr("Paused. Want to continue and explore the world of music?"));
            break;
        case 2:
            if (running)
                status(StatusLine(true));
            else if (paused)
                status(tr("Pause"));
            break;
        case 3: {
            if (paused || running) {
                status(paused ? tr("Paused.") : tr("Continuing to fix, please wait a moment."));
                // The links to apply or save are offered only during a pause and disappear when
                // the run continues.
                m_pApplySaveLabel->setVisible(paused);
            }
            // The song's name keeps its own direction inside a right-to-left sentence.
            const QString song = isRightToLeft() ? QChar(0x2068) + m_strFixFirst + QChar(0x2069) : m_strFixFirst;
            // The value -2 marks the missing part: second for the album, third for the artist,
            // both for the artwork. The double test has to come first, or such a song would be
            // reported as missing only its album.
            if (m_iFixSecond == -2 && m_iFixThird == -2)
                status(tr("Fixing Songs Without Album Artwork: %1").arg(song));
            else if (m_iFixSecond == -2)
                status(tr("Fixing Songs Without Album: %1").arg(song));
            else if (m_iFixThird == -2)
                status(tr("Fixing Songs Without Artist: %1").arg(song));
            // Tested separately so that it wins over the chain above: second -2 with third -3
            // first writes the album text and then this one.
            if (m_iFixThird == -3)
                status(tr("Fixing unrecognized song: %1").arg(song));
            break;
        }
        case 4:
            if (paused)
                status(tr("Paused. Want to continue and experience a new library?"));
            else if (running)
                status(tr("Continuing to apply the results, please wait a moment."));
            if (m_bApplyingText)
                status(tr("Applying the results, please wait a moment."));
            // Comes last, so the removal text wins if both flags are set, and either flag replaces
            // the pause or continue text.
            if (m_bRemovingText)
                status(tr("Removing duplicate songs, please wait..."));
            break;
        default:
            break;
        }
        // The button names what its next click does, so a paused run shows Continue.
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
    // Each band includes its lower limit: 6999 gets the first set, 7000 the second, and 9000 or
    // more the last.
    if (m_dScore < 7000)
        SetTicker({tr("Uh-oh, what a messy library. Your music urgently needs cleaning up. Let's start."),
                   tr("Oh dear, your library is a mess. May I help you clean it up?"),
                   tr("Oops, your music library is in chaos! Go ahead and clean it up now.")});
    else if (m_dScore < 8000)
        SetTicker({tr("It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?"),
                   tr("Looks OK, but you had better clean up your library soon. Why not let me help you?"),
                   tr("Oh dear, slow down and take care of your lovely songs. They need your attention.")});
    else if (m_dScore < 9000)
        SetTicker({tr("Nice library. A little time will make it even more charming. Go to Fix All."),
                   tr("How considerate you are. I can't wait to listen to your songs."),
                   tr("I can't believe it! Such a good result. Want to break the record?")});
    else
        SetTicker({tr("Almost perfect. One click will put everything in order. Just go!"),
                   tr("Believe it or not, only a few songs are incomplete. One click will complete them."),
                   tr("Aha, excellent. But I have the magic to make it even better. Want to try?")});
}

// SetHeaderTexts calls this first on the Remove page and may then set the congratulation. As
// SetTicker clears the old messages, the two sets do not mix.
void CMainUI::SetDuplicatesFoundTicker()
{
    SetTicker({tr("Duplicates found. Let me help you remove them and keep your library clean."),
               tr("Why not let me help you clean up the duplicates right away?"),
               tr("Duplicates found. Want to tidy them up and keep your library clean?"),
               tr("Duplicates found. Click Remove to clean up duplicates easily.")});
}

// The perfect-score end's ticker of a duplicate or a cleaning run.
void CMainUI::SetNothingFoundTicker(bool duplicates)
{
    // In SetHeaderTexts, engine modes 4 and 5 ask for the duplicates wording and the other modes
    // for the cleaning one.
    if (duplicates)
        SetTicker({tr("Hah, no duplicates on your computer. Satisfied?"),
                   tr("Huh! I'm having a day off: no duplicates found today."),
                   tr("We've double-checked everything. You're all clear."),
                   tr("Believe it or not, there are no duplicates on your computer.")});
    else
        SetTicker({tr("Wow. It looks like someone knew I would scan all the files and cleaned them up in advance."),
                   tr("Unbelievable! No unrecognized songs or duplicates found!"),
                   tr("Hah, nothing found. You must be playing hide-and-seek with me.")});
}
