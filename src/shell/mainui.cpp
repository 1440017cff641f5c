// CMainUI: construction, layout, cache clearing, the loading list's virtual scrolling and the
// destruction order. Menus, connections and texts are in mainui_text.cpp.
#include "mainui.h"

#include "about.h"
#include "analywidget.h"
#include "commonui.h"
#include "config.h"
#include "customcontrols.h"
#include "guiinbox.h"
#include "pathdelegate.h"
#include "startui.h"
#include "stylesheet.h"
#include "treewidget.h"

#include "Reg.h"
#include "ServicesConfig.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Builds the main window, feeds its loading list and takes everything down in a fixed order. The
// constructor makes the header and the four central pages, then the engine facade and the
// services, and last the worker threads, whose signals carry a run id that is compared with
// m_iRunId on arrival. Each reported path goes through LoadMusic into m_strLoadName, while the
// tree holds just the rows that fit and the scroll bar's value selects the entries they show.
// Header changes are gathered in m_header and shown by one queued call.
int g_iMusicNum = 0;
// The paths behind the loading list, in arrival order. Static, so windows in one process share it,
// and the constructor empties it for that reason.
QStringList CMainUI::m_strLoadName;
// Number of rows that fill the list's height. LoadMusic sets it at the first track of a list and
// resizeEvent keeps it current; the scroll bar's maximum is counted from it.
int CMainUI::m_iLoadItemFixNum = 0;

namespace {

// Scales a design size to the screen and cuts the fraction: at a g_dscale of 1.5, S(463) is 694,
// not 695.
int S(double px)
{
    return int(px * g_dscale);
}

// %1 is the picture's name without folder or extension; SetAnimBackground fills it in.
const char kAnimBoxStyle[] =
    "QWidget#label_back{ border:0;min-width: 89;max-width: 89;max-height: 89;min-height: 89;"
    "border-image: url(:/res/res/mac/label/%1.png); }";

// %1 is the bar's object name and occurs twice, %2 and %3 are the chunk's upper and lower colour.
// The object name must match the one set in CreateHeader or the sheet applies to nothing.
const char kProgressStyle[] =
    "QProgressBar#%1 {min-width: 15px;min-height: 14px;max-height: 14px;background-color:"
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(100, 100, 100, 255), "
    "stop:0.295 rgba(152, 152, 152, 255), stop:0.855 rgba(152, 152, 152, 255), stop:0.950 "
    "rgba(130, 130, 130, 255),stop:1 rgba(255, 255, 255, 255));border-width: 0px;border-radius: "
    "7px;border-style: solid;}QProgressBar#%1::chunk {background-color:qlineargradient(spread:pad, "
    "x1:0, y1:0, x2:0, y2:1, stop:0 rgba(100, 100, 100, 255), stop:0.03 rgba(100, 100, 100, 255), "
    "stop: 0.04 %2, stop: 1 %3);min-height: 12px;max-height: 12px;border-width: 0px;border-radius: "
    "6px;border-style: solid;}";

// Divides the list's height, rounded up so that a partly visible row counts too: 300 px give 12
// rows, 301 px give 13.
constexpr int kRowHeight = 25;   // unscaled, as the row count is computed

} // namespace

// The order of the steps matters: Init() makes m_pMusicLink, which the analysis thread takes
// further down, and the pages must exist before event filters and connections are put on them.
CMainUI::CMainUI(QWidget* parent, CMainUIParts parts)
    : QMainWindow(parent), m_parts(std::move(parts)), m_pInbox(std::make_unique<CGuiInbox>())
{
    // Report(), Duplicates() and Init() call these three makers without a test, so a missing one
    // ends the program here instead of at its first use. configureUpdate is optional and is tested
    // where it is called.
    if (!m_parts.report || !m_parts.duplicate || !m_parts.services)
        qFatal("CMainUI: a maker of the report view, the duplicates view or the services is missing");
    // Which system runs us, for bug reports read from the debug stream.
    qDebug().noquote() << "Running on" << QSysInfo::kernelType() << QSysInfo::kernelVersion()
                       << QSysInfo::prettyProductName();

    setMinimumSize(S(920), S(463));
    setWindowIcon(QIcon(QStringLiteral(":/res/res/mac/label/icon.png")));
    SetRTL(this);

    CreateImage();
    CreateUILog();

    CreateGui();
    CreateActions();
    CreateMenuBar();
    Init();

    // The update client, before any check can run.
    if (m_parts.configureUpdate)
        m_parts.configureUpdate();

    setWindowTitle(tr("Vornik Melodrix"));
    ConntionStolToSignals();

    // eventFilter() needs to see the tree's wheel events to move the separate scroll bar. The
    // action buttons got the same filter in MakeActionButton.
    m_pRefixBtn->installEventFilter(this);
    m_pLoadTree->installEventFilter(this);

    // Each thread's signals carry the run it was started under; an older run's are dropped.
    m_readyThread.set(new CReadyLoadThread(this), [this] { m_bAbort = true; });
    // The thread object lives on the GUI thread but emits from its own, so Qt queues this call to
    // the window's thread. By then another run may have started, hence the comparison on arrival.
    connect(m_readyThread.get(), &CReadyLoadThread::ReadyToLoadingOK, this, [this](bool ok, int run) {
        if (run == m_iRunId)
            ReadyToLoadingOK(ok);
    });
    m_analyzeThread.set(new CAnalyzeThread(this, m_pMusicLink), [this] {
        m_bAbort = true;
        // The flags change under the mutex the paused loop waits with. Changed without it, the
        // wake-up could fall between the loop's test and its wait and be lost, and StopAndWait()
        // would then wait forever.
        std::lock_guard<std::mutex> lock(g_mutex);
        bAnalyzeQuit = 1;
        iPauseThread = 0;
        g_mycond.notify_all();
    });
    // Emitted on the analysis thread: through the hand-over queue, behind the items before them.
    connect(m_analyzeThread.get(), &CAnalyzeThread::UpdateProcess, this, [this](int p, int run) {
        // The direct connection makes this outer lambda run on the analysis thread, where it may
        // do nothing but post. The run id is compared inside the posted function, at the moment
        // its turn comes, so a signal of a run abandoned meanwhile has no effect.
        HandOver([this, p, run] {
            if (run == m_iRunId)
                UpdateProcess(p);
        });
    }, Qt::DirectConnection);
    connect(m_analyzeThread.get(), &CAnalyzeThread::SandUpdataReport, this, [this](int run) {
        HandOver([this, run] {
            if (run == m_iRunId)
                UpdataReport();
        });
    }, Qt::DirectConnection);
    // The texts are captured by value, because the references the signal passes are gone when the
    // posted function runs.
    connect(m_analyzeThread.get(), &CAnalyzeThread::StartFixAll, this,
            [this](const QString& text, const QString& first, int second, int third, int run) {
                HandOver([this, text, first, second, third, run] {
                    if (run == m_iRunId)
                        StartFixAll(text, first, second, third);
                });
            }, Qt::DirectConnection);
    m_applyThread.set(new CApplyThread(this), [this] {
        m_bAbort = true;
        // Goes through SetReportExit so that the flag is also remembered for a report view that is
        // not built yet.
        SetReportExit(true);
        // Only a view that exists can be applying or removing.
        if (m_pAnalyReport)
            m_pAnalyReport->AppleyCondition(tagCtlState(1), true);
        // The duplicates view has an abort flag of its own beside the window's, so both must be
        // raised. It is raised before AppleyCondition, so that a loop woken by that call already
        // finds it set.
        if (m_pDuplicate) {
            m_pDuplicate->m_bAbort = true;
            m_pDuplicate->AppleyCondition(tagCtlState(1), true);
        }
    });
    connect(m_applyThread.get(), &CApplyThread::SendApplyOK, this, [this](int run) {
        if (run == m_iRunId)
            UpdataApplyOK();
    });

    updateGeometry();
    // A window built later in the same process, as tests may do, would otherwise start with the
    // paths of the one before it.
    m_strLoadName.clear();

    // The bug-report mail account is configuration (services.conf), never built in.
    QString recipient;
    // Without a usable mail account in the configuration, strToEmail keeps the value it had.
    if (smtpServerInfoFromConfig(melodrix::ServicesConfig::load(), m_SmtpInfo, recipient))
        m_BugInfo.strToEmail = recipient;

    // Both cache folders are emptied at every construction, before any run of this window can put
    // files there.
    ClearCache();
    WriteUILog(QStringLiteral("Complete CMainUI::CMainUI! AppName:%1").arg(g_strAppName));
}

