// CAnalyReport: the report page of a cleaning run. After the analysis it lists every problem of
// the analysed tracks in five categories (unrecognised, without artwork, without artist, without
// album, file gone), records the user's check boxes in the tracks' State masks through the
// facade, hands the selected track to the tag editor, counts the score and writes the accepted
// results back (AppleyiTunes).
//
// Thread: GUI thread, except AppleyiTunes, which runs on the main window's apply thread and
// touches no widget: it works on the apply snapshot (the missing-file rows and the replace word,
// kept under m_mutexSnapshot by the GUI thread) and hands the score back as a queued call.
// Ownership: the view owns its widgets, the tag editor (through the seam below) and the
// recognition pool; the facade is not owned.
// Locking: the apply pause is the program's one pause gate (its mutex is held only around the
// wait, never around an engine write, so the GUI never waits for one); m_mutexSnapshot guards
// m_vecApplyRows, m_iReplaceWord, m_bPrepared and m_vecRemovedMissing.
#pragma once

#include "PauseGate.h"
#include "fixallpass.h"
#include "shellviews.h"

#include <QColor>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CArtworkList;
class CFailedTreeWidget;
class CListItem;
class CShowMaxPicture;
class CTreeItem;
class CListWidget;
class CTypeTreeItem;
class QListWidgetItem;
class QPixmap;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// The apply pause, program-wide: the loop holds before each write while it is paused. Always
// running between pauses: a pause given before an apply starts holds that apply, and only a
// resume clears it.
melodrix::PauseGate& g_ApplePause();

// What the report asks of the tag editor that sits under its pages. The editor is built by its
// own part of the program; until then the report runs with none (nothing shows, nothing is
// edited), and tests hand in a fake.
class CReportEditor {
public:
    virtual ~CReportEditor() = default;
    // The editor's widget, placed under the pages (null: nothing to place).
    virtual QWidget* Widget() = 0;
    virtual void SetMusicLink(CMusicLink* link) = 0;
    // Binds a track (its absence bits and handle).
    virtual void SetItem(int absence, void* track) = 0;
    // Unbinds the track.
    virtual void HideModify() = 0;
    // True while the editor is collapsed.
    virtual bool IsCollapsed() const = 0;
    // Opens a collapsed editor; collapses an open one, which saves its track.
    virtual void EditHide() = 0;
    virtual void loadLanguage() = 0;
    // The report's hand-over: called with the track after the editor wrote its name, artist,
    // album or picture.
    virtual void SetEditedHandler(std::function<void(void*)> handler) { (void)handler; }
    // Shows a chosen candidate cover (nothing pending is left for the next save).
    virtual void ShowArtwork(const QString& path) { (void)path; }
    // Writes what was typed for the bound track (a blank name is left out, nothing is asked);
    // the editor stays as it is. Before a pass or a save, so nothing typed is lost.
    virtual void Commit() {}
};

// The program's tag editor (the panel under the report's pages) behind the seam above.
std::unique_ptr<CReportEditor> NewTagEditor();

// The text "Unknown %1" (label: the translated word for the field) for an empty value.
QString FROMUTF8(const QString& value, const QString& label);

class CGuiInbox;

class CAnalyReport : public CAnalyReportBase {
    Q_OBJECT
public:
    // Category types (stored in the category rows) and page indexes of the page stack.
    enum EType { eUnrecognized = 1, eArtwork = 2, eArtist = 3, eAlbum = 4, eMissing = 5 };
    enum EPage { ePageArtwork = 0, ePageMissing = 1, ePageAlbum = 2, ePageArtist = 3, ePageUnrecognized = 4 };
    // Row kinds of AddTreeItem.
    enum ERowKind { eRowMissing = 1, eRowArtist = 2, eRowAlbum = 3 };

    // editor: the tag editor (owned); null runs without one.
    explicit CAnalyReport(QWidget* parent, std::unique_ptr<CReportEditor> editor = nullptr);
    ~CAnalyReport() override;

