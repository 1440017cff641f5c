#include "workerthreads.h"

#include "mainui.h"

CReadyLoadThread::CReadyLoadThread(CMainUI* window)
    : QThread(window), m_pWindow(window)
{
    setObjectName(QStringLiteral("ReadyLoad"));
}

void CReadyLoadThread::run()
{
    Q_EMIT ReadyToLoadingOK(m_pWindow->ReadyToLoading());
}

CAnalyzeThread::CAnalyzeThread(CMainUI* window, CAnalyReportBase* report, CDuplicateBase* duplicate,
                               CMusicLink* link)
    : QThread(window), m_pWindow(window), m_pReport(report), m_pDuplicate(duplicate), m_pLink(link)
{
    setObjectName(QStringLiteral("Analyze"));
}

void CAnalyzeThread::run()
{
}

CApplyThread::CApplyThread(CMainUI* window, CAnalyReportBase* report, CDuplicateBase* duplicate)
    : QThread(window), m_pWindow(window), m_pReport(report), m_pDuplicate(duplicate)
{
    setObjectName(QStringLiteral("Apply"));
}

void CApplyThread::run()
{
}
