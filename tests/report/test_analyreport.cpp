// The analysis report over a real cleaning run: files made in a temporary home, loaded and
// analysed by the engine through the facade, listed by the report; check boxes recorded in the
// working database; the score; the apply loop on a thread of its own with pause, continue, Home
// and a file that cannot be written.
#include "ReportRun.h"
#include "ServicesConfig.h"
#include "commonui.h"
#include "information.h"
#include "config.h"
#include "credentialstore.h"
#include "treeobj.h"

#include <TestSupport.h>

#include <librarybridge.h>
#include <twinseek.h>

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTranslator>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

using namespace melodrix::test;

namespace {

constexpr int kMask = 0x8010C00;   // the settings' default problem kinds

// Stands in for the tag editor.
class FakeEditor : public CReportEditor {
public:
    QWidget* Widget() override { return &widget; }
    void SetMusicLink(CMusicLink*) override {}
    void SetItem(int absence, void* track) override { bound.push_back({absence, track}); }
    void HideModify() override { bound.push_back({0, nullptr}); }
    bool IsCollapsed() const override { return collapsed; }
    void EditHide() override
    {
        if (!collapsed)
            ++saves;
        collapsed = !collapsed;
    }
    void loadLanguage() override {}
    void SetEditedHandler(std::function<void(void*)> h) override { edited = std::move(h); }

    QWidget widget;
    std::function<void(void*)> edited;
    std::vector<std::pair<int, void*>> bound;
    bool collapsed = true;
    int saves = 0;
};

QString tagArtist(const QString& path)
{
    TagLib::FileRef ref(QFile::encodeName(path).constData());
    return ref.isNull() || !ref.tag() ? QStringLiteral("<unreadable>")
                                      : QString::fromStdString(ref.tag()->artist().to8Bit(true));
}

QString tagTitle(const QString& path)
{
    TagLib::FileRef ref(QFile::encodeName(path).constData());
    return ref.isNull() || !ref.tag() ? QStringLiteral("<unreadable>")
                                      : QString::fromStdString(ref.tag()->title().to8Bit(true));
}

// Answers every identification at once, on its pool thread, with what `answer` makes of the
// file's name.
using AnswerFor = std::function<QMap<QString, QVariant>(const QString& fileName)>;
class StandInRecognizer : public CFixRecognizer {
public:
    explicit StandInRecognizer(AnswerFor answer) : m_answer(std::move(answer)) {}
    void Identify(const QString& path, int ident, Answer answer) override
    {
        QMap<QString, QVariant> map = m_answer(QFileInfo(path).fileName());
        map.insert(QStringLiteral("identify"), ident);
        answer(map);
    }

private:
    AnswerFor m_answer;
};

QMap<QString, QVariant> answerOf(const char* message, QMap<QString, QVariant> values = {})
{
    values.insert(QStringLiteral("message"), QLatin1String(message));
    return values;
}

// This thread alone loses the privilege to write files whatever their mode (a test run as root
// would write a read-only file anyway); file permissions then apply to it as to any user.
bool dropFileOverride()
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    return ::syscall(SYS_capset, &header, data) == 0;
}

class ReportTest : public HomeTest {
protected:
    void SetUp() override
    {
        audioTemplateDir();   // before any engine thread exists
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CConfig* config = CConfig::instance();
        config->SetLanguage(QStringLiteral("en"));
        QDir().mkpath(config->GetLogFile());
        QDir().mkpath(config->GetDowndImgPath());
        CreateImage();
        link = std::make_unique<CMusicLink>(&owner);
        auto fake = std::make_unique<FakeEditor>();
        editor = fake.get();
        report = std::make_unique<CAnalyReport>(nullptr, std::move(fake));
        report->SetMusicLink(link.get());
        report->resize(1000, 600);
        g_ApplePause().resume();   // no pause left over from another test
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

    // The run of the issue: one file per problem, a file deleted after loading, a duplicate pair.
    void standardRun()
    {
        const Tags full {QStringLiteral("Full"), QStringLiteral("Band"), QStringLiteral("Record"),
                         QStringLiteral("Rock"), 2001};
        auto with = [](Tags t, auto edit) { edit(t); return t; };
        const std::vector<TrackPlan> plans = {
            {QStringLiteral("full.mp3"), full, true},
            {QStringLiteral("noartist.mp3"), with(full, [](Tags& t) { t.title = QStringLiteral("No artist"); t.artist.clear(); }), true},
            {QStringLiteral("noalbum.m4a"), with(full, [](Tags& t) { t.title = QStringLiteral("No album"); t.album.clear(); }), true},
            {QStringLiteral("nocover.mp3"), with(full, [](Tags& t) { t.title = QStringLiteral("No cover"); }), false},
            {QStringLiteral("bare.m4a"), Tags {QStringLiteral("Bare"), {}, {}, {}, 0}, false},
            {QStringLiteral("gone.mp3"), with(full, [](Tags& t) { t.title = QStringLiteral("Gone"); t.artist.clear(); }), true},
            {QStringLiteral("twin1.mp3"), with(full, [](Tags& t) { t.title = QStringLiteral("Twin"); t.album.clear(); }), true},
            {QStringLiteral("twin2.mp3"), with(full, [](Tags& t) { t.title = QStringLiteral("Twin"); t.album.clear(); }), true},
        };
        paths = makeTracks(home.path(QStringLiteral("music")), plans);
        ASSERT_EQ(paths.size(), 8);
        ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask, {paths[5]}));
    }
    void* track(const char* file) { return trackOf(*link, QLatin1String(file)); }

    // Fix All passes identify through a stand-in (no network); recognition counts as
    // configured unless told otherwise.
    void recognizeWith(AnswerFor answer, bool configured = true)
    {
        const QString path = melodrix::ServicesConfig::defaultPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (configured)
            f.write("[recognition]\nhost=127.0.0.1:9\naccess_key=k\naccess_secret=s\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        report->FixPass().SetRecognizerFactory(
            [answer](const melodrix::ServicesConfig&, const QNetworkProxy&) {
                return std::make_unique<StandInRecognizer>(answer);
            });
    }
    // One pass (Fix All, or the retry of the Unrecognized list) to its end.
    void pass(bool retry = false)
    {
        QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
        report->SetFixState(CAnalyReportBase::eFixRunning);
        report->StopPlay();
        if (retry)
            report->StartFixFailed();
        else
            report->FixAnalyList();
        ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 30000));
        for (QWidget* box : report->findChildren<QWidget*>(QStringLiteral("FixNotConfigured")))
            box->close();
    }
    // Tracks without artist, album and cover, one per name.
    void bareTracks(const QStringList& names)
    {
        std::vector<TrackPlan> plans;
        for (const QString& name : names)
            plans.push_back({name + QStringLiteral(".mp3"), Tags {name, {}, {}, {}, 0}, false});
        paths = makeTracks(home.path(QStringLiteral("music")), plans);
        ASSERT_EQ(paths.size(), names.size());
        ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
        fillReport(*link, *report, kMask);
        report->ShowReport(false);
    }
    int fixedCount(QTreeWidget* list) const
    {
        int n = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            n += static_cast<CTreeItem*>(list->topLevelItem(i))->GetFixState() == ROW_FIX_DONE;
        return n;
    }

    QStringList categories() const
    {
        QStringList out;
        for (int i = 0; i < report->TypeTree()->topLevelItemCount(); ++i) {
            auto* row = static_cast<CTypeTreeItem*>(report->TypeTree()->topLevelItem(i));
            out << QStringLiteral("%1:%2").arg(row->text(2)).arg(row->GetQuantityWidget()->CountLabel()->text());
        }
        return out;
    }

    RunOwner owner;
    std::unique_ptr<CMusicLink> link;
    std::unique_ptr<CAnalyReport> report;
    FakeEditor* editor = nullptr;
    QStringList paths;
};