// Everything is deleted by hand, children before their parents. A deleted QObject takes itself off
// its parent's list, so nothing is deleted twice; the other way round, the parent would take the
// child along and leave the pointer here dangling.
CMainUI::~CMainUI()
{
    g_UnitReg();
    WriteUILog(QStringLiteral("Enter CMainUI::~CMainUI!"));

    // The holders' own destructors would run only after this body, when the views and the engine
    // are already gone. Resetting them first stops, joins and deletes each thread while all it may
    // reach still exists.
    m_analyzeThread.reset();
    m_applyThread.reset();
    m_readyThread.reset();

    DestroyImage();
    // Uses the tree and its scroll bar, so it has to come before either is deleted.
    DelelteLoadTreeItem();

    delete m_pUpdateAct;
    delete m_pHelpAct;
    delete m_pBugReportAct;
    delete m_pSupportAct;
    delete m_pHomepageAct;
    delete m_pSaveProjectAct;
    delete m_pContinueAct;
    delete m_pPauseAct;
    delete m_pPreferencesAct;
    delete m_pAboutAct;
    delete m_pTranslateAct;
    delete m_pHelpMenu;
    delete m_pEditMenu;
    delete m_pMenuBar;

    // Null when no report was ever shown, which delete accepts.
    delete m_pAnalyReport;
    delete m_pAnalyWidget;
    delete m_pLoadTree;
    // resizeEvent and DelelteLoadTreeItem test this pointer before they use the tree.
    m_pLoadTree = nullptr;
    delete m_pCentralStack;   // the start page, the duplicates view and the loading page
    delete m_pApplyBtn;
    delete m_pFixAllBtn;
    delete m_pPauseBtn;
    delete m_pApplySaveLabel;
    delete m_pRefixBtn;
    delete m_pProgressBar;
    delete m_pStatusLabel;
    delete m_pScore;
    delete m_pScoreName;
    if (m_pMovie->state() == QMovie::Running)
        m_pMovie->stop();
    delete m_pMovie;
    delete m_pAnimLabel;
    delete m_pButtonStack;
    delete m_pAnimBox;
    delete m_pHeadStack;   // both header pages
    delete m_pToolBar;

    // The services use the facade; the facade destroys the engine.
    delete m_pServices;
    delete m_pMusicLink;
    WriteUILog(QStringLiteral("End DEL_OBJ(m_pMusicLink)"));

    // Saved this late so that a setting changed while the objects above went away is still
    // written. Save() must come before Destroy(), which ends the instance.
    CConfig::instance()->Save();
    CConfig::Destroy();
    // The log closes last, since the lines above still write to it.
    DestroyUILog();
}

// Makes one header button and records its picture, unscaled width and text colour in
// m_actionSkins, from which SkinActionButton can rebuild the style sheet at another font size
// later.
QPushButton* CMainUI::MakeActionButton(QWidget* parent, const char* objectName, const char* image,
                                       double width, const char* color, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setObjectName(QString::fromLatin1(objectName));
    // Needed for the deferred skins: SetButtonSkin keeps the sheet of a hidden button until
    // eventFilter sees the button's Show event. Without the filter the button would stay unstyled.
    b->installEventFilter(this);
    m_actionSkins.insert(b, {QString::fromLatin1(image), width, QString::fromLatin1(color)});
    // A first skin at the largest size; FitActionButtons replaces it once all the buttons exist.
    SkinActionButton(b, 14);
    return b;
}

