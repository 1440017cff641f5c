// CPathDelegate: draws a column of file paths left to right whatever the view's direction. In a
// right-to-left window a path laid out as right-to-left text shows its leading "/" at the far end
// ("usr/share/"); the item keeps the plain path (it is read back as the file's location), so the
// direction is fixed where the cell is drawn. The cell keeps the right-to-left look: the text
// stays at the right of the column, the icon on its right, the view's elision mode applies.
//
// Thread: GUI thread. Owned by its view (parent).
#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

class CPathDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CPathDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    // Public so the lists' owners and tests can see how a cell is laid out.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

    // Gives the view's column a path delegate owned by the view.
    static void Install(QAbstractItemView* view, int column);
};
