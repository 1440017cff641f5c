// The list items: rows, grid cells with their cached cover, category rows, the spinner's picture.
#include "treeitem.h"

#include "appInfo.h"
#include "treeobj.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QTreeWidget>

CTreeItem::CTreeItem(QTreeWidget* parent) : QTreeWidgetItem(parent, 0) {}

CTreeItem::~CTreeItem() = default;

namespace {

// Scaled covers by path, size, modification time and side; cost in KiB (about 600 covers of
// 100 x 100).
QCache<QString, QPixmap>& coverCache()
{
    static QCache<QString, QPixmap> cache(24 * 1024);
    return cache;
}

} // namespace

CListItem::CListItem(void* handle, int absence, QListWidget* parent)
    : QListWidgetItem(parent, 0)
{
    SetCtlParam(handle, absence);
}

CListItem::~CListItem() = default;

void CListItem::Repaint()
{
    if (QListWidget* grid = listWidget())
        grid->viewport()->update();
}

void CListItem::SetCheckState(Qt::CheckState state, bool update)
{
    if (state == m_eCheck)
        return;
    m_eCheck = state;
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
    const QFileInfo info(m_strArtwork);
    const bool exists = !m_strArtwork.isEmpty() && info.isFile();
    const qint64 size = exists ? info.size() : -1;
    const QDateTime time = exists ? info.lastModified() : QDateTime();
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(m_strArtwork)
                            .arg(size)
                            .arg(time.toMSecsSinceEpoch())
                            .arg(side);
    if (const QPixmap* cached = coverCache().object(key))
        return *cached;

    ++m_iDecodes;
    QImage image;
    QFile file(m_strArtwork);
    if (exists && file.open(QIODevice::ReadOnly)) {
        // Decoded straight to the cell's size: a JPEG decoder scales while it decodes, which
        // is what keeps thousands of covers cheap.
        QImageReader reader(&file);
        const QSize full = reader.size();
        if (full.isValid() && (full.width() > side || full.height() > side))
            reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatio));
        image = reader.read();
    } else {
        image.load(QStringLiteral(":/res/res/mac/list/artwork_failed.png"));
    }
    QPixmap cover;
    if (!image.isNull()) {
        image = image.width() < image.height()
                    ? image.scaledToHeight(side, Qt::SmoothTransformation)
                    : image.scaledToWidth(side, Qt::SmoothTransformation);
        cover = QPixmap::fromImage(image);
    }
    const qsizetype cost = qMax<qsizetype>(1, qsizetype(cover.width()) * cover.height() * 4 / 1024);
    coverCache().insert(key, new QPixmap(cover), cost);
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
    m_iPage = page;
    if (m_pBadge)
        m_pBadge->SetCurrentlabel(page);
}

void CPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect(QPointF(0, 0), pixmap().deviceIndependentSize());
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPixmap(rect, pixmap(), QRectF(pixmap().rect()));
}