// The skin with the text's font size, and room kept for the picture's icon on its side.
void CMainUI::SkinActionButton(QPushButton* button, int fontPx)
{
    const ActionSkin skin = m_actionSkins.value(button);
    // The style sheet's width is the contents' width: the padding comes on top of it, so the
    // whole button stays as wide as its picture and its place in the header.
    const double padding = 26 + 4;
    // A picture whose icon shows a direction turns in a right-to-left window, its icon then on
    // the right with the room for it.
    static const QStringList kPointing = {QStringLiteral("return")};
    QString folder;
    // An empty folder means the picture is not turned; the style and the padding below both depend
    // on that.
    if (layoutDirection() == Qt::RightToLeft && kPointing.contains(skin.image))
        folder = MirroredButtonFolder(skin.image);
    const double iconSide = 26 * g_dscale;
    const double otherSide = (padding - 26) * g_dscale;
    // At scale 1, a 132 px picture gets 132 - 30 = 102 px of contents, and the paddings of 26 and
    // 4 bring the button back to 132. Only a turned picture passes its own folder.
    const QString style = folder.isEmpty()
        ? PushButtonStyle(button->objectName(), skin.image, (skin.width - padding) * g_dscale, 43 * g_dscale,
                          skin.color, fontPx * g_dscale)
        : PushButtonStyle(button->objectName(), skin.image, (skin.width - padding) * g_dscale, 43 * g_dscale,
                          skin.color, fontPx * g_dscale, folder);
    // A right-to-left layout swaps the style sheet's left and right padding: the room goes to
    // the side its picture's icon is on (the right only for a turned picture).
    const bool roomOnLeading = (layoutDirection() == Qt::RightToLeft) == !folder.isEmpty();
    // The three cases: left to right puts 26 px on the left. Right to left with an unturned
    // picture writes 26 px as the right padding, which the layout swaps back to the left. Right to
    // left with a turned picture writes it as the left padding, which ends up on the right, beside
    // the turned icon.
    SetButtonSkin(button, style
                              + QStringLiteral("QPushButton#%1{padding-left:%2px;padding-right:%3px;}")
                                    .arg(button->objectName())
                                    .arg(roomOnLeading ? iconSide : otherSide)
                                    .arg(roomOnLeading ? otherSide : iconSide));
}

// One font size for the header's action buttons, the largest (at most 14 px) at which every
// text they show in this language fits beside the icon; the Home button takes its own.
void CMainUI::FitActionButtons()
{
    // Must hold every text these six buttons can show, leading spaces included, because they are
    // measured too. A text missing here could be cut off in some language.
    const QStringList texts = {tr("   Pause"), tr("   Continue"), tr("   Fix All"), tr("Apply"), tr("  Try Again"),
                               tr("   Scan"), tr("   Remove"), tr("Return")};
    // Tries 14 px down to 10 px and stops at the first size at which all the words fit. 9 px is
    // the floor and is taken without measuring. Bold is set because it makes the text wider.
    const auto fitting = [](const QStringList& words, double room) {
        QFont font = QApplication::font();
        font.setBold(true);
        int px = 14;
        for (; px > 9; --px) {
            font.setPixelSize(int(px * g_dscale));
            const QFontMetrics fm(font);
            bool all = true;
            for (const QString& w : words)
                all = all && fm.horizontalAdvance(w) <= room * g_dscale;
            if (all)
                break;
        }
        return px;
    };
    // The room is the picture's 132 px less the paddings of 26 and 4 and a spare 4, so 98 px; the
    // Home button has 78 px by the same sum.
    const int px = fitting(texts, 132 - 26 - 4 - 4);
    for (QPushButton* b : {m_pPauseBtn, m_pFixAllBtn, m_pApplyBtn, m_pTryAgainBtn, m_pScanBtn, m_pRemoveBtn})
        SkinActionButton(b, px);
    SkinActionButton(m_pHomeBtn, fitting({tr("  Home")}, 112 - 26 - 4 - 4));
}

// Puts off the style sheet of a button that is not on screen, so that only buttons really shown
// are styled. A later sheet for the same hidden button replaces the waiting one, so the newest
// wins.
void CMainUI::SetButtonSkin(QPushButton* button, const QString& sheet)
{
    if (!button->isVisible()) {
        m_pendingSkins.insert(button, sheet);   // the Show event applies it
        return;
    }
    // A sheet still waiting is older than this one and would overwrite it at the next Show event.
    m_pendingSkins.remove(button);
    button->setStyleSheet(sheet);
}

void CMainUI::CreateGui()
{
    CreateHeader();
    CreateCentralPages();
}

