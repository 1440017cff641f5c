/*
 * Builds two panels for a duplicate search: one that chooses how tracks are compared, and one that
 * collects the files and folders. The first mirrors the CConfig singleton: Load turns
 * m_iDuplicateMask into widget states, and Save rebuilds the mask and m_iMatchLevel from those
 * widgets after a mode click, a degree change and in the destructor. The second keeps its state in
 * the tree itself, with column 1 holding the full path. AddNewItems fills that tree from the
 * dialog or from a drop, and GetMusicNames hands the paths over and empties it. In both classes
 * loadLanguage sets the visible texts, so the constructors create the controls blank and call it
 * afterwards.
 */
#include "dupoptions.h"

#include "appguide.h"
#include "cleartrash.h"
#include "commonui.h"
#include "config.h"
#include "pathdelegate.h"
#include "stylesheet.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Scales a design size to screen pixels and drops the fraction: at a g_dscale of 1.25, 25 gives
// 31.25 and so 31.
int px(double v)
{
    return int(v * g_dscale);
}

// Each of these is tested with & in Load and joined with | in Save, so they share a single int
// mask.
constexpr int kName = MM_ATTR_NAME, kArtist = MM_ATTR_ARTIST, kAlbum = MM_ATTR_ALBUM, kSize = MM_DUP_SIZE,
              kTime = MM_DUP_DURATION, kDeep = MM_DUP_FINGERPRINT, kHigh = MM_DUP_STRICT,
              kMedium = MM_DUP_NORMAL, kLow = MM_DUP_LOOSE;

// The left margin is scaled here, but right is used as passed, so the caller decides whether it is
// scaled. The layout has no parent yet; it gets its owner when it is added to another layout.
QVBoxLayout* Block(int right)
{
    auto* b = new QVBoxLayout;
    b->setContentsMargins(px(25), 0, right, 0);
    return b;
}

} // namespace

