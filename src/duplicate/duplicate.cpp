/*
 * Shows the duplicate page: a start view with the options, and a tree with one row per group and
 * its copies beneath. Rows and the vectors m_groups and m_copies are filled together on the GUI
 * thread, and each row stores its index, which leads a click back to its entry. RemoveDuplicate()
 * works on the apply thread over a snapshot taken under m_mutexModel, moves the files, and hands
 * copy indexes back through a list that ApplyRemovalSteps() works off on the GUI thread.
 * StopWorking() raises a generation number, so that steps of an earlier list are ignored.
 */
#include "duplicate.h"
#include "fixtext.h"

#include "appguide.h"
#include "cleartrash.h"
#include "commonui.h"
#include "config.h"
#include "dupoptions.h"
#include "pathdelegate.h"
#include "playrelay.h"
#include "treeobj.h"
#include "warnmessage.h"

#include <QApplication>
#include <QDate>
#include <QDebug>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

int px(double v)
{
    // Cuts the fraction off: 25 at a scale of 1.5 gives 37.
    return int(v * g_dscale);
}

QIcon Icon(const QIcon* icon)
{
    // A null pointer gives an empty icon, so setting it on a cell leaves the cell without one.
    return icon ? *icon : QIcon();
}

constexpr int kMarked = MM_ATTR_DUPLICATE;   // the copy is checked for removal
constexpr int kRemoved = 0x200;              // the copy is in the trash
constexpr int kDamaged = MM_ATTR_DUPLICATE_FAILED; // the copy decodes short or not at all
// The next two are operation codes for ApplyiTunesMusicInfo_Temp(), not row states, although
// kRemoveFlag has the same value as kMarked.
constexpr int kRemoveFlag = MM_ATTR_DUPLICATE;
constexpr int kRestoreFlag = MM_ATTR_RESTORE;
// Item data: the copy index (copies) or -1 - the group index (group rows).
constexpr int kRowRole = Qt::UserRole + 1;
// Column widths before scaling; a fixed column with a title grows to fit it (FitColumnsToTitles).
constexpr int kColumnWidths[CDuplicate::ColumnCount] = {110, 140, 100, 80, 270, 25, 25, 25, 40, 80};

// Blue is a checked copy, black one the user unchecked, grey one that was removed.
const QColor kBlue(0, 150, 255);
const QColor kBlack(0, 0, 0);
const QColor kGrey(154, 166, 178);

// Trash clearing starts once per process.
bool g_bTrashClearStarted = false;

} // namespace

CDuplicate::CDuplicate(CMusicLink* link, QWidget* parent) : CDuplicateBase(parent), m_pMusicLink(link)
{
    m_pStackLayout = new QStackedLayout(this);
    m_pStackLayout->setContentsMargins(0, 0, 0, 0);

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setFocusPolicy(Qt::NoFocus);
    m_pSplitter->setContentsMargins(0, 0, 0, 0);
    m_pSplitter->setOpaqueResize(true);
    m_pSplitter->setHandleWidth(1);
    m_pDuplicateWidget = new CDuplicateWidget(m_pSplitter);
    m_pDuplicateWidget->setMinimumWidth(px(CDuplicateWidget::kWidth));
    m_pDuplicateWidget->setMaximumWidth(px(CDuplicateWidget::kWidth));
    m_pDuptOptWidget = new CDuptOptWidget(m_pSplitter);
    m_pSplitter->addWidget(m_pDuplicateWidget);
    m_pSplitter->addWidget(m_pDuptOptWidget);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setCollapsible(0, false);
    m_pSplitter->setCollapsible(1, false);

    m_pTree = new CFailedTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("DuplicateTree"));
    m_pTree->setFocusPolicy(Qt::NoFocus);
    m_pTree->setMouseTracking(true);
    m_pTree->setAutoScroll(false);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTree->setAlternatingRowColors(true);
    m_pTree->setColumnCount(ColumnCount);
    QHeaderView* header = m_pTree->header();
    for (int c = 0; c < ColumnCount; ++c) {
        m_pTree->setColumnWidth(c, px(kColumnWidths[c]));
        header->setSectionResizeMode(c, c == ColPath ? QHeaderView::Stretch : QHeaderView::Fixed);
    }
    // The icon columns are narrower than the usual minimum of 40.
    header->setMinimumSectionSize(px(25));
    header->setStretchLastSection(false);
    // Moves only the place on screen: the bitrate shows as the fourth column while its logical
    // index, which texts, widths and clicks go by, stays the same.
    header->moveSection(header->visualIndex(ColBitrate), 3);
    CPathDelegate::Install(m_pTree, ColPath);

    m_pStackLayout->addWidget(m_pSplitter);
    m_pStackLayout->addWidget(m_pTree);
    m_pStackLayout->setCurrentIndex(0);

    connect(m_pDuplicateWidget, &CDuplicateWidget::ShowTrash, this, &CDuplicate::OpenTrash);
    // Slots run in the order they were connected, so the options are saved before Complete is
    // passed on to the outside.
    connect(m_pDuptOptWidget, &CDuptOptWidget::Complete, m_pDuplicateWidget, &CDuplicateWidget::Save);
    connect(m_pDuptOptWidget, &CDuptOptWidget::Complete, this, &CDuplicateBase::Complete);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &CDuplicate::CurrentItemChanged);
    connect(m_pTree, &QTreeWidget::itemClicked, this, &CDuplicate::ItemClicked);
    connect(m_pTree, &CFailedTreeWidget::SetUnchecked, this, &CDuplicate::ItemSelected);
    // "Check All" and "Uncheck All" set the group rows only, without the check rules.
    connect(m_pTree, &QTreeWidget::itemChanged, this, &CDuplicate::GroupChanged);
    // Mouse events of a scroll area arrive at its viewport, so the filter has to sit there and not
    // on the tree.
    m_pTree->viewport()->installEventFilter(this);

    m_pClearTrashThread = new CClearTrashThread(this);
    connect(m_pClearTrashThread, &CClearTrashThread::AskClearTrash, this, &CDuplicate::ShowAskMessage);
    loadLanguage();
}

