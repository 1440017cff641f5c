#include "ReportView.h"

#include "analyreport.h"

CAnalyReportBase* CreateAnalyReport(QWidget* parent)
{
    // No tag editor yet: the report runs without one until it is built.
    return new CAnalyReport(parent);
}
