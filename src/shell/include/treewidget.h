// CTreeWidget: the main window's loading list. It never scrolls itself: a wheel turn goes to the
// plain widget handling, and the main window's event filter moves the list's own scroll bar,
// which rewrites the rows (the list holds only the rows that fit).
//
// Thread: GUI thread.
#pragma once

#include <QTreeWidget>

class CTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit CTreeWidget(QWidget* parent = nullptr) : QTreeWidget(parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override;
};