CDuplicateWidget::CDuplicateWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Duplicatemode"));
    setStyleSheet(QStringLiteral("QWidget#Duplicatemode{background-color:#dcecf3;border-color:transparent;}"));

    m_pIntro = new QLabel(this);
    m_pIntro->setContentsMargins(px(25), 0, px(10), 0);
    m_pQuick = new QRadioButton(this);
    m_pDeep = new QRadioButton(this);
    m_pName = new QCheckBox(this);
    m_pArtist = new QCheckBox(this);
    m_pAlbum = new QCheckBox(this);
    m_pSize = new QCheckBox(this);
    m_pTime = new QCheckBox(this);
    m_pDegreeLabel = new QLabel(this);
    m_pDegree = new QComboBox(this);
    m_pDegree->setFixedWidth(px(85));
    m_pDegree->setEditable(false);
    // The three rows must exist before loadLanguage, because setItemText does nothing for a
    // missing row. Their positions carry the meaning that Load and Save rely on: 0 is low, 1
    // medium, 2 high.
    m_pDegree->addItems({QString(), QString(), QString()});
    m_pNote = new QLabel(this);
    const QString small = QStringLiteral("QLabel{font:%1px;color:#333333;}").arg(11 * g_dscale);
    m_pNote->setStyleSheet(small);
    m_pDegreeLabel->setStyleSheet(small);
    // The panel has a fixed width: a translation longer than a line of it wraps instead of being cut.
    for (QLabel* label : {m_pIntro, m_pDegreeLabel, m_pNote})
        label->setWordWrap(true);

    m_pHistory = new QPushButton(this);
    m_pHistory->setObjectName(QStringLiteral("duprembtn"));
    m_pHistoryOpt = new QPushButton(this);
    m_pHistoryOpt->setObjectName(QStringLiteral("dupremoptbtn"));
    m_pHistoryOpt->setStyleSheet(PushButtonStyle(QStringLiteral("dupremoptbtn"), QStringLiteral("removeoption"),
                                                 32 * g_dscale, 26 * g_dscale, QStringLiteral("#000000"), 12 * g_dscale));

    auto* quick = Block(px(10));
    quick->addWidget(m_pQuick);
    auto* fields = Block(px(10));
    for (QCheckBox* box : {m_pName, m_pArtist, m_pAlbum, m_pSize, m_pTime})
        fields->addWidget(box);
    quick->addLayout(fields);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* deep = Block(10);
    deep->addWidget(m_pDeep);
    auto* degree = new QHBoxLayout;
    degree->setContentsMargins(0, 0, 0, 0);
    degree->setSpacing(0);
    degree->addWidget(m_pDegreeLabel);
    degree->addWidget(m_pDegree);
    degree->addStretch();
    deep->addLayout(degree);
    deep->addWidget(m_pNote);

    auto* history = new QHBoxLayout;
    history->setSpacing(2);
    history->addWidget(m_pHistory);
    history->addWidget(m_pHistoryOpt);

    // The window's smallest size leaves the panel less height than its controls need: they
    // scroll instead of being squeezed and cut.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("DuplicatemodeContent"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(px(25));
    layout->addWidget(m_pIntro);
    layout->addLayout(quick);
    layout->addWidget(line);
    layout->addLayout(deep);
    layout->addStretch();
    layout->addLayout(history);
    layout->addSpacing(5);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of content. By now the nested layouts have moved the
    // controls from the panel to content, so both radio buttons share one parent and Qt keeps them
    // mutually exclusive.
    scroll->setWidget(content);
    // Both layers are transparent so that the background colour of the panel shows through the
    // scroll area.
    scroll->setStyleSheet(QStringLiteral("QScrollArea,QWidget#DuplicatemodeContent{background:transparent;}"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // The search is recursive and has to come after the layouts are built, so that it also reaches
    // the controls inside the scroll area. Clicks still work; only keyboard focus is refused.
    for (QWidget* w : findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);

    // The signals are connected after the combo box is filled: adding its first row changes the
    // current index, and Match would then save the still unticked boxes over the stored mask.
    connect(m_pQuick, &QRadioButton::clicked, this, &CDuplicateWidget::StateChanged);
    connect(m_pDeep, &QRadioButton::clicked, this, &CDuplicateWidget::StateChanged);
    connect(m_pHistory, &QPushButton::clicked, this, &CDuplicateWidget::ShowTrash);
    connect(m_pHistoryOpt, &QPushButton::clicked, this, &CDuplicateWidget::SetRemoveOpt);
    connect(m_pDegree, &QComboBox::currentIndexChanged, this, &CDuplicateWidget::Match);
    loadLanguage();
    Load();
}

// The child widgets are deleted later, by the QWidget destructor, so Save can still read them
// here.
CDuplicateWidget::~CDuplicateWidget()
{
    Save();
}

// Puts the stored mask into the controls. The mask is copied first, and the boxes and radio
// buttons are set before the degree, because changing the index runs Match and thus Save, which
// writes the mask back from whatever the controls show at that moment.
void CDuplicateWidget::Load()
{
    CConfig* config = CConfig::instance();
    const int w = config->m_iDuplicateMask;
    const std::pair<QCheckBox*, int> boxes[] = {
        {m_pName, kName}, {m_pArtist, kArtist}, {m_pAlbum, kAlbum}, {m_pSize, kSize}, {m_pTime, kTime}};
    for (const auto& [box, bit] : boxes)
        box->setCheckState((w & bit) ? Qt::Checked : Qt::Unchecked);
    // The name box shows its stored bit but cannot be clicked, so Save writes back the same bit
    // that was read.
    m_pName->setEnabled(false);
    const bool deep = (w & kDeep) != 0;
    // setChecked does not emit clicked, so StateChanged stays out of this and the enabled states
    // are set by hand below.
    m_pDeep->setChecked(deep);
    m_pQuick->setChecked(!deep);
    for (QCheckBox* box : {m_pArtist, m_pAlbum, m_pSize, m_pTime})
        box->setEnabled(!deep);
    m_pDegree->setEnabled(deep);
    // If several degree bits are set, the highest wins; with none set the choice falls to medium.
    // A mask with kMedium alone gives index 1 and match level 32.
    const int index = (w & kHigh) ? 2 : (w & kMedium) ? 1 : (w & kLow) ? 0 : 1;
    m_pDegree->setCurrentIndex(index);
    // Set directly because no signal comes when the index was already right, as with low on a
    // freshly filled box. A higher degree means a smaller level.
    config->m_iMatchLevel = index == 2 ? 16 : index == 1 ? 32 : 64;
}

// Rebuilds the whole mask, so a bit with no control here is dropped. Ticking a field box triggers
// no save of its own; the tick is picked up the next time this runs.
void CDuplicateWidget::Save()
{
    CConfig* config = CConfig::instance();
    const int index = m_pDegree->currentIndex();
    config->m_iMatchLevel = index == 2 ? 16 : index == 1 ? 32 : 64;
    int w = index == 2 ? kHigh : index == 1 ? kMedium : kLow;
    // The boxes count even while deep mode has them disabled, so the quick scan choice survives a
    // switch. Deep mode at high degree with Name and Artist ticked stores kHigh, kName, kArtist
    // and kDeep together.
    if (m_pName->checkState() == Qt::Checked)
        w |= kName;
    if (m_pArtist->checkState() == Qt::Checked)
        w |= kArtist;
    if (m_pAlbum->checkState() == Qt::Checked)
        w |= kAlbum;
    if (m_pSize->checkState() == Qt::Checked)
        w |= kSize;
    if (m_pTime->checkState() == Qt::Checked)
        w |= kTime;
    if (m_pDeep->isChecked())
        w |= kDeep;
    config->m_iDuplicateMask = w;
}

// Runs for a click on either radio button. Deep mode uses the degree and quick mode the field
// boxes, so one group is enabled exactly when the other is not.
void CDuplicateWidget::StateChanged()
{
    const bool deep = m_pDeep->isChecked();
    for (QCheckBox* box : {m_pArtist, m_pAlbum, m_pSize, m_pTime})
        box->setEnabled(!deep);
    m_pDegree->setEnabled(deep);
    Save();
}

void CDuplicateWidget::Match(int)
{
    Save();
}

void CDuplicateWidget::SetRemoveOpt()
{
    auto* dialog = new CHistoryOptWidget(this);
    SetRTL(dialog);
    dialog->exec();
    // The panel is the parent, so without this delete each click would leave another closed dialog
    // alive until the panel goes.
    delete dialog;
}

void CDuplicateWidget::loadLanguage()
{
    m_pIntro->setText(tr("Please choose a scan mode\nto search for duplicates."));
    m_pQuick->setText(tr("Quick Scan"));
    m_pDeep->setText(tr("Deep Scan"));
    m_pNote->setText(tr("It may take some time to\nfind duplicates by their acoustic\nfingerprint. Please be patient."));
    m_pName->setText(tr("Name"));
    m_pArtist->setText(tr("Artist"));
    m_pAlbum->setText(tr("Album"));
    m_pSize->setText(tr("File size"));
    m_pTime->setText(tr("Time"));
    m_pDegreeLabel->setText(tr("Match Degree: "));
    // A wrapping label asks for two short lines; it keeps one while that fits beside the box.
    m_pDegreeLabel->ensurePolished();
    // The room left for the label is the panel width less the margins of the deep block, 25 scaled
    // and 10 unscaled, and the fixed width of the combo box. Change these together with Block(10)
    // in the constructor. With 120 pixels of room, a text 90 wide gets 91 and stays on one line,
    // while one 150 wide gets 120 and wraps.
    const int room = px(kWidth) - px(25) - 10 - m_pDegree->minimumWidth();
    m_pDegreeLabel->setMinimumWidth(
        std::min(m_pDegreeLabel->fontMetrics().horizontalAdvance(m_pDegreeLabel->text()) + 1, room));
    m_pDegree->setItemText(0, tr("Low"));
    m_pDegree->setItemText(1, tr("Medium"));
    m_pDegree->setItemText(2, tr("High"));
    m_pHistory->setText(tr("   Show Removal History"));
    // Must follow setText, since it measures the text the button holds now.
    FitHistoryTitle();
}

// The button's picture has a clock at its left. At bold 12 px the centred title runs over it in
// most languages (and in English in a wide font): it is drawn smaller, down to 8 px, until it fits.
void CDuplicateWidget::FitHistoryTitle()
{
    // The text keeps its leading spaces, which push the centred words away from the clock; they
    // are measured with the text but not counted as visible words.
    const QString text = m_pHistory->text();
    const double width = 173 * g_dscale;
    const double clock = 24 * g_dscale;   // the clock and the gap after it
    const double edge = 4 * g_dscale;
    QFont font = m_pHistory->font();
    font.setBold(true);
    // Each call starts again at 12, so a shorter title after a language change gets its larger
    // size back.
    int size = 12;
    // Size 8 is the floor and is used without being measured, so a very long title may still not
    // fit.
    for (; size > 8; --size) {
        font.setPixelSize(qRound(size * g_dscale));
        const QFontMetricsF metrics(font);
        const double all = metrics.horizontalAdvance(text);
        const double words = metrics.horizontalAdvance(text.trimmed());
        // The leading spaces stand before the words: on their left, or on their right in Arabic.
        const double left = (width - all) / 2 + (m_pHistory->isRightToLeft() ? 0 : all - words);
        // At scale 1 the words must lie between 24 and 169. A text 120 wide with words of 110
        // starts at 26.5 + 10 = 36.5 and ends at 146.5, so it fits; one of 160 with words of 150
        // starts at 16.5 and needs a smaller size.
        if (left >= clock && left + words <= width - edge)
            break;
    }
    m_pHistory->setStyleSheet(PushButtonStyle(QStringLiteral("duprembtn"), QStringLiteral("removehistory"), width,
                                              26 * g_dscale, QStringLiteral("#000000"), size * g_dscale));
}

// A QWidget subclass does not draw its style sheet background by itself. Without this the colour
// set in the constructor would not appear.
void CDuplicateWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// ---------------------------------------------------------------------------------------------

CDuptOptWidget::CDuptOptWidget(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("DuptOptDragTree"));
    m_pTree->setFocusPolicy(Qt::NoFocus);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTree->setAlternatingRowColors(true);
    m_pTree->setRootIsDecorated(false);
    m_pTree->setColumnCount(3);
    QHeaderView* header = m_pTree->header();
    // Column 0 takes the spare width, so the last section must not stretch as well; path and size
    // keep the widths set below.
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    m_pTree->setColumnWidth(0, px(200));
    m_pTree->setColumnWidth(1, px(350));
    m_pTree->setColumnWidth(2, px(120));
    CPathDelegate::Install(m_pTree, 1);
    // Sorting stays on, so rows added later go straight to their sorted place, by name at first.
    m_pTree->setSortingEnabled(true);
    m_pTree->sortByColumn(0, Qt::AscendingOrder);
    ShowEmptyPicture(true);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("DuptOptToolBar"));
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A missing icon becomes an empty QIcon, and the action still works with its text alone.
    m_pScan = bar->addAction(g_pScaniTunes ? *g_pScaniTunes : QIcon(), QString());
    m_pAdd = bar->addAction(g_pAdd ? *g_pAdd : QIcon(), QString());
    m_pDel = bar->addAction(g_pDel ? *g_pDel : QIcon(), QString());
    connect(m_pScan, &QAction::triggered, this, &CDuptOptWidget::ScaniTunes);
    connect(m_pAdd, &QAction::triggered, this, &CDuptOptWidget::AddFolders);
    connect(m_pDel, &QAction::triggered, this, &CDuptOptWidget::DelFolders);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTree);
    layout->addWidget(bar);
    loadLanguage();
}

