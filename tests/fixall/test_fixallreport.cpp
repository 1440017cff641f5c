// Fix All in the analysis report, as a user runs it: files with missing tags and covers, loaded
// and analysed by the real engine, listed by the report, identified by the real recognizer
// against loopback HTTPS services; the rows, the score's progress and the engine's values after.
#include "FixAllServer.h"
#include "ReportRun.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "treeitem.h"
#include "treeobj.h"

#include <librarybridge.h>
#include <twinseek.h>

#include <QSignalSpy>

using namespace melodrix::test;

namespace {

constexpr int kMask = 0x8010C00;

class FixAllReport : public HomeTest {
protected:
    void SetUp() override
    {
        audioTemplateDir();
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CConfig* config = CConfig::instance();
        QDir().mkpath(config->GetLogFile());
        QDir().mkpath(config->GetDowndImgPath());
        CreateImage();
        ASSERT_TRUE(sharedTestPki(pki));
        ASSERT_TRUE(peer.start(pki));
        peer.writeConfig();
        link = std::make_unique<CMusicLink>(&owner);
        report = std::make_unique<CAnalyReport>(nullptr);
        report->SetMusicLink(link.get());
    }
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
    void run()
    {
        const std::vector<TrackSpec> specs = {
            {QStringLiteral("a.mp3"), Tags{QStringLiteral("A"), {}, {}, {}, 0}, false},
            {QStringLiteral("b.m4a"), Tags{QStringLiteral("B"), {}, {}, {}, 0}, false},
        };
        paths = makeTracks(home.path(QStringLiteral("music")), specs);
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
    std::vector<CTreeItem*> rows(QTreeWidget* list) const
    {
        std::vector<CTreeItem*> out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out.push_back(dynamic_cast<CTreeItem*>(list->topLevelItem(i)));
        return out;
    }

    TestPki pki;
    FixAllServer peer;
    RunOwner owner;
    std::unique_ptr<CMusicLink> link;
    std::unique_ptr<CAnalyReport> report;
    QStringList paths;
};

TEST_F(FixAllReport, IdentifiedTracksAreWrittenAndTheirRowsFixed)
{
    run();
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    QSignalSpy progress(report.get(), &CAnalyReport::ReportFixInfo);
    report->FixAnalyList();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 60000));
    ASSERT_EQ(report->ArtistList()->topLevelItemCount(), 2);
    for (CTreeItem* row : rows(report->ArtistList())) {
        EXPECT_EQ(row->GetFixState(), ROW_FIX_DONE);
        EXPECT_EQ(row->text(2), QStringLiteral("Served Artist"));
        const tagMMusicInfo* info = nullptr;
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
    EXPECT_EQ(progress.last().at(1).toInt(), 10000);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(report->IsNeedApply());
}

TEST_F(FixAllReport, UnidentifiedTracksFailAndThePassStillEnds)
{
    run();
    peer.answer.message = QStringLiteral("No result");
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    report->FixAnalyList();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 60000));
    EXPECT_EQ(states(rows(report->ArtistList())), (std::vector<int>{ROW_FIX_FAILED, ROW_FIX_FAILED}));
    EXPECT_EQ(report->ArtistList()->m_nFixedNum, 0);
    EXPECT_FALSE(report->IsNeedFix());
}

TEST_F(FixAllReport, HomeMidPassDropsTheAnswers)
{
    run();
    peer.answer.delayMs = 500;
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    report->FixAnalyList();
    ASSERT_TRUE(waitUntil([&] { return peer.identifyCount() == 2; }, 60000));
    report->SetExitFlag(true);
    report->StopWorking();
    waitUntil([] { return false; }, 1000);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_EQ(report->ArtistList()->topLevelItemCount(), 0);
    report->WaitForAcrThreadPoolFinished();
}

} // namespace
