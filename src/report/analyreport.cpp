// The analysis report: layout, filling, category switch, check boxes, score and apply.
#include "analyreport.h"

#include "artworklist.h"
#include "information.h"

#include "common.h"
#include "commonui.h"
#include "config.h"
#include "fixtext.h"
#include "guiinbox.h"
#include "treeobj.h"

#include <QApplication>
#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <chrono>

// Both statics are initialised on the first call, and the language lets just one thread do it. The
// second static exists for its initialiser: the comma expression runs gate.start() once and yields
// true, so every caller gets a gate that has been started. The gate has to be declared first,
// since that initialiser uses it.
melodrix::PauseGate& g_ApplePause()
{
    static melodrix::PauseGate gate;
    static const bool started = (gate.start(), true);
    (void)started;
    return gate;
}

namespace {

int scaled(double px)
{
    return static_cast<int>(px * g_dscale);
}

// These bits mean the same value in several words. In an absence word a set bit says the track
// lacks that value, in the option mask it says the user wants that problem handled, and in a
// track's state word it says the user unchecked the row. The state is thus inverted: a clear bit
// is a checked box.
constexpr int kMissing = MM_ATTR_FILE_NOT_FOUND;
constexpr int kArtist = MM_ATTR_ARTIST;
constexpr int kAlbum = MM_ATTR_ALBUM;
constexpr int kArtwork = MM_ATTR_ARTWORK;
constexpr int kName = MM_ATTR_NAME;
// Read from the state word, not the absence word: AddReportItem uses it to add a missing-file row
// that is already marked as done.
constexpr int kRemoved = 0x200;
// Switches the settings' replace word on as a whole. Without this bit the apply receives 0,
// whatever the other bits say: 0x80001 is passed on unchanged, while 0x1 becomes 0.
constexpr int kReplaceOn = 0x80000;

// The status code of the message that counts failed writes of an apply.
constexpr int kApplyFailedCode = -13;
// An apply makes its files durable a batch at a time: a batch closes at this many tracks or
// once this long has passed since its first write, whichever comes first, and is committed (two
// flushes of the file system) while the next one is written. A crash loses at most the batch
// being committed and the one being written: 256 tracks, or half a second's work.
constexpr int kApplyBatch = 128;
constexpr std::chrono::milliseconds kApplyBatchTime {250};

// Indexed by category type minus 1, so the order has to follow the enum from eUnrecognized to
// eMissing, as does the table below. A new category needs an entry in both tables, and the array
// sizes and the row loop in the constructor have to grow with it.
const char* const kTypeIcons[5] = {
    ":res/res/mac/list/type/unrecognized.png", ":res/res/mac/list/type/artwork.png",
    ":res/res/mac/list/type/artist.png", ":res/res/mac/list/type/album.png",
    ":res/res/mac/list/type/duplicate.png"};
// Translates a category into its page of the stack for ClickType. The category order and the page
// order differ, which is why a type cannot be used as a page index directly.
const int kTypePages[5] = {CAnalyReport::ePageUnrecognized, CAnalyReport::ePageArtwork,
                           CAnalyReport::ePageArtist, CAnalyReport::ePageAlbum,
                           CAnalyReport::ePageMissing};

// The font of grid captions and of the "Unknown ..." placeholders in the problem lists. It is
// built anew at each call, so rows made after a language change follow the new language's rule for
// italics.
QFont rowFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(11 * g_dscale);
    // Arabic has no italic face here: a slanted copy of the upright one reads badly, so upright.
    font.setItalic(CConfig::instance()->GetLanguage() != QLatin1String("ar"));
    return font;
}

// Rows of a list that the user left to be fixed or that were fixed: the rows minus the fixed
// counter, never below 0.
int openRows(int rows, int fixed)
{
    // The clamp matters because CalculateScore adds the results of four lists: 10 rows with 3
    // fixed give 7, while 2 rows with a counter of 5 give 0 and not -3, which would cancel open
    // problems of another list.
    return rows > fixed ? rows - fixed : 0;
}

// The bytes of a picture, saved to path: written as they are when they already are a picture of
// the path's format (no second JPEG encoding), otherwise decoded and saved in that format.
bool SavePicture(const QByteArray& bytes, const QString& path)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader recognises the format from the content, not from the file name. It reports "jpeg"
    // where the path usually ends in "jpg", hence the extra pair in the test below. JPEG bytes for
    // cover.jpg are copied as they are; PNG bytes for the same path go through the decoder and are
    // saved as JPEG.
    const QByteArray format = reader.format();
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    const bool same = !format.isEmpty()
                      && (format == suffix || (format == "jpeg" && suffix == "jpg"));
    // The format name alone is not enough for a raw copy: the reader must also be able to read the
    // data and find a size in it. Otherwise the bytes take the decoding route below, which returns
    // false for data that is no picture.
    if (same && reader.canRead() && reader.size().isValid()) {
        QFile file(path);
        // The sizes are compared first, so the old file is read only when its length already
        // matches. A file that cannot be opened, for example because it does not exist yet, simply
        // goes on to the write.
        if (file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes)
            return true;   // the file already holds these bytes
        file.close();
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
        // leaves the previous picture as it was. The comparison handle is closed beforehand
        // because Windows can refuse to replace a file that is still open.
        QSaveFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    }
    QImage image;
    if (!image.loadFromData(bytes))
        return false;
    return image.save(path);
}

} // namespace

// Returns text for display: a non-empty value unchanged, otherwise a placeholder such as "Unknown
// Artist". Whether a value is missing must therefore be tested on the record and not on a row's
// text, which is not empty even for a missing artist.
QString FROMUTF8(const QString& value, const QString& label)
{
    if (!value.isEmpty())
        return value;
    return QObject::tr("Unknown %1").arg(label);
}

// ---- construction

