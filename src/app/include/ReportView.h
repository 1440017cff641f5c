// The main window's analysis report page in the program: the report view of the report target,
// handed to the main window through its parts (CMainUIParts::report).
//
// Thread: GUI thread. The view is a child of parent.
#pragma once

class CAnalyReportBase;
class QWidget;

CAnalyReportBase* CreateAnalyReport(QWidget* parent);