// The hint picture is the background of the tree, so whoever takes the list from empty to filled
// or back has to call this.
void CDuptOptWidget::ShowEmptyPicture(bool empty)
{
    m_pTree->setStyleSheet(
        empty ? QStringLiteral("QTreeWidget#DuptOptDragTree{border-image:url(:/res/res/win/label/dragmusic.png);}"
                               "QTreeWidget#DuptOptDragTree::branch{image:none;}")
              : QStringLiteral("QTreeWidget#DuptOptDragTree{border-image:none;}"
                               "QTreeWidget#DuptOptDragTree::branch{image:none;}"));
}

void CDuptOptWidget::loadLanguage()
{
    m_pTree->setHeaderLabels({tr("    Name"), tr("Path"), tr("File Size")});
    m_pScan->setText(tr("Scan iTunes"));
    m_pAdd->setText(tr("Add"));
    m_pDel->setText(tr("Delete"));
}

void CDuptOptWidget::ScaniTunes()
{
    // Set before the signal, so that a slot called directly by it already sees the flag. The
    // signal carries no paths: the mode alone tells the receiver what to run, and the tree is left
    // as it is.
    g_bIsScaningiTunesDuplicate = true;
    Q_EMIT Complete(QStringList(), QString(), MM_RUN_ITUNES_DUPLICATE);
}