CAnalyReport::CAnalyReport(QWidget* parent, std::unique_ptr<CReportEditor> editor)
    : CAnalyReportBase(parent), m_pEditor(std::move(editor))
{
    m_pInbox = std::make_unique<CGuiInbox>();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("ReportSplitter"));
    m_pSplitter->setHandleWidth(1);
    m_pSplitter->setOpaqueResize(true);
    m_pSplitter->setContentsMargins(0, 0, 0, 0);
    m_pSplitter->setFocusPolicy(Qt::ClickFocus);
    outer->addWidget(m_pSplitter);
    setMinimumWidth(scaled(862));

    m_pTypeTree = new QTreeWidget(m_pSplitter);
    m_pTypeTree->setObjectName(QStringLiteral("ReportListType"));
    m_pTypeTree->setFrameShape(QFrame::NoFrame);
    m_pTypeTree->setFocusPolicy(Qt::NoFocus);
    m_pTypeTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTypeTree->setHeaderHidden(true);
    m_pTypeTree->header()->setSectionsMovable(false);
    m_pTypeTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTypeTree->setRootIsDecorated(false);
    m_pTypeTree->setColumnCount(4);
    const int typeWidths[4] = {1, 20, 200, 30};
    for (int c = 0; c < 4; ++c)
        m_pTypeTree->setColumnWidth(c, scaled(typeWidths[c]));
    m_pTypeTree->setMinimumWidth(scaled(280));
    m_pTypeTree->setMaximumWidth(scaled(350));
    // Makes one row per category, which then lives as long as the report. m_pTypeItems finds a row
    // by its type and m_vecTypeOrder keeps the display order. Both go on pointing at the rows
    // while ReflashMusicNum moves them in and out of the tree.
    for (int type = eUnrecognized; type <= eMissing; ++type) {
        auto* badge = new CQuantityWidget(0, nullptr);
        auto* row = new CTypeTreeItem(TypeText(type), QLatin1String(kTypeIcons[type - 1]), badge,
                                      m_pTypeTree);
        row->SetType(type);
        m_pTypeTree->setItemWidget(row, 3, badge);
        m_pTypeItems[type - 1] = row;
        m_vecTypeOrder.push_back(row);
    }
    // Chosen before the signal below is connected. ClickType works with the stack and the lists,
    // none of which has been created at this point.
    m_pTypeTree->setCurrentItem(m_pTypeItems[eArtwork - 1]);
    connect(m_pTypeTree, &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);

    auto* pane = new QWidget(m_pSplitter);
    auto* paneBox = new QVBoxLayout(pane);
    paneBox->setContentsMargins(0, 0, 0, 0);
    paneBox->setSpacing(0);
    m_pStack = new QStackedWidget(pane);
    m_pStack->setMinimumWidth(scaled(400));
    m_pStack->setFocusPolicy(Qt::ClickFocus);
    paneBox->addWidget(m_pStack);
    m_pSplitter->setCollapsible(0, false);
    m_pSplitter->setCollapsible(1, false);
    m_pSplitter->setStretchFactor(0, 1);
    m_pSplitter->setStretchFactor(1, 3);

    m_pListWidget = new CListWidget(this);
    m_pListWidget->setItemDelegate(new CListDelegate(m_pListWidget, m_pListWidget));
    m_pListWidget->setViewMode(QListView::IconMode);
    m_pListWidget->setMovement(QListView::Static);
    m_pListWidget->setGridSize(QSize(scaled(140), scaled(140)));
    m_pListWidget->setIconSize(QSize(scaled(108), scaled(108)));
    m_pListWidget->setResizeMode(QListView::Adjust);
    m_pListWidget->setSelectionRectVisible(true);
    m_pListWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pListWidget->setFrameShape(QFrame::NoFrame);
    m_pListWidget->setFocusPolicy(Qt::NoFocus);
    m_pListWidget->setDragEnabled(false);
    m_pListWidget->setUniformItemSizes(true);
    connect(m_pListWidget, &CListWidget::SendCheckState, this, &CAnalyReport::ArtworkChangeChecked);
    connect(m_pListWidget, &CListWidget::SetUnchecked, this, &CAnalyReport::ArtworkChangeChecked);
    connect(m_pListWidget, &CListWidget::SetAllUnchecked, this, &CAnalyReport::ArtworkUncheckedAll);
    connect(m_pListWidget, &QListWidget::currentItemChanged, this, &CAnalyReport::CurrentListItemChanged);

    // This list gets neither the check-box connections nor the current-row connection of the two
    // lists below. AddTreeItem gives its rows no check state, and they are kept out of the editor.
    m_pMissList = NewProblemList(m_pStack);
    m_pMissList->SetActionsEnabled(false);
    // A single click and the list's own SetUnchecked signal end in the same slot, so both ways of
    // changing a box are recorded in the track's state. Unchecking everything goes through a slot
    // of its own that sets the whole kind in one call.
    m_pAlbumList = NewProblemList(m_pStack);
    connect(m_pAlbumList, &QTreeWidget::itemClicked, this, &CAnalyReport::AlbumChangeChecked);
    connect(m_pAlbumList, &CFailedTreeWidget::SetUnchecked, this, &CAnalyReport::AlbumChangeChecked);
    connect(m_pAlbumList, &CFailedTreeWidget::SetAllUnchecked, this, &CAnalyReport::AlbumUncheckedAll);
    connect(m_pAlbumList, &QTreeWidget::currentItemChanged, this, &CAnalyReport::CurrentItemChanged);
    m_pArtistList = NewProblemList(m_pStack);
    connect(m_pArtistList, &QTreeWidget::itemClicked, this, &CAnalyReport::ArtistChangeChecked);
    connect(m_pArtistList, &CFailedTreeWidget::SetUnchecked, this, &CAnalyReport::ArtistChangeChecked);
    connect(m_pArtistList, &CFailedTreeWidget::SetAllUnchecked, this, &CAnalyReport::ArtistUncheckedAll);
    connect(m_pArtistList, &QTreeWidget::currentItemChanged, this, &CAnalyReport::CurrentItemChanged);

    m_pFailedList = new CFailedTreeWidget(m_pStack);
    m_pFailedList->setIconSize(QSize(scaled(30), scaled(30)));
    m_pFailedList->setFocusPolicy(Qt::NoFocus);
    m_pFailedList->setFrameShape(QFrame::NoFrame);
    m_pFailedList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFailedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pFailedList->setAlternatingRowColors(true);
    m_pFailedList->setAutoScroll(false);
    m_pFailedList->setRootIsDecorated(false);
    m_pFailedList->setColumnCount(9);
    SetFailedHeader();
    // Columns of the Unrecognized list: 0 check box, 1 thumbnail, 2 title, 3 time, 4 artist, 5
    // album, 8 the failure mark of a retry. The problem lists number their columns differently, so
    // a column index cannot be carried over from one kind of list to the other.
    const int failedWidths[9] = {50, 50, 200, 80, 200, 200, 25, 25, 10};
    for (int c = 0; c < 9; ++c) {
        m_pFailedList->setColumnWidth(c, scaled(failedWidths[c]));
        const bool stretch = c == 2 || c == 4 || c == 5;
        m_pFailedList->header()->setSectionResizeMode(c, stretch ? QHeaderView::Stretch
                                                                  : QHeaderView::Fixed);
    }
    m_pFailedList->setColumnHidden(6, true);
    m_pFailedList->setColumnHidden(7, true);
    m_pFailedList->header()->setStretchLastSection(false);
    // Sorting is switched on once a pass has filled the list; the header answers clicks from
    // the start.
    m_pFailedList->header()->setSectionsClickable(true);
    connect(m_pFailedList->header(), &QHeaderView::sectionClicked, this, &CAnalyReport::SortFailedTree);
    connect(m_pFailedList, &QTreeWidget::currentItemChanged, this, &CAnalyReport::CurrentItemChanged);

    // The order of these five calls sets the page indexes that kTypePages refers to: grid, missing
    // files, album, artist, unrecognized. Inserting or moving a page here without changing the
    // page constants would make a category open the wrong list.
    m_pStack->addWidget(m_pListWidget);
    m_pStack->addWidget(m_pMissList);
    m_pStack->addWidget(m_pAlbumList);
    m_pStack->addWidget(m_pArtistList);
    m_pStack->addWidget(m_pFailedList);

    // The editor sits below the stack and is shared by the pages. It starts hidden and is shown by
    // BindEditor, or by ReflashMusicNum after a pass.
    if (m_pEditor && m_pEditor->Widget()) {
        paneBox->addWidget(m_pEditor->Widget());
        m_pEditor->Widget()->setHidden(true);
    }
    connect(this, &CAnalyReport::EditInfoHide, this, [this] {
        if (m_pEditor)
            m_pEditor->EditHide();
    });

    connect(&m_fix, &CFixAllPass::PullStartSignal, this, &CAnalyReport::PullStartSlot);
    connect(&m_fix, &CFixAllPass::PullSuccessSignal, this, &CAnalyReport::PullSuccessSlot);
    connect(&m_fix, &CFixAllPass::PullFailSignal, this, &CAnalyReport::PullFailSlot);
    connect(&m_fix, &CFixAllPass::PullCompleteSignal, this, &CAnalyReport::PullCompleteSlot);
    connect(&m_fix, &CFixAllPass::NotConfigured, this, [this](const QString& message) {
        WriteUILog(message);
        // Said once per Fix All, without holding the GUI thread.
        auto* box = new QMessageBox(QMessageBox::Information, QString(), message,
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("FixNotConfigured"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    // The editor calls back with the track it has written. EditFixItem then brings the rows,
    // counters and score in line with the new values.
    if (m_pEditor)
        m_pEditor->SetEditedHandler([this](void* track) { EditFixItem(track); });

    m_pShowMax = new CShowMaxPicture(m_pListWidget);
    connect(m_pListWidget, &CListWidget::SelectArtworkList, this, &CAnalyReport::SelectArtworkList);
    connect(m_pListWidget, &QListWidget::itemDoubleClicked, this, &CAnalyReport::ShowMaxPicture);
    PmiInit();
}

CAnalyReport::~CAnalyReport()
{
    // Stopped and waited for before anything else goes away, because the pass signals into this
    // object and its slots work on the lists.
    m_fix.Stop();
    m_fix.WaitForFinished(-1);
    // The category rows outside the tree are ours; those inside go with it.
    for (CTypeTreeItem* row : m_vecTypeOrder) {
        if (!row->treeWidget())
            delete row;
    }
}

// Builds the common form of the missing, album and artist lists. Columns: 0 title, 1 time, 2
// artist, 3 album, 4 hidden, 5 the icon that shows working, done or failed. AddTreeItem and the
// slots of the pass write to these numbers directly.
CFailedTreeWidget* CAnalyReport::NewProblemList(QWidget* parent)
{
    auto* list = new CFailedTreeWidget(parent);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setAutoScroll(false);
    list->setAlternatingRowColors(true);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setColumnCount(6);
    const int widths[6] = {160, 80, 150, 150, 0, 30};
    for (int c = 0; c < 6; ++c) {
        list->setColumnWidth(c, scaled(widths[c]));
        const bool stretch = c == 0 || c == 2 || c == 3;
        list->header()->setSectionResizeMode(c, stretch ? QHeaderView::Stretch : QHeaderView::Fixed);
    }
    list->setColumnHidden(4, true);
    list->header()->setStretchLastSection(false);
    return list;
}

int CAnalyReport::PmiInit()
{
    g_CreateFolder(CConfig::instance()->GetLogFile() + QStringLiteral("/pmi"));
    return 0;
}

void CAnalyReport::SetMusicLink(CMusicLink* link)
{
    m_pLink = link;
    if (m_pEditor)
        m_pEditor->SetMusicLink(link);
    // The popup is created on the first call and kept, so a later call does not connect its signal
    // a second time.
    if (!m_pArtworkList) {
        m_pArtworkList = new CArtworkList(link, m_pListWidget, Qt::Popup);
        m_pArtworkList->hide();
        // The popup reaches a grid cell only through these two functions. The first gives the
        // track behind an item, or null when the item is no CListItem; the second stores the
        // chosen picture path in the cell and asks the grid to repaint.
        m_pArtworkList->SetCell(CArtworkCell{
            [](QListWidgetItem* item) -> void* {
                auto* cell = dynamic_cast<CListItem*>(item);
                return cell ? cell->GetID() : nullptr;
            },
            [this](QListWidgetItem* item, const QString& path) {
                if (auto* cell = dynamic_cast<CListItem*>(item)) {
                    cell->SetArtworkPath(path);
                    m_pListWidget->viewport()->update();
                }
            }});
        connect(m_pArtworkList, &CArtworkList::SetArtwork, this, [this](const QString& path, bool) {
            if (m_pEditor)
                m_pEditor->ShowArtwork(path);
        });
    }
    setFocusPolicy(Qt::ClickFocus);
}

void CAnalyReport::SetExitFlag(bool exitFlag)
{
    // The flag is set before the gate is woken: an apply waiting in WaitWhilePaused looks at this
    // flag when it wakes, and in the reverse order it could still read the old value and go back
    // to waiting.
    m_bExitFlag = exitFlag;
    if (exitFlag)
        g_ApplePause().wake();
}

QString CAnalyReport::TypeText(int type) const
{
    switch (type) {
    case eUnrecognized:
        return tr("Unrecognized Songs");
    case eArtwork:
        return tr("Songs Without Album Artwork");
    case eArtist:
        return tr("Songs Without Artist");
    case eAlbum:
        return tr("Songs Without Album");
    case eMissing:
        return tr("Songs Without Original Files");
    }
    return QString();
}

void CAnalyReport::SetFailedHeader()
{
    m_pFailedList->setHeaderLabels({QStringLiteral("    \u221A"), QStringLiteral(" "), tr("Song title"),
                                    tr("Time"), tr("Artist"), tr("Album"), QStringLiteral(" "),
                                    QStringLiteral(" "), QStringLiteral(" ")});
}

// ---- filling

void CAnalyReport::ClearSourceManager()
{
    // The two maps belong together: ident to file path, and track to ident. AddReportItem fills
    // both with the same ident, and StartFixFailed goes through both to find the path of a track
    // again. ClearReport does not empty them, so they are cleared here.
    m_mapSource.clear();
    m_mapIdentOf.clear();
}

// Distributes one scanned track over the lists. A missing file takes precedence: such a track gets
// at most a missing-file row, even if it also lacks an artist. With the missing-file option off
// and the artist option on, a track whose absence is missing file plus artist thus gets no row at
// all. Otherwise one track can appear in the artist list, the album list and the grid together.
int CAnalyReport::AddReportItem(void* track, int absence, int state, long long, int index, bool)
{
    if (IsExiting() || !track)
        return 0;
    // Loaded once, so all the tests for this track see the same options even if the mask changes
    // meanwhile.
    const int mask = m_iOptionMask.load();
    if (absence & kMissing) {
        if (mask & kMissing) {
            AddTreeItem(track, absence, m_pMissList, eRowMissing, Qt::Unchecked, -1,
                        (state & kRemoved) != 0);
            const tagMMusicInfo* record = nullptr;
            if (m_pLink && m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) == 0 && record) {
                // The apply copies this vector under the same mutex in AppleyiTunes, so its
                // entries may be changed only while the lock is held. They are what it later asks
                // the engine to remove.
                QMutexLocker lock(&m_mutexSnapshot);
                m_vecApplyRows.push_back({track, record->Location});
            }
        }
        return 0;
    }
    bool added = false;
    // A row needs both bits: the track lacks the value and the option is enabled. The state bit
    // then decides the box, set meaning unchecked. AddTreeItem reports the new row's index or -1,
    // hence the comparison with 0.
    if ((absence & kArtist) && (mask & kArtist)) {
        added |= AddTreeItem(track, absence, m_pArtistList, eRowArtist,
                             (state & kArtist) ? Qt::Unchecked : Qt::Checked, index, false) >= 0;
    }
    if ((absence & kAlbum) && (mask & kAlbum)) {
        added |= AddTreeItem(track, absence, m_pAlbumList, eRowAlbum,
                             (state & kAlbum) ? Qt::Unchecked : Qt::Checked, index, false) >= 0;
    }
    const tagMMusicInfo* record = nullptr;
    const bool haveRecord =
        m_pLink && m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) == 0 && record;
    if ((absence & kArtwork) && (mask & kArtwork) && haveRecord) {
        AddGridItem(track, absence, state, index, *record);
        added = true;
    }
    // The source is registered once per track, however many lists received a row. Those rows carry
    // the same ident, and that is how a single answer finds all of them in PullSuccessSlot. A
    // track that got no row is not registered, so a pass does not ask about it.
    if (added && haveRecord) {
        m_mapSource.insert(index, record->Location);
        m_mapIdentOf.insert(track, index);
    }
    return 0;
}

// Returns the index of the new row, or -1 if the engine has no record for the track. For artist
// and album rows the done mark comes from the record as it is now, so a track that has received
// its value since the scan starts as fixed. The done argument matters for the other kind alone.
int CAnalyReport::AddTreeItem(void* track, int absence, QTreeWidget* list, int kind,
                              Qt::CheckState check, int sourceIdent, bool done)
{
    if (!m_pLink)
        return 0;
    const tagMMusicInfo* record = nullptr;
    if (m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) != 0 || !record)
        return -1;
    auto* row = new CTreeItem(nullptr);
    row->SetCtlParam(track, absence);
    if (kind != eRowMissing)
        row->setCheckState(0, check);
    row->setText(0, record->Name);
    row->setToolTip(0, record->Name);
    QString time;
    CFormatTime(record->TotalTime, time);
    row->setText(1, time);
    row->setText(2, FROMUTF8(record->Artist, tr("Artist")));
    row->setText(3, FROMUTF8(record->Album, tr("Album")));
    row->SetPath(record->Location);
    row->SetSourceIdent(sourceIdent);
    auto* owner = static_cast<CFailedTreeWidget*>(list);
    // Fix state and counter change together: m_nFixedNum has to equal the number of rows in this
    // list marked as done, and the score is computed from it. Code that removes a done row has to
    // lower the counter, as RefreshAfterApply does.
    const auto markDone = [&] {
        if (g_pOK)
            row->setIcon(5, *g_pOK);
        row->SetFixState(ROW_FIX_DONE);
        ++owner->m_nFixedNum;
    };
    // Sets the placeholder apart from real values. EditFixItem removes this colour and font again
    // when the editor supplies the value.
    const auto markMissing = [&](int column) {
        row->setForeground(column, m_color);
        row->setFont(column, rowFont());
    };
    if (kind == eRowArtist) {
        if (!record->Artist.isEmpty())
            markDone();
        else
            markMissing(2);
    } else if (kind == eRowAlbum) {
        if (!record->Album.isEmpty())
            markDone();
        else
            markMissing(3);
    } else if (done) {
        markDone();
    }
    row->setSizeHint(0, QSize(300, 25));
    list->addTopLevelItem(row);
    return list->topLevelItemCount() - 1;
}

