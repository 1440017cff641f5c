// The list items: rows, grid cells with their cached cover, category rows, the spinner's picture.
#include "treeitem.h"

#include "appInfo.h"
#include "coverloader.h"
#include "treeobj.h"

#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QTreeWidget>

CTreeItem::CTreeItem(QTreeWidget* parent) : QTreeWidgetItem(parent, 0) {}

CTreeItem::~CTreeItem() = default;

CListItem::CListItem(void* handle, int absence, QListWidget* parent)
    : QListWidgetItem(parent, 0)
{
    SetCtlParam(handle, absence);
}

CListItem::~CListItem() = default;

void CListItem::Repaint()
{
    // An item outside a list has no grid to repaint. update() only queues the paint, so many cells
    // changed in one turn share one repaint.
    if (QListWidget* grid = listWidget())
        grid->viewport()->update();
}

void CListItem::SetCheckState(Qt::CheckState state, bool update)
{
    if (state == m_eCheck)
        return;
    m_eCheck = state;
    // The pictures of working and failed cells do not depend on the check state, so a change gives
    // them nothing to redraw.
    if (update && m_eState != eWorking && m_eState != eFailed)
        Repaint();
}

void CListItem::SetItemState(EState state, bool update)
{
    if (state == m_eState)
        return;
    m_eState = state;
    if (update && (state == eNone || state == eFixed))
        Repaint();
}

void CListItem::SetArtworkPath(const QString& path)
{
    m_strArtwork = path;
    if (!path.isEmpty() && QFileInfo::exists(path))
        Repaint();
}

void CListItem::SetListButShow(bool show)
{
    if (show == m_bListBut)
        return;
    m_bListBut = show;
    if (m_eState != eFixed)
        Repaint();
}

QPixmap CListItem::Cover(int side)
{
    bool exists = false;
    const QString key = CoverKey(m_strArtwork, side, &exists);
    // The cache owns the pixmap behind the pointer and may drop it at a later insertion, so a copy
    // is returned; QPixmap shares its data, which keeps the copy cheap.
    if (const QPixmap* cached = CoverCache().object(key))
        return *cached;
    ++m_iDecodes;
    bool opened = false;
    const QImage image = exists ? DecodeCover(m_strArtwork, side, &opened) : QImage();
    QPixmap cover;
    // A missing file skips the decoder and leaves opened false, so it ends up with the same
    // picture as a file that cannot be opened.
    if (!opened)
        cover = MissingCover(side);
    else if (!image.isNull())
        cover = QPixmap::fromImage(image);
    CacheCover(key, cover);
    return cover;
}

CTypeTreeItem::CTypeTreeItem(const QString& text, const QString& iconPath, CQuantityWidget* badge,
                             QTreeWidget* parent)
    : QTreeWidgetItem(parent, 0), m_pBadge(badge)
{
    setIcon(1, QIcon(iconPath));
    setText(2, text);
    setSizeHint(0, QSize(1, static_cast<int>(36 * g_dscale)));
}

CTypeTreeItem::~CTypeTreeItem() = default;

void CTypeTreeItem::DelQuantityWidget()
{
    delete m_pBadge;
    m_pBadge = nullptr;
}

void CTypeTreeItem::SetQuantityWidgetIndex(int page)
{
    // The page is kept even without a badge; a badge set later does not receive it until the next
    // call.
    m_iPage = page;
    if (m_pBadge)
        m_pBadge->SetCurrentlabel(page);
}

void CPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The target is in logical units and the source in device pixels: a 32 x 32 pixmap at ratio 2
    // fills 16 x 16.
    const QRectF rect(QPointF(0, 0), pixmap().deviceIndependentSize());
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPixmap(rect, pixmap(), QRectF(pixmap().rect()));
}