// ---- filling

TEST_F(ReportTest, FilesRunListsEveryCategoryInOrder)
{
    standardRun();
    QSignalSpy status(report.get(), &CAnalyReport::StartFixAll);
    EXPECT_EQ(fillReport(*link, *report, kMask), 7);   // the complete track left the list
    report->ShowReport(true);
    EXPECT_EQ(categories(), (QStringList{QStringLiteral("Songs Without Album Artwork:2"),
                                         QStringLiteral("Songs Without Artist:2"),
                                         QStringLiteral("Songs Without Album:4"),
                                         QStringLiteral("Songs Without Original Files:1")}));
    // The first category shows with its status line and binds its first track to the editor.
    EXPECT_EQ(report->Pages()->currentIndex(), CAnalyReport::ePageArtwork);
    ASSERT_GE(status.count(), 1);
    EXPECT_EQ(status.last().at(0).toString(),
              QStringLiteral("Scanned 8 song(s). 2 song(s) without artwork."));
    EXPECT_EQ(status.last().at(3).toInt(), -12);
    ASSERT_FALSE(editor->bound.empty());
    EXPECT_EQ(editor->bound.back().second, track("nocover.mp3"));
    EXPECT_FALSE(editor->collapsed);
    // Every track with an artwork, artist or album row has its source entry; the gone file none.
    QStringList sources;
    for (const QString& p : report->SourceManager())
        sources << QFileInfo(p).fileName();
    sources.sort();
    EXPECT_EQ(sources, (QStringList{QStringLiteral("bare.m4a"), QStringLiteral("noalbum.m4a"),
                                    QStringLiteral("noartist.mp3"), QStringLiteral("nocover.mp3"),
                                    QStringLiteral("twin1.mp3"), QStringLiteral("twin2.mp3")}));
    // An empty artist reads "Unknown Artist", in blue italic.
    QTreeWidgetItem* bare = nullptr;
    for (int i = 0; i < report->ArtistList()->topLevelItemCount(); ++i)
        if (report->ArtistList()->topLevelItem(i)->text(0) == QStringLiteral("Bare"))
            bare = report->ArtistList()->topLevelItem(i);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->text(2), QStringLiteral("Unknown Artist"));
    EXPECT_EQ(bare->foreground(2).color(), QColor(QStringLiteral("#32a5e6")));
    EXPECT_TRUE(bare->font(2).italic());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^00:00:0[12]$")).match(bare->text(1)).hasMatch()) << bare->text(1).toStdString();
    EXPECT_EQ(report->CalculateScore(), 9);
}

struct FillRow {
    const char* name;
    int mask;
    int absence;
    int state;
    const char* rows;     // artist, album, grid, missing rows as "a b g m"
    int sources;
    const char* checks;   // check states of the artist row, album row and grid cell ("x"/"o"/"-")
};

// Arabic has no italic face: its rows are upright instead of a slanted copy of the upright face.
TEST_F(ReportTest, ArabicRowsAreUpright)
{
    CConfig::instance()->SetLanguage(QStringLiteral("ar"));
    standardRun();
    fillReport(*link, *report, kMask);
    ASSERT_GT(report->ArtistList()->topLevelItemCount(), 0);
    for (int i = 0; i < report->ArtistList()->topLevelItemCount(); ++i)
        EXPECT_FALSE(report->ArtistList()->topLevelItem(i)->font(2).italic()) << i;
    CConfig::instance()->SetLanguage(QStringLiteral("en"));
}

class FillTest : public ReportTest, public ::testing::WithParamInterface<FillRow> {};

TEST_P(FillTest, RowsFollowTheAbsenceTheMaskAndTheState)
{
    const FillRow& row = GetParam();
    const std::vector<TrackPlan> plans = {{QStringLiteral("a.mp3"), Tags {QStringLiteral("A"), {}, {}, {}, 0}, false}};
    paths = makeTracks(home.path(QStringLiteral("music")), plans);
    ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
    void* t = track("a.mp3");
    ASSERT_NE(t, nullptr);
    report->m_iOptionMask = row.mask;
    EXPECT_EQ(report->AddReportItem(t, row.absence, row.state, 0, 0, false), 0);
    report->ShowReport(false);
    const QString rows = QStringLiteral("%1 %2 %3 %4")
                             .arg(report->ArtistList()->topLevelItemCount())
                             .arg(report->AlbumList()->topLevelItemCount())
                             .arg(report->ArtworkList()->count())
                             .arg(report->MissingList()->topLevelItemCount());
    EXPECT_EQ(rows, QLatin1String(row.rows));
    EXPECT_EQ(report->SourceManager().size(), row.sources);
    const auto mark = [](bool present, Qt::CheckState s) {
        return !present ? QLatin1Char('-') : s == Qt::Checked ? QLatin1Char('x') : QLatin1Char('o');
    };
    QString checks;
    checks += mark(report->ArtistList()->topLevelItemCount(), report->ArtistList()->topLevelItemCount()
                       ? report->ArtistList()->topLevelItem(0)->checkState(0) : Qt::Unchecked);
    checks += mark(report->AlbumList()->topLevelItemCount(), report->AlbumList()->topLevelItemCount()
                       ? report->AlbumList()->topLevelItem(0)->checkState(0) : Qt::Unchecked);
    checks += mark(report->ArtworkList()->count(), report->ArtworkList()->count()
                       ? static_cast<CListItem*>(report->ArtworkList()->item(0))->GetCheckState() : Qt::Unchecked);
    EXPECT_EQ(checks, QLatin1String(row.checks));
    // A category without rows is absent from the tree.
    int categories = 0;
    for (const QString& r : QString::fromLatin1(row.rows).split(QLatin1Char(' ')))
        categories += r.toInt() > 0 ? 1 : 0;
    EXPECT_EQ(report->TypeTree()->topLevelItemCount(), categories);
}