CDuplicate::~CDuplicate()
{
    // The thread may be waiting for an answer that nobody will give any more; Cancel() wakes it.
    m_pClearTrashThread->Cancel();
    // Waits in steps of 50 ms without an upper limit, because the thread object is a child of this
    // page and must not be destroyed while it runs.
    while (!m_pClearTrashThread->Join(50)) {
    }
    // Needs the tree and the option widgets, which still exist here: child widgets are deleted
    // later, by the base class. The player is destroyed only after the preview has stopped.
    StopWorking();
    PlayUnit_Destroy();
}

void CDuplicate::SetMusicLink(CMusicLink* link)
{
    m_pMusicLink = link;
    // UniqueConnection keeps a second call with the same link from running PlayOver() twice per
    // signal.
    if (link)
        connect(link, &CMusicLink::SendPlayOver, this, &CDuplicate::PlayOver, Qt::UniqueConnection);
    PlayUnit_Create(PlayCallBrakPlay, link);
}

void CDuplicate::loadLanguage()
{
    m_pTree->setHeaderLabels({tr("    Remove File"), tr("Name"), tr("Size"), tr("Time"), tr("Path"),
                              QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                              QStringLiteral(" "), tr("Bitrate")});
    FitColumnsToTitles();
    m_pDuplicateWidget->loadLanguage();
    m_pDuptOptWidget->loadLanguage();
    m_pTree->loadLanguage();
}

// A translated title can be wider than its column ("Remove File" is in most languages): the fixed
// titled columns grow to their titles, with room for the sort arrow that a click on any of them
// brings.
void CDuplicate::FitColumnsToTitles()
{
    QHeaderView* header = m_pTree->header();
    header->ensurePolished();   // the style sheet's font is the one the titles are drawn in
    const bool arrow = header->isSortIndicatorShown();
    header->setSortIndicatorShown(true);
    for (int c : {ColCheck, ColName, ColSize, ColTime, ColBitrate})
        m_pTree->setColumnWidth(c, std::max(px(kColumnWidths[c]), header->sectionSizeHint(c)));
    header->setSortIndicatorShown(arrow);
}

QTreeWidget* CDuplicate::Tree() const
{
    return m_pTree;
}

int CDuplicate::CurrentPage() const
{
    return m_pStackLayout->currentIndex();
}

bool CDuplicate::LibraryRun() const
{
    return g_bIsScaningiTunesDuplicate;
}

// ---------------------------------------------------------------------------------------------
// Filling

int CDuplicate::GroupRow(void* handle, int absence, const QString& name)
{
    auto* item = new CTreeItem(nullptr);
    item->SetCtlParam(handle, absence);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ColCheck, Qt::Checked);
    item->setText(ColName, name);
    item->setSizeHint(ColCheck, QSize(px(80), px(25)));
    Group g;
    g.item = item;
    g.handle = handle;
    g.absence = absence;
    const int index = int(m_groups.size());
    item->setData(ColCheck, kRowRole, -1 - index);
    {
        // The model is changed on the GUI thread only, which therefore reads it without the lock.
        // The lock is for RemoveDuplicate(), which copies the model from another thread.
        QMutexLocker lock(&m_mutexModel);
        m_groups.push_back(g);
    }
    m_pTree->addTopLevelItem(item);
    item->setExpanded(true);
    SetGroupCount(index);
    return index;
}