// Adds a grid cell and settles at once whether it is already fixed. Without a picture path from
// the engine the cell starts unprocessed. With one, the track's picture bytes must also end up in
// that file before the cell counts as done, since the grid later draws from the path.
void CAnalyReport::AddGridItem(void* track, int absence, int state, int index,
                               const tagMMusicInfo& record)
{
    auto* cell = new CListItem(track, absence, nullptr);
    cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    cell->SetCheckState((state & kArtwork) ? Qt::Unchecked : Qt::Checked, false);
    cell->setSizeHint(QSize(scaled(108), scaled(128)));
    cell->setText(record.Name);
    cell->setToolTip(record.Name);
    cell->setFont(rowFont());
    cell->SetPath(record.Location);
    cell->SetSourceIdent(index);
    m_pListWidget->addItem(cell);

    QString path;
    if (m_pLink->GetMusicArtwork(track, path) != 0 || path.isEmpty()) {
        cell->SetItemState(CListItem::eNone, true);
        return;
    }
    // Both stay at their starting values if the engine delivers nothing, so the test below covers
    // that failure as well and the call's result needs no check of its own.
    void* bytes = nullptr;
    int length = 0;
    m_pLink->GetiTunesArtwork(track, &bytes, length);
    const bool saved = bytes && length > 0
                       && SavePicture(QByteArray(static_cast<const char*>(bytes), length), path);
    if (saved) {
        cell->SetItemState(CListItem::eFixed, false);
        cell->SetFixState(ROW_FIX_DONE);
        cell->SetArtworkPath(path);
        cell->SetCandidateCount(1);
        // The grid's counterpart of m_nFixedNum: the success number goes up wherever a cell
        // becomes ROW_FIX_DONE, and openRows subtracts it from the cell count.
        m_pListWidget->SetSuccessNum(m_pListWidget->SuccessNum() + 1);
    } else {
        WriteUILog(QStringLiteral("pixmap.loadFromData Failed: PID:%1 picPath:%2")
                       .arg(record.PersistentID, path));
        cell->SetItemState(CListItem::eNone, true);
    }
    // The buffer comes from the engine and goes back to it whether or not the picture could be
    // saved, hence after both branches.
    if (bytes)
        m_pLink->ReleaseiTunesArtwork(&bytes);
}

// ---- showing

int CAnalyReport::RowCount(int type) const
{
    switch (type) {
    case eUnrecognized:
        return m_pFailedList->topLevelItemCount();
    case eArtwork:
        return m_pListWidget->count();
    case eArtist:
        return m_pArtistList->topLevelItemCount();
    case eAlbum:
        return m_pAlbumList->topLevelItemCount();
    case eMissing:
        return m_pMissList->topLevelItemCount();
    }
    return 0;
}

// Rebuilds the category list from the current rows, with the grid hidden meanwhile. The argument
// becomes selectFirst: true, as at the end of a pass, also hands the first row to the editor
// directly; false, as after an edit or an apply, leaves that to ClickType.
int CAnalyReport::ShowReport(bool resumed)
{
    const bool grid = m_pListWidget->count() > 0;
    if (grid)
        m_pListWidget->setHidden(true);
    ReflashMusicNum(resumed);
    if (grid)
        m_pListWidget->setHidden(false);
    return 0;
}

void CAnalyReport::ReflashMusicNum(bool selectFirst)
{
    WriteUILog(QStringLiteral("CAnalyReport::ReflashMusicNum"));
    // Taking rows out and putting them back changes the current item, and each change would run
    // ClickType on a half-built list. The signal is connected again at the end, and ClickType is
    // called once by hand in between.
    disconnect(m_pTypeTree, &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);
    // The rows are taken out and not deleted, because m_vecTypeOrder and m_pTypeItems still point
    // at them. Calling clear() on the filled tree would delete them; by the time it runs below,
    // the tree is empty. The badges are dropped here and made anew.
    while (m_pTypeTree->topLevelItemCount() > 0) {
        auto* row = static_cast<CTypeTreeItem*>(m_pTypeTree->takeTopLevelItem(0));
        row->DelQuantityWidget();
    }
    m_pTypeTree->clear();
    for (CTypeTreeItem* row : m_vecTypeOrder) {
        // Categories without rows stay outside the tree. They belong to the report for that time,
        // which is why the destructor deletes rows that have no tree.
        const int rows = RowCount(row->GetType());
        if (rows < 1)
            continue;
        auto* badge = new CQuantityWidget(rows, nullptr);
        row->SetQuantityWidget(badge);
        m_pTypeTree->addTopLevelItem(row);
        m_pTypeTree->setItemWidget(row, 3, badge);
        // The index belongs to the row and so survives the new badge: 0 means not dealt with yet,
        // 1 means settled and 2 means a pass is working on it. It is set again now that the new
        // badge is attached, and for 2 the badge's animation is started as well.
        row->SetQuantityWidgetIndex(row->GetQuantityWidgetIndex());
        if (row->GetQuantityWidgetIndex() == 2)
            badge->SetMovieState(true);
    }
    // The badges' column is as wide as the widest badge, so no count is cut.
    int badgeWidth = scaled(30);
    for (int i = 0; i < m_pTypeTree->topLevelItemCount(); ++i) {
        auto* row = static_cast<CTypeTreeItem*>(m_pTypeTree->topLevelItem(i));
        if (row->GetQuantityWidget())
            badgeWidth = std::max(badgeWidth, row->GetQuantityWidget()->sizeHint().width());
    }
    m_pTypeTree->setColumnWidth(3, badgeWidth);
    // With no category left nothing is selected, and the stack stays on the page it was showing.
    if (m_pTypeTree->topLevelItemCount() > 0) {
        auto* first = static_cast<CTypeTreeItem*>(m_pTypeTree->topLevelItem(0));
        if (first->GetQuantityWidget())
            first->GetQuantityWidget()->SetSelected(true);
        m_pTypeTree->setCurrentItem(first);
        ClickType(first, nullptr);
        // While a pass is marked as running BindEditor returns at once, so the ClickType call
        // above cannot fill the editor. MoveFailedItemOK refreshes the report in just that state,
        // before it resets it, and so the first row is passed to the editor here.
        if (selectFirst) {
            const int type = first->GetType();
            if (type == eMissing) {
                StopPlay();
            } else {
                int absence = 0;
                void* track = nullptr;
                if (type == eArtwork) {
                    if (auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(0))) {
                        m_pListWidget->setCurrentItem(cell);
                        absence = cell->GetAbsenceType();
                        track = cell->GetID();
                    }
                } else {
                    // The cast relies on the ClickType call above, which has just switched the
                    // stack to this category's page. Apart from the artwork grid, handled in the
                    // other branch, the pages are tree widgets.
                    auto* list = static_cast<QTreeWidget*>(m_pStack->currentWidget());
                    if (auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(0))) {
                        absence = row->GetAbsenceType();
                        track = row->GetID();
                    }
                }
                if (m_pEditor) {
                    if (m_pEditor->Widget())
                        m_pEditor->Widget()->setHidden(false);
                    m_pEditor->SetItem(absence, track);
                    if (m_pEditor->IsCollapsed())
                        m_pEditor->EditHide();
                }
            }
        }
    }
    connect(m_pTypeTree, &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);
}

// Reacts to a category in three steps: it sends a status text, switches the page, and gives the
// page's current row to the editor. ReflashMusicNum also calls it directly with no previous row,
// which the cast at the end copes with.
void CAnalyReport::ClickType(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    auto* row = dynamic_cast<CTypeTreeItem*>(current);
    if (row) {
        const int type = row->GetType();
        // During a pass the status line belongs to the pass, so no category text is sent and no
        // numbers are gathered.
        const bool idle = m_eFixState.load() == eFixNone;
        // Chooses between two texts per category. Suppose 300 tracks were counted and the artist
        // list has 12 rows, 5 of them fixed. Untouched gives 300 and 12 with code -5; after a pass
        // the same list gives 5 and 7 with code -6.
        const bool untouched = row->GetQuantityWidgetIndex() == 0;
        int scanned = 0;
        if (idle && untouched && type != eUnrecognized && m_pLink)
            m_pLink->GetMusicCountAMode(&scanned, nullptr);
        if (idle) {
            int first = 0;
            int second = 0;
            int code = 0;
            const int artworkFixed = m_pListWidget->SuccessNum();
            switch (type) {
            case eUnrecognized:
                // This category reports what the pass achieved elsewhere: the fixed rows of the
                // four other lists added up, against the rows still left here. It has one text,
                // whether or not it was touched.
                first = artworkFixed + m_pArtistList->m_nFixedNum + m_pAlbumList->m_nFixedNum
                        + m_pMissList->m_nFixedNum;
                second = RowCount(eUnrecognized);
                code = -11;
                break;
            case eArtwork:
                if (untouched) {
                    first = scanned, second = RowCount(eArtwork), code = -12;
                } else {
                    first = artworkFixed, second = RowCount(eArtwork) - artworkFixed, code = -4;
                }
                break;
            case eArtist:
                if (untouched) {
                    first = scanned, second = RowCount(eArtist), code = -5;
                } else {
                    first = m_pArtistList->m_nFixedNum;
                    second = RowCount(eArtist) - first, code = -6;
                }
                break;
            case eAlbum:
                if (untouched) {
                    first = scanned, second = RowCount(eAlbum), code = -7;
                } else {
                    first = m_pAlbumList->m_nFixedNum;
                    second = RowCount(eAlbum) - first, code = -8;
                }
                break;
            case eMissing:
                if (untouched) {
                    first = scanned, second = RowCount(eMissing), code = -9;
                } else {
                    // There is no second number for this text, and -1 stands in for it.
                    first = RowCount(eMissing), second = -1, code = -10;
                }
                break;
            }
            Q_EMIT StartFixAll(fixtext::CategoryText(code, first, second), QString::number(first), second, code);
        }
        m_pStack->setCurrentIndex(kTypePages[type - 1]);
        m_pStack->update();
        if (type == eMissing)
            StopPlay();   // its rows never reach the editor
        if (row->GetQuantityWidget())
            row->GetQuantityWidget()->SetSelected(true);
        if (type == eArtwork) {
            // Switching pages does not change the current item of a list, so no signal comes for a
            // row that was current before; the slot is called by hand. On a first visit nothing is
            // current, and choosing row 0 raises the signal, which leads to the same slot.
            if (QListWidgetItem* cur = m_pListWidget->currentItem())
                CurrentListItemChanged(cur, nullptr);
            else if (m_pListWidget->count() > 0)
                m_pListWidget->setCurrentRow(0);
        } else {
            auto* list = static_cast<QTreeWidget*>(m_pStack->currentWidget());
            if (QTreeWidgetItem* cur = list->currentItem())
                CurrentItemChanged(cur, nullptr);
            else if (list->topLevelItemCount() > 0)
                list->setCurrentItem(list->topLevelItem(0));
        }
    }
    if (auto* before = dynamic_cast<CTypeTreeItem*>(previous)) {
        if (before->GetQuantityWidget())
            before->GetQuantityWidget()->SetSelected(false);
    }
}

// The single way from a chosen row to the editor. It does nothing during a pass or on exit: rows
// are deleted and moved then, and the resulting changes of the current item must not rebind the
// editor. EditFixItem sets the running state for a moment to make use of this.
void CAnalyReport::BindEditor(int absence, void* track)
{
    if (m_eFixState.load() != eFixNone || IsExiting() || !m_pEditor || !track)
        return;
    // A row shown opens the editor, whether or not a pass ever ran.
    if (QWidget* panel = m_pEditor->Widget(); panel && panel->QWidget::isHidden())
        panel->QWidget::setHidden(false);
    m_pEditor->SetItem(absence, track);
    // EditHide is called here when the editor is collapsed, while PrepareApply asks for it when
    // the editor is open. The call takes no direction, so the IsCollapsed test in front of it has
    // to stay.
    if (m_pEditor->IsCollapsed())
        m_pEditor->EditHide();
}

void CAnalyReport::CurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    // Rows of the missing-file list never reach the editor.
    if (auto* row = dynamic_cast<CTreeItem*>(current); row && row->treeWidget() != m_pMissList)
        BindEditor(row->GetAbsenceType(), row->GetID());
}

void CAnalyReport::CurrentListItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (auto* cell = dynamic_cast<CListItem*>(current))
        BindEditor(cell->GetAbsenceType(), cell->GetID());
}

// ---- check boxes

void CAnalyReport::RecordCheck(void* track, bool checked, int bit)
{
    if (!m_pLink || !track)
        return;
    const int state = m_pLink->GetMusicState(track);
    if (state < 0)
        return;
    if (!checked && !(state & bit))
        m_pLink->SetMusicState(track, state | bit);
    else if (checked && (state & bit))
        m_pLink->SetMusicState(track, state & ~bit);
}

void CAnalyReport::ArtworkChangeChecked(QListWidgetItem* item)
{
    if (auto* cell = dynamic_cast<CListItem*>(item))
        RecordCheck(cell->GetID(), cell->GetCheckState() == Qt::Checked, kArtwork);
}

void CAnalyReport::ArtistChangeChecked(QTreeWidgetItem* item, int column)
{
    // The click signal comes for any column, but the check box is in column 0. Clicks on the
    // title's neighbours only select the row.
    if (column != 0)
        return;
    if (auto* row = dynamic_cast<CTreeItem*>(item))
        RecordCheck(row->GetID(), row->checkState(0) == Qt::Checked, kArtist);
}

