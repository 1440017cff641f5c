#include "pathdelegate.h"

#include <QAbstractItemView>
#include <QStyle>

void CPathDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction != Qt::RightToLeft)
        return;
    // Pin the right-to-left placement first (text at the right, icon on its right), then lay
    // the text itself out left to right.
    option->displayAlignment = QStyle::visualAlignment(Qt::RightToLeft, option->displayAlignment);
    if (option->decorationPosition == QStyleOptionViewItem::Left)
        option->decorationPosition = QStyleOptionViewItem::Right;
    else if (option->decorationPosition == QStyleOptionViewItem::Right)
        option->decorationPosition = QStyleOptionViewItem::Left;
    option->direction = Qt::LeftToRight;
}

void CPathDelegate::Install(QAbstractItemView* view, int column)
{
    if (view)
        view->setItemDelegateForColumn(column, new CPathDelegate(view));
}
