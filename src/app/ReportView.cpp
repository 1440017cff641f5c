/*
 * Creates the report view, passing it the result of NewTagEditor.
 */
#include "ReportView.h"

#include "analyreport.h"

CAnalyReportBase* CreateAnalyReport(QWidget* parent)
{
    return new CAnalyReport(parent, NewTagEditor());
}