void CAnalyReport::AlbumChangeChecked(QTreeWidgetItem* item, int column)
{
    if (column != 0)
        return;
    if (auto* row = dynamic_cast<CTreeItem*>(item))
        RecordCheck(row->GetID(), row->checkState(0) == Qt::Checked, kAlbum);
}

// One engine call changes the bit for the whole kind, where going through RecordCheck would take a
// read and a write for each cell. The same holds for the artist and album versions below.
void CAnalyReport::ArtworkUncheckedAll(int unchecked)
{
    if (m_pLink)
        m_pLink->ChangeAllMusicState(kArtwork, unchecked);
}

void CAnalyReport::ArtistUncheckedAll(int unchecked)
{
    if (m_pLink)
        m_pLink->ChangeAllMusicState(kArtist, unchecked);
}

void CAnalyReport::AlbumUncheckedAll(int unchecked)
{
    if (m_pLink)
        m_pLink->ChangeAllMusicState(kAlbum, unchecked);
}

// ---- Unrecognized list order

void CAnalyReport::SortFailedTree(int column)
{
    if (column != 1)
        return;
    const Qt::SortOrder order = m_pFailedList->header()->sortIndicatorOrder();
    QList<QTreeWidgetItem*> taken;
    // Runs from the last row to the first, because taking a row out shifts the ones after it;
    // going forwards would skip rows.
    for (int i = m_pFailedList->topLevelItemCount() - 1; i >= 0; --i) {
        auto* row = dynamic_cast<CTreeItem*>(m_pFailedList->topLevelItem(i));
        if (!row)
            continue;
        bool take;
        if (row->GetAbsenceType() & kArtwork) {
            QString picture;
            const bool has = m_pLink && m_pLink->GetMusicArtwork(row->GetID(), picture) == 0
                             && !picture.isEmpty();
            take = order == Qt::AscendingOrder ? !has : has;
        } else {
            // The absence word does not list artwork as missing, so the track counts as having a
            // picture and the engine need not be asked. It is therefore taken for the same order
            // as a row whose picture was found.
            take = order == Qt::DescendingOrder;
        }
        if (take)
            taken << m_pFailedList->takeTopLevelItem(i);
    }
    m_pFailedList->addTopLevelItems(taken);
}

// ---- language

void CAnalyReport::RetranslateRows(QTreeWidget* list)
{
    if (!m_pLink)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
        const tagMMusicInfo* record = nullptr;
        if (!row || m_pLink->GetMusicInfo(row->GetID(), &record, MM_INFO_CURRENT) != 0 || !record)
            continue;
        if (record->Artist.isEmpty())
            row->setText(2, FROMUTF8(record->Artist, tr("Artist")));
        if (record->Album.isEmpty())
            row->setText(3, FROMUTF8(record->Album, tr("Album")));
    }
}

void CAnalyReport::loadLanguage()
{
    for (CTypeTreeItem* row : m_vecTypeOrder)
        row->setText(2, TypeText(row->GetType()));
    m_pListWidget->loadLanguage();
    SetFailedHeader();
    for (QTreeWidget* list : {static_cast<QTreeWidget*>(m_pMissList),
                              static_cast<QTreeWidget*>(m_pAlbumList),
                              static_cast<QTreeWidget*>(m_pArtistList),
                              static_cast<QTreeWidget*>(m_pFailedList)})
        RetranslateRows(list);
    if (m_pEditor)
        m_pEditor->loadLanguage();
}

// ---- clearing and the fix pass's hooks

void CAnalyReport::ClearReport()
{
    m_llListedCount = 0;
    m_bNeedApply = false;
    m_eFixState = eFixNone;
    // Emptying the category list is no choice of a category: it says nothing in the status line.
    const QSignalBlocker quiet(m_pTypeTree);
    // Taken out one at a time because the rows are used again for the next report; clearing the
    // tree would delete them.
    while (m_pTypeTree->topLevelItemCount() > 0) {
        auto* row = static_cast<CTypeTreeItem*>(m_pTypeTree->takeTopLevelItem(0));
        row->DelQuantityWidget();
    }
    for (CTypeTreeItem* row : m_vecTypeOrder)
        row->SetQuantityWidgetIndex(0);
    m_pListWidget->StopFlash();
    m_pListWidget->clear();
    for (int i = m_pMissList->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = m_pMissList->topLevelItem(i);
        m_pMissList->removeItemWidget(row, 1);
        delete m_pMissList->takeTopLevelItem(i);
    }
    for (CFailedTreeWidget* list : {m_pAlbumList, m_pArtistList, m_pFailedList, m_pMissList}) {
        list->clear();
        list->m_nFixedNum = 0;
    }
    m_pListWidget->SetSuccessNum(0);
    m_mapFailed.clear();   // its rows went with the list
    m_setValued.clear();
    m_eFixOutcome = eFixOutcomeValues;
    m_mapRetry.clear();
    m_iFailedWorking = 0;
    // Rows parked here were already taken out of their lists by MoveFailedItem, so clearing the
    // lists did not reach them. These containers own them until they are deleted here or in
    // MoveFailedItemOK.
    qDeleteAll(m_movedGrid);
    m_movedGrid.clear();
    qDeleteAll(m_movedArtist);
    m_movedArtist.clear();
    qDeleteAll(m_movedAlbum);
    m_movedAlbum.clear();
    // The lock comes last and covers the one container here that an apply also reads.
    QMutexLocker lock(&m_mutexSnapshot);
    m_vecApplyRows.clear();
}

// Begins a pass over all registered sources: typed values are committed, counters reset and rows
// marked as working, and then StartPass hands over the work. The results come back through the
// Pull slots, and PullCompleteSlot closes the pass.
void CAnalyReport::FixAnalyList()
{
    WriteUILog(QStringLiteral("CAnalyReport::FixAnalyList();"));
    if (m_pEditor)
        m_pEditor->Commit();
    // Each counter starts at the rows of its list and drops by one for each row an answer settles,
    // be it success or failure. PullCompleteSlot takes a category as settled when its counter has
    // reached 0.
    m_iPendingGrid = m_pListWidget->count();
    m_iPendingArtist = m_pArtistList->topLevelItemCount();
    m_iPendingAlbum = m_pAlbumList->topLevelItemCount();
    m_iDoneCount = 0;
    // The total counts tracks and not rows: one that lacks artist, album and artwork has three
    // rows but a single source, and moves the progress once.
    m_iPassTotal = static_cast<int>(m_mapSource.size());
    m_iPassValued = m_iPassUnreached = 0;
    m_mapRetry.clear();
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
        for (int i = 0; g_pRun && i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setIcon(5, *g_pRun);
    }
    for (EType type : {eArtwork, eArtist, eAlbum}) {
        CTypeTreeItem* row = TypeItem(type);
        if (row->GetQuantityWidget()) {
            row->SetQuantityWidgetIndex(2);
            row->GetQuantityWidget()->SetMovieState(true);
        }
    }
    StartPass(m_mapSource);
}

void CAnalyReport::StartPass(const QMap<int, QString>& sources)
{
    // This branch has to do the closing work of a pass itself, because no completion signal can be
    // counted on when nothing was started: badges stop, the working icons go, and the score and
    // the completion are reported.
    if (m_fix.Start(sources) == CFixAllPass::eNotConfigured) {
        // Nothing was asked: the rows stay as they were (not failed, nothing moves), and the
        // pass ends here so the main window never waits for it.
        m_eFixOutcome = eFixOutcomeNotConfigured;
        // Queued, so the caller returns first and the completion arrives later from the event
        // loop, as it would for a real pass. Listeners then never see a pass end inside the call
        // that starts it.
        QMetaObject::invokeMethod(this, [this] {
            m_mapRetry.clear();
            for (CTypeTreeItem* row : m_vecTypeOrder) {
                // Only badges that were put into the working state go back to 0, which keeps Fix
                // All available for them.
                if (row->GetQuantityWidget() && row->GetQuantityWidgetIndex() == 2) {
                    row->GetQuantityWidget()->SetMovieState(false);
                    row->SetQuantityWidgetIndex(0);
                }
            }
            for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    if (auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
                        row && row->GetFixState() == ROW_FIX_NONE)
                        row->setIcon(5, QIcon());
                }
            }
            m_iFailedWorking = 0;
            CalculateScore();
            Q_EMIT ReportFixAllComplete();
            m_eFixState = eFixNone;
        }, Qt::QueuedConnection);
    }
}

// The pass has begun on one track, so its cell in the grid starts its animation. The artist and
// album rows need nothing here: FixAnalyList has already given them the working icon.
void CAnalyReport::PullStartSlot(int ident)
{
    for (int i = 0; i < m_pListWidget->count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (cell && cell->GetSourceIdent() == ident)
            m_pListWidget->SetArtWorkMovie(i, cell, true);
    }
}

// Takes one answer through four steps: find the track by its ident, write the values once, update
// each row of that track, then report progress. A row is judged by the record after the write and
// not by the answer, so an answer with an artist but no album marks the artist row done and the
// album row failed.
void CAnalyReport::PullSuccessSlot(const QMap<QString, QVariant>& answer, const CFixValues& values)
{
    const int ident = answer.value(QStringLiteral("identify")).toInt();
    // During a retry the tracks sit in the Unrecognized list, whose rows carry no source ident.
    // The search below would not find them there, so the retry map is asked first.
    if (m_mapRetry.contains(ident)) {
        RetrySuccess(ident, values);
        return;
    }
    void* track = nullptr;
    // Any row will do, since the rows with this ident belong to the same track. Testing track in
    // the loop conditions ends the whole search at the first hit, the grid search below included.
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
        for (int i = 0; !track && i < list->topLevelItemCount(); ++i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (row && row->GetSourceIdent() == ident)
                track = row->GetID();
        }
    }
    for (int i = 0; !track && i < m_pListWidget->count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (cell && cell->GetSourceIdent() == ident)
            track = cell->GetID();
    }
    if (!track)
        return;   // no row of this pass: nothing changes, no progress
    // Written once per track; a track whose values the engine refused is not fixed.
    const tagMMusicInfo* record = nullptr;
    if (!WriteAnswer(track, values) || m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) != 0
        || !record) {
        PullFailSlot(ident);
        return;
    }
    // Copied, because the engine is called again further down while these values are still in use.
    const tagMMusicInfo info = *record;
    // Only what the answer supplied clears a row's mark: a row whose value is still missing
    // failed, and leaves for the Unrecognized list at the end of the pass.
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
        // Binds the counter and the value that belong to the list at hand, so one loop body serves
        // both. Being a reference, the decrement below changes the member itself.
        int& pending = list == m_pArtistList ? m_iPendingArtist : m_iPendingAlbum;
        const QString& value = list == m_pArtistList ? info.Artist : info.Album;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (!row || row->GetSourceIdent() != ident)
                continue;
            row->setText(0, info.Name);
            row->setToolTip(0, info.Name);
            row->setText(2, FROMUTF8(info.Artist, tr("Artist")));
            row->setText(3, FROMUTF8(info.Album, tr("Album")));
            if (!value.isEmpty()) {
                if (g_pOK)
                    row->setIcon(5, *g_pOK);
                row->SetFixState(ROW_FIX_DONE);
                ++list->m_nFixedNum;
            } else {
                if (g_pFailed)
                    row->setIcon(5, *g_pFailed);
                row->SetFixState(ROW_FIX_FAILED);
            }
            --pending;
        }
    }
    QString picture;
    // Both conditions are needed: the answer must have brought artwork, and the engine must now
    // hold a picture for the track. With the second alone, a picture assigned earlier would pass
    // for a success of this answer.
    const bool covered = (values.mask & kArtwork) && m_pLink->GetMusicArtwork(track, picture) == 0
                         && !picture.isEmpty();
    for (int i = 0; i < m_pListWidget->count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (!cell || cell->GetSourceIdent() != ident)
            continue;
        cell->setText(info.Name);
        cell->setToolTip(info.Name);
        if (covered) {
            cell->SetArtworkPath(picture);
            cell->SetItemState(CListItem::eFixed, true);
            cell->SetFixState(ROW_FIX_DONE);
            m_pListWidget->SetSuccessNum(m_pListWidget->SuccessNum() + 1);
        } else {
            cell->SetItemState(CListItem::eFailed, true);
            cell->SetFixState(ROW_FIX_FAILED);
        }
        m_pListWidget->SetArtWorkMovie(i, cell, false);
        --m_iPendingGrid;
    }
    ++m_iDoneCount;
    m_bNeedApply = true;
    // Progress runs from 0 to 10000, and -1 in the first place says that no score comes with it: 3
    // of 8 tracks give 3750. The product is computed in 64 bits because 214749 tracks times 10000
    // no longer fits a 32-bit int.
    if (m_iPassTotal > 0)
        Q_EMIT ReportFixInfo(-1, static_cast<int>(qint64(m_iDoneCount) * 10000 / m_iPassTotal));
}