void CDuptOptWidget::AddFolders()
{
    QString music;
    applicationDataDirectory(music, 10);
    std::vector<QString> chosen;
    GetOpenFileNamesFun(music, chosen);
    // A cancelled dialog leaves the list empty and the tree unchanged.
    if (!chosen.empty())
        AddNewItems(QStringList(chosen.begin(), chosen.end()));
}

void CDuptOptWidget::AddNewItems(const QStringList& paths)
{
    const bool wasEmpty = m_pTree->topLevelItemCount() == 0;
    for (const QString& path : paths) {
        // The full path is the key. Earlier paths of the same call are already in the tree, so
        // repeats within one list are skipped too.
        if (!m_pTree->findItems(path, Qt::MatchExactly, 1).isEmpty())
            continue;
        auto* item = new QTreeWidgetItem;
        const QFileInfo info(path);
        if (info.isDir()) {
            item->setIcon(0, QIcon(QStringLiteral(":/res/res/win/label/folder.png")));
            // Takes what follows the last slash: "/home/a/Songs" gives "Songs". A trailing slash
            // would leave the name empty, which is why dropEvent strips it.
            item->setText(0, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
            item->setText(2, QStringLiteral("--"));
        } else {
            item->setIcon(0, QIcon(QStringLiteral(":/res/res/win/label/music.png")));
            item->setText(0, info.fileName());
            const double mib = double(info.size()) / 1024 / 1024;
            // Two significant digits are kept: 5452595 bytes show as "5.2MB". A file that does not
            // exist has size 0 and shows "0MB".
            item->setText(2, QStringLiteral("%1MB").arg(QString::number(mib, 'g', 2)));
        }
        item->setText(1, path);
        item->setSizeHint(0, QSize(px(400), px(25)));
        // Added only once its texts are set, so the sorted tree places the row a single time.
        m_pTree->addTopLevelItem(item);
    }
    if (wasEmpty && m_pTree->topLevelItemCount() > 0)
        ShowEmptyPicture(false);
}

// Moves the list out rather than copying it: paths is appended to, not cleared, and a second call
// adds nothing. Rows are read from the bottom, so A, B, C on screen arrive as C, B, A.
void CDuptOptWidget::GetMusicNames(QStringList& paths)
{
    for (int i = m_pTree->topLevelItemCount() - 1; i >= 0; --i)
        paths.append(m_pTree->topLevelItem(i)->text(1));
    m_pTree->clear();
    ShowEmptyPicture(true);
}

void CDuptOptWidget::DelFolders()
{
    // Deleting an item also takes it out of the tree. The rows have no children, so no selected
    // item can be deleted through a selected parent.
    qDeleteAll(m_pTree->selectedItems());
    if (m_pTree->topLevelItemCount() == 0)
        ShowEmptyPicture(true);
}

// Any drag is accepted here and while it moves; dropEvent does the sorting out.
void CDuptOptWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void CDuptOptWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void CDuptOptWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

// Keeps .mp3 and .m4a files in any letter case, and folders; everything else is ignored without a
// message.
void CDuptOptWidget::dropEvent(QDropEvent* event)
{
    QStringList taken;
    for (const QUrl& url : event->mimeData()->urls()) {
        QString path = url.toLocalFile();
        // toLocalFile returns an empty string for a URL that is not a local file, such as a web
        // link.
        if (path.isEmpty())
            continue;
        if (path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".m4a"), Qt::CaseInsensitive)) {
            taken.append(path);
        } else if (QFileInfo(path).isDir()) {
            // A folder, with or without its trailing "/".
            while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
                path.chop(1);
            taken.append(path);
        }
    }
    event->acceptProposedAction();
    if (!taken.isEmpty())
        AddNewItems(taken);
}