void CDuplicate::SetGroupCount(int group)
{
    const Group& g = m_groups[size_t(group)];
    g.item->setText(ColSize, tr("%n duplicate(s)", nullptr, int(g.copies.size())));
}

// Adds the row and its model entry in the same order: an unchecked copy goes to the front of the
// group, a checked one to the end, so the copies to keep stand first. Adding 0 checked, 1
// unchecked and 2 checked gives g.copies {1, 0, 2}, and the child rows stand likewise.
void CDuplicate::AddCopy(int group, void* handle, int absence, int state, const tagMMusicInfo& r)
{
    auto* item = new CTreeItem(nullptr);
    item->SetCtlParam(handle, absence);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setSizeHint(ColCheck, QSize(px(80), px(25)));
    item->setText(ColName, r.Name);
    QString text;
    CFormatSize(r.Size, text);
    item->setText(ColSize, text);
    CFormatTime(r.TotalTime, text);
    item->setText(ColTime, text);
    item->setText(ColPath, r.Location);
    item->setIcon(ColPath, QIcon(QStringLiteral(":/res/res/win/label/folder.png")));
    item->setIcon(ColReveal, Icon(g_pOpen));
    if (absence & kDamaged) {
        item->setIcon(ColName, m_pTree->style()->standardIcon(QStyle::SP_MessageBoxWarning));
        item->setToolTip(ColName, tr("Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept."));
    }
    item->setText(ColBitrate, tr("%1 kbps").arg(QLocale().toString(r.Bitrate.toInt())));
    // The index stays valid as long as the list does: m_copies grows only at its end and is
    // emptied only as a whole.
    const int index = int(m_copies.size());
    item->setData(ColCheck, kRowRole, index);

    Copy c;
    c.item = item;
    c.handle = handle;
    c.absence = absence;
    c.group = group;
    c.checked = (state & kMarked) != 0;
    c.removed = (state & kRemoved) != 0;
    Group& g = m_groups[size_t(group)];
    {
        QMutexLocker lock(&m_mutexModel);
        m_copies.push_back(c);
        if (c.checked)
            g.copies.push_back(index);
        else
            g.copies.insert(g.copies.begin(), index);
    }
    if (c.checked) {
        item->setCheckState(ColCheck, Qt::Checked);
        Paint(item, kBlue, false);
        g.item->addChild(item);
    } else {
        item->setCheckState(ColCheck, Qt::Unchecked);
        g.item->insertChild(0, item);
    }
    SetGroupCount(group);
    // Comes after the colouring by check state, so a copy that is both checked and removed ends up
    // grey. A disabled row is how the click handlers recognise a removed copy.
    if (c.removed) {
        item->setDisabled(true);
        Paint(item, kGrey, false);
        item->setIcon(ColUndo, Icon(g_pReset));
    }
}

// Finds the group by asking the link for the repeat id of each group's first track. The first
// track of a new id opens the group and is also added as its first copy, so the group row and that
// copy share a handle.
void CDuplicate::AddDuplicateItem(void* track, int absence, int state, long long repeatId)
{
    if (!track || !(absence & 0x4000) || !m_pMusicLink)
        return;
    int group = -1;
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (!m_groups[i].handle)
            continue;
        // The track that opened a group is not added again when it comes a second time.
        if (m_groups[i].handle == track)
            return;
        if (m_pMusicLink->GetMusicRepeatID(m_groups[i].handle) == repeatId) {
            group = int(i);
            break;
        }
    }
    const tagMMusicInfo* record = nullptr;
    if (m_pMusicLink->GetMusicInfo(track, &record, tagInfoType(1)) != 0 || !record)
        return;
    const tagMMusicInfo copy = *record;
    if (group < 0)
        group = GroupRow(track, absence, copy.Name);
    AddCopy(group, track, absence, state, copy);
}

// Expects the records of one group in a row, since it only looks at the last group. Id 4 with
// member 0 opens a group and id 4 with member 1 joins it; id 5 opens another whatever its member
// number.
void CDuplicate::AddDuplicateItem(tagMMusicInfo* record, int absence, int state, long long groupId, int member)
{
    if (!record)
        return;
    const int id = int(groupId);
    int group = -1;
    // The test for an empty list matters after StopWorking(), which clears the groups but leaves
    // m_iLastGroupId as it was.
    if (member > 0 && !m_groups.empty() && m_iLastGroupId == id)
        group = int(m_groups.size()) - 1;
    if (group < 0) {
        group = GroupRow(record, absence, record->Name);
        m_iLastGroupId = id;
    }
    AddCopy(group, record, absence, state, *record);
}