// The one place where a pass writes values, through m_writer if one is set and through CFixAllPass
// otherwise. A success is counted for the pass's outcome and the track is remembered as valued; a
// refusal changes neither, and the caller marks the row.
bool CAnalyReport::WriteAnswer(void* track, const CFixValues& values)
{
    const bool written = m_writer ? m_writer(m_pLink, track, values)
                                  : CFixAllPass::WriteValues(m_pLink, track, values);
    if (written) {
        ++m_iPassValued;
        m_setValued.insert(track);
    }
    return written;
}

void CAnalyReport::RetrySuccess(int ident, const CFixValues& values)
{
    // A track listed only under Unrecognized: its values are written and it leaves the list the
    // way an edited track does, when nothing enabled is missing any more. Every answer of the
    // retry counts towards its progress, a refused write included.
    void* track = m_mapRetry.value(ident);
    // No row means the track has left the list since the retry began, for instance because the
    // user's own edit completed it. The answer is then dropped before anything is written and
    // cannot replace what was typed.
    CTreeItem* row = m_mapFailed.value(track);
    if (!row)
        return;
    ++m_iDoneCount;
    if (m_iPassTotal > 0)
        Q_EMIT ReportFixInfo(-1, static_cast<int>(qint64(m_iDoneCount) * 10000 / m_iPassTotal));
    if (!WriteAnswer(track, values)) {
        if (g_pFailed)
            row->setIcon(8, *g_pFailed);
        return;
    }
    m_bNeedApply = true;
    // FailedToSuccess accepts only a row marked as done, and resets the mark itself. A row that
    // has to stay is therefore unprocessed again and just gets its new texts.
    row->SetFixState(ROW_FIX_DONE);
    if (FailedToSuccess(row)) {
        delete row;   // FailedToSuccess took it out of the map
    } else {
        const tagMMusicInfo* record = nullptr;
        if (m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) == 0 && record)
            FillFailedRow(row, *record);
    }
}

// Separates two kinds of failure. A track the service did not recognise has its rows marked
// failed, and they move to the Unrecognized list at the end. With unreached set the rows stay
// where they are as unprocessed. Both kinds lower the pending counters, so the category can settle
// either way.
void CAnalyReport::PullFailSlot(int ident, bool unreached)
{
    if (unreached)
        ++m_iPassUnreached;
    if (m_mapRetry.contains(ident)) {
        ++m_iDoneCount;
        if (m_iPassTotal > 0)
            Q_EMIT ReportFixInfo(-1, static_cast<int>(qint64(m_iDoneCount) * 10000 / m_iPassTotal));
        CTreeItem* row = m_mapFailed.value(m_mapRetry.value(ident));
        // An unreached track gets no failure mark, since nothing is known about it yet; the row
        // keeps the cleared icon that StartFixFailed gave it.
        if (row && !unreached && g_pFailed)
            row->setIcon(8, *g_pFailed);
        return;
    }
    // A track the service never heard of keeps its rows unprocessed (Fix All asks again); one
    // it did not recognise has them failed.
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
        int& pending = list == m_pArtistList ? m_iPendingArtist : m_iPendingAlbum;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (!row || row->GetSourceIdent() != ident)
                continue;
            if (unreached) {
                row->setIcon(5, QIcon());
            } else {
                if (g_pFailed)
                    row->setIcon(5, *g_pFailed);
                row->SetFixState(ROW_FIX_FAILED);
            }
            --pending;
        }
    }
    for (int i = 0; i < m_pListWidget->count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (!cell || cell->GetSourceIdent() != ident)
            continue;
        if (!unreached) {
            cell->SetItemState(CListItem::eFailed, true);
            cell->SetFixState(ROW_FIX_FAILED);
        }
        m_pListWidget->SetArtWorkMovie(i, cell, false);
        --m_iPendingGrid;
    }
}

// Closes a pass: it settles the outcome and the badges, moves the failed rows to the Unrecognized
// list, and lets MoveFailedItemOK rebuild the screen and report the end. The steps depend on this
// order, because the badge decisions still need the rows in their old lists.
void CAnalyReport::PullCompleteSlot()
{
    WriteUILog(QStringLiteral("CAnalyReport::PullCompleteSlot();"));
    // The first condition that holds wins. Of 10 tracks, a single one with values makes the
    // outcome eFixOutcomeValues even if 9 were unreached; with no values and one unreached it is
    // eFixOutcomeUnreached; with 10 plain failures it is eFixOutcomeNoValues. An empty pass had
    // nothing to do.
    m_eFixOutcome = m_iPassValued > 0     ? eFixOutcomeValues
                    : m_iPassUnreached > 0 ? eFixOutcomeUnreached
                    : m_iPassTotal > 0     ? eFixOutcomeNoValues
                                           : eFixOutcomeNothingToDo;
    m_mapRetry.clear();
    for (CTypeTreeItem* row : m_vecTypeOrder) {
        CQuantityWidget* badge = row->GetQuantityWidget();
        if (!badge)
            continue;
        switch (row->GetType()) {
        case eUnrecognized:
            badge->SetMovieState(false);
            row->SetQuantityWidgetIndex(m_pFailedList->topLevelItemCount() > 0 ? 0 : 1);
            break;
        case eArtwork:
        case eArtist:
        case eAlbum: {
            const int pending = row->GetType() == eArtwork ? m_iPendingGrid
                                : row->GetType() == eArtist ? m_iPendingArtist
                                                            : m_iPendingAlbum;
            if (pending <= 0) {
                badge->SetMovieState(false);
                row->SetQuantityWidgetIndex(1);
            }
            break;
        }
        default:
            break;
        }
    }
    // Has to come after the loop above. A pending count of 0 only says that each row was answered
    // for, which includes unreached ones; SettleBadges sets categories with such rows back to 0,
    // where the loop has just put 1.
    SettleBadges();
    // Failed rows leave their lists; each track gets one Unrecognized row.
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
        for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (!row || row->GetFixState() != ROW_FIX_FAILED || !row->GetID())
                continue;
            // The Unrecognized row is made before the old one is deleted, because it takes its
            // track and absence from it. A track that failed in several lists comes by here
            // several times, and GenerateFailed ignores the repeats. Its absence word is the one
            // of the first row met.
            GenerateFailed(row->GetID(), row->GetAbsenceType(), Qt::Checked);
            delete list->takeTopLevelItem(i);
        }
    }
    for (int i = m_pListWidget->count() - 1; i >= 0; --i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (!cell || cell->GetFixState() != ROW_FIX_FAILED || !cell->GetID())
            continue;
        GenerateFailed(cell->GetID(), cell->GetAbsenceType(), Qt::Checked);
        delete m_pListWidget->takeItem(i);
    }
    // This signal and MoveFailedItemStateOK, sent at the end of MoveFailedItemOK, enclose the
    // moving of the rows.
    Q_EMIT MoveFailedItemState();
    MoveFailedItem();
    MoveFailedItemOK();
}

// Makes the Unrecognized row of a track. m_mapFailed holds one row per track, so a second call for
// the same track does nothing, and the other methods find the row through that map without
// searching the list.
void CAnalyReport::GenerateFailed(void* track, int absence, Qt::CheckState check)
{
    if (!m_pLink || !track || m_mapFailed.contains(track))
        return;
    const tagMMusicInfo* record = nullptr;
    if (m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) != 0 || !record)
        return;
    auto* row = new CTreeItem(nullptr);
    row->SetCtlParam(track, absence);
    row->setCheckState(0, check);
    FillFailedRow(row, *record);
    QString time;
    CFormatTime(record->TotalTime, time);
    row->setText(3, time);
    row->SetPath(record->Location);
    row->setSizeHint(0, QSize(scaled(300), scaled(40)));
    // The row goes into the list at once, but its thumbnail waits: MoveFailedItemOK takes the rows
    // out, gives each its picture and adds them again.
    m_pFailedList->addTopLevelItem(row);
    if (IsExiting())
        return;
    if (!(absence & kArtwork)) {
        // The track's own picture, extracted once so its thumbnail can show it.
        QString path;
        if (m_pLink->GetMusicArtwork(track, path) != 0 || path.isEmpty()) {
            void* bytes = nullptr;
            int length = 0;
            // The bytes themselves are not used here and go straight back to the engine. The call
            // is made for the extraction, after which MoveFailedItemOK asks for the picture.
            m_pLink->GetiTunesArtwork(track, &bytes, length);
            if (bytes)
                m_pLink->ReleaseiTunesArtwork(&bytes);
        }
    }
    m_mapFailed.insert(track, row);
}

void CAnalyReport::MoveFailedItem()
{
    if (IsExiting() || !m_pLink)
        return;
    // This call and the one with true at the end enclose the engine calls of the move. After this
    // point nothing may return early, which is why the exit tests below wrap blocks instead of
    // leaving the method.
    m_pLink->DBTransaction(false);
    {
        // With the model's signals blocked the view does not follow each removal, and it still
        // believes in the old rows afterwards. The reset() after the block makes it read the model
        // again and cannot be left out.
        const QSignalBlocker block(m_pListWidget->model());
        for (int i = m_pListWidget->count() - 1; i >= 0; --i) {
            auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
            // Rows no answer reached stay unprocessed in their list.
            if (cell && cell->GetFixState() != ROW_FIX_DONE
                && cell->GetFixState() != ROW_FIX_NONE) {
                m_pListWidget->takeItem(i);
                // Taking a cell out passes its ownership to the caller. It is parked here because
                // its track and absence are still needed for the Unrecognized row, and it is
                // deleted later.
                m_movedGrid.append(cell);
            }
        }
    }
    m_pListWidget->reset();
    if (!IsExiting()) {
        for (CListItem* cell : std::as_const(m_movedGrid)) {
            if (cell->GetID())
                GenerateFailed(cell->GetID(), cell->GetAbsenceType(), Qt::Checked);
        }
        if (!IsExiting()) {
            DEL_TREE_ITEM(m_pAlbumList, eRowAlbum);
            DEL_TREE_ITEM(m_pArtistList, eRowArtist);
        }
    }
    m_pLink->DBTransaction(true);
}

// Does for a tree list what MoveFailedItem does for the grid: failed rows go to the holding list
// for their kind, the view is reset, and each moved track gets its Unrecognized row. Rows that are
// done or unprocessed stay. It stops between rows when the program exits.
void CAnalyReport::DEL_TREE_ITEM(QTreeWidget* list, int kind)
{
    QList<CTreeItem*>& moved = kind == eRowArtist ? m_movedArtist : m_movedAlbum;
    // The holding list may already contain rows from an earlier move. Starting the second loop at
    // this index gives Unrecognized rows only to what this call has moved: with 4 rows already
    // there and 3 added, it handles 4 to 6.
    const int first = static_cast<int>(moved.size());
    {
        const QSignalBlocker blockModel(list->model());
        const QSignalBlocker blockHeader(list->header());
        for (int i = list->topLevelItemCount() - 1; i >= 0 && !IsExiting(); --i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (row && row->GetID() && row->GetFixState() != ROW_FIX_DONE
                && row->GetFixState() != ROW_FIX_NONE) {
                list->takeTopLevelItem(i);
                moved.append(row);
            }
        }
    }
    list->reset();
    for (int i = first; i < moved.size() && !IsExiting(); ++i)
        GenerateFailed(moved[i]->GetID(), moved[i]->GetAbsenceType(), Qt::Checked);
}

QPixmap CAnalyReport::PictureFile(const QString& path)
{
    QImageReader reader(path);
    // The limit is in megabytes and is a static setting of QImageReader, so it applies to other
    // readers in the program as well. A picture that would need more memory is not decoded; the
    // result is then a null pixmap, which SetThumbnail replaces by the placeholder.
    reader.setAllocationLimit(64);
    return QPixmap::fromImage(reader.read());
}

// Decodes the picture the engine holds for the track, or returns a null pixmap if there is none or
// it cannot be decoded. The pixmap has its own copy after loading, so the engine's buffer can be
// released right away. m_pLink is used unchecked: the callers test it first.
QPixmap CAnalyReport::TrackArtwork(void* track) const
{
    QPixmap picture;
    void* bytes = nullptr;
    int length = 0;
    m_pLink->GetiTunesArtwork(track, &bytes, length);
    if (bytes) {
        picture.loadFromData(static_cast<const uchar*>(bytes), static_cast<uint>(length));
        m_pLink->ReleaseiTunesArtwork(&bytes);
    }
    return picture;
}

// A null picture is replaced by the shared placeholder; if that is missing too, the row keeps the
// icon it had. The thumbnail is forced into a square, so a picture that is not square appears
// stretched, not cropped.
void CAnalyReport::SetThumbnail(CTreeItem* row, QPixmap picture)
{
    if (picture.isNull() && g_xFailedX)
        picture = *g_xFailedX;
    if (!picture.isNull())
        row->setIcon(1, QIcon(picture.scaled(QSize(scaled(30), scaled(30)), Qt::IgnoreAspectRatio)));
}

