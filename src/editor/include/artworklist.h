// CArtworkList: the popup strip of a track's candidate covers under its cell in the report's
// artwork grid, with a pointer mark aimed at the cell's candidate button; choosing a candidate
// makes it the track's cover in the grid and the engine and sends it to the tag editor.
// CShowMaxPicture: the frameless window with a cover enlarged until its close button is
// pressed.
//
// The grid's cells belong to the report; the popup reaches a cell only through CArtworkCell
// (its track handle, and setting its cover path).
//
// Thread: GUI thread. Ownership: children of the grid; the engine facade is not owned.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>

class CMusicLink;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

struct CArtworkCell {
    std::function<void*(QListWidgetItem*)> handle;
    std::function<void(QListWidgetItem*, const QString&)> setArtworkPath;
};

class CArtworkList : public QWidget {
    Q_OBJECT
public:
    CArtworkList(CMusicLink* link, QWidget* parent, Qt::WindowFlags flags = Qt::Popup);

    void SetCell(CArtworkCell cell) { m_cell = std::move(cell); }
    void Init(QListWidgetItem* item, int current, const QStringList& paths);
    void SetBCLMoveX(int x);
    QListWidget* List() const { return m_pList; }
    int BCLMoveX() const { return m_iBCLX; }

    // The popup's top-left corner for a cell whose anchor (its bottom-right corner) lies at
    // anchor on the screen, and the pointer mark's x: the popup shifts by what would leave the
    // screen, the mark by the same amount the other way.
    static QPoint Place(QPoint anchor, int popupWidth, int screenWidth, int leftPane, int* markX);

public slots:
    void CurItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

signals:
    void SetArtwork(const QString& strPath, bool bDrop);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStringList m_paths;
    QListWidgetItem* m_pItem = nullptr;
    CMusicLink* m_pLink;
    CArtworkCell m_cell;
    QListWidget* m_pList;
    QImage m_left, m_center, m_right, m_mark;
    int m_iBCLX = 0;
};

class CShowMaxPicture : public QFrame {
    Q_OBJECT
public:
    explicit CShowMaxPicture(QWidget* parent);
    void SetPicture(const QPixmap& picture);
    QLabel* PictureLabel() const { return m_pPicture; }

    // The enlarged window over a grid at gridTopLeft (screen) of the given size, the report's
    // left pane being leftPane wide.
    static QRect Placement(QPoint gridTopLeft, QSize grid, int leftPane, double scale);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private slots:
    void HidePicuture();

private:
    QImage m_background;
    QPushButton* m_pClose;
    QLabel* m_pPicture;
};
