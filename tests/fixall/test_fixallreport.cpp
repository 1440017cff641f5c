// Fix All in the analysis report, as a user runs it: files with missing tags and covers, loaded
// and analysed by the real engine, listed by the report, identified by the real recognizer
// against loopback HTTPS services; the rows, the score's progress and the engine's values after.
#include "FixAllServer.h"
#include "artworklist.h"
#include "ReportRun.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "treeitem.h"
#include "treeobj.h"

#include <librarybridge.h>
#include <twinseek.h>

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>

using namespace melodrix::test;

namespace {

// Holds the artist, album and cover bits (0x400, 0x800, 0x8000000) that the editor test writes
// with. Analysis and report must get the same mask, so that the report lists what was analysed.
constexpr int kMask = 0x8010C00;

class FixAllReport : public HomeTest {
protected:
    void SetUp() override
    {
        audioTemplateDir();
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CConfig* config = CConfig::instance();
        // Both paths are used as directories. mkpath creates missing parents and is content with a
        // directory that exists.
        QDir().mkpath(config->GetLogFile());
        QDir().mkpath(config->GetDowndImgPath());
        CreateImage();
        ASSERT_TRUE(sharedTestPki(pki));
        ASSERT_TRUE(peer.start(pki));
        peer.writeConfig();
        link = std::make_unique<CMusicLink>(&owner);
        report = std::make_unique<CAnalyReport>(nullptr);
        // The report keeps working with this bare pointer, so the link has to outlive it.
        report->SetMusicLink(link.get());
    }
    // The order matters. The report goes first because it uses the link, then the link, and only
    // then the calls that take down engine, images and configuration. Left to the destructors,
    // report and link would go after those calls, since members are destroyed once TearDown is
    // over.
    void TearDown() override
    {
        report.reset();
        link.reset();
        DedupeDealloc();
        DestroyAgent_kvt();
        DestroyImage();
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    // Prepares the state in which a user presses Fix All: two tracks that have only a title,
    // loaded, analysed and listed. Tests that replace the report must do so before this call,
    // because it fills whichever report is current; changes to the served answer may follow it, as
    // nothing is asked yet.
    void run()
    {
        const std::vector<TrackPlan> plans = {
            {QStringLiteral("a.mp3"), Tags{QStringLiteral("A"), {}, {}, {}, 0}, false},
            {QStringLiteral("b.m4a"), Tags{QStringLiteral("B"), {}, {}, {}, 0}, false},
        };
        paths = makeTracks(home.path(QStringLiteral("music")), plans);
        ASSERT_EQ(paths.size(), 2);
        ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
        fillReport(*link, *report, kMask);
        report->ShowReport(false);
        ASSERT_EQ(report->SourceManager().size(), 2);
    }
    template <typename Row>
    static std::vector<int> states(const std::vector<Row*>& rows)
    {
        std::vector<int> out;
        for (Row* r : rows)
            out.push_back(r->GetFixState());
        return out;
    }
    // The cast gives null for an item of another type, and the callers use the rows unchecked, so
    // these lists must hold CTreeItem rows only.
    std::vector<CTreeItem*> rows(QTreeWidget* list) const
    {
        std::vector<CTreeItem*> out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out.push_back(dynamic_cast<CTreeItem*>(list->topLevelItem(i)));
        return out;
    }

    TestPki pki;
    FixAllServer peer;
    // Declared before link, which is given its address, so it is destroyed later.
    RunOwner owner;
    std::unique_ptr<CMusicLink> link;
    std::unique_ptr<CAnalyReport> report;
    QStringList paths;
};

TEST_F(FixAllReport, IdentifiedTracksAreWrittenAndTheirRowsFixed)
{
    run();
    // The spies are created before the pass starts, so that no early signal is missed.
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    QSignalSpy progress(report.get(), &CAnalyReport::ReportFixInfo);
    report->FixAnalyList();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 60000));
    ASSERT_EQ(report->ArtistList()->topLevelItemCount(), 2);
    for (CTreeItem* row : rows(report->ArtistList())) {
        EXPECT_EQ(row->GetFixState(), ROW_FIX_DONE);
        EXPECT_EQ(row->text(2), QStringLiteral("Served Artist"));
        const tagMMusicInfo* info = nullptr;
        // The row's text could be right while the engine was never written, so the engine's
        // current values are read as well.
        ASSERT_EQ(link->GetMusicInfo(row->GetID(), &info, MM_INFO_CURRENT), 0);
        EXPECT_EQ(info->Artist, QStringLiteral("Served Artist"));
        EXPECT_EQ(info->Album, QStringLiteral("Served Album"));
        EXPECT_EQ(info->Year, QStringLiteral("1999"));
    }
    EXPECT_EQ(report->ArtistList()->m_nFixedNum, 2);
    EXPECT_EQ(report->AlbumList()->m_nFixedNum, 2);
    CListWidget* grid = report->ArtworkList();
    ASSERT_EQ(grid->count(), 2);
    for (int i = 0; i < grid->count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(grid->item(i));
        EXPECT_EQ(cell->GetItemSate(), CListItem::eFixed);
        EXPECT_FALSE(QImage(cell->GetArtworkPath()).isNull());
    }
    EXPECT_EQ(grid->SuccessNum(), 2);
    ASSERT_FALSE(progress.isEmpty());
    // Only the last report is checked: with both tracks fixed the second argument has to end at
    // 10000.
    EXPECT_EQ(progress.last().at(1).toInt(), 10000);
    EXPECT_EQ(complete.count(), 1);
    // The new values are in the engine but still wait to be applied.
    EXPECT_TRUE(report->IsNeedApply());
}