void CDuplicate::Calculate()
{
    // Reports the points for copies that were already removed when the list was filled: one for
    // each, and one more for a group with a single copy left. Of 3 copies, 1 removed gives 1 point
    // and 2 removed give 3.
    for (const Group& g : m_groups) {
        int removed = 0;
        for (int c : g.copies) {
            if (m_copies[size_t(c)].removed) {
                ++removed;
                Q_EMIT AddFixMissNum(1);
            }
        }
        if (removed + 1 == int(g.copies.size()))
            Q_EMIT AddFixMissNum(1);
    }
    // Switched on only after the filling; before that, each new row would be sorted in at once and
    // the order made by AddCopy() lost.
    m_pTree->setSortingEnabled(true);
}

void CDuplicate::ShowDuplicate(int page)
{
    m_pStackLayout->setCurrentIndex(page);
}

void CDuplicate::ClearTrash()
{
    if (g_bTrashClearStarted)
        return;
    CConfig* config = CConfig::instance();
    // Path and age limit are read here on the GUI thread, so the worker never touches CConfig. A
    // limit changed later counts from the next program start.
    m_pClearTrashThread->SetPass(config->GetTrashPath(), config->m_iClearDays, QDate::currentDate());
    m_pClearTrashThread->start(QThread::LowestPriority);
    g_bTrashClearStarted = true;
}

void CDuplicate::GetMusicNames(QStringList& names)
{
    m_pDuptOptWidget->GetMusicNames(names);
    m_pDuplicateWidget->Save();
}

void CDuplicate::StopWorking()
{
    // The preview ends before the tree is cleared, because PlayOver() still sets an icon on the
    // playing row.
    PlayUnit_Stop();
    PlayOver();
    QStringList discarded;
    m_pDuptOptWidget->GetMusicNames(discarded);
    m_pDuplicateWidget->Save();
    // Off until Calculate() switches it on again, so that the next filling keeps its order.
    m_pTree->setSortingEnabled(false);
    m_pTree->clear();
    {
        QMutexLocker lock(&m_mutexModel);
        m_groups.clear();
        m_copies.clear();
        // Removal steps still waiting in the list carry the old number, and MarkRemoved() drops
        // them.
        ++m_iGeneration;
    }
    m_pPlayingItem = nullptr;
    m_pStackLayout->setCurrentIndex(0);
    // A removal still running would no longer see the abort after this, so it must have ended
    // before.
    m_bAbort = false;
}

// ---------------------------------------------------------------------------------------------
// Rows

int CDuplicate::CopyOf(QTreeWidgetItem* item) const
{
    // The entry must also point back to this very row. A null item or a group row, whose number is
    // negative, gives -1.
    const int v = item ? item->data(ColCheck, kRowRole).toInt() : -1;
    return v >= 0 && size_t(v) < m_copies.size() && m_copies[size_t(v)].item == item ? v : -1;
}

int CDuplicate::GroupOf(QTreeWidgetItem* item) const
{
    if (!item || item->parent())
        return -1;
    // Undoes the coding of GroupRow(): a stored -3 is group 2. Copies have been sent away above by
    // their parent.
    const int v = -1 - item->data(ColCheck, kRowRole).toInt();
    return v >= 0 && size_t(v) < m_groups.size() ? v : -1;
}

void CDuplicate::Paint(QTreeWidgetItem* item, const QColor& color, bool withCheck)
{
    for (int c : {ColCheck, ColName, ColSize, ColTime, ColPath, ColBitrate}) {
        if (c != ColCheck || withCheck)
            item->setForeground(c, color);
    }
}

// Changes one bit of the track's state in the library and keeps the others: 0x200 with kRemoved
// switched off becomes 0. Outside a library run nothing is written, nor when the state cannot be
// read (negative) or the bit is already right.
void CDuplicate::SetStateBit(void* handle, int bit, bool on)
{
    if (!LibraryRun() || !m_pMusicLink)
        return;
    const int state = m_pMusicLink->GetMusicState(handle);
    if (state < 0 || bool(state & bit) == on)
        return;
    m_pMusicLink->SetMusicState(handle, on ? (state | bit) : (state & ~bit));
}

