/*
 * Shows a row of candidate covers to choose from, and a single cover enlarged. Init() fills the
 * strip from a list of paths and remembers the cell it serves; a change of the current row then
 * runs CurItemChanged(), which passes the choice to the cell, the engine and the signal's
 * listeners in that order. Rows and m_paths share one index, so they must be filled together.
 * Place() and Placement() only compute geometry. The enlarged window stays hidden until
 * SetPicture() gets a usable picture.
 */
#include "artworklist.h"

#include "appInfo.h"
#include "musiclink.h"
#include "stylesheet.h"

#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

int px(double n)
{
    return static_cast<int>(n * g_dscale);
}

// Returns a null pixmap when the file can't be opened or decoded. The picture is squeezed to a
// square whatever its proportions.
QPixmap candidateIcon(const QString& path)
{
    QImage image;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QImageReader reader(&file);
        // The limit is in megabytes and static in QImageReader, so it holds for later readers in
        // the whole process too. At 4 bytes a pixel, 4000 x 4000 (about 61 MB) is read, while 5000
        // x 5000 (about 95 MB) is refused and gives a null image.
        reader.setAllocationLimit(64);
        image = reader.read();
    }
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

CArtworkList::CArtworkList(CMusicLink* link, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pLink(link), m_pList(new QListWidget(this))
{
    m_left.load(QStringLiteral(":/res/res/mac/list/expandbg_left.png"));
    m_center.load(QStringLiteral(":/res/res/mac/list/expandbg_center.png"));
    m_right.load(QStringLiteral(":/res/res/mac/list/expandbg_right.png"));
    m_mark.load(QStringLiteral(":/res/res/mac/list/expandbcl.png"));
    setObjectName(QStringLiteral("Artwork_list"));
    // The selector names this widget alone, so the transparent background does not cascade to its
    // children. The visible backdrop comes from paintEvent().
    setStyleSheet(QStringLiteral("QWidget#Artwork_list{background-color: transparent;}"));
    setAttribute(Qt::WA_TranslucentBackground);

    m_pList->setObjectName(QStringLiteral("Artwork_list_list"));
    m_pList->setContentsMargins(0, 0, 0, 0);
    m_pList->setStyleSheet(QStringLiteral(
        "QListWidget#Artwork_list_list{ border:1; background-color: transparent; }"));
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setViewMode(QListView::IconMode);
    m_pList->setMovement(QListView::Static);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setFlow(QListView::LeftToRight);
    m_pList->setGridSize(QSize(90, 90));
    m_pList->setIconSize(QSize(80, 80));
    m_pList->setResizeMode(QListView::Adjust);
    m_pList->setSelectionRectVisible(true);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->setContentsMargins(px(10), px(35), px(35), px(10));
    setMinimumHeight(px(156));
    setMaximumHeight(px(156));
    setMinimumWidth(px(200));
    connect(m_pList, &QListWidget::currentItemChanged, this, &CArtworkList::CurItemChanged);
}

void CArtworkList::Init(QListWidgetItem* item, int current, const QStringList& paths)
{
    // Both are set before the list is filled, because setCurrentItem() below calls
    // CurItemChanged() at once and that reads them.
    m_pItem = item;
    m_paths = paths;
    {
        const QSignalBlocker block(m_pList);   // clearing is no choice
        m_pList->clear();
    }
    for (int i = 0; i < paths.size(); ++i) {
        // An unreadable cover still gets a row, with an empty icon; skipping it would shift the
        // later rows against m_paths.
        auto* candidate = new QListWidgetItem;
        candidate->setSizeHint(QSize(80, 80));
        candidate->setIcon(QIcon(candidateIcon(paths[i])));
        m_pList->addItem(candidate);
        // Signals are on again here, so marking the current candidate takes the same path as a
        // user's choice. A current outside the list, such as -1, marks none.
        if (i == current)
            m_pList->setCurrentItem(candidate);
    }
    // An empty list leaves the sizes of the previous filling in place.
    const int n = m_pList->count();
    if (n < 1)
        return;
    // Equal minimum and maximum fix the width to the number of candidates: at scale 1, three make
    // the list 285 wide and the popup 295.
    m_pList->setMinimumSize(px(n * 95), px(90));
    m_pList->setMaximumSize(px(n * 95), px(90));
    setMinimumSize(px(n * 95 + 10), px(156));
    setMaximumSize(px(n * 95 + 10), px(156));
    resize(minimumSize());
}

void CArtworkList::SetBCLMoveX(int x)
{
    m_iBCLX = x;
    update();
}

// Shift is positive past the right edge, negative past the left, and otherwise 0. With anchor x
// 1000, a popup 300 wide, a screen of 1100 and no left pane, half is 150 and shift 50: the popup
// starts at 782 and the mark sits at 182 inside it, so on the screen at 964. Without the shift
// these would be 832 and 132, again 964, so the mark keeps pointing at the same spot. The right
// edge is tested first and wins if both sides overflow.
QPoint CArtworkList::Place(QPoint anchor, int popupWidth, int screenWidth, int leftPane,
                           int* markX)
{
    const int half = popupWidth / 2;
    int shift = 0;
    if (anchor.x() + half - screenWidth > 0)
        shift = anchor.x() + half - screenWidth;
    else if (anchor.x() - half < 0)
        shift = anchor.x() - half;
    if (markX)
        *markX = shift - 18 + half;
    return QPoint(anchor.x() - 18 - shift + leftPane - half, anchor.y() - 10);
}

void CArtworkList::CurItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    // Current is null when the list loses its current item, which is not a choice.
    if (!current || current == previous)
        return;
    const int i = m_pList->currentRow();
    if (i < 0 || i >= m_paths.size())
        return;
    // The callbacks may be unset, and calling an empty std::function would throw.
    if (m_cell.setArtworkPath)
        m_cell.setArtworkPath(m_pItem, m_paths[i]);
    // The engine is told the row, while the cell and the signal get the path.
    if (m_pLink && m_cell.handle)
        m_pLink->SetArtworkList(m_cell.handle(m_pItem), i);
    // Sent last, so that listeners find the cell and the engine already updated.
    emit SetArtwork(m_paths[i], false);
}