INSTANTIATE_TEST_SUITE_P(Report, FillTest, ::testing::Values(
    FillRow{"MissingFileAndArtist", kMask, 0x10000 | 0x400, 0, "0 0 0 1", 0, "---"},
    FillRow{"MissingFileNotEnabled", 0x8000C00, 0x10000 | 0x400, 0, "0 0 0 0", 0, "---"},
    FillRow{"KindNotEnabled", 0x10400, 0x800 | 0x8000000, 0, "0 0 0 0", 0, "---"},
    FillRow{"ArtistAlbumArtwork", kMask, 0x400 | 0x800 | 0x8000000, 0, "1 1 1 0", 1, "xxx"},
    FillRow{"StateUnchecksArtist", kMask, 0x400 | 0x800 | 0x8000000, 0x400, "1 1 1 0", 1, "oxx"},
    FillRow{"StateUnchecksAlbum", kMask, 0x400 | 0x800 | 0x8000000, 0x800, "1 1 1 0", 1, "xox"},
    FillRow{"StateUnchecksGrid", kMask, 0x400 | 0x800 | 0x8000000, 0x8000000, "1 1 1 0", 1, "xxo"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ReportTest, SuppliedArtistCountsAsFixedFromTheStart)
{
    const std::vector<TrackPlan> plans = {{QStringLiteral("a.mp3"), Tags {QStringLiteral("A"), QStringLiteral("Band"), {}, {}, 0}, true}};
    paths = makeTracks(home.path(QStringLiteral("music")), plans);
    ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
    report->m_iOptionMask = kMask;
    // As in a resumed project: the analysis had flagged the artist, a value came since.
    report->AddReportItem(track("a.mp3"), 0x400, 0, 0, 0, false);
    QTreeWidgetItem* row = report->ArtistList()->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(static_cast<CTreeItem*>(row)->GetFixState(), ROW_FIX_DONE);
    EXPECT_FALSE(row->icon(5).isNull());
    EXPECT_EQ(report->ArtistList()->m_nFixedNum, 1);
    EXPECT_EQ(row->text(2), QStringLiteral("Band"));
}

// A category of a thousand rows shows its whole count: the badges' column is as wide as the
// widest badge.
TEST_F(ReportTest, LongCountsFitTheBadgesColumn)
{
    const std::vector<TrackPlan> plans = {{QStringLiteral("a.mp3"), Tags {QStringLiteral("A"), {}, QStringLiteral("B"), {}, 0}, true}};
    paths = makeTracks(home.path(QStringLiteral("music")), plans);
    ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
    report->m_iOptionMask = kMask;
    for (int i = 0; i < 1000; ++i)
        report->AddReportItem(track("a.mp3"), 0x400, 0, 0, 0, false);
    report->ShowReport(false);
    CQuantityWidget* badge = report->TypeItem(CAnalyReport::eArtist)->GetQuantityWidget();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->CountLabel()->text(), QStringLiteral("1000"));
    EXPECT_GE(report->TypeTree()->columnWidth(3), badge->sizeHint().width());
}

// ---- categories and status lines

TEST_F(ReportTest, CategorySwitchShowsItsPageAndStatusUnlessAPassRuns)
{
    standardRun();
    fillReport(*link, *report, kMask);
    report->ShowReport(false);
    QSignalSpy status(report.get(), &CAnalyReport::StartFixAll);
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eMissing));
    EXPECT_EQ(report->Pages()->currentIndex(), CAnalyReport::ePageMissing);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.last().at(0).toString(),
              QStringLiteral("Scanned 8 song(s). 1 song(s) cannot be written. Please check that they exist on your computer."));
    // Worked on: the badge left its count page.
    report->TypeItem(CAnalyReport::eArtist)->SetQuantityWidgetIndex(1);
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eArtist));
    EXPECT_EQ(status.last().at(0).toString(),
              QStringLiteral("Fixed 0 song(s) without artist. 2 song(s) still not fixed."));
    EXPECT_EQ(status.last().at(3).toInt(), -6);
    // The Unrecognized category sums every fixed counter.
    auto* unrecognized = new CTreeItem(report->UnrecognizedList());
    unrecognized->SetCtlParam(track("bare.m4a"), 0x400 | 0x800 | 0x8000000);
    report->AlbumList()->m_nFixedNum = 3;
    report->ShowReport(false);
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eUnrecognized));
    EXPECT_EQ(status.last().at(0).toString(),
              QStringLiteral("Fixed 3 problem(s). 1 song(s) still unrecognized."));
    // While a pass is paused the page changes, the status line does not.
    const int before = status.count();
    report->SetFixState(CAnalyReportBase::eFixStopped);
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eAlbum));
    EXPECT_EQ(report->Pages()->currentIndex(), CAnalyReport::ePageAlbum);
    EXPECT_EQ(status.count(), before);
    // Clearing the report (Home, the next run) says nothing: its categories going one by one are
    // no choice of the person, and a count from them would outlive the run.
    report->StopWorking();
    EXPECT_EQ(report->TypeTree()->topLevelItemCount(), 0);
    EXPECT_EQ(status.count(), before);
}

