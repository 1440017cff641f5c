// Stand-ins for the views and services the main window is built with, for tests, screenshot
// programs and benchmarks that need the window without the real report, duplicates view or
// Preferences: pages that list nothing, services that do nothing.
//
// Thread: GUI thread.
#pragma once

#include "shellviews.h"

class CAnalyReportPlaceholder : public CAnalyReportBase {
    Q_OBJECT
public:
    explicit CAnalyReportPlaceholder(QWidget* parent) : CAnalyReportBase(parent) {}
    void SetMusicLink(CMusicLink*) override {}
    void SetExitFlag(bool) override {}
    void loadLanguage() override {}
    void ClearSourceManager() override {}
    int AddReportItem(void*, int, int, long long, int, bool) override { return 0; }
    int ShowReport(bool) override { return 0; }
    int CalculateScore() override { return 0; }
    void FixAnalyList() override {}
    void StartFixFailed() override {}
    bool IsNeedFix() override { return false; }
    void SetArtworkState(tagCtlState) override {}
    void SetFixState(EFixState) override {}
    void StopPlay() override {}
    void PullPause() override {}
    void PullResume() override {}
    void AppleyiTunes() override {}
    void AppleyCondition(tagCtlState, bool) override {}
    bool IsNeedApply() override { return false; }
    void StopWorking() override {}
    void WaitForAcrThreadPoolFinished() override {}
};

class CDuplicatePlaceholder : public CDuplicateBase {
    Q_OBJECT
public:
    explicit CDuplicatePlaceholder(QWidget* parent) : CDuplicateBase(parent) {}
    void SetMusicLink(CMusicLink*) override {}
    void loadLanguage() override {}
    void AddDuplicateItem(void*, int, int, long long) override {}
    void AddDuplicateItem(tagMMusicInfo*, int, int, long long, int) override {}
    void Calculate() override {}
    void ShowDuplicate(int) override {}
    void ClearTrash() override {}
    void GetMusicNames(QStringList& names) override { names.clear(); }
    void RemoveDuplicate() override {}
    void AppleyCondition(tagCtlState, bool) override {}
    void StopWorking() override {}
};

// No Preferences, no bug report, no update check.
class CIdleWindowServices : public CWindowServices {
    Q_OBJECT
public:
    using CWindowServices::CWindowServices;
    void Preferences() override {}
    void BugReport() override {}
    bool AutoUpdate() override { return false; }
    void UpdataSoft() override {}
};

namespace melodrix::test {

// Every maker given, each one making a stand-in; a caller replaces the ones it wants real.
CMainUIParts StandInParts();

} // namespace melodrix::test
