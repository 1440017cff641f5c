// The duplicates page of the main window. Page 0: the scan options and the sources
// (CDuplicateWidget, CDuptOptWidget); page 1: the groups, one group row per group and one row per
// copy under it. The user checks the copies to remove, previews and reveals a copy, removes the
// checked copies into the dated trash folder and undoes single removals; every change moves the
// main window's score (AddFixMissNum).
//
// Removal (RemoveDuplicate) runs on the main window's apply thread over a snapshot of the groups
// that the GUI thread keeps current (m_mutexModel); the thread never touches a widget: its row
// changes go into a list (m_mutexSteps) in the order of the removals, and one wake-up per burst
// has the GUI thread apply all that is listed at once, with one layout of the list. It pauses
// on m_mutexPause/m_condPause (a loop on m_bPause) and stops at the next copy once m_bAbort is
// set (the main window follows that with a resume).
//
// Thread: GUI thread, except RemoveDuplicate (apply thread) and AppleyCondition (any).
// Ownership: the view owns its rows, the trash-clearing thread and the option panels; the track
// handles belong to the engine (library runs) or to the main window (runs over files).
#pragma once

#include "shellviews.h"

#include <QMutex>
#include <QPointer>
#include <QWaitCondition>

#include <condition_variable>
#include <mutex>
#include <vector>

class CClearTrashThread;
class CDuplicateWidget;
class CDuptOptWidget;
class CFailedTreeWidget;
class QStackedLayout;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

class CDuplicate : public CDuplicateBase {
    Q_OBJECT
public:
    CDuplicate(CMusicLink* link, QWidget* parent);
    ~CDuplicate() override;

    void SetMusicLink(CMusicLink* link) override;
    void loadLanguage() override;
    void AddDuplicateItem(void* track, int absence, int state, long long groupId) override;
    void AddDuplicateItem(tagMMusicInfo* record, int absence, int state, long long groupId,
                          int joinsGroup) override;
    void Calculate() override;
    void ShowDuplicate(int page) override;
    void ClearTrash() override;
    void GetMusicNames(QStringList& names) override;
    void RemoveDuplicate() override;
    void AppleyCondition(tagCtlState state, bool running) override;
    void StopWorking() override;
    int RemoveFailures() const override { return m_iRemoveFailures.load(); }

    // For tests and the screens.
    QTreeWidget* Tree() const;
    CDuptOptWidget* Sources() const { return m_pDuptOptWidget; }
    CDuplicateWidget* Options() const { return m_pDuplicateWidget; }
    CClearTrashThread* ClearTrashThread() const { return m_pClearTrashThread; }
    int CurrentPage() const;
    bool IsPlaying() const { return m_iPlayState == 0; }

    // The result-list columns.
    enum Column { ColCheck = 0, ColName, ColSize, ColTime, ColPath, ColPlay, ColUndo, ColReveal,
                  ColSpace, ColBitrate, ColumnCount };

public Q_SLOTS:
    void CurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void ItemClicked(QTreeWidgetItem* item, int column);
    void ItemSelected(QTreeWidgetItem* item, int column);
    void PlayOver();
    void OpenTrash();
    void ShowAskMessage(int seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void GroupChanged(QTreeWidgetItem* item, int column);
    // Applies the removal's listed steps (GUI thread).
    void ApplyRemovalSteps();

private:
    struct Copy {
        QTreeWidgetItem* item = nullptr;
        void* handle = nullptr;
        int absence = 0;
        int group = -1;
        bool checked = false;
        bool removed = false;
    };
    struct Group {
        QTreeWidgetItem* item = nullptr;
        void* handle = nullptr;
        int absence = 0;
        bool checked = true;
        std::vector<int> copies;   // in list order
    };

    void PlayMusic();
    void MarkRemoved(int generation, int copy);
    // From the apply thread: lists a step and wakes the GUI thread once per burst; at the end of
    // the pass, has what is still listed applied at once.
    void PostRemovalStep(int generation, int copy);
    void FlushRemovalSteps();
    static constexpr int kStepIntervalMs = 10;
    int GroupRow(void* handle, int absence, const QString& name);
    void AddCopy(int group, void* handle, int absence, int state, const tagMMusicInfo& record);
    void SetGroupCount(int group);
    void Paint(QTreeWidgetItem* item, const QColor& color, bool withCheck);
    int CopyOf(QTreeWidgetItem* item) const;
    int GroupOf(QTreeWidgetItem* item) const;
    void Undo(int copy);
    void SetStateBit(void* handle, int bit, bool on);
    bool LibraryRun() const;
    void FitColumnsToTitles();

    CMusicLink* m_pMusicLink;
    CClearTrashThread* m_pClearTrashThread;
    QStackedLayout* m_pStackLayout;
    QSplitter* m_pSplitter;
    CDuplicateWidget* m_pDuplicateWidget;
    CDuptOptWidget* m_pDuptOptWidget;
    CFailedTreeWidget* m_pTree;
    int m_iPlayState = 2;
    QTreeWidgetItem* m_pPlayingItem = nullptr;
    int m_iLastGroupId = 0;
    bool m_bHandCursor = false;

    // The groups as the removal sees them; written on the GUI thread under the mutex.
    QMutex m_mutexModel;
    std::vector<Group> m_groups;
    std::vector<Copy> m_copies;
    int m_iGeneration = 0;   // raised when the rows are emptied: late row changes are dropped

    // Steps of the running removal for the GUI thread: the preview stop, then the removed copies
    // as (generation, copy). Written by the apply thread, taken by the GUI thread.
    std::mutex m_mutexSteps;
    bool m_bStopPreview = false;
    std::vector<std::pair<int, int>> m_removedSteps;
    bool m_bStepsPosted = false;   // an ApplyRemovalSteps call is on its way

    // std types: the thread checker follows their wait (it loses track of QWaitCondition's).
    bool m_bPause = false;
    std::atomic<int> m_iRemoveFailures {0};   // written by the removal, read after it ended
    std::mutex m_mutexPause;
    std::condition_variable m_condPause;
};