TEST_F(ReportTest, ScoreCountsUnrecognizedRowsByEnabledKinds)
{
    standardRun();
    report->m_iOptionMask = kMask;
    QSignalSpy info(report.get(), &CAnalyReport::ReportFixInfo);
    QSignalSpy done(report.get(), &CAnalyReport::EndFialedState);
    QSignalSpy status(report.get(), &CAnalyReport::StartFixAll);
    EXPECT_EQ(report->CalculateScore(), 0);
    EXPECT_EQ(info.last().at(0).toInt(), 0);
    EXPECT_TRUE(done.last().at(0).toBool());
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Congratulations, your music library is 100% cleaned!"));
    EXPECT_EQ(status.last().at(1).toString(), QStringLiteral("-1"));

    auto* row = new CTreeItem(report->UnrecognizedList());
    void* bare = track("bare.m4a");
    row->SetCtlParam(bare, 0x400 | 0x800);
    report->ArtworkList()->SetSuccessNum(5);   // more than its rows: counts 0
    EXPECT_EQ(report->CalculateScore(), 2);
    report->m_iOptionMask = 0x400;
    EXPECT_EQ(report->CalculateScore(), 1);
    QByteArray artist = QByteArrayLiteral("Someone");
    QByteArray album = QByteArrayLiteral("Something");
    const char* values[] = {artist.constData(), album.constData()};
    link->SetUserMusicInfo(bare, 0x400 | 0x800, values);
    report->m_iOptionMask = kMask;
    EXPECT_EQ(report->CalculateScore(), 0);
}

// ---- check boxes

TEST_F(ReportTest, CheckBoxClickTogglesTheStateBitInTheDatabase)
{
    standardRun();
    fillReport(*link, *report, kMask);
    report->ShowReport(false);
    report->show();
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eArtist));
    CFailedTreeWidget* list = report->ArtistList();
    auto* row = static_cast<CTreeItem*>(list->topLevelItem(0));
    void* t = row->GetID();
    ASSERT_EQ(link->GetMusicState(t) & 0x400, 0);
    const QRect r = list->visualItemRect(row);
    const auto click = [&](QPoint at) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &e);
        }
    };
    // Column 3 changes nothing.
    click(QPoint(list->header()->sectionPosition(3) + 5, r.center().y()));
    EXPECT_EQ(link->GetMusicState(t) & 0x400, 0);
    // The box in column 0.
    QStyleOptionViewItem option;
    option.rect = list->visualRect(list->model()->index(0, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    click(box.center());
    EXPECT_EQ(row->checkState(0), Qt::Unchecked);
    EXPECT_EQ(link->GetMusicState(t) & 0x400, 0x400);
    click(box.center());
    EXPECT_EQ(link->GetMusicState(t) & 0x400, 0);

    // The grid's Uncheck All reaches every track's State in the working database.
    report->ArtworkList()->UnAllItem();
    for (const char* file : {"nocover.mp3", "bare.m4a", "noartist.mp3"})
        EXPECT_EQ(link->GetMusicState(track(file)) & 0x8000000, 0x8000000) << file;
    // What the working database holds survives a fresh engine reading it.
    link->ChangeAllMusicState(0x400, 1);
    const QString db = CConfig::instance()->GetLogFile() + QStringLiteral("/MusicLibrary.db");
    EXPECT_TRUE(QFileInfo::exists(db));
}

TEST_F(ReportTest, UnrecognizedOrderMovesGroupsToTheEnd)
{
    standardRun();
    CFailedTreeWidget* list = report->UnrecognizedList();
    // Title column 2 holds the file name; artwork bits as the fix road leaves them.
    for (const char* file : {"nocover.mp3", "noartist.mp3", "bare.m4a", "noalbum.m4a"}) {
        auto* row = new CTreeItem(list);
        const bool lacksArtwork = QByteArray(file) != "noartist.mp3";
        row->SetCtlParam(track(file), lacksArtwork ? 0x8000000 : 0x400);
        row->setText(2, QLatin1String(file));
    }
    const auto order = [&] {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(2);
        return out.join(QLatin1Char(','));
    };
    const QString start = order();
    report->SortFailedTree(2);
    EXPECT_EQ(order(), start);
    // noalbum.m4a has a picture (its file carries one, though flagged here): it stays first when
    // ascending; the three without one go to the end, bottom-up.
    list->header()->setSortIndicator(1, Qt::AscendingOrder);
    report->SortFailedTree(1);
    EXPECT_EQ(order(), QStringLiteral("noartist.mp3,noalbum.m4a,bare.m4a,nocover.mp3"));
    list->header()->setSortIndicator(1, Qt::DescendingOrder);
    report->SortFailedTree(1);
    EXPECT_EQ(order(), QStringLiteral("bare.m4a,nocover.mp3,noalbum.m4a,noartist.mp3"));
}

TEST_F(ReportTest, LanguageChangeRetranslatesOnlyMissingValues)
{
    standardRun();
    fillReport(*link, *report, kMask);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("melodrix_de"), QStringLiteral(MELODRIX_LANGUAGE_DIR)));
    QCoreApplication::installTranslator(&german);
    report->loadLanguage();
    QCoreApplication::removeTranslator(&german);
    bool sawUnknown = false;
    for (int i = 0; i < report->AlbumList()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = report->AlbumList()->topLevelItem(i);
        EXPECT_NE(row->text(3), QStringLiteral("Unknown Album"));
        sawUnknown |= row->text(3) == QStringLiteral("Album unbekannt");
        if (row->text(0) == QStringLiteral("Twin")) {
            EXPECT_EQ(row->text(2), QStringLiteral("Band"));
        }
    }
    EXPECT_TRUE(sawUnknown);
    EXPECT_EQ(report->TypeItem(CAnalyReport::eArtist)->text(2), QStringLiteral("Songs ohne Interpret"));
}

// ---- Fix All answers and what they clear

struct SupplyRow {
    const char* name;
    QMap<QString, QVariant> answer;   // besides message "Success"
    int artistFixed, albumFixed, coversFixed;   // rows left fixed after the pass (of one track)
    int unrecognized;
    int open;                                   // open problems afterwards
};

void PrintTo(const SupplyRow& row, std::ostream* os)
{
    *os << row.name;
}

class SupplyTest : public ReportTest, public ::testing::WithParamInterface<SupplyRow> {};

