// The duplicates view over a real folder run: the finder groups generated files, the view shows
// the groups with the copies to remove checked, Remove moves them into today's trash folder on a
// worker thread (never overwriting), pause holds and Home stops the removal, undo brings a copy
// back and refuses a location that is taken again; the check rules and the preview; in every
// language, nothing of either page is cut at the main window's smallest width and paths read left
// to right.
#include "duplicate.h"

#include "AudioTemplates.h"
#include "ModalAnswer.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "dupoptions.h"
#include "musiclink.h"
#include "playunit.h"

#include <twinseek.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAudioFormat>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QScrollArea>
#include <QTreeWidget>
#include <QUrl>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

using namespace melodrix::test;

namespace {

class Owner : public CMusicLinkOwner {
public:
    int HomeCurrentPageIndex() const override { return 2; }
    int GetTotalDedupeIntput() const override { return total.load(); }
    void SetTotalDedupeIntput(int t) override { total.store(t); }
    void AcceptAnalyzeInfo() override { analysed = true; }
    std::atomic<int> total {0};
    std::atomic<bool> analysed {false};
};

class DuplicateViewTest : public HomeTest {
protected:
    void SetUp() override
    {
        audioTemplateDir();
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CConfig* config = CConfig::instance();
        QDir().mkpath(config->GetLogFile());
        QDir().mkpath(config->GetDowndImgPath());
        config->m_iDuplicateMask = 0x1000000;   // by title
        g_nPageIndex = 2;
        g_bIsScaningiTunesDuplicate = false;
        CreateImage();
        link = std::make_unique<CMusicLink>(&owner);
        view = std::make_unique<CDuplicate>(nullptr, nullptr);
        view->SetMusicLink(link.get());
        QObject::connect(view.get(), &CDuplicateBase::AddFixMissNum, view.get(), [this](int n) { score << n; });
        QObject::connect(view.get(), &CDuplicateBase::StartFixAll, view.get(),
                         [this](const QString& text, const QString& first, int, int) {
                             status = text;
                             statusCount = first;
                         });
        QObject::connect(view.get(), &CDuplicateBase::SetRemoveEnable, view.get(),
                         [this](bool on) { removeEnabled = on; });
        QObject::connect(view.get(), &CDuplicateBase::RemovalUndone, view.get(),
                         [this](int remaining) { undone << remaining; });
    }
    void TearDown() override
    {
        view.reset();
        link.reset();
        DedupeDealloc();
        DestroyImage();
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }

    // Titles a a a b b c: two groups, the first file of each the one kept.
    void Scan()
    {
        const QString folder = home.path(QStringLiteral("scan"));
        QDir().mkpath(folder);
        const char* titles[] = {"a", "a", "a", "b", "b", "c"};
        AudioClip clip;
        clip.seconds = 1.0;
        clip.bitrateKbps = 128;
        for (int i = 0; i < 6; ++i) {
            const QString path = folder + QStringLiteral("/%1.mp3").arg(i);
            ASSERT_TRUE(copyAudioTemplate(clip, path));
            Tags tags;
            tags.title = QString::fromLatin1(titles[i]);
            ASSERT_TRUE(writeTags(path, tags));
        }
        owner.total = link->AddDedupeSources({folder});
        bool done = false;
        const auto c = QObject::connect(link.get(), &CMusicLink::SendLoadOK, view.get(), [&] { done = true; });
        ASSERT_EQ(link->LoadiTunesMusic(), 0);
        const bool ended = waitUntil([&] { return done; }, 60000);
        QObject::disconnect(c);
        ASSERT_TRUE(ended);
        // What the main window does with the finder's groups.
        const int groups = GetGroupIdCounts();
        ASSERT_EQ(groups, 2);
        for (int g = 0; g < groups; ++g) {
            tagInMusicDedupInfo* rec = nullptr;
            int size = 0;
            ASSERT_EQ(GetGroupRef(g, &rec, &size, 0), 0);
            for (int k = 0; k < size; ++k) {
                ASSERT_EQ(GetGroupRef(g, &rec, &size, k), 0);
                auto r = std::make_unique<tagMMusicInfo>();
                r->Name = QString::fromUtf8(rec->pTitle);
                r->Size = QString::number(rec->iSize);
                r->TotalTime = QString::number(rec->iDuration);
                r->Location = QString::fromUtf8(rec->pFilePath);
                r->Bitrate = QString::number(rec->iBitrate);
                view->AddDuplicateItem(r.get(), 0x187D60, k > 0 ? 0x4000 : 0, g, k > 0 ? 1 : 0);
                records.push_back(std::move(r));
            }
        }
        view->Calculate();
        view->ShowDuplicate(1);
    }
    // Runs the removal the way the main window's apply thread does; true when it ended in time.
    bool Remove(const std::function<void()>& whileRunning = {})
    {
        std::atomic<bool> ended {false};
        std::thread apply([&] {
            view->RemoveDuplicate();
            ended = true;
        });
        if (whileRunning)
            whileRunning();
        const bool ok = waitUntil([&] { return ended.load(); }, 30000);
        apply.join();
        waitUntil([] { return false; }, 50);   // the queued row changes
        return ok;
    }
    QString Today() const
    {
        return CConfig::instance()->GetTrashPath() + QLatin1Char('/')
            + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    }
    QTreeWidgetItem* Copy(int group, int k) const { return view->Tree()->topLevelItem(group)->child(k); }

