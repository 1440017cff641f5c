/*
 * Only stores function pointers and calls none of them, so each part is built when the receiver
 * calls its pointer.
 */
#include "ProgramParts.h"

#include "ProgramViews.h"
#include "RegSetup.h"
#include "ReportView.h"
#include "WindowServices.h"
#include "shellviews.h"

CMainUIParts ProgramParts()
{
    CMainUIParts parts;
    parts.configureUpdate = g_ConfigureRegFromSettings;
    parts.services = CreateWindowServices;
    parts.report = CreateAnalyReport;
    parts.duplicate = CreateDuplicateView;
    return parts;
}