void CDuplicate::ItemSelected(QTreeWidgetItem* item, int)
{
    if (!item || item->isDisabled())
        return;
    const bool checked = item->checkState(ColCheck) == Qt::Checked;
    const int group = GroupOf(item);
    if (group >= 0) {
        // A group's check is a switch of its own: the copies below keep theirs, and
        // RemoveDuplicate() skips the whole group while it is off.
        GroupChanged(item, ColCheck);
        if (checked)
            Q_EMIT SetRemoveEnable(true);
        return;
    }
    const int copy = CopyOf(item);
    // The model still holds the earlier state, so an equal value means that the click did not
    // change the box.
    if (copy < 0 || m_copies[size_t(copy)].checked == checked)
        return;
    bool nowChecked = checked;
    if (checked) {
        bool anyUnchecked = false;
        // Looks for another copy that would stay. With two of three copies checked, checking the
        // third finds none and leads to the question. A removed copy keeps its check and so does
        // not count as one that stays.
        for (int c : m_groups[size_t(m_copies[size_t(copy)].group)].copies)
            anyUnchecked |= c != copy && !m_copies[size_t(c)].checked;
        if (!anyUnchecked) {
            // exec() runs an event loop in which this page can be destroyed; the guarded pointer
            // is null then.
            QPointer<CDuplicate> self(this);
            QMessageBox box(QMessageBox::Warning, QString(), tr("Are you sure you want to remove all files?"),
                            QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(tr("OK"));
            box.button(QMessageBox::No)->setText(tr("Cancel"));
            box.exec();
            if (!self || CopyOf(item) != copy)
                return;
            // Any outcome but the Yes button takes the check back, closing the box included.
            // GroupChanged() sees that change too and ignores it, as the row is not a group.
            if (box.clickedButton() != box.button(QMessageBox::Yes)) {
                item->setCheckState(ColCheck, Qt::Unchecked);
                nowChecked = false;
            }
        }
    }
    {
        QMutexLocker lock(&m_mutexModel);
        m_copies[size_t(copy)].checked = nowChecked;
    }
    if (nowChecked) {
        Paint(item, kBlue, true);
        Q_EMIT SetRemoveEnable(true);
    } else {
        Paint(item, kBlack, true);
    }
    SetStateBit(m_copies[size_t(copy)].handle, kMarked, nowChecked);
}

void CDuplicate::GroupChanged(QTreeWidgetItem* item, int column)
{
    // Called for every changed cell of the tree, texts and icons included; only the check column
    // of a group row gets past this line.
    const int group = column == ColCheck ? GroupOf(item) : -1;
    if (group < 0)
        return;
    QMutexLocker lock(&m_mutexModel);
    m_groups[size_t(group)].checked = item->checkState(ColCheck) == Qt::Checked;
}

void CDuplicate::ItemClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column == ColCheck) {
        ItemSelected(item, 0);
        return;
    }
    const int copy = CopyOf(item);
    if (copy < 0)
        return;
    // A disabled row is a removed copy: it offers only the undo, and an enabled row only preview
    // and reveal.
    const bool enabled = !item->isDisabled();
    if (column == ColPlay && enabled)
        PlayMusic();
    else if (column == ColUndo && !enabled)
        Undo(copy);
    else if (column == ColReveal && enabled && !item->text(ColPath).isEmpty())
        OpenFileInWindows(item->text(ColPath));
}

void CDuplicate::Undo(int copy)
{
    Copy& c = m_copies[size_t(copy)];
    // The file is restored first; row, model and counter change only when that succeeded. Without
    // a link the call counts as failed.
    const int rc = m_pMusicLink ? m_pMusicLink->ApplyiTunesMusicInfo_Temp(c.handle, kRestoreFlag) : -1;
    if (rc != 0) {
        QString text;
        if (rc == -2)
            text = tr("The removal could not be undone. A file now exists at the song's location; the removed copy stays in the Vornik_Trash.");
        else if (rc == -3)
            text = tr("The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.");
        else
            text = tr("The removal could not be undone. No removal history was found in the Vornik_Trash.");
        QMessageBox::information(this, tr("The song could not be restored."), text, QMessageBox::Ok);
        return;
    }
    // Counted while this copy still counts as removed. With 2 of 3 removed, two points go: the
    // copy's and the one for the resolved group. With all 3 removed, none goes: the copy's point
    // is lost, but the group now has exactly one copy left and gains one.
    const Group& g = m_groups[size_t(c.group)];
    const int n = int(g.copies.size());
    int r = 0;
    for (int k : g.copies)
        r += m_copies[size_t(k)].removed ? 1 : 0;
    if (r < n)
        Q_EMIT AddFixMissNum(-1);
    if (n - r == 1)
        Q_EMIT AddFixMissNum(-1);
    {
        QMutexLocker lock(&m_mutexModel);
        c.removed = false;
    }
    c.item->setDisabled(false);
    c.item->setIcon(ColUndo, Icon(g_pIconNull));
    Paint(c.item, kBlue, true);
    SetStateBit(c.handle, kRemoved, false);
    Q_EMIT SetRemoveEnable(true);
    int remaining = 0;
    for (const Group& group : m_groups) {
        int left = 0;
        for (int k : group.copies)
            left += m_copies[size_t(k)].removed ? 0 : 1;
        // One copy of each group is meant to stay: a group with 3 left adds 2, one with 1 or 0
        // left adds nothing.
        remaining += std::max(0, left - 1);
    }
    Q_EMIT RemovalUndone(remaining);
}