    Owner owner;
    std::unique_ptr<CMusicLink> link;
    std::unique_ptr<CDuplicate> view;
    std::vector<std::unique_ptr<tagMMusicInfo>> records;
    QList<int> score;
    QList<int> undone;   // the duplicates left, per undo
    QString status, statusCount;
    bool removeEnabled = false;
};

TEST_F(DuplicateViewTest, RemoveIntoTodaysTrashThenUndo)
{
    Scan();
    QTreeWidget* tree = view->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_TRUE(score.isEmpty());   // nothing removed yet, every group keeps two or more
    QTreeWidgetItem* big = tree->topLevelItem(0)->childCount() == 3 ? tree->topLevelItem(0) : tree->topLevelItem(1);
    EXPECT_EQ(big->text(CDuplicate::ColSize), QStringLiteral("3 duplicate(s)"));
    EXPECT_EQ(big->checkState(0), Qt::Checked);
    EXPECT_EQ(big->child(0)->checkState(0), Qt::Unchecked);   // the best copy is kept
    EXPECT_EQ(big->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(big->child(2)->checkState(0), Qt::Checked);

    // A name already taken in today's trash gets a counter; the file there stays as it was.
    const QString taken = Today() + QLatin1Char('/') + QFileInfo(big->child(1)->text(CDuplicate::ColPath)).fileName();
    QDir().mkpath(Today());
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    QStringList removedPaths;
    for (int g = 0; g < 2; ++g)
        for (int k = 1; k < tree->topLevelItem(g)->childCount(); ++k)
            removedPaths << tree->topLevelItem(g)->child(k)->text(CDuplicate::ColPath);

    ASSERT_TRUE(Remove());
    EXPECT_EQ(score, (QList<int>{1, 1, 1, 1, 1}));   // three copies, two groups resolved
    EXPECT_EQ(statusCount, QStringLiteral("3"));
    EXPECT_TRUE(status.startsWith(QStringLiteral("Removed 3 duplicate(s).")));
    EXPECT_FALSE(removeEnabled);
    for (const QString& p : removedPaths)
        EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
    EXPECT_EQ(QDir(Today()).entryList(QDir::Files).size(), 4);
    QFile earlier(taken);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    EXPECT_TRUE(big->child(1)->isDisabled());
    EXPECT_FALSE(big->child(0)->isDisabled());

    // Undo one of the two: the copy comes back, the copy and its group no longer count.
    score.clear();
    const QString back = big->child(1)->text(CDuplicate::ColPath);
    view->ItemClicked(big->child(1), CDuplicate::ColUndo);
    EXPECT_TRUE(QFile::exists(back));
    EXPECT_FALSE(big->child(1)->isDisabled());
    EXPECT_EQ(score, (QList<int>{-1, -1}));
    EXPECT_TRUE(removeEnabled);
    EXPECT_EQ(undone, QList<int>{1});   // the copy back beside the one kept

    // Undo onto a location taken again: refused with its own message, the trash copy stays.
    score.clear();
    const QString retaken = big->child(2)->text(CDuplicate::ColPath);
    {
        QFile f(retaken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("new");
    }
    const int inTrash = QDir(Today()).entryList(QDir::Files).size();
    QString message;
    AnswerNextModal([&](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        box->close();
    });
    view->ItemClicked(big->child(2), CDuplicate::ColUndo);
    EXPECT_TRUE(message.contains(QStringLiteral("A file now exists"))) << message.toStdString();
    EXPECT_TRUE(big->child(2)->isDisabled());
    EXPECT_EQ(QDir(Today()).entryList(QDir::Files).size(), inTrash);
    EXPECT_TRUE(score.isEmpty());
    EXPECT_EQ(undone, QList<int>{1});
}

// A group's "resolved" point follows the group after each pass: not for a group whose removal
// failed, once when a later pass resolves it, never again for a group resolved earlier.
TEST_F(DuplicateViewTest, EachGroupIsCountedResolvedOnceFromTheStateAfterThePass)
{
    Scan();
    QTreeWidget* tree = view->Tree();
    QTreeWidgetItem* big = tree->topLevelItem(0)->childCount() == 3 ? tree->topLevelItem(0) : tree->topLevelItem(1);
    const QString failing = big->child(2)->text(CDuplicate::ColPath);
    QByteArray bytes;
    {
        QFile f(failing);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    ASSERT_TRUE(QFile::remove(failing));   // its removal fails: two copies of the group stay
    ASSERT_TRUE(Remove());
    // The big group's removed copy, the small group's copy and its resolved group.
    EXPECT_EQ(score, (QList<int>{1, 1, 1}));
    EXPECT_TRUE(removeEnabled);

    {
        QFile f(failing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    score.clear();
    ASSERT_TRUE(Remove());
    // The last copy and the group it resolves; the small group stays counted once.
    EXPECT_EQ(score, (QList<int>{1, 1}));
    EXPECT_FALSE(removeEnabled);
}

// Every copy row shows the reveal icon; a damaged copy (its check failed: it decodes short or not
// at all) is marked with an icon and a note, and comes checked for removal.
TEST_F(DuplicateViewTest, CopyRowsShowTheRevealIconAndDamagedCopiesAreMarked)
{
    const char* names[] = {"whole", "damaged"};
    for (int k = 0; k < 2; ++k) {
        auto r = std::make_unique<tagMMusicInfo>();
        r->Name = QString::fromLatin1(names[k]);
        r->Location = home.path(QStringLiteral("%1.mp3").arg(k));
        view->AddDuplicateItem(r.get(), 0x187D60 | (k ? 0x8000 : 0), k ? 0x4000 : 0, 0, k);
        records.push_back(std::move(r));
    }
    QTreeWidgetItem* whole = Copy(0, 0);
    QTreeWidgetItem* damaged = Copy(0, 1);
    ASSERT_EQ(damaged->text(CDuplicate::ColName), QStringLiteral("damaged"));
    for (QTreeWidgetItem* row : {whole, damaged})
        EXPECT_FALSE(row->icon(CDuplicate::ColReveal).isNull());
    EXPECT_TRUE(whole->icon(CDuplicate::ColName).isNull());
    EXPECT_TRUE(whole->toolTip(CDuplicate::ColName).isEmpty());
    EXPECT_FALSE(damaged->icon(CDuplicate::ColName).isNull());
    EXPECT_EQ(damaged->toolTip(CDuplicate::ColName),
              QCoreApplication::translate("CDuplicate", "Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept."));
    EXPECT_EQ(damaged->checkState(0), Qt::Checked);
}

TEST_F(DuplicateViewTest, PauseHoldsAndHomeStops)
{
    Scan();
    const QString first = Copy(0, 1)->text(CDuplicate::ColPath);
    // Paused before it starts: nothing moves until Continue.
    view->AppleyCondition(tagCtlState(2), true);
    ASSERT_TRUE(Remove([&] {
        waitUntil([] { return false; }, 300);
        EXPECT_TRUE(QFile::exists(first));
        EXPECT_TRUE(score.isEmpty());
        view->AppleyCondition(tagCtlState(1), true);
    }));
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(score.size(), 5);

    // Home while paused: the removal wakes, stops and says nothing.
    view->StopWorking();
    records.clear();
    DedupeDealloc();
    score.clear();
    status.clear();
    QDir(home.path(QStringLiteral("scan"))).removeRecursively();
    Scan();
    const QString second = Copy(0, 1)->text(CDuplicate::ColPath);
    view->AppleyCondition(tagCtlState(2), true);
    ASSERT_TRUE(Remove([&] {
        waitUntil([] { return false; }, 100);
        view->m_bAbort = true;
        view->AppleyCondition(tagCtlState(1), true);
    }));
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_TRUE(status.isEmpty());
    EXPECT_TRUE(score.isEmpty());
}

TEST_F(DuplicateViewTest, CheckRules)
{
    Scan();
    QTreeWidgetItem* group = view->Tree()->topLevelItem(1);
    ASSERT_EQ(group->childCount(), 2);
    QTreeWidgetItem* kept = group->child(0);
    // Checking the last unchecked copy asks; Cancel leaves it unchecked, Ok checks it.
    for (const bool ok : {false, true}) {
        removeEnabled = false;
        QString question;
        AnswerNextModal([&](QWidget* box) {
            auto* b = static_cast<QMessageBox*>(box);
            question = b->text();
            b->button(ok ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        kept->setCheckState(0, Qt::Checked);
        view->ItemClicked(kept, 0);
        EXPECT_EQ(question, QStringLiteral("Are you sure you want to remove all files?"));
        EXPECT_EQ(kept->checkState(0), ok ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(kept->foreground(1).color(), ok ? QColor(0, 150, 255) : QColor(0, 0, 0));
        EXPECT_EQ(removeEnabled, ok);
    }
    // An unchecked group is left out whole.
    group->setCheckState(0, Qt::Unchecked);
    view->ItemSelected(group, 0);
    const QString path = group->child(1)->text(CDuplicate::ColPath);
    ASSERT_TRUE(Remove());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(score.size(), 3);   // the other group: two copies and the group
}

// A library run: the engine's analysis finds the copies in the player's document; removal takes
// the track out of the document and undo brings it back.
TEST_F(DuplicateViewTest, LibraryRunThroughThePlayer)
{
    const QString xml = home.path(QStringLiteral("Music/iTunes/iTunes Music Library.xml"));
    QDir().mkpath(QFileInfo(xml).path());
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                     "<key>Major Version</key><integer>1</integer>\n"
                     "<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n<key>Tracks</key>\n<dict>\n";
    QStringList files;
    AudioClip clip;
    clip.seconds = 1.0;
    clip.bitrateKbps = 128;
    for (int i = 0; i < 3; ++i) {
        const QString file = home.path(QStringLiteral("Music/lib/%1.mp3").arg(i));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(copyAudioTemplate(clip, file));
        files << file;
        const QByteArray id = QByteArray::number(i + 100);
        doc += "<key>" + id + "</key>\n<dict>\n<key>Track ID</key><integer>" + id + "</integer>\n"
               "<key>Name</key><string>Same Song</string>\n<key>Artist</key><string>Band</string>\n"
               "<key>Album</key><string>Record</string>\n<key>Total Time</key><integer>1000</integer>\n"
               "<key>Bit Rate</key><integer>128</integer>\n<key>Size</key><integer>"
            + QByteArray::number(QFileInfo(file).size()) + "</integer>\n<key>Persistent ID</key><string>A00000000000000"
            + QByteArray::number(i) + "</string>\n<key>Location</key><string>"
            + QUrl::fromLocalFile(file).toEncoded() + "</string>\n</dict>\n";
    }
    doc += "</dict>\n<key>Playlists</key>\n<array>\n<dict>\n<key>Name</key><string>Music</string>\n"
           "<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
           "<key>Distinguished Kind</key><integer>4</integer>\n<key>All Items</key><true/>\n"
           "<key>Playlist Items</key>\n<array>\n";
    for (int i = 0; i < 3; ++i)
        doc += "<dict><key>Track ID</key><integer>" + QByteArray::number(i + 100) + "</integer></dict>\n";
    doc += "</array>\n</dict>\n</array>\n</dict>\n</plist>\n";
    {
        QFile f(xml);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc);
    }
    g_bIsScaningiTunesDuplicate = true;
    ASSERT_EQ(link->InitParam(MM_RUN_ITUNES_DUPLICATE, xml), 0);
    bool loaded = false;
    auto c = QObject::connect(link.get(), &CMusicLink::SendLoadOK, view.get(), [&] { loaded = true; });
    ASSERT_EQ(link->LoadiTunesMusic(), 0);
    const bool ok = waitUntil([&] { return loaded; }, 60000);
    QObject::disconnect(c);
    ASSERT_TRUE(ok);
    ASSERT_EQ(link->AnalyzeMusicInfo(0x1000000 | 0x400), 0);
    ASSERT_TRUE(waitUntil([&] {
        int scanned = 0;
        return link->GetMusicCountAMode(&scanned, nullptr) >= 0 && owner.analysed.load();
    }, 60000));
    const int n = link->GetMusicCountAMode(nullptr, nullptr);
    for (int i = 0; i < n; ++i) {
        void* track = nullptr;
        int absence = 0, state = 0;
        long long repeat = 0;
        ASSERT_EQ(link->GetMusicListMusic(i, track, absence, state, repeat), 0);
        view->AddDuplicateItem(track, absence, state, repeat);
    }
    view->Calculate();
    QTreeWidget* tree = view->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* group = tree->topLevelItem(0);
    ASSERT_EQ(group->childCount(), 3);
    int checked = 0;
    for (int k = 0; k < 3; ++k)
        checked += group->child(k)->checkState(0) == Qt::Checked ? 1 : 0;
    ASSERT_EQ(checked, 2);

    ASSERT_TRUE(Remove());
    EXPECT_EQ(score.size(), 3);
    QTreeWidgetItem* gone = group->child(2);
    ASSERT_TRUE(gone->isDisabled());
    const QString path = gone->text(CDuplicate::ColPath);
    EXPECT_FALSE(QFile::exists(path));
    auto inDocument = [&](const QString& p) {
        QFile f(xml);
        f.open(QIODevice::ReadOnly);
        return f.readAll().contains(QUrl::fromLocalFile(p).toEncoded());
    };
    EXPECT_FALSE(inDocument(path));

    view->ItemClicked(gone, CDuplicate::ColUndo);
    EXPECT_FALSE(gone->isDisabled());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(inDocument(path));
}

// A sound device stand-in that plays as fast as it is fed.
class FastOutput : public melodrix::audio::AudioOutput {
public:
    bool start(QIODevice* s) override
    {
        source = s;
        return true;
    }
    void suspend() override {}
    void resume() override {}
    void stop() override {}
    qint64 playedUSecs() const override { return 0; }
    bool idle() const override { return false; }
    QIODevice* source = nullptr;
};

TEST_F(DuplicateViewTest, PreviewStartsStopsAndFails)
{
    melodrix::audio::SetAudioOutputFactory([](const QAudioFormat&) { return std::make_unique<FastOutput>(); });
    Scan();
    QTreeWidgetItem* a = Copy(0, 0);
    QTreeWidgetItem* b = Copy(0, 1);
    view->Tree()->setCurrentItem(a);
    view->ItemClicked(a, CDuplicate::ColPlay);
    EXPECT_TRUE(view->IsPlaying());
    view->Tree()->setCurrentItem(b);
    view->ItemClicked(b, CDuplicate::ColPlay);   // switches to b
    EXPECT_TRUE(view->IsPlaying());
    view->ItemClicked(b, CDuplicate::ColPlay);   // a second click stops
    EXPECT_FALSE(view->IsPlaying());

    b->setText(CDuplicate::ColPath, b->text(CDuplicate::ColPath) + QStringLiteral(".m4p"));
    QString message;
    AnswerNextModal([&](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        box->close();
    });
    view->ItemClicked(b, CDuplicate::ColPlay);
    EXPECT_EQ(message, QStringLiteral("Playback failed."));
    EXPECT_FALSE(view->IsPlaying());
    melodrix::audio::SetAudioOutputFactory({});
}

// The view in each language and direction, with the program's style, at the smallest size the
// main window gives it.
class DuplicateLayoutTest : public HomeTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        melodrix::shot::applyStyle();
        CreateImage();
    }
    void TearDown() override
    {
        melodrix::shot::setLanguage(QStringLiteral("en"));
        qApp->setStyleSheet(QString());
        DestroyImage();
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    // The view in the test's language on `page`, shown and laid out.
    std::unique_ptr<CDuplicate> Show(int page)
    {
        const QString code = QString::fromLatin1(GetParam());
        EXPECT_GT(melodrix::shot::setLanguage(code), 0) << melodrix::shot::languageDir().toStdString();
        auto view = std::make_unique<CDuplicate>(nullptr, nullptr);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        // The central page of the main window at its smallest size (920 x 463).
        view->resize(int(920 * g_dscale), int(302 * g_dscale));
        view->ShowDuplicate(page);
        view->Calculate();   // sorting on: the arrow is in the first column
        view->show();
        waitUntil([] { return false; }, 20);
        return view;
    }
};

// Every column lies inside the list (right to left too) and every title is drawn whole beside the
// sort arrow, which any titled column shows once sorted by it.
TEST_P(DuplicateLayoutTest, EveryColumnAndTitleOfTheGroupListFits)
{
    const QString code = QString::fromLatin1(GetParam());
    const auto view = Show(1);
    QTreeWidget* tree = view->Tree();
    QHeaderView* header = tree->header();
    ASSERT_EQ(header->isRightToLeft(), code == QLatin1String("ar"));
    const int width = tree->viewport()->width();
    for (int c = 0; c < CDuplicate::ColumnCount; ++c) {
        const int left = header->sectionViewportPosition(c);
        EXPECT_GE(left, 0) << "column " << c;
        EXPECT_LE(left + header->sectionSize(c), width) << "column " << c;

        const QString title = tree->headerItem()->text(c);
        if (title.trimmed().isEmpty())
            continue;
        QStyleOptionHeader opt;
        opt.initFrom(header);
        opt.state |= QStyle::State_Horizontal;
        opt.orientation = Qt::Horizontal;
        opt.rect = QRect(0, 0, header->sectionSize(c), header->height());
        opt.section = c;
        opt.text = title;
        opt.textAlignment = header->defaultAlignment();
        opt.sortIndicator = QStyleOptionHeader::SortDown;
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
        // The header elides a title wider than its label's room less 4 pixels.
        EXPECT_LE(opt.fontMetrics.horizontalAdvance(title), label.width() - 4)
            << "column " << c << " \"" << title.toStdString() << "\" in " << header->sectionSize(c);
    }
}

// Every text of the options panel is whole inside it, and the history button's title fits beside
// the clock at the left of its picture.
TEST_P(DuplicateLayoutTest, EveryTextOfTheOptionsPanelFits)
{
    const auto view = Show(0);
    CDuplicateWidget* panel = view->Options();
    ASSERT_EQ(panel->width(), int(CDuplicateWidget::kWidth * g_dscale));
    // What does not fit the panel's height scrolls; nothing is squeezed.
    auto* scroll = panel->findChild<QScrollArea*>();
    QWidget* content = scroll ? scroll->widget() : panel;
    EXPECT_LE(content->width(), panel->width());
    int texts = 0;
    for (QWidget* w : content->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if ((!label && !button) || !w->isVisible())
            continue;
        const QString text = label ? label->text() : button->text();
        texts += !text.isEmpty();
        const QRect box(w->mapTo(content, QPoint(0, 0)), w->size());
        EXPECT_TRUE(content->rect().contains(box)) << text.toStdString();
        if (label && label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text.toStdString();
        else if (label || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << text.toStdString();
            EXPECT_LE(w->sizeHint().height(), w->height()) << text.toStdString();
        }
        else if (!text.isEmpty()) {   // the skinned history button
            const int clockAndEdge = int(28 * g_dscale);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(text.trimmed()), w->width() - clockAndEdge)
                << text.toStdString() << " at " << button->font().pixelSize() << " px";
            EXPECT_GE(button->font().pixelSize(), int(8 * g_dscale));
        }
    }
    EXPECT_GE(texts, 11);   // intro, two modes, five fields, degree, note, history
}

// A path reads left to right in every language ("/nova/rum", not "nova/rum/"), on the side of
// the column the language puts text: the group list's path column and the source list's.
TEST_P(DuplicateLayoutTest, PathsReadLeftToRightOnTheLanguagesSide)
{
    const bool rtl = QString::fromLatin1(GetParam()) == QLatin1String("ar");
    const QString path = QStringLiteral("/nova/rum");   // no other glyph rises as high as "/"
    struct Place {
        const char* name;
        int page;
        int column;
    };
    for (const Place& place : {Place{"group list", 1, CDuplicate::ColPath}, Place{"source list", 0, 1}}) {
        SCOPED_TRACE(place.name);
        const auto view = Show(place.page);
        QTreeWidget* list = view->Tree();
        if (place.page == 0) {
            view->Sources()->AddNewItems({path});
            list = view->Sources()->findChild<QTreeWidget*>();
        } else {
            (new QTreeWidgetItem(list))->setText(place.column, path);
        }
        ASSERT_NE(list, nullptr);
        QApplication::processEvents();
        const QModelIndex index = list->model()->index(0, place.column);
        ASSERT_EQ(index.data().toString(), path);   // the stored text stays the bare path
        EXPECT_EQ(melodrix::shot::pathInkProblem(list, index, rtl), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DuplicateLayoutTest,
                         ::testing::Values("en", "de", "fr", "jp", "es", "br", "ru", "ar"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

} // namespace