TEST_F(FixAllReport, UnidentifiedTracksMoveIntoTheUnrecognizedList)
{
    run();
    // The service still answers, only without a match; the tracks fail by the message and not by a
    // broken connection.
    peer.answer.message = QStringLiteral("No result");
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    QSignalSpy moving(report.get(), &CAnalyReport::MoveFailedItemState);
    QSignalSpy moved(report.get(), &CAnalyReport::MoveFailedItemStateOK);
    report->FixAnalyList();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 60000));
    // Every failed row left its list; each track has one checked Unrecognized row.
    EXPECT_EQ(report->ArtistList()->topLevelItemCount(), 0);
    EXPECT_EQ(report->AlbumList()->topLevelItemCount(), 0);
    EXPECT_EQ(report->ArtworkList()->count(), 0);
    QStringList names;
    // Each track had failed rows in several lists, yet it may appear here only once, ready ticked
    // for a retry.
    for (CTreeItem* row : rows(report->UnrecognizedList())) {
        EXPECT_EQ(row->checkState(0), Qt::Checked);
        EXPECT_FALSE(row->icon(1).isNull());
        names << row->text(2);
    }
    // The two requests run side by side, so the order of the rows is not fixed.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(report->ArtistList()->m_nFixedNum, 0);
    // No unprocessed row is left in the lists, so a new Fix All would have nothing to do.
    EXPECT_FALSE(report->IsNeedFix());
    // The move is announced once for the whole batch, not once per track.
    EXPECT_EQ(moving.count(), 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(FixAllReport, RetryIdentifiesOnlyTheUnrecognizedTracks)
{
    run();
    // Which track meets the failure depends on the threads, so the test reads it from the
    // Unrecognized row below instead of assuming it.
    peer.answer.failFirst = 1;   // one track fails, the other is fixed
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    report->FixAnalyList();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 60000));
    ASSERT_EQ(report->UnrecognizedList()->topLevelItemCount(), 1);
    ASSERT_EQ(report->ArtistList()->topLevelItemCount(), 1);
    const QString failedName = report->UnrecognizedList()->topLevelItem(0)->text(2);
    void* failed = trackOf(*link, failedName == QStringLiteral("A") ? QStringLiteral("a.mp3")
                                                                    : QStringLiteral("b.m4a"));
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(report->IsNeedFix());   // Refix now retries instead of running Fix All

    // The server's count goes on from the first pass, so only the difference tells what the retry
    // asked: one track, although the list of fixed ones holds another.
    const int before = peer.identifyCount();
    report->StartFixFailed();
    // The spy still holds the first pass's completion, so the retry is over at the second.
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 1; }, 60000));
    EXPECT_EQ(peer.identifyCount() - before, 1);
    // The identified track left the Unrecognized list and got fixed rows in its lists.
    EXPECT_EQ(report->UnrecognizedList()->topLevelItemCount(), 0);
    ASSERT_EQ(report->ArtistList()->topLevelItemCount(), 2);
    ASSERT_EQ(report->AlbumList()->topLevelItemCount(), 2);
    ASSERT_EQ(report->ArtworkList()->count(), 2);
    EXPECT_EQ(states(rows(report->ArtistList())), (std::vector<int>{ROW_FIX_DONE, ROW_FIX_DONE}));
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(link->GetMusicInfo(failed, &info, MM_INFO_CURRENT), 0);
    EXPECT_EQ(info->Artist, QStringLiteral("Served Artist"));
    EXPECT_EQ(link->GetMusicState(failed), 0);
    // With both tracks fixed nothing is left to count against the library.
    EXPECT_EQ(report->CalculateScore(), 0);
    EXPECT_TRUE(report->IsNeedApply());
}

