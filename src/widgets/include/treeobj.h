// The list widgets of the report and the duplicates view: the problem-list tree with its check-box
// context menu (CFailedTreeWidget), the artwork grid (CListWidget) with its cell painter
// (CListDelegate), and the parts of a category row's badge: the count badge (CQuantityWidget) and
// its spinner (CRotation). The widgets turn clicks into check-state changes and signals; the
// owning view reads the new check states and records them in the engine.
//
// Thread: GUI thread only. Each widget owns its context menu (no parent, deleted with the widget)
// and its busy labels (children); items belong to their list.
#pragma once

#include "treeitem.h"

#include <QHash>
#include <QListWidget>
#include <QMap>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QWidget>

#include <memory>

class CCoverLoader;
class QAction;
class QFontMetrics;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimeLine;

// The five commands of both lists' context menu, with their two separators.
class CListMenu {
public:
    explicit CListMenu(QObject* receiver);
    ~CListMenu();

    // The texts, translated by the owning widget in its own context.
    void SetTexts(const QString& all, const QString& unAll, const QString& select,
                  const QString& unSelect, const QString& reveal);
    // Shows the commands that fit the selection: `any` whether the list holds items, `selected`
    // and `checked` how many items are selected and how many of them are checked, `reveal`
    // whether "Show in Folder" applies.
    void Compose(bool any, int selected, int checked, bool reveal);

    QMenu* menu() const { return m_pMenu.get(); }
    QAction *all, *unAll, *sep1, *select, *unSelect, *sep2, *reveal;

private:
    std::unique_ptr<QMenu> m_pMenu;
};

// A problem list: the report's artist, album, missing-file and Unrecognized lists and the
// duplicates tree.
class CFailedTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit CFailedTreeWidget(QWidget* parent);
    ~CFailedTreeWidget() override;

    // While disabled, a right click shows no menu.
    void SetActionsEnabled(bool enabled);
    void loadLanguage();
    QMenu* ContextMenu() const;
    // Sets the menu up for the current selection (also what a right click does before showing it).
    void ComposeMenu();
    // Lays the rows out once, at the next turn of the event loop: cell changes until then are not
    // measured one by one (a burst of changes to many rows).
    void DeferLayout() { scheduleDelayedItemsLayout(); }

    // Fixed rows of the list; the owning view keeps it.
    int m_nFixedNum = 0;

Q_SIGNALS:
    void SetUnchecked(QTreeWidgetItem* item, int column);
    void SetAllUnchecked(int unchecked);

public Q_SLOTS:
    void AllItem();
    void UnAllItem();
    void SelectItem();
    void UnSelectItem();
    void ShowInFinder();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CheckAll(Qt::CheckState state);
    void CheckSelected(Qt::CheckState state);

    CListMenu m_menu;
    bool m_bActions = true;
};

// The artwork grid.
class CListWidget : public QListWidget {
    Q_OBJECT
public:
    // owner: the report view (parent of the grid).
    explicit CListWidget(QWidget* owner);
    ~CListWidget() override;

    // Shows (on) or removes the busy animation over a row's cell.
    void SetArtWorkMovie(int row, QListWidgetItem* item, bool on);
    // Pauses or resumes the one busy animation every label shows.
    static void ChangeWorkStatus();
    void StopFlash();
    void SetSuccessNum(int n) { m_iSuccessNum = n; }
    int SuccessNum() const { return m_iSuccessNum; }
    void loadLanguage();
    QMenu* ContextMenu() const;
    void ComposeMenu();
    // The busy label of a row, or null.
    QLabel* BusyLabel(int row) const { return m_mapLabels.value(row, nullptr); }
    // Decodes the fixed cells' covers off the GUI thread; stops with the grid.
    CCoverLoader* CoverLoader() const { return m_pCovers; }

    // Where a cell's check box and candidate button answer a left click (unscaled pixels).
    static QRect CheckArea(const QRect& cell);
    static QRect CandidateArea(const QRect& cell);

Q_SIGNALS:
    void SendCheckState(QListWidgetItem* item);
    void SetUnchecked(QListWidgetItem* item);
    void SetAllUnchecked(int unchecked);
    // The candidate button of a fixed cell was pressed (the owner opens its candidate popup).
    void SelectArtworkList(QListWidgetItem* item);

public Q_SLOTS:
    void AllItem();
    void UnAllItem();
    void SelectItem();
    void UnSelectItem();
    void ShowInFinder();
    void PushFlash(int value = 0);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CheckAll(Qt::CheckState state);
    void CheckSelected(Qt::CheckState state);
    void PlaceLabel(QLabel* label, QListWidgetItem* item);

    CListMenu m_menu;
    QMap<int, QLabel*> m_mapLabels;
    CCoverLoader* m_pCovers;
    int m_iSuccessNum = 0;
    bool m_bInPress = false;
};

// The painter of the grid's cells (no default text, icon or highlight).
class CListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CListDelegate(QListWidget* grid, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // One of the grid's fixed pictures composited onto the grid's background (see paint).
    QPixmap OnBackground(const QPixmap& picture) const;

    QListWidget* m_pGrid;
    int m_iReserve;   // width of "..." plus 10
    // The fixed pictures on the background, by the picture's cache key, with the background's colour.
    mutable QHash<qint64, std::pair<QRgb, QPixmap>> m_onBackground;
};

// The picture inside a 4-pixel blue gradient frame with rounded corners (a selected cell).
QPixmap framedPixmap(const QPixmap& picture);
// A cell title that fits `width`, or the shortest prefix of at least 5 characters reaching
// width - reserve followed by "...".
QString ElideTitle(const QString& text, const QFontMetrics& metrics, int width, int reserve);

// A spinner: a picture turning once every 500 ms between Start and Stop.
class CRotation : public QWidget {
    Q_OBJECT
public:
    CRotation(const QString& picture, int width, int height, QWidget* parent);
    ~CRotation() override;

    QTimeLine* TimeLine() const { return m_pTimeLine; }
    CPixmapItem* PixmapItem() const { return m_pItem; }

public Q_SLOTS:
    void Start();
    void Stop();
    void Rotation(int angle);

private:
    int m_iWidth;
    int m_iHeight;
    QGraphicsView* m_pView;
    QGraphicsScene* m_pScene;
    CPixmapItem* m_pItem;
    QTimeLine* m_pTimeLine;
};

// The badge at the right of a category row: 0 the row count, 1 the done picture, 2 the spinner.
class CQuantityWidget : public QWidget {
    Q_OBJECT
public:
    CQuantityWidget(int count, QWidget* parent);
    ~CQuantityWidget() override;

    void SetMusicNum(int count);
    void SetCurrentlabel(int page);
    int CurrentLabel() const;
    void SetMovieState(bool run);
    void SetSelected(bool selected);

    QLabel* CountLabel() const { return m_pCount; }
    QStackedWidget* Stack() const { return m_pStack; }
    CRotation* Spinner() const { return m_pSpinner; }

private:
    QStackedWidget* m_pStack;
    QLabel* m_pCount;
    QLabel* m_pDone;
    CRotation* m_pSpinner;
};
