#include "ShellStandIns.h"

namespace melodrix::test {

CMainUIParts StandInParts()
{
    CMainUIParts parts;
    parts.report = [](QWidget* parent) { return new CAnalyReportPlaceholder(parent); };
    parts.duplicate = [](QWidget* parent) { return new CDuplicatePlaceholder(parent); };
    parts.services = [](QWidget* window, CMusicLink*) { return new CIdleWindowServices(window); };
    return parts;
}

} // namespace melodrix::test