// The tag editor as the report sees it: the hand-over and the candidate cover it is shown.
class FakeEditor : public CReportEditor {
public:
    QWidget* Widget() override { return nullptr; }
    void SetMusicLink(CMusicLink*) override {}
    void SetItem(int, void*) override {}
    void HideModify() override {}
    bool IsCollapsed() const override { return true; }
    void EditHide() override {}
    void loadLanguage() override {}
    // Keeps the report's callback, so a test can call it as the editor would after a user's
    // change. No widget is needed for that.
    void SetEditedHandler(std::function<void(void*)> h) override { edited = std::move(h); }
    void ShowArtwork(const QString& path) override { shown << path; }

    std::function<void(void*)> edited;
    QStringList shown;
};

TEST_F(FixAllReport, EditedTrackLeavesTheUnrecognizedListWhenNothingIsMissing)
{
    auto editor = std::make_unique<FakeEditor>();
    // Taken before the move: the report owns the editor from then on, and this pointer is valid
    // only as long as that report lives.
    FakeEditor* fake = editor.get();
    // Replaces the report from SetUp, so the new one must be given the link again.
    report = std::make_unique<CAnalyReport>(nullptr, std::move(editor));
    report->SetMusicLink(link.get());
    ASSERT_TRUE(fake->edited);
    run();
    peer.answer.message = QStringLiteral("No result");
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    report->FixAnalyList();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 60000));
    ASSERT_EQ(report->UnrecognizedList()->topLevelItemCount(), 2);
    void* track = trackOf(*link, QStringLiteral("a.mp3"));
    ASSERT_NE(track, nullptr);
    // Searched anew on each call, because the row may be deleted by an edit and a kept pointer
    // would dangle.
    const auto rowOf = [&]() -> QTreeWidgetItem* {
        for (CTreeItem* row : rows(report->UnrecognizedList()))
            if (row->GetID() == track)
                return row;
        return nullptr;
    };
    // Plays the editor's save. The pointers in texts refer to the byte arrays in values, which
    // live until the call returns; their order must match the bits in mask. The engine is changed
    // here, and the report learns of it only through edited().
    const auto write = [&](int mask, std::vector<QByteArray> values) {
        std::vector<const char*> texts;
        for (const QByteArray& v : values)
            texts.push_back(v.constData());
        ASSERT_EQ(link->SetUserMusicInfo(track, mask, texts.data()), 0);
    };

    // Only the artist: the album and the cover are still missing, the row stays refreshed.
    write(0x400, {QByteArrayLiteral("Typed Artist")});
    fake->edited(track);
    ASSERT_NE(rowOf(), nullptr);
    EXPECT_EQ(rowOf()->text(4), QStringLiteral("Typed Artist"));
    EXPECT_EQ(rowOf()->text(5), QStringLiteral("Unknown Album"));
    // An edit that leaves the track incomplete sends no completion; the one further down, which
    // removes the row, brings the count to 2.
    EXPECT_EQ(complete.count(), 1);

    // Album and picture too: the row leaves, the track gets checked fixed rows everywhere.
    const QString cover = CConfig::instance()->GetDowndImgPath() + QStringLiteral("/typed.jpg");
    {
        // The enclosing block destroys the file object, which flushes and closes it before the
        // engine is given the path.
        QFile f(cover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(servedJpeg());
    }
    // The album comes first and the cover path last, as in the values of a recognized answer.
    write(0x800 | 0x8000000, {QByteArrayLiteral("Typed Album"), cover.toUtf8()});
    fake->edited(track);
    EXPECT_EQ(rowOf(), nullptr);
    EXPECT_EQ(report->UnrecognizedList()->topLevelItemCount(), 1);
    ASSERT_EQ(report->ArtistList()->topLevelItemCount(), 1);
    auto* artistRow = dynamic_cast<CTreeItem*>(report->ArtistList()->topLevelItem(0));
    EXPECT_EQ(artistRow->GetID(), track);
    EXPECT_EQ(artistRow->checkState(0), Qt::Checked);
    EXPECT_EQ(artistRow->GetFixState(), ROW_FIX_DONE);
    ASSERT_EQ(report->AlbumList()->topLevelItemCount(), 1);
    ASSERT_EQ(report->ArtworkList()->count(), 1);
    auto* cell = dynamic_cast<CListItem*>(report->ArtworkList()->item(0));
    EXPECT_EQ(cell->GetItemSate(), CListItem::eFixed);
    EXPECT_EQ(link->GetMusicState(track), 0);
    EXPECT_EQ(complete.count(), 2);
    EXPECT_TRUE(report->IsNeedApply());

    // The grid's cell opens the enlarged cover and the candidate strip, which shows the
    // current cover in the editor.
    report->ArtworkList()->itemDoubleClicked(cell);
    EXPECT_TRUE(report->EnlargedCover()->isVisible());
    EXPECT_FALSE(report->EnlargedCover()->PictureLabel()->pixmap().isNull());
    report->EnlargedCover()->hide();
    const int candidates = link->GetArtworkConut(track);
    ASSERT_GT(candidates, 0);
    report->ArtworkList()->SelectArtworkList(cell);
    EXPECT_TRUE(report->CandidatePopup()->isVisible());
    // The strip grows with the number of candidates: 95 pixels for each and 10 besides, so 105 for
    // one and 200 for two.
    EXPECT_EQ(report->CandidatePopup()->width(), candidates * 95 + 10);
    EXPECT_EQ(fake->shown.size(), 1);
    report->CandidatePopup()->hide();
}