void CAnalyReport::FillFailedRow(CTreeItem* row, const tagMMusicInfo& record)
{
    row->setText(2, record.Name);
    row->setToolTip(2, record.Name);
    row->setText(4, FROMUTF8(record.Artist, tr("Artist")));
    row->setText(5, FROMUTF8(record.Album, tr("Album")));
}

// Finishes a pass on the screen: deletes the parked rows, fills the Unrecognized list from
// m_mapFailed with thumbnails, refreshes the categories, and reports score and completion. The
// running state is given up just before the last signal.
void CAnalyReport::MoveFailedItemOK()
{
    qDeleteAll(m_movedGrid);
    m_movedGrid.clear();
    // Any row still in one of these lists keeps the apply on offer, whether or not this pass fixed
    // it.
    if (m_pListWidget->count() > 0)
        m_bNeedApply = true;
    qDeleteAll(m_movedArtist);
    m_movedArtist.clear();
    if (m_pArtistList->topLevelItemCount() > 0)
        m_bNeedApply = true;
    qDeleteAll(m_movedAlbum);
    m_movedAlbum.clear();
    if (m_pAlbumList->topLevelItemCount() > 0)
        m_bNeedApply = true;

    // Sorting is off while the list is refilled, because an enabled sort would place every added
    // row by itself and move rows during the loop.
    m_pFailedList->setSortingEnabled(false);
    // The rows are taken out without being deleted, since m_mapFailed still points at them and
    // they are added again below. On exit they are deleted through the map instead.
    while (m_pFailedList->topLevelItemCount() > 0)
        m_pFailedList->takeTopLevelItem(m_pFailedList->topLevelItemCount() - 1);
    if (IsExiting()) {
        qDeleteAll(m_mapFailed);
        m_mapFailed.clear();
    } else {
        for (auto it = m_mapFailed.cbegin(); it != m_mapFailed.cend(); ++it) {
            // The picture is looked for in two places: the file the engine names for the track,
            // then the track's own artwork if the absence word does not say it is missing. If
            // neither gives a picture, the placeholder is shown.
            QString path;
            QPixmap picture;
            if (m_pLink && m_pLink->GetMusicArtwork(it.key(), path) == 0 && !path.isEmpty())
                picture = PictureFile(path);
            else if (m_pLink && !(it.value()->GetAbsenceType() & kArtwork))
                picture = TrackArtwork(it.key());
            SetThumbnail(it.value(), picture);
            m_pFailedList->addTopLevelItem(it.value());
        }
    }
    // The user can order the list from its header from now on.
    m_pFailedList->setSortingEnabled(true);
    m_iFailedWorking = 0;
    // The state is still running here, so the ClickType call inside sends no category text and the
    // line set by CalculateScore is the one that remains. Clearing the state earlier would also
    // let BindEditor answer to the rebuilding.
    ShowReport(true);
    CalculateScore();
    Q_EMIT ReportFixAllComplete();
    m_eFixState = eFixNone;
    Q_EMIT MoveFailedItemStateOK();
}

// Runs a pass for the Unrecognized list alone. Each row's track is traced back to its ident and
// path, and m_mapRetry notes which track an ident stands for; that map is how the Pull slots tell
// a retry from a full pass.
void CAnalyReport::StartFixFailed()
{
    WriteUILog(QStringLiteral("CAnalyReport::StartFixFailed();"));
    m_iFailedWorking = 1;
    // Set before StopPlay, because the commit in there can come back through EditFixItem. Finding
    // a pass in progress, that method updates the rows but leaves the score and the completion
    // signal to the pass.
    m_eFixState = eFixRunning;
    StopPlay();   // what was typed is written first
    m_iDoneCount = 0;
    m_iPassValued = m_iPassUnreached = 0;
    // No rows of the three problem lists take part in a retry. With 0 pending PullCompleteSlot
    // treats those categories as settled, and SettleBadges then reopens any that still have
    // unprocessed rows.
    m_iPendingGrid = m_iPendingArtist = m_iPendingAlbum = 0;
    // Only the tracks still unrecognised are identified again.
    QMap<int, QString> sources;
    m_mapRetry.clear();
    for (int i = 0; i < m_pFailedList->topLevelItemCount(); ++i) {
        auto* row = dynamic_cast<CTreeItem*>(m_pFailedList->topLevelItem(i));
        if (!row)
            continue;
        for (int c = 6; c <= 8 && g_pIconNull; ++c)
            row->setIcon(c, *g_pIconNull);
        // A track without a registered source cannot be asked about again. Its row stays in the
        // list and is left out of the total, so the progress can still reach 10000.
        const auto ident = m_mapIdentOf.constFind(row->GetID());
        if (ident == m_mapIdentOf.cend() || !m_mapSource.contains(*ident))
            continue;
        sources.insert(*ident, m_mapSource.value(*ident));
        m_mapRetry.insert(*ident, row->GetID());
    }
    // The progress counts the tracks the retry asks about.
    m_iPassTotal = static_cast<int>(sources.size());
    CTypeTreeItem* type = TypeItem(eUnrecognized);
    if (type->GetQuantityWidget()) {
        type->SetQuantityWidgetIndex(2);
        type->GetQuantityWidget()->SetMovieState(true);
    }
    StartPass(sources);
}

// Tells whether a new pass has anything to do. A row that failed does not count, nor does the
// Unrecognized list, which has StartFixFailed for that; rows whose service was unreachable kept
// ROW_FIX_NONE and do count.
bool CAnalyReport::IsNeedFix()
{
    for (int i = 0; i < m_pListWidget->count(); ++i) {
        if (auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
            cell && cell->GetFixState() == ROW_FIX_NONE)
            return true;
    }
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
                row && row->GetFixState() == ROW_FIX_NONE)
                return true;
        }
    }
    for (int i = 0; i < m_pMissList->topLevelItemCount(); ++i) {
        if (auto* row = dynamic_cast<CTreeItem*>(m_pMissList->topLevelItem(i));
            row && row->checkState(0) == Qt::Checked && row->GetFixState() == ROW_FIX_NONE)
            return true;
    }
    return false;
}

// ---- the tag editor's hand-over

void CAnalyReport::EditFixItem(void* track)
{
    const tagMMusicInfo* record = nullptr;
    if (!m_pLink || !track || m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) != 0 || !record)
        return;
    const tagMMusicInfo info = *record;   // the engine may refresh the record below
    m_setValued.insert(track);
    // A value the editor supplied fixes its row, and the screen shows it at once.
    bool fixed = false;
    for (int i = 0; i < m_pListWidget->count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (!cell || cell->GetID() != track)
            continue;
        cell->setText(info.Name);
        cell->setToolTip(info.Name);
        QString path;
        if (m_pLink->GetMusicArtwork(track, path) == 0 && !path.isEmpty()) {
            cell->SetArtworkPath(path);
            // Editing the same track again must not raise the success number a second time. The
            // artist and album rows below have the same guard for m_nFixedNum.
            if (cell->GetFixState() != ROW_FIX_DONE) {
                cell->SetItemState(CListItem::eFixed, true);
                cell->SetFixState(ROW_FIX_DONE);
                m_pListWidget->SetSuccessNum(m_pListWidget->SuccessNum() + 1);
                fixed = true;
            }
        }
        const int candidates = m_pLink->GetArtworkConut(track);
        if (candidates > 0)
            cell->SetCandidateCount(candidates);
        m_pListWidget->viewport()->update();
        // A track has at most one cell, so the search can end here; unlike a pass, an edit finds
        // rows by track and not by ident, and so also reaches rows whose ident is -1.
        break;
    }
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList}) {
        const QString& value = list == m_pArtistList ? info.Artist : info.Album;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (!row || row->GetID() != track)
                continue;
            row->setText(0, info.Name);
            row->setToolTip(0, info.Name);
            row->setText(2, FROMUTF8(info.Artist, tr("Artist")));
            row->setText(3, FROMUTF8(info.Album, tr("Album")));
            if (!value.isEmpty() && row->GetFixState() != ROW_FIX_DONE) {
                const int column = list == m_pArtistList ? 2 : 3;
                // An empty value removes the role, so the column goes back to the list's normal
                // colour and font instead of getting fixed replacements.
                row->setData(column, Qt::ForegroundRole, QVariant());
                row->setData(column, Qt::FontRole, QVariant());
                if (g_pOK)
                    row->setIcon(5, *g_pOK);
                row->SetFixState(ROW_FIX_DONE);
                ++list->m_nFixedNum;
                fixed = true;
            }
            break;
        }
    }
    const bool passing = m_eFixState.load() != eFixNone;
    CTreeItem* row = m_mapFailed.value(track);
    // The track is not in the Unrecognized list, so the rows above were all there was to update.
    // The score is recomputed only if a row became fixed; during a pass it is left to the pass,
    // which ends with it anyway.
    if (!row) {
        if (fixed) {
            m_bNeedApply = true;
            m_eFixOutcome = eFixOutcomeValues;
            if (!passing)
                CalculateScore();
        }
        return;
    }
    row->SetFixState(ROW_FIX_DONE);
    if (FailedToSuccess(row)) {
        // Also when the edit was written as a pass starts: that pass's state is kept.
        const int state = m_eFixState.load();
        // Deleting the row and rebuilding the categories change the current item. With the state
        // set to running BindEditor ignores those changes, so the editor is not moved to another
        // track in the middle of its own hand-over. The previous state is put back below, after
        // the signals.
        m_eFixState = eFixRunning;
        delete row;
        ShowReport(false);
        if (!passing) {
            m_eFixOutcome = eFixOutcomeValues;
            CalculateScore();
            Q_EMIT ReportFixAllComplete();
        }
        m_eFixState = state;
        m_bNeedApply = true;
        return;
    }
    FillFailedRow(row, info);
    SetThumbnail(row, TrackArtwork(track));
    if (fixed && !passing)
        CalculateScore();
}

// Decides whether an Unrecognized track is complete and, if so, returns it to the lists of the
// problems it came with. On true the row is no longer in m_mapFailed and the caller has to delete
// it; on false it stays in the list. Either way the mark is reset, so the row can be tried again.
bool CAnalyReport::FailedToSuccess(CTreeItem* row)
{
    if (!row || !row->GetID() || !m_pLink)
        return false;
    void* track = row->GetID();
    const int fix = row->GetFixState();
    row->SetFixState(ROW_FIX_NONE);
    if (g_pIconNull)
        row->setIcon(8, *g_pIconNull);
    if (fix != ROW_FIX_DONE)
        return false;
    const tagMMusicInfo* record = nullptr;
    if (m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) != 0 || !record)
        return false;
    const tagMMusicInfo info = *record;
    QString picture;
    m_pLink->GetMusicArtwork(track, picture);
    const int mask = m_iOptionMask.load();
    const int absence = row->GetAbsenceType();
    // Artwork is demanded only from a track that was listed as lacking it. The artist and album
    // test below looks at the current values regardless of the absence word. With both options on,
    // a track that got its artist but still has no album stays in the list.
    if ((mask & kArtwork) && (absence & kArtwork) && picture.isEmpty())
        return false;
    if (((mask & kArtist) && info.Artist.isEmpty()) || ((mask & kAlbum) && info.Album.isEmpty())) {
        // The track stays, but it may have gained a cover, so the thumbnail is refreshed before
        // leaving.
        if (!picture.isEmpty()) {
            const QPixmap image = PictureFile(picture);
            if (!image.isNull())
                SetThumbnail(row, image);
        }
        return false;
    }
    // Clears the unchecked marks of the track: its rows are added again as checked below, and a
    // bit left in the state would contradict them.
    if (m_pLink->GetMusicState(track) > 0)
        m_pLink->SetMusicState(track, 0);
    // A track still present in a list has its texts refreshed by the check and is not added twice.
    // A new row finds its value in the record and is marked done at once, which raises the fixed
    // counter. Its ident is -1, so it is not matched by the source ident of a pass.
    if ((absence & kArtwork) && (mask & kArtwork) && !CheckArtworkList_temp(track, info.Name))
        AddArtworkItem_temp(track, absence, Qt::Checked);
    if ((absence & kArtist) && (mask & kArtist)
        && !CheckAttList_temp(m_pArtistList, track, info.Album, info.Artist, info.Name))
        AddTreeItem(track, absence, m_pArtistList, eRowArtist, Qt::Checked, -1, false);
    if ((absence & kAlbum) && (mask & kAlbum)
        && !CheckAttList_temp(m_pAlbumList, track, info.Album, info.Artist, info.Name))
        AddTreeItem(track, absence, m_pAlbumList, eRowAlbum, Qt::Checked, -1, false);
    m_mapFailed.remove(track);
    return true;
}