// Fills m_pHeadStack with two pages: index 0 is the run header with animation, score, progress and
// buttons, index 1 the welcome header, which is shown first.
void CMainUI::CreateHeader()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(QStringLiteral("MainUIToolBar"));
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    addToolBar(m_pToolBar);
    m_pHeadStack = new QStackedWidget(m_pToolBar);
    m_pHeadStack->setMinimumWidth(S(880));
    setStatusBar(new CStatusBar(this));

    // Run header.
    m_pRunHeader = new QWidget(m_pHeadStack);
    m_pAnimBox = new QWidget(m_pRunHeader);
    m_pAnimBox->setObjectName(QStringLiteral("label_back"));
    SetAnimBackground(QStringLiteral("scanned_bg"));
    auto* animLayout = new QStackedLayout(m_pAnimBox);
    m_pAnimLabel = new QLabel(m_pAnimBox);
    m_pMovie = new QMovie(this);
    m_pAnimLabel->setMovie(m_pMovie);
    animLayout->addWidget(m_pAnimLabel);

    m_pScoreColumn = new QWidget(m_pRunHeader);
    auto* scoreRow = new QHBoxLayout;
    scoreRow->setContentsMargins(0, 0, 0, 0);
    m_pScoreName = new QLabel(tr("Music List Score: "), m_pScoreColumn);
    m_pScoreName->setObjectName(QStringLiteral("MainUIScoreName"));
    m_pScore = new QLabel(QStringLiteral("100"), m_pScoreColumn);
    m_pScore->setObjectName(QStringLiteral("MainUIScore"));
    m_pScore->setMinimumWidth(S(100));
    scoreRow->addWidget(m_pScoreName);
    scoreRow->addWidget(m_pScore);
    scoreRow->addStretch();

    m_pStatusRow = new QWidget(m_pScoreColumn);
    auto* statusRow = new QHBoxLayout(m_pStatusRow);
    // The status bar is only the first parent: adding the label to the row's layout moves it into
    // m_pStatusRow. The ticker label below moves into the progress stack in the same way.
    m_pStatusLabel = new CShadeLabel(statusBar());
    m_pStatusLabel->setObjectName(QStringLiteral("MainUIFixing"));
    m_pStatusLabel->setText(tr("Scanning Library: "));
    m_pStatusLabel->setFixedHeight(S(20));
    m_pRefixBtn = new CTextButton(m_pStatusRow);
    m_pRefixBtn->setObjectName(QStringLiteral("MainUIRetry"));
    m_pRefixBtn->setText(tr("Refix"));
    m_pRefixBtn->setContentsMargins(0, 0, 0, 0);
    m_pRefixBtn->hide();
    m_pApplySaveLabel = new CRichLabel(m_pStatusRow);
    m_pApplySaveLabel->setObjectName(QStringLiteral("MainUIQuitOrSave"));
    m_pApplySaveLabel->hide();
    FillApplySaveLabel(true);
    statusRow->addWidget(m_pStatusLabel);
    statusRow->addWidget(m_pRefixBtn);
    statusRow->addWidget(m_pApplySaveLabel);
    statusRow->addStretch();

    m_pProgressStack = new QStackedWidget(m_pScoreColumn);
    m_pProgressStack->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(m_pProgressStack);
    m_pProgressBar->setObjectName(QStringLiteral("main_progress"));
    // Progress is counted in hundredths of a percent, so 2500 is a quarter. LoadMusic's smallest
    // value is computed for this range.
    m_pProgressBar->setRange(0, 10000);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(false);
    m_pProgressBar->setMinimumWidth(S(300));
    SetProgressColors(false);
    m_pTickerLabel = new CShadeLabel(statusBar());
    m_pTickerLabel->setObjectName(QStringLiteral("MainUIScroll"));
    m_pProgressStack->addWidget(m_pProgressBar);
    m_pProgressStack->addWidget(m_pTickerLabel);
    m_pTickerLabel->setHidden(true);
    m_pProgressStack->setCurrentIndex(0);

    auto* column = new QVBoxLayout(m_pScoreColumn);
    column->setSpacing(0);
    column->addLayout(scoreRow);
    column->addSpacing(10);
    column->addWidget(m_pProgressStack);
    column->addSpacing(10);
    column->addWidget(m_pStatusRow);
    column->addStretch();

    m_pButtonStack = new QStackedWidget(m_pRunHeader);
    m_pButtonStack->setFocusPolicy(Qt::NoFocus);
    m_pButtonStack->setFixedSize(S(130), S(40));
    m_pButtonStack->setMinimumSize(S(132), S(43));
    m_pButtonStack->setMaximumSize(S(132), S(43));
    m_pPauseBtn = MakeActionButton(m_pButtonStack, "main_cancelbut", "pause", 132, "#3d90c5", tr("   Pause"));
    m_pFixAllBtn = MakeActionButton(m_pButtonStack, "main_fixallbut", "fixallbut", 132, "#002d4c", tr("   Fix All"));
    m_pApplyBtn = MakeActionButton(m_pButtonStack, "main_applybut", "apply", 132, "#002d4c", tr("Apply"));
    m_pTryAgainBtn = MakeActionButton(m_pButtonStack, "main_selectbut", "return", 132, "#3d90c5", tr("  Try Again"));
    m_pScanBtn = MakeActionButton(m_pButtonStack, "main_scanbut", "scan", 132, "#002d4c", tr("   Scan"));
    m_pRemoveBtn = MakeActionButton(m_pButtonStack, "main_removebut", "remove", 132, "#002d4c", tr("   Remove"));
    // The order of adding fixes the stack's indexes: pause 0, fix all 1, apply 2, try again 3,
    // scan 4, remove 5. Code that selects a button by index depends on it.
    for (QPushButton* b : {m_pPauseBtn, m_pFixAllBtn, m_pApplyBtn, m_pTryAgainBtn, m_pScanBtn, m_pRemoveBtn})
        m_pButtonStack->addWidget(b);
    m_pButtonStack->setCurrentIndex(0);
    m_pHomeBtn = MakeActionButton(this, "main_gohome", "home", 112, "#002d4c", tr("  Home"));
    m_pHomeBtn->setFixedSize(S(110), S(40));
    // Skins all seven buttons again, so it can run only after the Home button is made.
    FitActionButtons();

    auto* run = new QHBoxLayout(m_pRunHeader);
    run->setContentsMargins(0, 0, 0, 0);
    run->addSpacing(S(10));
    run->addWidget(m_pAnimBox);
    run->addSpacing(S(10));
    run->addWidget(m_pScoreColumn);
    run->addSpacing(S(20));
    run->addWidget(m_pHomeBtn, 130);
    run->addSpacing(S(10));
    run->addWidget(m_pButtonStack, 132);
    run->addSpacing(S(10));

    // Welcome header.
    m_pWelcomeHeader = new QWidget(m_pHeadStack);
    m_pWelcomeIcon = new QLabel(m_pWelcomeHeader);
    m_pWelcomeIcon->setObjectName(QStringLiteral("StartUIIcon"));
    m_pWelcomeLabel = new QLabel(tr("Welcome!"), m_pWelcomeHeader);
    m_pWelcomeLabel->setObjectName(QStringLiteral("StartUIWelcome"));
    m_pWelcomeFunc = new QLabel(tr("Melodrix helps you tidy your music library."),
                                m_pWelcomeHeader);
    m_pWelcomeFunc->setObjectName(QStringLiteral("StartUIFunc"));
    auto* texts = new QVBoxLayout;
    texts->addSpacing(20);
    texts->addWidget(m_pWelcomeLabel);
    texts->addWidget(m_pWelcomeFunc);
    texts->addStretch();
    auto* welcome = new QHBoxLayout(m_pWelcomeHeader);
    welcome->addSpacing(S(50));
    welcome->addWidget(m_pWelcomeIcon);
    welcome->addSpacing(S(20));
    welcome->addLayout(texts);
    welcome->addStretch();

    m_pHeadStack->addWidget(m_pRunHeader);
    m_pHeadStack->addWidget(m_pWelcomeHeader);
    m_pHeadStack->setCurrentIndex(1);
    m_pToolBar->setFixedHeight(S(120));
    m_pToolBar->addWidget(m_pHeadStack);
}

