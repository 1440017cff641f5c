// The items of the report's and the duplicates view's lists: a problem-list row (CTreeItem), a
// cell of the artwork grid (CListItem), a category row of the report's category tree
// (CTypeTreeItem) and the turning picture of the category spinner (CPixmapItem). The items carry
// the engine's opaque track handle (never dereferenced here) and the per-row state that the fix
// road updates; their owners set texts, icons and check states.
//
// Thread: GUI thread only. Items belong to their list; a category row's badge belongs to the
// category tree (setItemWidget).
#pragma once

#include <QGraphicsPixmapItem>
#include <QListWidgetItem>
#include <QPixmap>
#include <QString>
#include <QTreeWidgetItem>

class CQuantityWidget;

// Fix state of a row; stored in both item types and read back by the owning view only.
enum tagRowFixState : int {
    ROW_FIX_NONE = 0,
    ROW_FIX_WORKING = 1,
    ROW_FIX_DONE = 2,
    ROW_FIX_FAILED = -2,
};

// What a row and a grid cell both carry: the track handle and its absence bits, the file path,
// the fix state and the source ident.
class CTrackRow {
public:
    void SetCtlParam(void* handle, int absence)
    {
        m_pHandle = handle;
        m_iAbsence = absence;
    }
    void* GetID() const { return m_pHandle; }
    int GetAbsenceType() const { return m_iAbsence; }
    void SetPath(const QString& path) { m_strPath = path; }
    QString GetPath() const { return m_strPath; }
    void SetFixState(int state) { m_iFixState = state; }
    int GetFixState() const { return m_iFixState; }
    // The track's index in the engine's list (the key of its recognition work item).
    void SetSourceIdent(int ident) { m_iSourceIdent = ident; }
    int GetSourceIdent() const { return m_iSourceIdent; }

protected:
    ~CTrackRow() = default;

private:
    void* m_pHandle = nullptr;
    int m_iAbsence = 0;
    int m_iFixState = ROW_FIX_NONE;
    QString m_strPath;
    int m_iSourceIdent = -1;
};

// One row of a problem list or of the duplicates tree. The check box is column 0's check state.
class CTreeItem : public QTreeWidgetItem, public CTrackRow {
public:
    explicit CTreeItem(QTreeWidget* parent);
    ~CTreeItem() override;
};

// One cell of the artwork grid. The item state decides the cell's picture; the fixed cover is
// decoded once, scaled, and kept in a cache shared by all cells (bounded, least recently shown
// covers leave first) until its path or the file changes: the grid scrolls through thousands of
// covers without decoding one twice on screen or holding them all. In a CListWidget the covers
// are decoded off the GUI thread by the grid's CCoverLoader; Cover() decodes on the spot.
class CListItem : public QListWidgetItem, public CTrackRow {
public:
    enum EState { eNone = 0, eWorking = 1, eFixed = 2, eFailed = 3 };

    CListItem(void* handle, int absence, QListWidget* parent);
    ~CListItem() override;

    // Stores a changed value; with update, repaints the grid unless the cell is working or failed.
    void SetCheckState(Qt::CheckState state, bool update);
    Qt::CheckState GetCheckState() const { return m_eCheck; }
    // Stores a changed value; with update, repaints the grid when the new state is 0 or 2.
    void SetItemState(EState state, bool update);
    EState GetItemSate() const { return m_eState; }
    // Stores the path (and drops the cached cover); repaints the grid when the file exists.
    void SetArtworkPath(const QString& path);
    QString GetArtworkPath() const { return m_strArtwork; }
    // The candidate button; a change repaints the grid unless the cell is fixed.
    void SetListButShow(bool show);
    bool GetListButShow() const { return m_bListBut; }
    // The number drawn on the candidate button.
    void SetCandidateCount(int count) { m_iCandidates = count; }
    int GetCandidateCount() const { return m_iCandidates; }

    // The fixed cover scaled so that its longer side is `side`: decoded on the first call and
    // again only when the path, the file's size or its modification time changed. A file that
    // cannot be opened gives the failed-artwork picture, a file that does not decode a null
    // pixmap.
    QPixmap Cover(int side);
    // How many times the cover was decoded (for tests and the benchmark).
    int CoverDecodes() const { return m_iDecodes; }

private:
    void Repaint();

    EState m_eState = eNone;
    Qt::CheckState m_eCheck = Qt::Checked;
    QString m_strArtwork;
    bool m_bListBut = false;
    int m_iCandidates = 0;

    int m_iDecodes = 0;
};

// A category row: icon in column 1, text in column 2, the count badge in column 3 (placed by the
// owner with setItemWidget), column 0 only the row height.
class CTypeTreeItem : public QTreeWidgetItem {
public:
    CTypeTreeItem(const QString& text, const QString& iconPath, CQuantityWidget* badge,
                  QTreeWidget* parent);
    ~CTypeTreeItem() override;

    void SetType(int type) { m_iType = type; }
    int GetType() const { return m_iType; }
    void SetQuantityWidget(CQuantityWidget* badge) { m_pBadge = badge; }
    CQuantityWidget* GetQuantityWidget() const { return m_pBadge; }
    // Deletes the badge, if any, and forgets it.
    void DelQuantityWidget();
    // Stores the page (0 count, 1 done, 2 spinner) and shows it on the badge, if any.
    void SetQuantityWidgetIndex(int page);
    int GetQuantityWidgetIndex() const { return m_iPage; }

private:
    int m_iType = 0;
    CQuantityWidget* m_pBadge;
    int m_iPage = 0;
};

// The spinner's picture: drawn smooth and antialiased inside its own rectangle only.
class CPixmapItem : public QGraphicsPixmapItem {
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
