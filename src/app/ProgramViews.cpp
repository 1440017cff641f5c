/*
 * Creates the concrete duplicates view and returns it as its base class.
 */
#include "ProgramViews.h"

#include "duplicate.h"

CDuplicateBase* CreateDuplicateView(QWidget* parent)
{
    return new CDuplicate(nullptr, parent);
}
