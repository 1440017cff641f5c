// CMainUI: the run controller's slots. The window wires them up; the phases (load, analysis,
// fix, apply, remove, pause, Home, close, projects) fill them in.
#include "mainui.h"

#include <QCloseEvent>

bool CMainUI::ReadyToLoading()
{
    return false;
}

void CMainUI::AcceptAnalyzeInfo() {}
void CMainUI::LoadStartParam(const QStringList&, const QString&, EMusicRunMode) {}
void CMainUI::Duplicate() {}
void CMainUI::GoHome() {}
void CMainUI::CancelGroup() {}
void CMainUI::Fixall() {}
void CMainUI::ApplyiTunes() {}
void CMainUI::LoadXMLPath() {}
void CMainUI::ButControl() {}
void CMainUI::ScanDuplicate() {}
void CMainUI::RemoveDuplicate() {}
void CMainUI::ApplyOrSave(int) {}
void CMainUI::AcceptLoadOK() {}
void CMainUI::AcceptDowldInfo(void*, int, int, int) {}
void CMainUI::UpdateProcess(int) {}
void CMainUI::ReadyToLoadingOK(bool) {}
void CMainUI::UpdataReport() {}
void CMainUI::UpdataApplyOK() {}
void CMainUI::ReportFixInfo(int, int) {}
void CMainUI::StartFixAll(const QString&, const QString&, int, int) {}
void CMainUI::EndFialedState(bool) {}
void CMainUI::ReportFixAllComplete() {}
void CMainUI::SetRemoveEnable(bool) {}
void CMainUI::AddFixMissNum(int) {}

void CMainUI::closeEvent(QCloseEvent* event)
{
    m_bAbort = true;
    QMainWindow::closeEvent(event);
}
