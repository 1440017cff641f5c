#include "treewidget.h"

#include <QWheelEvent>

void CTreeWidget::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);   // no scrolling of our own
}