void CMainUI::CreateCentralPages()
{
    auto* central = new QWidget(this);
    m_pCentralStack = new QStackedWidget(central);
    m_pCentralStack->setFocusPolicy(Qt::NoFocus);
    m_pCentralStack->setContentsMargins(0, 0, 0, 0);

    m_pLoadPage = new QWidget(m_pCentralStack);
    m_pLoadPage->setContentsMargins(0, 0, 0, 0);
    auto* loadLayout = new QHBoxLayout(m_pLoadPage);
    loadLayout->setContentsMargins(0, 0, 0, 0);
    loadLayout->setSpacing(0);
    m_pLoadTree = new CTreeWidget(m_pLoadPage);
    m_pLoadTree->setFrameShape(QFrame::NoFrame);
    m_pLoadTree->setContentsMargins(0, 0, 0, 0);
    m_pLoadTree->setAutoScroll(false);
    m_pLoadTree->setAlternatingRowColors(true);
    m_pLoadTree->setColumnCount(3);
    m_pLoadTree->setColumnWidth(0, S(60));
    m_pLoadTree->setColumnWidth(2, S(520));
    FitLoadKindColumn();
    m_pLoadTree->header()->setSectionsMovable(false);
    m_pLoadTree->header()->setVisible(false);
    m_pLoadTree->setFocusPolicy(Qt::NoFocus);
    m_pLoadTree->setTextElideMode(Qt::ElideMiddle);
    CPathDelegate::Install(m_pLoadTree, 2);
    // The tree holds no more rows than fit, so a bar of its own could not reach the other tracks.
    // m_pLoadScrollBar beside it counts tracks instead of pixels.
    m_pLoadTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pLoadScrollBar = new QScrollBar(Qt::Vertical, m_pLoadPage);
    m_pLoadScrollBar->setFixedWidth(S(15));
    m_pLoadScrollBar->setPageStep(1);
    m_pLoadScrollBar->setRange(0, 0);
    m_pLoadScrollBar->hide();
    loadLayout->addWidget(m_pLoadTree);
    loadLayout->addWidget(m_pLoadScrollBar);

    m_pReportStand = new QWidget(m_pCentralStack);
    m_pStartUI = new CStartUI(this);
    m_pStartUI->setObjectName(QStringLiteral("StartUIName"));
    m_pDuplicateStand = new QWidget(m_pCentralStack);

    // ShowCentralPage builds the views by these indexes, so a page added or moved here must be
    // matched there.
    m_pCentralStack->addWidget(m_pLoadPage);
    m_pCentralStack->addWidget(m_pReportStand);
    m_pCentralStack->addWidget(m_pStartUI);
    m_pCentralStack->addWidget(m_pDuplicateStand);
    m_pCentralStack->setCurrentIndex(2);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCentralStack, 1);
    setCentralWidget(central);

    // Built last on purpose: resizeEvent takes a null m_pAnalyWidget as the sign that the window
    // is still being built and leaves the layout alone.
    m_pAnalyWidget = new CAnalyWidget(m_pCentralStack, central);
    m_pAnalyWidget->hide();
}

// Makes the facade first, since the services maker receives it and the connections need it. The
// views are not wired here but when they are built.
void CMainUI::Init()
{
    m_pMusicLink = new CMusicLink(this);
    // The views take the facade when they are built (Report(), Duplicates()).
    SetReportExit(false);

    connect(m_pMusicLink, &CMusicLink::SendLoadOK, this, &CMainUI::AcceptLoadOK);
    connect(m_pMusicLink, &CMusicLink::SendDowldInfo, this, &CMainUI::AcceptDowldInfo);
    connect(m_pMusicLink, &CMusicLink::SendLoadMusic, this, &CMainUI::LoadMusic);
    // A file the finder scanned is a row like a loaded track (the handle only has to be set).
    connect(m_pMusicLink, &CMusicLink::SendDedupeMusic, this,
            [this](int, int progress, const QString& path) { LoadMusic(this, progress, path); });
    connect(m_pMusicLink, &CMusicLink::UpdateProcess, this, &CMainUI::UpdateProcess);
    // The folder a walk enters while a run lists its files: progress before any file is read.
    connect(this, &CMainUI::ScaningPath, this, [this](const QString& folder) {
        // The call is queued, so a folder can arrive after the run was aborted or has left phase
        // 1; it would then overwrite the text of the later phase.
        if (m_bAbort || m_iRunPhase != 1)
            return;
        m_strLastLoadName = folder;
        m_bLoadingText = false;
        // Has to come before the field is set, because it may replace m_header with an empty one.
        PendHeaderUpdate();
        m_header.status = true;
    }, Qt::QueuedConnection);

    m_pServices = m_parts.services(this, m_pMusicLink);
    connect(m_pServices, &CWindowServices::sLanguageChange, this, &CMainUI::loadLanguage);
    connect(m_pServices, &CWindowServices::sSetNetworkProxy, m_pMusicLink, &CMusicLink::SetNetworkProxy);
}