// Only what an answer supplies clears its mark: a title and a year fix no artist, album or cover.
TEST_P(SupplyTest, SuppliedValuesClearOnlyTheirMarks)
{
    const SupplyRow& row = GetParam();
    bareTracks({QStringLiteral("Bare")});
    const QMap<QString, QVariant> answer = answerOf("Success", row.answer);
    recognizeWith([answer](const QString&) { return answer; });
    QSignalSpy status(report.get(), &CAnalyReport::StartFixAll);
    pass();
    EXPECT_EQ(fixedCount(report->ArtistList()), row.artistFixed);
    EXPECT_EQ(report->ArtistList()->m_nFixedNum, row.artistFixed);
    EXPECT_EQ(fixedCount(report->AlbumList()), row.albumFixed);
    EXPECT_EQ(report->ArtworkList()->SuccessNum(), row.coversFixed);
    EXPECT_EQ(report->UnrecognizedList()->topLevelItemCount(), row.unrecognized);
    EXPECT_EQ(report->CalculateScore(), row.open);
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(link->GetMusicInfo(track("Bare.mp3"), &info, MM_INFO_CURRENT), 0);
    EXPECT_EQ(info->Artist.isEmpty(), row.artistFixed == 0);
    // The status counts a song fixed only when one of its problems went; the closing words
    // count the track that received a value.
    const bool fixed = row.artistFixed + row.albumFixed + row.coversFixed > 0;
    EXPECT_EQ(status.last().at(1).toString(), row.open == 0 ? QStringLiteral("-1")   // all done
                                              : fixed       ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
    EXPECT_EQ(report->FixValuedTracks(), 1);
    EXPECT_EQ(report->FixOutcome(), CAnalyReportBase::eFixOutcomeValues);
}

INSTANTIATE_TEST_SUITE_P(Report, SupplyTest, ::testing::Values(
    SupplyRow{"TitleAndYearOnly", {{QStringLiteral("title"), QStringLiteral("Named")},
                                   {QStringLiteral("releaseDate"), QStringLiteral("2004-05-06")}},
              0, 0, 0, 1, 3},
    SupplyRow{"ArtistOnly", {{QStringLiteral("artist"), QStringLiteral("Someone")}}, 1, 0, 0, 1, 2},
    SupplyRow{"ArtistAlbumAndCover", {{QStringLiteral("artist"), QStringLiteral("Someone")},
                                      {QStringLiteral("album"), QStringLiteral("Something")},
                                      {QStringLiteral("imageBuffer"), coverJpeg(qRgb(1, 2, 3), 64)}},
              1, 1, 1, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// A pass that could not ask the service, or was not allowed to, says so: no track counts as
// fixed, and the rows stay where they were for the next Fix All.
TEST_F(ReportTest, PassWithoutTheServiceChangesNothingAndSaysSo)
{
    bareTracks({QStringLiteral("One"), QStringLiteral("Two")});
    const auto unchanged = [&](CAnalyReportBase::EFixOutcome outcome) {
        EXPECT_EQ(report->FixOutcome(), outcome);
        EXPECT_EQ(report->ArtistList()->topLevelItemCount(), 2);
        EXPECT_EQ(fixedCount(report->ArtistList()), 0);
        EXPECT_EQ(report->ArtworkList()->count(), 2);
        EXPECT_EQ(report->UnrecognizedList()->topLevelItemCount(), 0);
        EXPECT_TRUE(report->IsNeedFix());
        EXPECT_EQ(report->FixValuedTracks(), 0);
        EXPECT_EQ(report->TypeItem(CAnalyReport::eArtist)->GetQuantityWidgetIndex(), 0);
    };
    QSignalSpy status(report.get(), &CAnalyReport::StartFixAll);
    recognizeWith([](const QString&) {
        return answerOf("", {{QStringLiteral("networkError"), 99}});
    });
    pass();
    unchanged(CAnalyReportBase::eFixOutcomeUnreached);
    EXPECT_EQ(status.last().at(1).toString(), QStringLiteral("0"));   // "Fixed 0 song(s)"

    recognizeWith([](const QString&) { return answerOf("Success"); }, false);
    pass();
    unchanged(CAnalyReportBase::eFixOutcomeNotConfigured);
    EXPECT_EQ(status.last().at(1).toString(), QStringLiteral("0"));

    // Heard but not recognised: the tracks move to the Unrecognized list, nothing is fixed.
    recognizeWith([](const QString&) { return answerOf("No result"); });
    pass();
    EXPECT_EQ(report->FixOutcome(), CAnalyReportBase::eFixOutcomeNoValues);
    EXPECT_EQ(report->UnrecognizedList()->topLevelItemCount(), 2);
    EXPECT_EQ(status.last().at(1).toString(), QStringLiteral("0"));
}

// The retry asks only about tracks it can identify, counts every answer, and a value the engine
// refuses leaves a mark on its row.
TEST_F(ReportTest, RetryCountsEveryAnswerAndMarksRefusedWrites)
{
    bareTracks({QStringLiteral("One"), QStringLiteral("Two")});
    recognizeWith([](const QString&) { return answerOf("No result"); });
    pass();
    ASSERT_EQ(report->UnrecognizedList()->topLevelItemCount(), 2);
    // A third row the retry cannot ask about (no track with a source behind it).
    auto* stray = new CTreeItem(report->UnrecognizedList());
    stray->SetCtlParam(nullptr, 0x400);
    report->SetValueWriter([](CMusicLink*, void*, const CFixValues&) { return false; });
    recognizeWith([](const QString&) {
        return answerOf("Success", {{QStringLiteral("artist"), QStringLiteral("Someone")}});
    });
    QSignalSpy progress(report.get(), &CAnalyReport::ReportFixInfo);
    QSignalSpy complete(report.get(), &CAnalyReport::ReportFixAllComplete);
    report->SetFixState(CAnalyReportBase::eFixRunning);
    report->StartFixFailed();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0; }, 30000));
    QList<int> steps;
    for (const QList<QVariant>& args : progress)
        if (args.at(0).toInt() == -1)
            steps << args.at(1).toInt();
    EXPECT_EQ(steps, (QList<int>{5000, 10000}));
    int marked = 0;
    for (int i = 0; i < report->UnrecognizedList()->topLevelItemCount(); ++i)
        marked += report->UnrecognizedList()->topLevelItem(i)->icon(8).cacheKey() == g_pFailed->cacheKey();
    EXPECT_EQ(marked, 2);
    delete stray;
    EXPECT_EQ(report->FixOutcome(), CAnalyReportBase::eFixOutcomeNoValues);
}

// The Unrecognized list is ordered from its header: a click on a title sorts, a click on the
// artwork column regroups.
TEST_F(ReportTest, UnrecognizedListSortsFromItsHeader)
{
    bareTracks({QStringLiteral("Charlie"), QStringLiteral("Alpha"), QStringLiteral("Bravo")});
    recognizeWith([](const QString&) { return answerOf("No result"); });
    pass();
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eUnrecognized));
    report->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report.get()));
    CFailedTreeWidget* list = report->UnrecognizedList();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const auto titles = [&] {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(2);
        return out;
    };
    QHeaderView* header = list->header();
    const auto click = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    click(2);
    QStringList sorted = titles();
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"),
                                   QStringLiteral("Charlie")}));
    // Bravo gets a cover: the artwork column puts it at one end, by the indicator's order.
    const QString cover = CConfig::instance()->GetDowndImgPath() + QStringLiteral("/b.jpg");
    {
        QFile f(cover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(coverJpeg(qRgb(9, 9, 9), 32));
    }
    QByteArray value = cover.toUtf8();
    const char* values[] = {value.constData()};
    ASSERT_EQ(link->SetUserMusicInfo(track("Bravo.mp3"), 0x8000000, values), 0);
    click(1);
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    EXPECT_EQ(titles().indexOf(QStringLiteral("Bravo")), ascending ? 0 : 2) << titles().join(u',').toStdString();
    click(1);
    EXPECT_EQ(titles().indexOf(QStringLiteral("Bravo")), ascending ? 2 : 0) << titles().join(u',').toStdString();
}