// ---------------------------------------------------------------------------------------------
// Removal

void CDuplicate::AppleyCondition(tagCtlState state, bool running)
{
    // State 2 pauses, and state 1 with running set resumes. The flag changes under the mutex that
    // the removal holds while testing it, so the wake-up cannot fall between its test and its
    // wait.
    std::lock_guard<std::mutex> lock(m_mutexPause);
    if (state == tagCtlState(2)) {
        m_bPause = true;
    } else if (state == tagCtlState(1) && running && m_bPause) {
        m_bPause = false;
        m_condPause.notify_all();
    }
}

void CDuplicate::RemoveDuplicate()
{
    WriteUILog(QStringLiteral("Start RemoveDuplicate()"));
    PostRemovalStep(-1, -1);   // the preview stops first

    struct Work {
        bool checked;
        std::vector<std::pair<int, Copy>> copies;
    };
    std::vector<Work> work;
    int generation;
    {
        // The pass works on copies of the entries, so the lock is not held while files are moved
        // and the GUI thread stays free. Checks changed after this point do not affect the running
        // pass.
        QMutexLocker lock(&m_mutexModel);
        generation = m_iGeneration;
        for (const Group& g : m_groups) {
            Work w{g.checked, {}};
            for (int c : g.copies)
                w.copies.emplace_back(c, m_copies[size_t(c)]);
            work.push_back(std::move(w));
        }
    }
    // Waits while paused; false once the removal is to stop.
    const auto goOn = [this] {
        // Tested before and after the wait, since an abort can come while the removal is paused.
        if (m_bAbort)
            return false;
        std::unique_lock<std::mutex> lock(m_mutexPause);
        m_condPause.wait(lock, [this] { return !m_bPause || m_bAbort; });
        return !m_bAbort.load();
    };

    if (m_pMusicLink)
        m_pMusicLink->DBTransaction(false);
    int removed = 0;
    int failed = 0;
    bool aborted = false;
    for (const Work& w : work) {
        if ((aborted = !goOn()))
            break;
        if (!w.checked)
            continue;
        // A group counts as resolved while exactly one copy is left: its point follows the
        // group's state after the pass, once, whatever earlier passes or failures did.
        const int copies = int(w.copies.size());
        int gone = 0;
        for (const auto& entry : w.copies)
            gone += entry.second.removed ? 1 : 0;
        const bool resolvedBefore = copies - gone == 1;
        for (const auto& [index, c] : w.copies) {
            if ((aborted = !goOn()))
                break;
            if (!c.checked || c.removed)
                continue;
            // A failed copy is counted and left in its place; the pass goes on with the next one.
            // Without a link every copy fails.
            const int rc = m_pMusicLink ? m_pMusicLink->ApplyiTunesMusicInfo_Temp(c.handle, kRemoveFlag) : -1;
            if (rc != 0) {
                ++failed;
                continue;
            }
            // Reached only after the file was moved, so state bit, row and counter never run ahead
            // of the disk.
            SetStateBit(c.handle, kRemoved, true);
            PostRemovalStep(generation, index);
            Q_EMIT AddFixMissNum(1);
            ++removed;
            ++gone;
        }
        // Runs after an abort inside the group as well, so the counter matches what was really
        // moved. Of 3 copies with 1 gone, one more removal adds the point; of 2 copies with 1
        // gone, removing the last takes it back.
        const bool resolvedAfter = copies - gone == 1;
        if (resolvedAfter != resolvedBefore)
            Q_EMIT AddFixMissNum(resolvedAfter ? 1 : -1);
        if (aborted)
            break;
    }
    // Every way out of the loop is a break, so the transaction opened above is also ended after an
    // abort.
    if (m_pMusicLink)
        m_pMusicLink->DBTransaction(true);
    m_iRemoveFailures = failed;
    // Comes before the return for an abort, so the copies moved until then still turn grey.
    FlushRemovalSteps();
    if (aborted || m_bAbort)
        return;
    QString text = fixtext::RemovedText(removed);
    if (failed > 0)
        text += QLatin1Char(' ') + tr("%n duplicate(s) could not be moved to the trash.", nullptr, failed);
    Q_EMIT StartFixAll(text, QString::number(removed), -1, -1);
    // Removing stays possible only when something failed and can be tried again.
    Q_EMIT SetRemoveEnable(failed > 0);
    WriteUILog(QStringLiteral("End RemoveDuplicate()"));
    qDebug() << "------::RemoveDuplicate end";
}