// Returns the report view, building it on the first call. What the window learned before then, the
// exit flag and whether texts were loaded, is passed on here.
CAnalyReportBase* CMainUI::Report()
{
    if (m_pAnalyReport)
        return m_pAnalyReport;
    CAnalyReportBase* page = m_parts.report(this);
    page->setFocusPolicy(Qt::ClickFocus);
    page->SetMusicLink(m_pMusicLink);
    page->SetExitFlag(m_bReportExit);
    connect(page, &CAnalyReportBase::UpdateProcess, this, &CMainUI::UpdateProcess);
    connect(page, &CAnalyReportBase::ReportFixInfo, this, &CMainUI::ReportFixInfo);
    connect(page, &CAnalyReportBase::StartFixAll, this, &CMainUI::StartFixAll);
    connect(page, &CAnalyReportBase::EndFialedState, this, &CMainUI::EndFialedState);
    connect(page, &CAnalyReportBase::ReportFixAllComplete, this, &CMainUI::ReportFixAllComplete);
    connect(page, &CAnalyReportBase::MoveFailedItemState, this, &CMainUI::MoveFailedItemState);
    connect(page, &CAnalyReportBase::MoveFailedItemStateOK, this, &CMainUI::MoveFailedItemStateOK);
    PlacePage(m_pReportStand, page);
    m_pAnalyReport = page;
    // A view built after the window's texts were loaded has missed that call and loads its own
    // now. Built earlier, it is left to the window's language loading.
    if (m_bLanguageLoaded)
        page->loadLanguage();
    return page;
}

CDuplicateBase* CMainUI::Duplicates()
{
    if (m_pDuplicate)
        return m_pDuplicate;
    CDuplicateBase* page = m_parts.duplicate(this);
    page->SetMusicLink(m_pMusicLink);
    connect(page, &CDuplicateBase::SetRemoveEnable, this, &CMainUI::SetRemoveEnable);
    connect(page, &CDuplicateBase::AddFixMissNum, this, &CMainUI::AddFixMissNum);
    connect(page, &CDuplicateBase::StartFixAll, this, &CMainUI::StartFixAll);
    connect(page, &CDuplicateBase::RemovalUndone, this, &CMainUI::AcceptRemovalUndone);
    connect(page, &CDuplicateBase::Complete, this, &CMainUI::LoadStartParam);
    PlacePage(m_pDuplicateStand, page);
    m_pDuplicate = page;
    if (m_bLanguageLoaded)
        page->loadLanguage();
    return page;
}

// The page takes its stand-in's place (and index) in the central stack.
void CMainUI::PlacePage(QWidget*& stand, QWidget* page)
{
    const int index = m_pCentralStack->indexOf(stand);
    const bool current = m_pCentralStack->currentWidget() == stand;
    m_pCentralStack->insertWidget(index, page);
    if (current)
        m_pCentralStack->setCurrentWidget(page);
    m_pCentralStack->removeWidget(stand);
    delete stand;
    stand = nullptr;
}

void CMainUI::ShowCentralPage(int index)
{
    if (index == 1)
        Report();
    else if (index == 3)
        Duplicates();
    m_pCentralStack->setCurrentIndex(index);
}

// Kept in m_bReportExit as well, because the view may not exist yet; Report() hands the value over
// when it builds one.
void CMainUI::SetReportExit(bool exitFlag)
{
    m_bReportExit = exitFlag;
    if (m_pAnalyReport)
        m_pAnalyReport->SetExitFlag(exitFlag);
}

// Can be called from a worker thread: f is only queued here. Functions posted by the analysis
// thread keep their order relative to its batches of items.
void CMainUI::HandOver(std::function<void()> f)
{
    m_pInbox->Post(std::move(f));
}

void CMainUI::SetAnimBackground(const QString& name)
{
    m_pAnimBox->setStyleSheet(QString::fromLatin1(kAnimBoxStyle).arg(name));
}

void CMainUI::SetProgressColors(bool fixing)
{
    // The three texts are filled in by one call, so each placeholder is replaced in a single pass.
    // Fixing shows the bar in blue, other work in green.
    m_pProgressBar->setStyleSheet(QString::fromLatin1(kProgressStyle)
                                      .arg(QStringLiteral("main_progress"),
                                           fixing ? QStringLiteral("#53c1ff") : QStringLiteral("#93cd37"),
                                           fixing ? QStringLiteral("#0078bc") : QStringLiteral("#438200")));
}

int CMainUI::HomeCurrentPageIndex() const
{
    return m_pStartUI ? m_pStartUI->CurrentPageIndex() : 0;
}

void CMainUI::ClearCache()
{
    CConfig* config = CConfig::instance();
    g_EmptyFolderFiles(config->GetDowndImgPath());
    g_EmptyFolderFiles(config->GetMusicPath());
}

// The kind column holds one text ("Library Music"): it takes that text's width in the
// language shown, never less than its 80 px.
void CMainUI::FitLoadKindColumn()
{
    // The style sheet may set the tree's font, and before polishing the metrics would be those of
    // the default font.
    m_pLoadTree->ensurePolished();
    // The margin an item view keeps on both sides of a cell's text. With a frame margin of 2 it is
    // 6, so a 90 px text needs 98 px with the 2 spare ones, more than the minimum of 80 at scale
    // 1.
    const int margin = 2 * (m_pLoadTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pLoadTree) + 1);
    const int text = m_pLoadTree->fontMetrics().horizontalAdvance(tr("Library Music")) + margin + 2;
    m_pLoadTree->setColumnWidth(1, std::max(S(80), text));
}

// Empties the list for the next run: rows, names, counters and scroll range go together, since the
// row at r is found by adding r to the scroll value. A track count of 0 also makes LoadMusic
// measure the visible rows again.
void CMainUI::DelelteLoadTreeItem()
{
    if (!m_pLoadTree)
        return;
    // Taken from the end, so that no remaining row has to move up.
    for (int i = m_pLoadTree->topLevelItemCount() - 1; i >= 0; --i)
        delete m_pLoadTree->takeTopLevelItem(i);
    m_pLoadTree->clear();
    RetireLoadNames();
    g_iMusicNum = 0;
    m_iNamesBeforeAnalysis = -1;
    m_pLoadScrollBar->setMaximum(0);
    m_pLoadScrollBar->hide();
}