    void SetMusicLink(CMusicLink* link) override;
    void SetExitFlag(bool exitFlag) override;
    void loadLanguage() override;
    void ClearSourceManager() override;
    int AddReportItem(void* track, int absence, int state, long long groupId, int index,
                      bool resumed) override;
    int ShowReport(bool resumed) override;
    int CalculateScore() override;
    void FixAnalyList() override;
    void StartFixFailed() override;
    bool IsNeedFix() override;
    void SetArtworkState(tagCtlState state) override;
    void SetFixState(EFixState state) override;
    void StopPlay() override;
    void PullPause() override;
    void PullResume() override;
    // The pass's hold on its answers alone (no animation changes).
    bool IsWaiting() const override { return m_fix.IsPaused(); }
    void SetWaiting(bool waiting) override
    {
        if (waiting)
            m_fix.Pause();
        else
            m_fix.Resume();
    }
    void PrepareApply() override;
    void AppleyiTunes() override;
    void AppleyCondition(tagCtlState state, bool running) override;
    bool IsNeedApply() override;
    void StopWorking() override;
    void WaitForAcrThreadPoolFinished() override;

    int PmiInit();
    int AddTreeItem(void* track, int absence, QTreeWidget* list, int kind, Qt::CheckState check,
                    int sourceIdent, bool done);
    void ReflashMusicNum(bool selectFirst);
    void ClearReport();

    // The Unrecognized list (end of a pass, the retry and the editor's hand-over).
    void GenerateFailed(void* track, int absence, Qt::CheckState check);
    void MoveFailedItem();
    void DEL_TREE_ITEM(QTreeWidget* list, int kind);
    bool FailedToSuccess(CTreeItem* row);
    bool CheckArtworkList_temp(void* track, const QString& name);
    bool CheckAttList_temp(QTreeWidget* list, void* track, const QString& album,
                           const QString& artist, const QString& name);
    void AddArtworkItem_temp(void* track, int absence, Qt::CheckState check);