// Called on the apply thread. A negative copy index asks for the preview to stop; any other is
// queued with its generation for MarkRemoved().
void CDuplicate::PostRemovalStep(int generation, int copy)
{
    {
        std::lock_guard<std::mutex> lock(m_mutexSteps);
        if (copy < 0)
            m_bStopPreview = true;
        else
            m_removedSteps.emplace_back(generation, copy);
        // A set flag means that a call or a timer is already under way and will take this step
        // along, so a burst of files costs one event and not one each.
        if (std::exchange(m_bStepsPosted, true))
            return;
    }
    // A call without captures: what it hands over is in the list, taken under the mutex. Posted
    // outside the lock, so the GUI thread never waits for the posting; a call that finds the
    // list already taken does nothing.
    QMetaObject::invokeMethod(this, "ApplyRemovalSteps", Qt::QueuedConnection);
}

// Posts without regard to m_bStepsPosted: what is under way may be a timer that fires only after
// the closing signals, which would then find rows still unmarked.
void CDuplicate::FlushRemovalSteps()
{
    {
        std::lock_guard<std::mutex> lock(m_mutexSteps);
        if (m_removedSteps.empty() && !m_bStopPreview)
            return;
    }
    // Ahead of what the pass emits at its end, which then finds every row changed.
    QMetaObject::invokeMethod(this, "ApplyRemovalSteps", Qt::QueuedConnection);
}

void CDuplicate::ApplyRemovalSteps()
{
    bool stopPreview = false;
    std::vector<std::pair<int, int>> steps;
    {
        std::lock_guard<std::mutex> lock(m_mutexSteps);
        stopPreview = std::exchange(m_bStopPreview, false);
        steps.swap(m_removedSteps);
        // A burst: what comes in the next interval is collected by a timer of this thread
        // instead of the apply thread waking this one at every file.
        m_bStepsPosted = !steps.empty();
    }
    // Each round that found steps starts another, and the first empty one clears the flag and ends
    // the chain. Rounds that take 1, 40 and 0 steps thus use two timers, and the next step after
    // them posts a new call.
    if (!steps.empty())
        QTimer::singleShot(kStepIntervalMs, Qt::PreciseTimer, this, &CDuplicate::ApplyRemovalSteps);
    if (stopPreview) {
        PlayUnit_Stop();
        PlayOver();
    }
    if (steps.empty())
        return;
    // One layout for the burst instead of measuring a row's height at every changed cell, and
    // one repaint instead of telling the view about each of the seven cells a row changes. Only
    // colours, icons and the enabled flag change, no text: the sort order stands.
    m_pTree->DeferLayout();
    {
        // The model's signals are off, so neither the view nor GroupChanged() hears of the cells
        // changed here; the repaint below stands in for them.
        const QSignalBlocker quiet(m_pTree->model());
        for (const auto& [generation, copy] : steps)
            MarkRemoved(generation, copy);
    }
    m_pTree->viewport()->update();
}

void CDuplicate::MarkRemoved(int generation, int copy)
{
    // Tested before the index is used: after StopWorking() the same index can belong to a copy of
    // a new list, which must not turn grey for an old removal.
    if (generation != m_iGeneration || copy < 0 || size_t(copy) >= m_copies.size())
        return;
    Copy& c = m_copies[size_t(copy)];
    {
        QMutexLocker lock(&m_mutexModel);
        c.removed = true;
    }
    c.item->setDisabled(true);
    c.item->setIcon(ColUndo, Icon(g_pReset));
    Paint(c.item, kGrey, false);
}

// ---------------------------------------------------------------------------------------------
// Preview, reveal, cursor, trash question