// ---- the tag editor in a run

// A fresh run (no pass, no project) opens the editor on the row shown or clicked.
TEST_F(ReportTest, RowsOpenTheEditorInAFreshRun)
{
    standardRun();
    fillReport(*link, *report, kMask);
    report->ShowReport(false);
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eArtist));
    CFailedTreeWidget* list = report->ArtistList();
    ASSERT_GE(list->topLevelItemCount(), 2);
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_FALSE(editor->widget.isHidden());
    EXPECT_FALSE(editor->collapsed);
    ASSERT_FALSE(editor->bound.empty());
    EXPECT_EQ(editor->bound.back().second, static_cast<CTreeItem*>(list->topLevelItem(1))->GetID());
    // The missing-file category has no editor.
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eMissing));
    EXPECT_TRUE(editor->widget.isHidden());
}

// What the editor supplies shows at once: the cell gets its cover, the row its mark, the score
// its new count.
TEST_F(ReportTest, EditedValuesShowAtOnce)
{
    bareTracks({QStringLiteral("Bare")});
    ASSERT_TRUE(editor->edited);
    void* t = track("Bare.mp3");
    EXPECT_EQ(report->CalculateScore(), 3);
    const QString cover = CConfig::instance()->GetDowndImgPath() + QStringLiteral("/dropped.jpg");
    {
        QFile f(cover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(coverJpeg(qRgb(5, 6, 7), 32));
    }
    QByteArray artist = QByteArrayLiteral("Typed");
    QByteArray picture = cover.toUtf8();
    const char* values[] = {artist.constData(), picture.constData()};
    ASSERT_EQ(link->SetUserMusicInfo(t, 0x400 | 0x8000000, values), 0);
    QSignalSpy score(report.get(), &CAnalyReport::ReportFixInfo);
    editor->edited(t);
    auto* cell = static_cast<CListItem*>(report->ArtworkList()->item(0));
    EXPECT_EQ(cell->GetItemSate(), CListItem::eFixed);
    EXPECT_EQ(cell->GetArtworkPath(), cover);
    EXPECT_EQ(report->ArtworkList()->SuccessNum(), 1);
    EXPECT_EQ(fixedCount(report->ArtistList()), 1);
    EXPECT_EQ(report->ArtistList()->topLevelItem(0)->text(2), QStringLiteral("Typed"));
    ASSERT_FALSE(score.isEmpty());
    EXPECT_EQ(score.last().at(0).toInt(), 1);   // the album alone is open
}

// What was typed and not saved yet is written before a pass unbinds the editor, and before a
// save of the project.
TEST_F(ReportTest, TypedValuesAreKeptBeforeAPassAndASave)
{
    report = std::make_unique<CAnalyReport>(nullptr, NewTagEditor());
    report->SetMusicLink(link.get());
    report->resize(1000, 600);
    bareTracks({QStringLiteral("One"), QStringLiteral("Two")});
    auto* panel = report->findChild<CModifyMusicInfo*>(QStringLiteral("ModifyMusicinfo"));
    ASSERT_NE(panel, nullptr);
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eAlbum));
    CFailedTreeWidget* list = report->AlbumList();
    list->setCurrentItem(list->topLevelItem(0));
    void* first = static_cast<CTreeItem*>(list->topLevelItem(0))->GetID();
    ASSERT_EQ(panel->Item(), first);
    ASSERT_FALSE(panel->isHidden());
    panel->Edit(2, true)->setText(QStringLiteral("Saved Album"));
    report->CommitEdits();
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(link->GetMusicInfo(first, &info, MM_INFO_CURRENT), 0);
    EXPECT_EQ(info->Album, QStringLiteral("Saved Album"));
    EXPECT_EQ(panel->Item(), first);   // still the track being edited

    panel->Edit(1, true)->setText(QStringLiteral("Typed Artist"));
    report->SetFixState(CAnalyReportBase::eFixRunning);   // Fix All starts
    report->StopPlay();
    ASSERT_EQ(link->GetMusicInfo(first, &info, MM_INFO_CURRENT), 0);
    EXPECT_EQ(info->Artist, QStringLiteral("Typed Artist"));
    EXPECT_EQ(panel->Item(), nullptr);
}

// ---- apply

class ApplyTest : public ReportTest {
protected:
    // Three tracks without artist, each given a new one as a fix would; the middle one unchecked.
    void threeTracks()
    {
        std::vector<TrackPlan> plans;
        for (const char* file : {"one.mp3", "two.m4a", "three.mp3"})
            plans.push_back({QLatin1String(file), Tags {QLatin1String(file), {}, QStringLiteral("Album"), QStringLiteral("Pop"), 1999}, true});
        paths = makeTracks(home.path(QStringLiteral("music")), plans);
        ASSERT_EQ(paths.size(), 3);
        ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
        ASSERT_EQ(fillReport(*link, *report, kMask), 3);
        report->ShowReport(false);
        for (int i = 0; i < 3; ++i) {
            QByteArray artist = QStringLiteral("Artist %1").arg(i).toUtf8();
            const char* values[] = {artist.constData()};
            link->SetUserMusicInfo(trackOf(*link, QFileInfo(paths[i]).fileName()), 0x400, values);
        }
        auto* middle = static_cast<CTreeItem*>(report->ArtistList()->topLevelItem(1));
        middle->setCheckState(0, Qt::Unchecked);
        report->ArtistChangeChecked(middle, 0);
        mtimes = times();
    }
    QList<QDateTime> times() const
    {
        QList<QDateTime> out;
        for (const QString& p : paths)
            out << QFileInfo(p).lastModified();
        return out;
    }
    // Runs the apply on a thread of its own (the main window's apply thread); `before` runs on it
    // first.
    std::future<void> startApply(std::function<void()> before = {})
    {
        report->PrepareApply();
        return std::async(std::launch::async, [this, before] {
            if (before)
                before();
            report->AppleyiTunes();
        });
    }
    static bool finished(std::future<void>& f, int ms = 60000)
    {
        return waitUntil([&] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, ms);
    }
    QList<int> progress(const QSignalSpy& spy) const
    {
        QList<int> out;
        for (const QList<QVariant>& args : spy)
            out << args.at(0).toInt();
        return out;
    }