void CArtworkList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width() - 1;
    if (!m_left.isNull())
        painter.drawImage(0, 0, m_left);
    if (!m_right.isNull())
        painter.drawImage(w - m_right.width(), 0, m_right);
    // The end pieces keep their own size and the centre is stretched between them: with w at 294
    // and ends 20 wide, it covers 254 from x 20. A missing end has width 0, and the centre then
    // fills its place.
    if (!m_center.isNull())
        painter.drawImage(QRect(m_left.width(), 0, w - m_left.width() - m_right.width(),
                                m_center.height()),
                          m_center);
    // Drawn last so that it lies on top of the strip.
    if (!m_mark.isNull())
        painter.drawImage(m_iBCLX, 0, m_mark);
}

// ---- CShowMaxPicture ------------------------------------------------------------------------

CShowMaxPicture::CShowMaxPicture(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint),
      m_pClose(new QPushButton(this)),
      m_pPicture(new QLabel(this))
{
    m_background.load(QStringLiteral(":/res/res/mac/label/enlarge_bg.png"));
    setObjectName(QStringLiteral("enlarge"));
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(px(376), px(376));
    m_pClose->setObjectName(QStringLiteral("EnlargeClose"));
    m_pClose->setStyleSheet(PushButtonStyle(QStringLiteral("EnlargeClose"),
                                            QStringLiteral("enlargeclose"), 17 * g_dscale,
                                            17 * g_dscale, QStringLiteral("#000000"),
                                            11 * g_dscale));
    m_pClose->setFocusPolicy(Qt::NoFocus);
    // The button has no clicked connection; eventFilter() closes the window on the press itself.
    m_pClose->installEventFilter(this);
    m_pPicture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pClose, 0, Qt::AlignRight);
    layout->addWidget(m_pPicture);
    hide();
}

// Centres a 376 square over the grid, or starts it at the grid's edge in a direction where the
// grid is no larger. Positions are scaled along with the size, so the inputs are unscaled. A 976 x
// 676 grid at (100, 50) with a left pane of 200 gives (600, 200) at scale 1, and (1200, 400) with
// side 752 at scale 2.
QRect CShowMaxPicture::Placement(QPoint gridTopLeft, QSize grid, int leftPane, double scale)
{
    const int dx = grid.width() > 376 ? (grid.width() - 376) / 2 : 0;
    const int dy = grid.height() > 376 ? (grid.height() - 376) / 2 : 0;
    const int side = static_cast<int>(376 * scale);
    return QRect(static_cast<int>((dx + gridTopLeft.x() + leftPane) * scale),
                 static_cast<int>((dy + gridTopLeft.y()) * scale), side, side);
}

void CShowMaxPicture::SetPicture(const QPixmap& picture)
{
    // A null picture changes nothing: a hidden window stays hidden, and an open one keeps its
    // cover.
    if (picture.isNull())
        return;
    const int side = px(300);
    // The longer side becomes 300 before scaling, so the whole cover fits the window: 600 x 900
    // turns into 200 x 300, and 900 x 600 into 300 x 200.
    m_pPicture->setPixmap(picture.width() < picture.height()
                              ? picture.scaledToHeight(side, Qt::SmoothTransformation)
                              : picture.scaledToWidth(side, Qt::SmoothTransformation));
    show();
}

void CShowMaxPicture::HidePicuture()
{
    hide();
    if (parentWidget())
        parentWidget()->update();
}

bool CShowMaxPicture::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pClose && e->type() == QEvent::MouseButtonPress)
        HidePicuture();
    // The press is passed on, so the button still handles it after the window is hidden.
    return QFrame::eventFilter(watched, e);
}

void CShowMaxPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_background);
}