void CMainUI::RetireLoadNames()
{
    // A large run's list holds 100,000 texts and more; freed at once they would hold the event
    // loop up for tens of milliseconds, so they go a slice per turn of the loop.
    if (m_strLoadName.size() < kRetireSlice) {
        m_strLoadName.clear();
        return;
    }
    // Moving hands over the whole list without copying a text, and the fresh list assigned next
    // leaves the member in a known empty state.
    m_retiredNames.append(std::move(m_strLoadName));
    m_strLoadName = QStringList();
    // Only the first waiting list starts the timer chain. With more than one waiting, the chain is
    // already running and will reach this one; a second chain would free two slices per turn.
    if (m_retiredNames.size() == 1)
        QTimer::singleShot(1, Qt::PreciseTimer, this, &CMainUI::FreeRetiredNames);
}

// Frees one slice and arms the timer again while anything is left. A list of two and a half slices
// takes three turns: two cut it down and the third removes the rest.
void CMainUI::FreeRetiredNames()
{
    if (m_retiredNames.isEmpty())
        return;
    QStringList& names = m_retiredNames.first();
    if (names.size() > kRetireSlice) {
        // Cut from the end, so the remaining texts need not be moved.
        names.resize(names.size() - kRetireSlice);
    } else {
        m_retiredNames.removeFirst();
        // Ends the chain; the next large list finds itself the only one waiting and starts a new
        // one.
        if (m_retiredNames.isEmpty())
            return;
    }
    // Through a timer, not a posted call: a chain of posted calls keeps every timer of the
    // window (animations among them) from running until it ends.
    QTimer::singleShot(1, Qt::PreciseTimer, this, &CMainUI::FreeRetiredNames);
}

// Appends rows with the icon, if there is one, and a fixed height, but without texts; the caller
// has to fill those in.
void CMainUI::AddLoadRows(int count)
{
    for (int i = 0; i < count; ++i) {
        auto* item = new QTreeWidgetItem(m_pLoadTree);
        if (g_pOK)
            item->setIcon(0, *g_pOK);
        item->setSizeHint(0, QSize(S(60), S(25)));
    }
}

// Writes the rows anew for the scroll position: at value 40, the row with index 3 shows entry 43.
// Rows beyond the last entry keep their old text, so callers have to keep the value in range.
void CMainUI::LoadWidgetScrollChanged(int value)
{
    const QString kind = tr("Library Music");
    for (int r = 0; r < m_pLoadTree->topLevelItemCount(); ++r) {
        const qsizetype entry = qsizetype(value) + r;
        if (entry < 0 || entry >= m_strLoadName.size())
            break;
        QTreeWidgetItem* item = m_pLoadTree->topLevelItem(r);
        item->setText(1, kind);
        item->setText(2, m_strLoadName.at(entry));
    }
}

// Takes one track: appends its path, gives it a row while there is room, and notes the status text
// and progress for the next header update. pID is only tested for null and iTotalPross is on the
// bar's scale of 0 to 10000.
void CMainUI::LoadMusic(void* pID, int iTotalPross, QString strName)
{
    m_strLastLoadName = strName;
    if (g_iMusicNum == 0) {
        m_iLoadItemFixNum = int(std::ceil(m_pLoadTree->height() / double(kRowHeight)));
        // Sent directly, so resizeEvent runs before the first row is added and the header widths
        // match the page stack.
        QResizeEvent same(size(), size());
        QCoreApplication::sendEvent(this, &same);
        m_bLoadListFull = false;
    }
    if (!pID || strName.isEmpty())
        return;
    // One entry per track, its path: every row's kind is the same text, so it is not kept per
    // track (a large library's list would hold it 100,000 times and more).
    const int n = g_iMusicNum++;
    // The first track of the analysis marks how many names loading left in the list, which is
    // where the second pass over the same tracks begins.
    if (m_iRunPhase == 2 && m_iNamesBeforeAnalysis < 0)
        m_iNamesBeforeAnalysis = n;
    // The entry this track had while loading, if the analysis keeps that order. After 500 loaded
    // names, the track with n = 503 is compared with entry 3. When the paths are equal, the new
    // entry shares that string's storage, so a large library's paths are not held twice.
    const qsizetype same = m_iRunPhase == 2 ? qsizetype(n) - m_iNamesBeforeAnalysis : -1;
    if (same >= 0 && same < m_iNamesBeforeAnalysis && m_strLoadName.at(same) == strName)
        m_strLoadName << QString(m_strLoadName.at(same));   // the loaded track's path, shared
    else
        m_strLoadName << strName;
    // Once the list is full, a new track only lengthens the scroll range: with 12 rows and 40
    // tracks the maximum is 28, which shows entries 28 to 39.
    if (m_bLoadListFull) {
        m_pLoadScrollBar->setMaximum(g_iMusicNum - m_iLoadItemFixNum);
    } else if (n < m_iLoadItemFixNum) {
        AddLoadRows(1);
        QTreeWidgetItem* item = m_pLoadTree->topLevelItem(m_pLoadTree->topLevelItemCount() - 1);
        item->setText(1, tr("Library Music"));
        item->setText(2, strName);
    } else {
        // Reached by the first track that finds no free row. It gets none; it is shown by
        // scrolling.
        m_bLoadListFull = true;
        m_pLoadScrollBar->show();
    }
    if (m_iRunPhase != 2)
        m_bLoadingText = false;
    // Keeps the filled part at least 15 px wide, room for its rounded ends: on a bar 300 px wide
    // the floor is 500 of 10000, which is 5 percent. A width of 0 is tested to avoid dividing by
    // it.
    const int floor = m_pProgressBar->width() > 0 ? 150000 / m_pProgressBar->width() : 0;
    // Called before the fields are set, since it may start m_header afresh and would wipe them.
    PendHeaderUpdate();
    m_header.status = true;
    m_header.progress = std::max(iTotalPross, floor);
}

// Prepares m_header for the current run, phase and state and makes sure one ShowHeaderUpdate is
// queued. Thousands of tracks arriving between two turns of the event loop thus cost one repaint,
// with the last values.
void CMainUI::PendHeaderUpdate()
{
    const int run = m_iRunId;
    if (m_header.run != run || m_header.phase != m_iRunPhase || m_header.state != m_iPhaseState) {
        // A call already queued will still come after the reset. Without carrying this flag over,
        // a second one would be posted beside it.
        const bool posted = m_header.posted;
        m_header = tagHeaderUpdate();
        m_header.posted = posted;
        m_header.run = run;
        m_header.phase = m_iRunPhase;
        m_header.state = m_iPhaseState;
    }
    if (m_header.posted)
        return;
    m_header.posted = true;
    QMetaObject::invokeMethod(this, &CMainUI::ShowHeaderUpdate, Qt::QueuedConnection);
}