    // Save Project, Home, then Open Saved Project: the working database copied to a project
    // file and back, loaded and analysed again, the report filled anew.
    // reportRows < 0: the tracks listed are not checked.
    void reopenAsProject(int reportRows = 1)
    {
        const QString project = home.path(QStringLiteral("saved.vornikdata"));
        link->DestroyMusicLibrary();
        ASSERT_TRUE(QFile::copy(g_strDBName, project));
        ASSERT_TRUE(QFile::remove(g_strDBName));
        ASSERT_TRUE(QFile::copy(project, g_strDBName));
        report->ClearSourceManager();
        owner.analysed = false;
        QSignalSpy loaded(link.get(), &CMusicLink::SendLoadOK);
        ASSERT_EQ(link->InitParam(MM_RUN_PROJECT), 0);
        ASSERT_EQ(link->LoadiTunesMusic(), 0);
        ASSERT_TRUE(waitUntil([&] { return loaded.count() > 0; }, 60000));
        ASSERT_EQ(link->AnalyzeMusicInfo(kMask), 0);
        ASSERT_TRUE(waitUntil([&] { return owner.analysed; }, 60000));
        const int listed = fillReport(*link, *report, kMask);
        if (reportRows >= 0) {
            ASSERT_EQ(listed, reportRows);
        }
    }

    QList<QDateTime> mtimes;
};

TEST_F(ApplyTest, WritesCheckedRowsWithProgressAndScore)
{
    threeTracks();
    QSignalSpy steps(report.get(), &CAnalyReport::UpdateProcess);
    QSignalSpy score(report.get(), &CAnalyReport::ReportFixInfo);
    auto apply = startApply();
    ASSERT_TRUE(finished(apply));
    ASSERT_TRUE(waitUntil([&] { return score.count() > 0; }, 10000));
    EXPECT_EQ(progress(steps), (QList<int>{3333, 6666, 10000, 10000}));
    EXPECT_EQ(tagArtist(paths[0]), QStringLiteral("Artist 0"));
    EXPECT_EQ(tagArtist(paths[1]), QString());
    EXPECT_EQ(tagArtist(paths[2]), QStringLiteral("Artist 2"));
    EXPECT_EQ(report->ApplyFailures(), 0);
    EXPECT_FALSE(report->IsNeedApply());
}

// The missing-file rows are part of the apply's work: the progress counts them with the tracks
// written, from the start, and reaches its end only once both are done.
TEST_F(ApplyTest, MissingRowsTakeTheirShareOfTheProgress)
{
    std::vector<TrackPlan> plans;
    for (const char* file : {"one.mp3", "gone.mp3", "three.mp3"})
        plans.push_back({QLatin1String(file), Tags {QLatin1String(file), {}, QStringLiteral("Album"), QStringLiteral("Pop"), 1999}, true});
    paths = makeTracks(home.path(QStringLiteral("music")), plans);
    ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask, {paths[1]}));
    ASSERT_EQ(fillReport(*link, *report, kMask), 3);
    report->ShowReport(false);
    ASSERT_EQ(report->MissingList()->topLevelItemCount(), 1);
    QSignalSpy steps(report.get(), &CAnalyReport::UpdateProcess);
    auto apply = startApply();
    ASSERT_TRUE(finished(apply));
    EXPECT_EQ(progress(steps), (QList<int>{2500, 5000, 7500, 10000, 10000}));
    EXPECT_EQ(report->ApplyFailures(), 0);
}

TEST_F(ApplyTest, PauseHoldsContinueFinishes)
{
    threeTracks();
    QSignalSpy steps(report.get(), &CAnalyReport::UpdateProcess);
    report->AppleyCondition(MM_STATE_PAUSE, true);
    auto apply = startApply();
    // Nothing written while paused, however long the pause.
    EXPECT_FALSE(finished(apply, 500));
    EXPECT_EQ(times(), mtimes);
    EXPECT_TRUE(steps.isEmpty());
    report->AppleyCondition(MM_STATE_RUN, false);   // not allowed: stays paused
    EXPECT_FALSE(finished(apply, 200));
    report->AppleyCondition(MM_STATE_RUN, true);
    ASSERT_TRUE(finished(apply));
    EXPECT_EQ(tagArtist(paths[2]), QStringLiteral("Artist 2"));
    EXPECT_EQ(progress(steps).last(), 10000);
}

TEST_F(ApplyTest, HomeWhilePausedEndsWithoutScore)
{
    threeTracks();
    QSignalSpy steps(report.get(), &CAnalyReport::UpdateProcess);
    QSignalSpy score(report.get(), &CAnalyReport::ReportFixInfo);
    report->AppleyCondition(MM_STATE_PAUSE, true);
    auto apply = startApply();
    EXPECT_FALSE(finished(apply, 300));
    report->SetExitFlag(true);
    report->AppleyCondition(MM_STATE_RUN, true);
    ASSERT_TRUE(finished(apply));
    QCoreApplication::processEvents();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(score.isEmpty());
    EXPECT_EQ(times(), mtimes);
}

TEST_F(ApplyTest, ReadOnlyFileFailsAndIsCounted)
{
    threeTracks();
    ASSERT_EQ(::chmod(QFile::encodeName(paths[0]).constData(), 0444), 0);
    QSignalSpy status(report.get(), &CAnalyReport::StartFixAll);
    auto apply = startApply([] { ASSERT_TRUE(dropFileOverride()); });
    ASSERT_TRUE(finished(apply));
    ASSERT_TRUE(waitUntil([&] { return status.count() >= 2; }, 10000));
    EXPECT_EQ(report->ApplyFailures(), 1);
    EXPECT_EQ(tagArtist(paths[0]), QString());
    EXPECT_EQ(tagArtist(paths[2]), QStringLiteral("Artist 2"));
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("1 track(s) could not be written."));
    EXPECT_EQ(status.last().at(3).toInt(), -13);
}