// Despite being a test, this also writes: a cell that is found gets the new title. The tree
// version below does the same for title, artist and album.
bool CAnalyReport::CheckArtworkList_temp(void* track, const QString& name)
{
    for (int i = m_pListWidget->count() - 1; i >= 0; --i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (cell && cell->GetID() == track) {
            cell->setText(name);
            return true;
        }
    }
    return false;
}

bool CAnalyReport::CheckAttList_temp(QTreeWidget* list, void* track, const QString& album,
                                     const QString& artist, const QString& name)
{
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
        auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
        if (row && row->GetID() == track) {
            row->setText(0, name);
            row->setText(2, artist);
            row->setText(3, album);
            return true;
        }
    }
    return false;
}

// Like AddGridItem, but for a track that comes back from the Unrecognized list: the picture is
// taken to be in the engine's file already, so no bytes are fetched or saved.
void CAnalyReport::AddArtworkItem_temp(void* track, int absence, Qt::CheckState check)
{
    const tagMMusicInfo* record = nullptr;
    if (!(absence & kArtwork) || !m_pLink
        || m_pLink->GetMusicInfo(track, &record, MM_INFO_CURRENT) != 0 || !record)
        return;
    auto* cell = new CListItem(track, absence, nullptr);
    cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    cell->SetCheckState(check, false);
    cell->setSizeHint(QSize(scaled(108), scaled(128)));
    cell->setText(record->Name);
    cell->setToolTip(record->Name);
    cell->setFont(rowFont());
    cell->SetPath(record->Location);
    cell->SetSourceIdent(-1);
    m_pListWidget->addItem(cell);
    const int candidates = m_pLink->GetArtworkConut(track);
    // A choice needs at least two covers, so the list button appears from 2 on. A negative count
    // is an error and leaves the cell's own count unchanged; 0 is stored as it is.
    if (candidates > 1)
        cell->SetListButShow(true);
    if (candidates >= 0)
        cell->SetCandidateCount(candidates);
    QString path;
    if (m_pLink->GetMusicArtwork(track, path) == 0 && !path.isEmpty()) {
        cell->SetArtworkPath(path);
        cell->SetItemState(CListItem::eFixed, false);
        cell->SetFixState(ROW_FIX_DONE);
        m_pListWidget->SetSuccessNum(m_pListWidget->SuccessNum() + 1);
    }
}

// ---- candidate covers and the enlarged cover

int CAnalyReport::LeftPaneWidth() const
{
    QWidget* pane = m_pSplitter->count() > 0 ? m_pSplitter->widget(0) : nullptr;
    return pane ? pane->width() : 0;
}

// Opens the popup with the candidate covers at the cell's corner. The paths are collected in the
// engine's order, and the current picture is marked by its position among them, or by -1 when
// there is none or it is not among the candidates.
void CAnalyReport::SelectArtworkList(QListWidgetItem* item)
{
    auto* cell = dynamic_cast<CListItem*>(item);
    if (!cell || !cell->GetID() || !m_pLink || !m_pArtworkList)
        return;
    void* track = cell->GetID();
    QStringList paths;
    const int n = m_pLink->GetArtworkConut(track);
    for (int i = 0; i < n; ++i) {
        QString path;
        // The path is added even if it came back empty, so a position in the list stays the same
        // as the engine's candidate number.
        m_pLink->GetArtworkList(track, i, path);
        paths << path;
    }
    QString current;
    m_pLink->GetMusicArtwork(track, current);
    // The cell's own bottom-right corner on the screen (the grid's viewport holds the cells).
    const QRect r = m_pListWidget->visualItemRect(cell);
    const QPoint anchor = m_pListWidget->viewport()->mapToGlobal(r.bottomRight());
    m_pArtworkList->Init(cell, current.isEmpty() ? -1 : static_cast<int>(paths.indexOf(current)),
                         paths);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    int markX = 0;
    // Place() adds the left pane's width for a rectangle taken in the report's coordinates;
    // the anchor here is already on the screen.
    const QPoint at = CArtworkList::Place(anchor, m_pArtworkList->width(), screenWidth, 0, &markX);
    m_pArtworkList->move(at);
    m_pArtworkList->SetBCLMoveX(markX);
    m_pArtworkList->show();
}

void CAnalyReport::ShowMaxPicture(QListWidgetItem* item)
{
    auto* cell = dynamic_cast<CListItem*>(item);
    if (!cell || !m_pLink || !m_pShowMax)
        return;
    QString path;
    if (m_pLink->GetMusicArtwork(cell->GetID(), path) != 0 || path.isEmpty())
        return;
    const QPoint gridTopLeft = m_pListWidget->mapToGlobal(QPoint(0, 0));
    m_pShowMax->setGeometry(
        CShowMaxPicture::Placement(gridTopLeft, m_pListWidget->size(), 0, g_dscale));
    // Qt applies a change of modality when a window is shown, not while it is visible, so it is
    // set only if the window is not up yet.
    if (!m_pShowMax->isVisible())
        m_pShowMax->setWindowModality(Qt::ApplicationModal);
    m_pShowMax->SetPicture(PictureFile(path));
}

void CAnalyReport::SetArtworkState(tagCtlState state)
{
    m_eArtworkState = state;
    if (!g_pMovie)
        return;
    if (state == MM_STATE_RUN)
        g_pMovie->start();
    else
        g_pMovie->stop();
}

// Stores the state and lets the badges follow it. Only categories in the working state, index 2,
// are animated or halted; settled and untouched ones keep their look.
void CAnalyReport::SetFixState(EFixState state)
{
    m_eFixState = state;
    for (CTypeTreeItem* row : m_vecTypeOrder) {
        if (row->GetQuantityWidgetIndex() == 2 && row->GetQuantityWidget())
            row->GetQuantityWidget()->SetMovieState(state == eFixRunning);
    }
}

// Takes the editor off the screen. The commit comes first because its input is bound to the
// current track; on exit it is skipped, so nothing new is written while the program closes.
void CAnalyReport::StopPlay()
{
    if (!m_pEditor)
        return;
    if (!IsExiting())
        m_pEditor->Commit();   // what was typed is kept, not dropped with the binding
    m_pEditor->HideModify();
    if (m_pEditor->Widget())
        m_pEditor->Widget()->setHidden(true);
}

void CAnalyReport::PullPause()
{
    m_fix.Pause();
    // ChangeWorkStatus takes no direction, so the movie's state decides whether it is called: here
    // while the movie runs, in PullResume while it does not. Pausing twice in a row thus does not
    // set it going again.
    if (g_pMovie && g_pMovie->state() == QMovie::Running)
        CListWidget::ChangeWorkStatus();
    for (CTypeTreeItem* row : m_vecTypeOrder) {
        if (row->GetQuantityWidgetIndex() == 2 && row->GetQuantityWidget())
            row->GetQuantityWidget()->SetMovieState(false);
    }
}

void CAnalyReport::PullResume()
{
    if (g_pMovie && g_pMovie->state() != QMovie::Running)
        CListWidget::ChangeWorkStatus();
    for (CTypeTreeItem* row : m_vecTypeOrder) {
        if (row->GetQuantityWidgetIndex() == 2 && row->GetQuantityWidget())
            row->GetQuantityWidget()->SetMovieState(true);
    }
    m_fix.Resume();   // the held answers, after the badges run again (the last one ends the pass)
}

// The order matters: the pass is stopped before the lists change, typed values are committed while
// the editor's track still has its rows, and only then is everything cleared.
void CAnalyReport::StopWorking()
{
    m_fix.Stop();   // late answers of the pass are dropped; no completion follows
    StopPlay();
    ClearReport();
}

void CAnalyReport::WaitForAcrThreadPoolFinished()
{
    // Items of a stopped pass never wait for the GUI thread: no event loop needed here.
    m_fix.Stop();
    m_fix.WaitForFinished(-1);
}

// ---- score

int CAnalyReport::CalculateScore()
{
    const int artworkFixed = m_pListWidget->SuccessNum();
    int open = openRows(m_pListWidget->count(), artworkFixed)
               + openRows(m_pArtistList->topLevelItemCount(), m_pArtistList->m_nFixedNum)
               + openRows(m_pAlbumList->topLevelItemCount(), m_pAlbumList->m_nFixedNum)
               + openRows(m_pMissList->topLevelItemCount(), m_pMissList->m_nFixedNum);
    const int mask = m_iOptionMask.load();
    for (int i = 0; m_pLink && i < m_pFailedList->topLevelItemCount(); ++i) {
        auto* row = dynamic_cast<CTreeItem*>(m_pFailedList->topLevelItem(i));
        const tagMMusicInfo* record = nullptr;
        if (!row || m_pLink->GetMusicInfo(row->GetID(), &record, MM_INFO_CURRENT) != 0 || !record)
            continue;
        const int bits = row->GetAbsenceType() & mask;
        open += (bits & kName) && record->Name.isEmpty() ? 1 : 0;
        open += (bits & kArtist) && record->Artist.isEmpty() ? 1 : 0;
        open += (bits & kAlbum) && record->Album.isEmpty() ? 1 : 0;
        if (bits & kArtwork) {
            QString picture;
            m_pLink->GetMusicArtwork(row->GetID(), picture);
            open += picture.isEmpty() ? 1 : 0;
        }
    }
    // Sends the score along with a progress of 10000, unlike the passes, which send -1 as the
    // score while they are under way.
    Q_EMIT ReportFixInfo(open, 10000);
    if (open < 1) {
        Q_EMIT EndFialedState(true);
        Q_EMIT StartFixAll(tr("Congratulations, your music library is 100% cleaned!"),
                           QStringLiteral("-1"), -1, -1);
    } else {
        Q_EMIT EndFialedState(false);
        // The songs that really received a value, not every listed one.
        const int songs = FixedTrackCount();
        // Counts fixed rows, where songs counts distinct tracks: one track fixed in both the
        // artist and the album list is 1 song and 2 problems.
        const int problems = artworkFixed + m_pArtistList->m_nFixedNum + m_pAlbumList->m_nFixedNum
                             + m_pMissList->m_nFixedNum;
        Q_EMIT StartFixAll(fixtext::FixAllText(songs, problems, open), QString::number(songs), problems, open);
    }
    return open;
}

// ---- apply

bool CAnalyReport::IsNeedApply()
{
    return m_bNeedApply.load();
}

// Called ahead of AppleyiTunes on the side that owns the widgets. It closes an open editor and
// records the replace word as it is now, so a change of settings after this point does not affect
// that apply. The prepared flag is used up by one apply.
void CAnalyReport::PrepareApply()
{
    if (m_pEditor && m_pEditor->Widget() && !m_pEditor->Widget()->isHidden()
        && !m_pEditor->IsCollapsed())
        Q_EMIT EditInfoHide();
    const int replace = CConfig::instance()->m_iReplaceMask;
    QMutexLocker lock(&m_mutexSnapshot);
    m_iReplaceWord = (replace & kReplaceOn) ? replace : 0;
    m_bPrepared = true;
}

// Works on the gate shared by the whole program. A run state resumes a paused apply only if
// running is true; otherwise it does nothing.
void CAnalyReport::AppleyCondition(tagCtlState state, bool running)
{
    if (state == MM_STATE_PAUSE)
        g_ApplePause().pause();
    else if (state == MM_STATE_RUN && running)
        g_ApplePause().resume();
}

// Called between units of work; returns false when the apply has to end. If the gate is paused,
// the open batch is committed and its failures are added to the caller's count before the wait,
// and a new batch is opened for the work that follows. Negative results of the commit are not
// counted.
bool CAnalyReport::WaitWhilePaused(int& failures)
{
    // What was written before the pause is put in place before the apply holds.
    if (g_ApplePause().state() == melodrix::PauseGate::Pause) {
        failures += std::max(0, m_pLink->CommitApplyBatch());
        m_pLink->OpenApplyBatch();
    }
    // Home and close end a paused apply even before their resume arrives.
    g_ApplePause().wait(&m_bExitFlag);
    return !IsExiting();
}