void CDuplicate::PlayMusic()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    if (!item)
        return;
    if (m_pPlayingItem) {
        // A click on the row that is playing only stops it; a click on another row stops the old
        // preview and goes on to start the new one.
        const bool same = m_pPlayingItem == item && m_iPlayState == 0;
        PlayUnit_Stop();
        PlayOver();
        if (same)
            return;
    }
    const QString path = item->text(ColPath);
    int rc = -1;
    // An empty path or one ending in .m4p never reaches the player: rc stays -1 and the failure
    // message below is shown.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".m4p"))) {
        PlayUnit_Create(PlayCallBrakPlay, m_pMusicLink);
        rc = PlayUnit_SetMediaFile(path.toUtf8().constData());
        if (rc == 0)
            rc = PlayUnit_Start();
    }
    if (rc == 0) {
        WriteUILog(QStringLiteral("PlayUnit_Start:") + path);
        // State 0 means playing, 2 ended or failed. CurrentItemChanged() relies on it to leave the
        // pause icon of the playing row alone.
        m_iPlayState = 0;
        item->setIcon(ColPlay, Icon(g_pIconPause));
        m_pPlayingItem = item;
        return;
    }
    PlayUnit_Stop();
    item->setIcon(ColPlay, Icon(g_pIconNull));
    m_iPlayState = 2;
    QMessageBox::information(this, QString(), tr("Playback failed."), QMessageBox::Ok);
}

void CDuplicate::PlayOver()
{
    // Makes repeated calls harmless: stopping by hand and the link's SendPlayOver signal both end
    // here.
    if (!m_pPlayingItem)
        return;
    // Only the current row offers a play icon, so any other row loses its icon when playback ends.
    m_pPlayingItem->setIcon(ColPlay, m_pPlayingItem == m_pTree->currentItem() ? Icon(g_pIconPlay)
                                                                               : Icon(g_pIconNull));
    m_iPlayState = 2;
    m_pPlayingItem = nullptr;
}

void CDuplicate::CurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (CopyOf(current) >= 0) {
        if (current != m_pPlayingItem)
            current->setIcon(ColPlay, current->text(ColPath).isEmpty() ? Icon(g_pIconNull) : Icon(g_pIconPlay));
        else if (m_iPlayState != 0)
            current->setIcon(ColPlay, Icon(g_pIconPlay));
    }
    // The row left behind loses its play icon unless it is still playing, when its pause icon
    // stays. At the first selection previous is null, for which CopyOf() gives -1.
    if (previous != current && CopyOf(previous) >= 0) {
        if (!(previous == m_pPlayingItem && m_iPlayState == 0))
            previous->setIcon(ColPlay, Icon(g_pIconNull));
    }
}

void CDuplicate::OpenTrash()
{
    // The same name form by which CClearTrashThread recognises a day folder.
    const QString path = CConfig::instance()->GetTrashPath() + QLatin1Char('/')
        + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (!path.isEmpty())
        OpenFileInWindows(path);
}

bool CDuplicate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pTree->viewport())
        return CDuplicateBase::eventFilter(watched, event);
    bool hand;
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        QTreeWidgetItem* item = m_pTree->itemAt(pos);
        const int column = m_pTree->columnAt(pos.x());
        hand = false;
        if (CopyOf(item) >= 0) {
            const bool enabled = !item->isDisabled();
            // The hand appears where ItemClicked() would act. For the preview column the icon
            // decides, which the current and the playing row carry.
            hand = (column == ColReveal && enabled) || (column == ColUndo && !enabled)
                || (column == ColPlay && !item->icon(ColPlay).isNull());
        }
    } else if (event->type() == QEvent::Leave) {
        hand = false;
    } else {
        return CDuplicateBase::eventFilter(watched, event);
    }
    // The cursor is set only when its shape changes, not at each mouse move.
    if (hand == m_bHandCursor)
        return CDuplicateBase::eventFilter(watched, event);
    m_bHandCursor = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return true;
}

void CDuplicate::ShowAskMessage(int seconds)
{
    const QString text = tr("Melodrix will clear the duplicate removal history older than %n day(s).", nullptr,
                            CConfig::instance()->m_iClearDays)
                         + QLatin1Char('\n') + tr("This starts in %n second(s).", nullptr, seconds);
    // The message waits in its own event loop, during which the page can be destroyed. The
    // destructor has then already cancelled the thread, and no answer is needed.
    QPointer<CDuplicate> self(this);
    const int answer = CWarnMessage::information(this, QString(), text, 2, tr("OK"), tr("Cancel"), QString(), seconds);
    if (!self)
        return;
    // Only answer 1 lets the clearing go on; every other value cancels it. The call is made in
    // either case, because the thread stays blocked in Ask() until it comes.
    m_pClearTrashThread->AnswerClearTrash(answer != 1);
}