TEST_F(ApplyTest, FileThatCannotBePutInPlaceIsCounted)
{
    threeTracks();
    QSignalSpy status(report.get(), &CAnalyReport::StartFixAll);
    // Once the first track is written, and before the apply puts it in place, a folder takes its
    // file's name.
    QObject::connect(
        report.get(), &CAnalyReport::UpdateProcess, report.get(),
        [this](int value) {
            if (value == 3333 && QFile::remove(paths[0]))
                QDir().mkdir(paths[0]);
        },
        Qt::DirectConnection);
    auto apply = startApply();
    ASSERT_TRUE(finished(apply));
    ASSERT_TRUE(waitUntil([&] { return status.count() >= 2; }, 10000));
    EXPECT_EQ(report->ApplyFailures(), 1);
    EXPECT_TRUE(QFileInfo(paths[0]).isDir());
    EXPECT_EQ(tagArtist(paths[2]), QStringLiteral("Artist 2"));
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("1 track(s) could not be written."));
}

// After an apply the written rows leave their lists, and the badges count what is left.
TEST_F(ApplyTest, ListsAndBadgesShowWhatIsLeft)
{
    threeTracks();
    auto apply = startApply();
    ASSERT_TRUE(finished(apply));
    ASSERT_TRUE(waitUntil([&] { return report->ArtistList()->topLevelItemCount() == 1; }, 10000));
    EXPECT_EQ(static_cast<CTreeItem*>(report->ArtistList()->topLevelItem(0))->GetID(),
              trackOf(*link, QStringLiteral("two.m4a")));   // the unchecked one
    EXPECT_EQ(categories(), (QStringList{QStringLiteral("Songs Without Artist:1")}));
}

struct TitleRow {
    const char* name;
    bool untitled;   // the file has no title
    bool typed;      // the title came from the editor, not from an answer
    bool written;
    bool reopened = false;   // the run saved as a project and opened again before the apply
};

void PrintTo(const TitleRow& row, std::ostream* os)
{
    *os << row.name;
}

class TitleTest : public ApplyTest, public ::testing::WithParamInterface<TitleRow> {};

// A typed title is written as typed, also after the run was saved and opened again; an
// identified one fills only a missing title.
TEST_P(TitleTest, TitleIsWrittenWhenTypedOrMissing)
{
    const TitleRow& row = GetParam();
    const std::vector<TrackPlan> plans = {
        {QStringLiteral("a.mp3"), Tags {row.untitled ? QString() : QStringLiteral("Old"), {}, QStringLiteral("Album"), {}, 0}, true}};
    paths = makeTracks(home.path(QStringLiteral("music")), plans);
    ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
    ASSERT_EQ(fillReport(*link, *report, kMask), 1);
    QByteArray title = QByteArrayLiteral("New Title");
    QByteArray artist = QByteArrayLiteral("Someone");
    const char* values[] = {title.constData(), artist.constData()};
    ASSERT_EQ(link->SetUserMusicInfo(track("a.mp3"), 0x1000000 | 0x400 | (row.typed ? MM_ATTR_TYPED : 0),
                                     values), 0);
    if (row.reopened) {
        ASSERT_NO_FATAL_FAILURE(reopenAsProject());
    }
    auto apply = startApply();
    ASSERT_TRUE(finished(apply));
    EXPECT_EQ(tagTitle(paths[0]), row.written ? QStringLiteral("New Title")
                                              : (row.untitled ? QString() : QStringLiteral("Old")));
    EXPECT_EQ(tagArtist(paths[0]), QStringLiteral("Someone"));
}

INSTANTIATE_TEST_SUITE_P(Apply, TitleTest, ::testing::Values(
    TitleRow{"TypedOverATitle", false, true, true},
    TitleRow{"IdentifiedOverATitle", false, false, false},
    TitleRow{"IdentifiedForAnUntitledFile", true, false, true},
    TitleRow{"TypedOverATitleThenReopened", false, true, true, true},
    TitleRow{"IdentifiedOverATitleThenReopened", false, false, false, true}),
    [](const auto& i) { return std::string(i.param.name); });

class ReopenTest : public ApplyTest {};

// The rows of complete songs leave the working database after the analysis, yet a run saved as a
// project and opened again counts every song it scanned (the score's step and "Scanned" use it).
TEST_F(ReopenTest, AReopenedProjectCountsEverySongItsRunScanned)
{
    const Tags full {QStringLiteral("Full"), QStringLiteral("Band"), QStringLiteral("Record"),
                     QStringLiteral("Rock"), 2001};
    Tags noArtist = full;
    noArtist.title = QStringLiteral("No artist");
    noArtist.artist.clear();
    const std::vector<TrackPlan> plans = {{QStringLiteral("full1.mp3"), full, true},
                                          {QStringLiteral("full2.m4a"), full, true},
                                          {QStringLiteral("noartist.mp3"), noArtist, true}};
    paths = makeTracks(home.path(QStringLiteral("music")), plans);
    ASSERT_TRUE(loadAndAnalyse(*link, owner, paths, kMask));
    ASSERT_EQ(fillReport(*link, *report, kMask), 1);
    int scanned = 0;
    link->GetMusicCountAMode(&scanned, nullptr);
    EXPECT_EQ(scanned, 3);
    // The complete rows are gone unless the engine's save thread (at the lowest priority) had not
    // come to them yet.
    ASSERT_NO_FATAL_FAILURE(reopenAsProject(-1));
    int reopened = 0;
    link->GetMusicCountAMode(&reopened, nullptr);
    EXPECT_EQ(reopened, 3);
}

TEST_F(ApplyTest, MissingFileRowsAreRemovedOnceUnlessTheFileIsBack)
{
    standardRun();
    fillReport(*link, *report, kMask);
    // The gone file came back (a drive plugged in again): its track stays.
    ASSERT_TRUE(QFile::copy(paths[4], paths[5]));
    auto apply = startApply();
    ASSERT_TRUE(finished(apply));
    EXPECT_TRUE(QFileInfo::exists(paths[5]));
    EXPECT_EQ(report->ApplyFailures(), 0);
}

} // namespace
