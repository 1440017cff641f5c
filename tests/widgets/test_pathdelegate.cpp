// The path column's cell: the path reads left to right in either direction, on the side of the
// column the direction puts text, elided as the view elides; in a right-to-left view the icon
// stays on the text's right.
#include "Screenshot.h"
#include "TestSupport.h"
#include "pathdelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class PathDelegateTest : public melodrix::test::HomeTest {};

TEST_F(PathDelegateTest, ThePathReadsLeftToRightOnTheDirectionsSide)
{
    struct Row {
        const char* name;
        Qt::LayoutDirection direction;
        int width;
        QString path;
    };
    const QString longPath = QStringLiteral("/nova") + QStringLiteral("/rum").repeated(30);
    for (const Row& row : {Row{"left to right", Qt::LeftToRight, 300, QStringLiteral("/nova/rum")},
                           Row{"right to left", Qt::RightToLeft, 300, QStringLiteral("/nova/rum")},
                           Row{"right to left, elided", Qt::RightToLeft, 160, longPath}}) {
        SCOPED_TRACE(row.name);
        QTreeWidget list;
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.setLayoutDirection(row.direction);
        list.setColumnCount(1);
        list.header()->hide();
        list.setTextElideMode(Qt::ElideMiddle);
        CPathDelegate::Install(&list, 0);
        (new QTreeWidgetItem(&list))->setText(0, row.path);
        list.resize(row.width, 60);
        list.show();
        QApplication::processEvents();

        const QModelIndex index = list.model()->index(0, 0);
        EXPECT_EQ(melodrix::shot::pathInkProblem(&list, index, row.direction == Qt::RightToLeft), "");
        EXPECT_EQ(index.data().toString(), row.path);
    }
}

// The cell's layout in a right-to-left view: text and icon keep their right-to-left places while
// the text itself is laid out left to right; a left-to-right view's cell is left as it is.
TEST_F(PathDelegateTest, ARightToLeftCellKeepsItsPlacesAndOnlyTheTextTurns)
{
    QTreeWidget list;
    list.setColumnCount(1);
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    auto* item = new QTreeWidgetItem(&list);
    item->setText(0, QStringLiteral("/nova/rum"));
    item->setIcon(0, QIcon(icon));
    const QModelIndex index = list.model()->index(0, 0);
    CPathDelegate path;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QStyleOptionViewItem option;
        option.direction = direction;
        const Qt::Alignment alignment = option.displayAlignment;   // Qt's default, left
        path.initStyleOption(&option, index);
        EXPECT_EQ(option.direction, Qt::LeftToRight);
        if (direction == Qt::LeftToRight) {
            EXPECT_EQ(option.displayAlignment, alignment);
            EXPECT_EQ(option.decorationPosition, QStyleOptionViewItem::Left);
        } else {
            EXPECT_EQ(option.displayAlignment, QStyle::visualAlignment(Qt::RightToLeft, alignment));
            EXPECT_TRUE(option.displayAlignment & Qt::AlignRight);
            EXPECT_EQ(option.decorationPosition, QStyleOptionViewItem::Right);
        }
        EXPECT_EQ(option.text, QStringLiteral("/nova/rum"));
    }
}

} // namespace