// In a right-to-left window the name is isolated (FSI ... PDI, its direction its own): laid out
// with the Arabic around it, "01 - Song.mp3" would show its number and dash at the wrong end.
// The status line's text is only shown, never read back as a file name.
QString CMainUI::StatusFileName() const
{
    // The part after the last slash: "/music/a/01 - Song.mp3" gives "01 - Song.mp3". With no
    // slash, lastIndexOf gives -1 and the whole name stays.
    QString name = m_strLastLoadName.mid(m_strLastLoadName.lastIndexOf(QLatin1Char('/')) + 1);
    if (m_pStatusLabel->isRightToLeft())
        name = QChar(0x2068) + name + QChar(0x2069);
    return name;
}

// One sentence per phase, so that a language puts the source and the file where it needs them.
QString CMainUI::StatusLine(bool analysing) const
{
    // Both values go in with one arg call. Two chained calls would also replace a "%2" that
    // happens to stand in the first value.
    return analysing ? tr("Analyzing Library: %1  %2", "%1: the library, %2: the file").arg(tr("Library Music"), StatusFileName())
                     : tr("Scanning Library: %1  %2", "%1: the library, %2: the file").arg(tr("Library Music"), StatusFileName());
}

void CMainUI::ShowHeaderUpdate()
{
    // Copied and reset first, which also clears the posted flag, so that a change arriving from
    // now on queues a new call.
    const tagHeaderUpdate pending = m_header;
    m_header = tagHeaderUpdate();
    if (pending.run != m_iRunId || pending.phase != m_iRunPhase || pending.state != m_iPhaseState)
        return;   // the run, its phase or its state moved on: their own texts stand
    if (pending.status) {
        m_pStatusLabel->setText(StatusLine(m_iRunPhase == 2));
    }
    // The score is kept in hundredths and cut, not rounded: 8765 shows 87. It is read here rather
    // than when the update was noted, so the newest value appears.
    if (pending.score)
        m_pScore->setText(QString::number(int(m_dScore / 100)));
    // A negative value means that no progress was noted, and the bar stays where it is.
    if (pending.progress >= 0)
        m_pProgressBar->setValue(pending.progress);
}

void CMainUI::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!m_pAnalyWidget)
        return;   // still being built
    m_pAnalyWidget->setGeometry(m_pCentralStack->geometry());

    // The first resize of this window only places the overlay (the page stack is not laid out
    // yet); counted per window, so that a second window is laid out as the first was.
    if (m_iResizes++ == 0)
        return;

    const int width = m_pCentralStack->width();
    m_pToolBar->setMinimumWidth(width);
    m_pToolBar->setMaximumWidth(width);
    m_pHeadStack->setMinimumWidth(int((width - 40) * g_dscale));
    m_pHeadStack->setMaximumWidth(int((width - 40) * g_dscale));

    if (!m_pLoadTree || m_pLoadTree->isHidden())
        return;
    const int previous = m_iLoadItemFixNum;
    const int rows = int(std::ceil(m_pLoadTree->height() / double(kRowHeight)));
    m_iLoadItemFixNum = rows;
    const int have = m_pLoadTree->topLevelItemCount();
    if (have == 0 || have != previous)
        return;   // the list is not full: nothing to add or take away
    if (rows > previous) {
        // With 40 tracks, growing from 12 to 15 rows at value 28 would leave three rows without an
        // entry. The value goes back to 25, so entries 25 to 39 fill the rows, and the maximum
        // becomes 25 as well.
        const int added = rows - previous;
        const int tracks = int(m_strLoadName.size());
        if (m_pLoadScrollBar->value() + rows >= tracks)
            m_pLoadScrollBar->setValue(std::max(0, m_pLoadScrollBar->value() - added));
        AddLoadRows(added);
        // Called directly, because the value may not have changed and the new rows have no text
        // yet.
        LoadWidgetScrollChanged(m_pLoadScrollBar->value());
        m_pLoadScrollBar->setMaximum(std::max(0, m_pLoadScrollBar->maximum() - added));
    } else if (rows < previous) {
        // Rows go from the bottom, so the top entry stays in place. The range grows by the same
        // number: from 15 to 12 rows, a maximum of 25 becomes 28.
        for (int i = have - 1; i >= rows; --i)
            delete m_pLoadTree->takeTopLevelItem(i);
        m_pLoadScrollBar->setMaximum(m_pLoadScrollBar->maximum() + (previous - rows));
    }
}

// Does two jobs for the watched widgets: gives a button its waiting style sheet when it is shown,
// and turns the wheel over the loading list into steps of the separate scroll bar.
bool CMainUI::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show && !m_pendingSkins.isEmpty()) {
        const auto it = m_pendingSkins.find(object);
        if (it != m_pendingSkins.end()) {
            // Copied and taken out of the map before it is applied, because setting a style sheet
            // can send further events through this filter, and the iterator must not be used after
            // the erase.
            const QString sheet = it.value();
            m_pendingSkins.erase(it);
            static_cast<QWidget*>(object)->setStyleSheet(sheet);
        }
    }
    if (object == m_pLoadTree && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        wheel->ignore();
        const int delta = wheel->angleDelta().y();
        // One event moves one row whatever its size: 120 goes one up, -120 one down. The scroll
        // bar itself keeps the value within its range.
        m_pLoadScrollBar->setValue(m_pLoadScrollBar->value() + (delta < 1 ? 1 : -1));
        // Consumes the event, so the tree does not handle the same turn a second time.
        return true;
    }
    return QMainWindow::eventFilter(object, event);
}

// Needs the services, so it can be called only once Init() has run.
bool CMainUI::AutoUpdate()
{
    return m_pServices->AutoUpdate();
}