    // What the views and tests read.
    CListWidget* ArtworkList() const { return m_pListWidget; }
    CFailedTreeWidget* ArtistList() const { return m_pArtistList; }
    CFailedTreeWidget* AlbumList() const { return m_pAlbumList; }
    CFailedTreeWidget* MissingList() const { return m_pMissList; }
    CFailedTreeWidget* UnrecognizedList() const { return m_pFailedList; }
    QTreeWidget* TypeTree() const { return m_pTypeTree; }
    QStackedWidget* Pages() const { return m_pStack; }
    CTypeTreeItem* TypeItem(EType type) const { return m_pTypeItems[type - 1]; }
    QMap<int, QString> SourceManager() const { return m_mapSource; }
    CArtworkList* CandidatePopup() const { return m_pArtworkList; }
    CShowMaxPicture* EnlargedCover() const { return m_pShowMax; }
    // The pass's own recognition machinery (tests set its time-outs).
    CFixAllPass& FixPass() { return m_fix; }
    // Failed writes of the last apply.
    int ApplyFailures() const override { return m_iApplyFailures.load(); }
    EFixOutcome FixOutcome() const override { return m_eFixOutcome; }
    int FixValuedTracks() const override { return static_cast<int>(m_setValued.size()); }
    void CommitEdits() override;
    // How a pass writes an answer's values (tests make it fail); empty: CFixAllPass::WriteValues.
    using ValueWriter = std::function<bool(CMusicLink*, void*, const CFixValues&)>;
    void SetValueWriter(ValueWriter writer) { m_writer = std::move(writer); }

Q_SIGNALS:
    void EditInfoHide();

public Q_SLOTS:
    void ClickType(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void CurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void CurrentListItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void ArtworkChangeChecked(QListWidgetItem* item);
    void ArtistChangeChecked(QTreeWidgetItem* item, int column);
    void AlbumChangeChecked(QTreeWidgetItem* item, int column);
    void ArtworkUncheckedAll(int unchecked);
    void ArtistUncheckedAll(int unchecked);
    void AlbumUncheckedAll(int unchecked);
    void SortFailedTree(int column);
    // The Fix All pass's answers (GUI thread).
    void PullStartSlot(int ident);
    void PullSuccessSlot(const QMap<QString, QVariant>& answer, const CFixValues& values);
    // unreached: the service could not be asked; the track's rows stay as they were.
    void PullFailSlot(int ident, bool unreached = false);
    void PullCompleteSlot();
    void MoveFailedItemOK();
    void EditFixItem(void* track);
    void SelectArtworkList(QListWidgetItem* item);
    void ShowMaxPicture(QListWidgetItem* item);

private:
    struct ApplyRow {
        void* track;
        QString location;
    };

    CFailedTreeWidget* NewProblemList(QWidget* parent);
    void AddGridItem(void* track, int absence, int state, int index, const tagMMusicInfo& record);
    void RecordCheck(void* track, bool checked, int bit);
    int RowCount(int type) const;
    QString TypeText(int type) const;
    void SetFailedHeader();
    void RetranslateRows(QTreeWidget* list);
    void BindEditor(int absence, void* track);
    // Holds while the apply is paused, after committing its staged writes (their failures are
    // added to failures); false when the apply is to end.
    bool WaitWhilePaused(int& failures);
    void StartPass(const QMap<int, QString>& sources);
    void RetrySuccess(int ident, const CFixValues& values);
    static QPixmap PictureFile(const QString& path);
    QPixmap TrackArtwork(void* track) const;   // the player's or the file's own picture
    static void SetThumbnail(CTreeItem* row, QPixmap picture);
    static void FillFailedRow(CTreeItem* row, const tagMMusicInfo& record);
    int LeftPaneWidth() const;
    // Distinct tracks with at least one fixed row in the grid and the artist, album and
    // missing-file lists.
    int FixedTrackCount() const;
    bool WriteAnswer(void* track, const CFixValues& values);
    // After an apply (GUI thread): rows whose problem the apply wrote, and removed missing-file
    // tracks, leave their lists; the categories are rebuilt.
    void RefreshAfterApply();
    // Badges of the grid, artist and album categories after a pass: a spinner still turning
    // over rows that no answer reached shows the count again.
    void SettleBadges();
    bool IsExiting() const { return m_bExitFlag.load(); }

    CMusicLink* m_pLink = nullptr;
    std::unique_ptr<CReportEditor> m_pEditor;

    std::atomic<bool> m_bExitFlag {false};
    std::atomic<bool> m_bNeedApply {false};
    std::atomic<int> m_eFixState {eFixNone};
    int m_eArtworkState = 0;
    std::atomic<int> m_iApplyFailures {0};

    QSplitter* m_pSplitter;
    QTreeWidget* m_pTypeTree;
    QStackedWidget* m_pStack;
    CListWidget* m_pListWidget;
    CFailedTreeWidget* m_pMissList;
    CFailedTreeWidget* m_pAlbumList;
    CFailedTreeWidget* m_pArtistList;
    CFailedTreeWidget* m_pFailedList;
    CTypeTreeItem* m_pTypeItems[5];
    std::vector<CTypeTreeItem*> m_vecTypeOrder;
    QMap<int, QString> m_mapSource;
    QColor m_color {QStringLiteral("#32a5e6")};
    // The Fix All pass and what it still waits for (rows of the grid, artist and album lists).
    CFixAllPass m_fix;
    int m_iPendingGrid = 0, m_iPendingArtist = 0, m_iPendingAlbum = 0;
    int m_iDoneCount = 0;
    int m_iPassTotal = 0;
    int m_iPassValued = 0;      // tracks of the current pass that received a value
    int m_iPassUnreached = 0;   // answers of the current pass that never reached the service
    EFixOutcome m_eFixOutcome = eFixOutcomeValues;
    QSet<void*> m_setValued;    // tracks of the run that received a value (a pass or the editor)
    ValueWriter m_writer;
    // The Unrecognized list: one row per track; the retry's idents of those tracks.
    QMap<void*, CTreeItem*> m_mapFailed;
    QMap<void*, int> m_mapIdentOf;   // track -> its source ident (from the analysis)
    QMap<int, void*> m_mapRetry;     // source ident -> track, while a retry runs
    int m_iFailedWorking = 0;
    QList<CListItem*> m_movedGrid;
    QList<CTreeItem*> m_movedArtist, m_movedAlbum;
    CArtworkList* m_pArtworkList = nullptr;
    CShowMaxPicture* m_pShowMax = nullptr;

    QMutex m_mutexSnapshot;
    std::vector<ApplyRow> m_vecApplyRows;
    int m_iReplaceWord = 0;
    bool m_bPrepared = false;   // PrepareApply took the word for the next apply
    std::vector<void*> m_vecRemovedMissing;   // missing-file tracks the last apply removed
    std::unique_ptr<CGuiInbox> m_pInbox;   // the apply thread's end, run on the GUI thread
};