TEST_F(FixAllReport, NotConfiguredIsShownOnceAndNothingIsAsked)
{
    run();
    // The configuration is taken away only after the report is filled, so the refusal comes from
    // Fix All itself.
    peer.writeConfig(false);
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    report->FixAnalyList();
    // The pass sends no completion when it is not configured, so the report has to send its own,
    // or whoever waits for the end would wait for ever.
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 10000));
    const auto boxes = report->findChildren<QMessageBox*>(QStringLiteral("FixNotConfigured"));
    ASSERT_EQ(boxes.size(), 1);
    // Still visible while the test runs on, so the box must be shown without blocking.
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("services.conf")));
    EXPECT_EQ(peer.identifyCount(), 0);
    EXPECT_EQ(complete.count(), 1);
    // Nothing was tried: the rows stay unprocessed in their lists, so Refix runs Fix All again.
    EXPECT_EQ(report->ArtistList()->topLevelItemCount(), 2);
    EXPECT_EQ(report->UnrecognizedList()->topLevelItemCount(), 0);
    EXPECT_TRUE(report->IsNeedFix());
    boxes[0]->close();
}

TEST_F(FixAllReport, HomeMidPassDropsTheAnswers)
{
    run();
    peer.answer.delayMs = 500;
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    report->FixAnalyList();
    // Both answers are now on their way, held back for 500 ms by the server.
    ASSERT_TRUE(waitUntil([&] { return peer.identifyCount() == 2; }, 60000));
    report->SetExitFlag(true);
    report->StopWorking();
    // Twice the server's delay, so late answers have had time to arrive and be dropped.
    waitUntil([] { return false; }, 1000);
    EXPECT_EQ(complete.count(), 0);
    // Stopping also empties the list, so a late answer would find no row to mark.
    EXPECT_EQ(report->ArtistList()->topLevelItemCount(), 0);
    // The workers must be done before TearDown destroys the report and the link.
    report->WaitForAcrThreadPoolFinished();
}

} // namespace