// Writes the collected values to the tracks. Settings and missing-file rows are copied under the
// lock first, then the tracks are applied in batches, the missing-file rows are taken out after
// the first track, and the last batch is committed. The screen is not touched here: the closing
// refresh is posted to the inbox.
void CAnalyReport::AppleyiTunes()
{
    WriteUILog(QStringLiteral("Start AppleiTunes"));
    // Cleared at the start and not at the end, so an edit made while the apply is under way sets
    // it again and is not forgotten.
    m_bNeedApply = false;
    std::vector<ApplyRow> missing;
    int replace;
    bool prepared;
    {
        QMutexLocker lock(&m_mutexSnapshot);
        missing = m_vecApplyRows;
        replace = m_iReplaceWord;
        prepared = m_bPrepared;
        m_bPrepared = false;
    }
    if (!prepared) {
        // Started without PrepareApply: the settings' word as the apply starts.
        const int word = CConfig::instance()->m_iReplaceMask;
        replace = (word & kReplaceOn) ? word : 0;
    }
    int failures = 0;
    bool stopped = false;
    {
        QMutexLocker lock(&m_mutexSnapshot);
        // The list is handed from this method to RefreshAfterApply, so it must hold the removals
        // of this run alone.
        m_vecRemovedMissing.clear();
    }
    if (m_pLink) {
        m_pLink->DBTransaction(false);
        // The files are made durable a batch at a time, one disk commit per batch rather than
        // per file; a pause, a stop and the end put what is staged in place first.
        m_pLink->OpenApplyBatch();
        int staged = 0;
        std::chrono::steady_clock::time_point batchStart;
        // The total below is at least 1, which keeps the divisions valid when there is nothing to
        // do. With 300 tracks and 100 missing-file rows it is 400: after the removals progress
        // stands at 2500, after the first track at 2525, and after the last at 10000.
        const int n = m_pLink->GetMusicCountAMode(nullptr, nullptr);
        // The progress counts the tracks written and the missing-file rows taken out.
        const long long total = std::max<long long>(1, static_cast<long long>(n) + missing.size());
        for (int j = 0; j < n && !stopped; ++j) {
            if (IsExiting() || !WaitWhilePaused(failures)) {
                stopped = true;
                break;
            }
            const int rc = m_pLink->ApplyMusicInfo(j, replace);
            // 1 written, 0 nothing eligible, -1 nothing to write; anything else failed.
            if (rc != 0 && rc != 1 && rc != -1)
                ++failures;
            // Tracks that had nothing to write do not count towards a batch. The clock starts at
            // the first one that does, so idle time before it is not charged to the batch.
            if (rc != 0 && rc != -1 && ++staged == 1)
                batchStart = std::chrono::steady_clock::now();
            // Tested after every track, also one that staged nothing, so a batch that has grown
            // old is closed even if no further writes come. As the test sits between tracks, a
            // batch can overrun its time by the length of one write.
            if (staged > 0
                && (staged >= kApplyBatch
                    || std::chrono::steady_clock::now() - batchStart >= kApplyBatchTime)) {
                // Committed while the next batch is written; a pause, a stop and the end wait
                // for it.
                failures += std::max(0, m_pLink->HandOverApplyBatch());
                m_pLink->OpenApplyBatch();
                staged = 0;
            }
            if (j == 0) {
                // The player saves its library once per batch, not once per row; the engine
                // keeps a row whose file is back (a drive plugged in again).
                std::vector<void*> batch;
                std::vector<int> results;
                // The loop has no step of its own: the inner loop moves k forward by a whole
                // batch. Entries without a track are passed over but still advance k, so the
                // progress covers them too.
                for (size_t k = 0; k < missing.size() && !stopped;) {
                    if (!WaitWhilePaused(failures)) {
                        stopped = true;
                        break;
                    }
                    batch.clear();
                    const size_t end = std::min(missing.size(), k + size_t {MM_REMOVAL_BATCH});
                    for (; k < end; ++k)
                        if (missing[k].track)
                            batch.push_back(missing[k].track);
                    failures += m_pLink->RemoveMissingTracks(batch, results);
                    {
                        QMutexLocker lock(&m_mutexSnapshot);
                        // Results run parallel to the batch, and the second bound guards against a
                        // shorter answer. Only a 0 is recorded as removed; any other row stays in
                        // the report after the refresh.
                        for (size_t r = 0; r < batch.size() && r < results.size(); ++r)
                            if (results[r] == 0)
                                m_vecRemovedMissing.push_back(batch[r]);
                    }
                    Q_EMIT UpdateProcess(static_cast<int>(static_cast<long long>(k) * 10000 / total));
                }
                if (stopped)
                    break;
            }
            Q_EMIT UpdateProcess(static_cast<int>(
                (static_cast<long long>(missing.size()) + j + 1) * 10000 / total));
        }
        // Reached after a stop as well, because the loops are left by break and not by return. A
        // return inside them would skip this commit and leave the transaction open.
        failures += std::max(0, m_pLink->CommitApplyBatch());
        m_pLink->DBTransaction(true);
    }
    m_iApplyFailures = failures;
    if (!stopped) {
        Q_EMIT UpdateProcess(10000);
        // During a pass the lists are in motion and the pass ends with its own score, so the
        // refresh is left out; failed writes are still reported.
        const bool score = m_eFixState.load() == eFixNone;
        if (score || failures > 0) {
            // Runs later than the code around it, so the exit flag is tested again inside. Solved
            // rows are removed before the score is computed, and the failure text comes last so
            // that it is not replaced by the score's text.
            m_pInbox->Post([this, failures, score] {
                if (IsExiting())
                    return;
                if (score) {
                    RefreshAfterApply();
                    CalculateScore();
                }
                if (failures > 0)
                    Q_EMIT StartFixAll(tr("%n track(s) could not be written.", nullptr, failures),
                                       QString::number(failures), failures, kApplyFailedCode);
            });
        }
    }
    WriteUILog(QStringLiteral("Stop AppleiTunes"));
    qDebug() << "------::AppleyiTunes end";
}

// ---- what the screen shows after an edit, a pass or an apply

int CAnalyReport::FixedTrackCount() const
{
    QSet<void*> tracks;
    for (int i = 0; i < m_pListWidget->count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (cell && cell->GetID() && cell->GetFixState() == ROW_FIX_DONE)
            tracks.insert(cell->GetID());
    }
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList, m_pMissList}) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (row && row->GetID() && row->GetFixState() == ROW_FIX_DONE)
                tracks.insert(row->GetID());
        }
    }
    return static_cast<int>(tracks.size());
}

// Puts a category back to index 0 and halts its badge if at least one of its rows is still
// unprocessed, for example because the service was not reached. Categories without such rows are
// left as they are. The missing-file and Unrecognized categories are not handled here.
void CAnalyReport::SettleBadges()
{
    const auto unprocessed = [this](int type) {
        if (type == eArtwork) {
            for (int i = 0; i < m_pListWidget->count(); ++i) {
                auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
                if (cell && cell->GetFixState() == ROW_FIX_NONE)
                    return true;
            }
            return false;
        }
        QTreeWidget* list = type == eArtist ? m_pArtistList : m_pAlbumList;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (row && row->GetFixState() == ROW_FIX_NONE)
                return true;
        }
        return false;
    };
    for (EType type : {eArtwork, eArtist, eAlbum}) {
        CTypeTreeItem* row = TypeItem(type);
        if (unprocessed(type)) {
            if (row->GetQuantityWidget())
                row->GetQuantityWidget()->SetMovieState(false);
            row->SetQuantityWidgetIndex(0);
        }
    }
}

void CAnalyReport::CommitEdits()
{
    if (m_pEditor && !IsExiting())
        m_pEditor->Commit();
}

// Removes from the screen what the apply has solved, then refreshes the categories if anything
// changed. Whether a row goes is decided by the engine's fresh problem bits, except in the
// missing-file list, which follows the recorded removals.
void CAnalyReport::RefreshAfterApply()
{
    if (!m_pLink)
        return;
    std::vector<void*> removed;
    {
        QMutexLocker lock(&m_mutexSnapshot);
        // Swapping empties the member and takes its contents in one step, so the lock is needed
        // only for this block. The removed tracks also leave the apply's own list, so the next
        // apply does not ask for them again.
        removed.swap(m_vecRemovedMissing);
        m_vecApplyRows.erase(std::remove_if(m_vecApplyRows.begin(), m_vecApplyRows.end(),
                                            [&](const ApplyRow& row) {
                                                return std::find(removed.begin(), removed.end(),
                                                                 row.track)
                                                       != removed.end();
                                            }),
                             m_vecApplyRows.end());
    }
    // The problems each track still has after the write.
    QHash<void*, int> absence;
    const int n = m_pLink->GetMusicCountAMode(nullptr, nullptr);
    for (int i = 0; i < n; ++i) {
        void* track = nullptr;
        int bits = 0, state = 0;
        long long group = 0;
        if (m_pLink->GetMusicListMusic(i, track, bits, state, group) == 0 && track)
            absence.insert(track, bits);
    }
    // A track the engine no longer lists is not solved, so its row stays. The argument may combine
    // several bits, and all of them must be clear: a row listed for artist and album stays while
    // the album is missing. With 0 every known track counts as solved.
    const auto solved = [&](void* track, int bit) {
        const auto it = absence.constFind(track);
        return it != absence.cend() && !(*it & bit);
    };
    bool changed = false;
    for (int i = m_pListWidget->count() - 1; i >= 0; --i) {
        auto* cell = dynamic_cast<CListItem*>(m_pListWidget->item(i));
        if (!cell || !solved(cell->GetID(), kArtwork))
            continue;
        // A done cell takes its share of the success number with it; otherwise the counter would
        // exceed the cells that are left and openRows would hide open ones. The tree lists below
        // do the same with m_nFixedNum.
        if (cell->GetFixState() == ROW_FIX_DONE)
            m_pListWidget->SetSuccessNum(std::max(0, m_pListWidget->SuccessNum() - 1));
        m_pListWidget->SetArtWorkMovie(i, cell, false);
        delete m_pListWidget->takeItem(i);
        changed = true;
    }
    for (CFailedTreeWidget* list : {m_pArtistList, m_pAlbumList, m_pMissList}) {
        for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
            auto* row = dynamic_cast<CTreeItem*>(list->topLevelItem(i));
            if (!row)
                continue;
            // The missing-file list is checked against the removals, since a track taken out of
            // the library may not be listed any more, and solved() would then keep its row for
            // good.
            const bool gone =
                list == m_pMissList
                    ? std::find(removed.begin(), removed.end(), row->GetID()) != removed.end()
                    : solved(row->GetID(), list == m_pArtistList ? kArtist : kAlbum);
            if (!gone)
                continue;
            if (row->GetFixState() == ROW_FIX_DONE && list->m_nFixedNum > 0)
                --list->m_nFixedNum;
            delete list->takeTopLevelItem(i);
            changed = true;
        }
    }
    const int kinds = m_iOptionMask.load() & (kName | kArtist | kAlbum | kArtwork);
    for (int i = m_pFailedList->topLevelItemCount() - 1; i >= 0; --i) {
        auto* row = dynamic_cast<CTreeItem*>(m_pFailedList->topLevelItem(i));
        // The absence bits are first reduced to the enabled kinds. If nothing enabled remains, the
        // test is made with 0 and the row goes as long as the engine knows the track.
        if (!row || !solved(row->GetID(), row->GetAbsenceType() & kinds))
            continue;
        // The map entry goes first; left behind, it would point at a deleted row, which
        // EditFixItem or the next pass would then use.
        m_mapFailed.remove(row->GetID());
        delete m_pFailedList->takeTopLevelItem(i);
        changed = true;
    }
    if (changed)
        ShowReport(false);
}

// ---- the program's tag editor

namespace {

// Joins the tag panel to the editor interface the report works with. It keeps nothing but the
// pointer and passes each call on, so the report needs to know the interface alone and can be
// given another editor.
class CReportTagEditor : public CReportEditor {
public:
    // The panel is created without a parent and is not deleted by this class. Placing it in the
    // report's layout gives it a parent, which then owns it.
    CReportTagEditor() : m_pPanel(new CModifyMusicInfo)
    {
        m_pPanel->setObjectName(QStringLiteral("ModifyMusicinfo"));
    }
    QWidget* Widget() override { return m_pPanel; }   // the report takes it as its child
    void SetMusicLink(CMusicLink* link) override { m_pPanel->SetMusicLink(link); }
    void SetItem(int absence, void* track) override { m_pPanel->SetItem(absence, track); }
    void HideModify() override { m_pPanel->HideModify(); }
    bool IsCollapsed() const override { return m_pPanel->isHidden(); }
    void EditHide() override { m_pPanel->EditHide(); }
    void loadLanguage() override { m_pPanel->loadLanguage(); }
    void SetEditedHandler(std::function<void(void*)> handler) override
    {
        // The panel is its own context object, so the connection ends together with it. Each call
        // adds another connection and does not replace the earlier one: set twice, two handlers
        // would run per edit.
        QObject::connect(m_pPanel, &CModifyMusicInfo::SendEditItem, m_pPanel, std::move(handler));
    }
    void ShowArtwork(const QString& path) override { m_pPanel->OpenFileImg(path, false); }
    void Commit() override { m_pPanel->Commit(); }

private:
    CModifyMusicInfo* m_pPanel;
};

} // namespace

std::unique_ptr<CReportEditor> NewTagEditor()
{
    return std::make_unique<CReportTagEditor>();
}
