// Runs of the main window from the start page to the score, on the real engine, agent (emulated
// player) and duplicate finder, with recording fakes for the report and duplicates views: the
// player library, chosen files, a missing library document, the two duplicate runs, failed starts,
// Home in each phase, pause and continue, the score bands, and the fix/apply/remove phases around
// the views.
#include "AudioTemplates.h"
#include "LibraryDocuments.h"
#include "MainUITest.h"

#include "appguide.h"
#include "fixtext.h"
#include "startui.h"

#include <twinseek.h>

#include <sqlite3.h>

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

using namespace melodrix::test;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CMainUI", text);
}

// Answers every modal box that opens with the button of that text (a message box) or with the
// result (any other dialog), and counts them.
class ModalAnswer : public QObject {
public:
    explicit ModalAnswer(QString button, int result = 0) : m_button(std::move(button)), m_result(result)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (onBox)
                onBox();
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                texts << box->text();
                for (QAbstractButton* b : box->buttons())
                    if (b->text().remove(QLatin1Char('&')) == m_button) {
                        ++answered;
                        b->click();
                        return;
                    }
            } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
                ++answered;
                dialog->done(m_result);
            }
        });
        m_timer.start(10);
    }
    int answered = 0;
    QStringList texts;
    std::function<void()> onBox;   // runs while a box is open, before it is answered

private:
    QString m_button;
    int m_result;
    QTimer m_timer;
};

// The document chooser as the start page asks for it.
class RecordingPanels : public melodrix::FilePanels {
public:
    explicit RecordingPanels(int* calls) : m_calls(calls) {}
    QString save(const QString&, const QString&) override { return QString(); }
    QStringList openFilesAndFolders(const QString&, const QStringList&) override { return {}; }
    QStringList openFiles(const QString&, const QString& type) override
    {
        if (type == QLatin1String("xml"))
            ++*m_calls;
        return {};
    }

private:
    int* m_calls;
};

// Panels that answer through the test's functions (empty: cancelled).
class ScriptedPanels : public melodrix::FilePanels {
public:
    std::function<QString(const QString& type)> onSave, onOpen;
    QString save(const QString&, const QString& type) override { return onSave ? onSave(type) : QString(); }
    QStringList openFilesAndFolders(const QString&, const QStringList&) override { return {}; }
    QStringList openFiles(const QString&, const QString& type) override
    {
        const QString path = onOpen ? onOpen(type) : QString();
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
};

// Size and modification time of each file, read afresh.
QStringList stamps(const QStringList& files)
{
    QStringList out;
    for (const QString& f : files) {
        const QFileInfo info(f);
        out << QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    return out;
}

// A track per file (a missing file where none is given); the titles given (the rest unique), every
// track with artist and album, in a Music playlist of every track.
QString writeDocument(const QString& path, const QStringList& titles, int n, const QStringList& files = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                     "<key>Major Version</key><integer>1</integer>\n"
                     "<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n"
                     "<key>Tracks</key>\n<dict>\n";
    for (int i = 0; i < n; ++i) {
        const QByteArray id = QByteArray::number(i + 100);
        const QByteArray title = i < titles.size() ? titles[i].toUtf8() : "Unique title " + id;
        doc += "<key>" + id + "</key>\n<dict>\n<key>Track ID</key><integer>" + id
            + "</integer>\n<key>Name</key><string>" + title
            + "</string>\n<key>Artist</key><string>Artist</string>\n<key>Album</key><string>Album</string>\n"
              "<key>Total Time</key><integer>215000</integer>\n<key>Size</key><integer>8601234</integer>\n"
              "<key>Bit Rate</key><integer>320</integer>\n<key>Persistent ID</key><string>"
            + QByteArray::number(0xA000000000000000ULL + static_cast<unsigned>(i), 16).toUpper()
            + "</string>\n<key>Location</key><string>"
            + (i < files.size() ? QUrl::fromLocalFile(files[i]).toEncoded() : "file:///nowhere/" + id + ".mp3")
            + "</string>\n</dict>\n";
    }
    doc += "</dict>\n<key>Playlists</key>\n<array>\n<dict>\n<key>Name</key><string>Music</string>\n"
           "<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
           "<key>Distinguished Kind</key><integer>4</integer>\n<key>All Items</key><true/>\n"
           "<key>Playlist Items</key>\n<array>\n";
    for (int i = 0; i < n; ++i)
        doc += "<dict><key>Track ID</key><integer>" + QByteArray::number(i + 100) + "</integer></dict>\n";
    doc += "</array>\n</dict>\n</array>\n</dict>\n</plist>\n";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(doc) != doc.size())
        return QString();
    return path;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList tickerTexts(CShadeLabel* ticker)
{
    QStringList seen;
    QString text = ticker->text();
    while (!text.isEmpty() && !seen.contains(text)) {
        seen << text;
        const QString next = ticker->NextText();
        ticker->QLabel::setText(next);
        text = next;
    }
    seen.sort();
    return seen;
}

class RunTest : public MainUITest {
protected:
    void SetUp() override
    {
        audioTemplateDir();   // before any engine or finder thread exists
        g_bIsScaningiTunesDuplicate = false;
        MainUITest::SetUp();
        CConfig::instance()->m_iDuplicateMask = 0x1000000;   // by title: no fingerprints needed
        QDir().mkpath(CConfig::instance()->GetLogFile());
        QDir().mkpath(CConfig::instance()->GetDowndImgPath());
    }
    void TearDown() override
    {
        MainUITest::TearDown();
        DedupeDealloc();
        melodrix::SetFilePanels(nullptr);
    }

    // The window builds its views on first use; a test that reaches into the fakes before a run
    // has needed them has them built first.
    void buildViews()
    {
        t->report();
        t->duplicate();
    }
    // The run has come to rest (a page with its end button, or a failure).
    bool waitForEnd(int ms = 60000)
    {
        return waitUntil([this] { return t->state() == 3 && t->workersIdle(); }, ms);
    }
    QString defaultDocument() const
    {
        return home.path(QStringLiteral("Music/iTunes/iTunes Music Library.xml"));
    }
    QStringList listRows() const
    {
        QStringList rows;
        for (int r = 0; r < t->loadTree()->topLevelItemCount(); ++r)
            rows << t->loadTree()->topLevelItem(r)->text(2);
        return rows;
    }
    // n one-second MP3s in folder with the titles given (the rest unique), artist and album set.
    QStringList mp3s(const QString& folder, int n, const QStringList& titles = {})
    {
        QDir().mkpath(folder);
        QStringList paths;
        AudioClip clip;
        clip.seconds = 1.0;
        clip.bitrateKbps = 128;
        for (int i = 0; i < n; ++i) {
            const QString path = folder + QStringLiteral("/%1.mp3").arg(i, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(copyAudioTemplate(clip, path));
            Tags tags;
            tags.title = i < titles.size() ? titles[i] : QStringLiteral("Title %1").arg(i);
            tags.artist = QStringLiteral("Artist");
            tags.album = QStringLiteral("Album");
            EXPECT_TRUE(writeTags(path, tags));
            paths << path;
        }
        return paths;
    }
    // A working database with a table in it.
    static bool makeWorkingDatabase()
    {
        QDir().mkpath(QFileInfo(g_strDBName).absolutePath());
        sqlite3* db = nullptr;
        const bool ok = sqlite3_open(QFile::encodeName(g_strDBName).constData(), &db) == SQLITE_OK
            && sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(42);", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }
    // n small files for the fake views' apply and removal loops to write to.
    QStringList plainFiles(const QString& folder, int n)
    {
        QDir().mkpath(folder);
        QStringList paths;
        for (int i = 0; i < n; ++i) {
            paths << folder + QStringLiteral("/%1.mp3").arg(i);
            QFile f(paths.back());
            EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write("ID3", 3) == 3);
        }
        return paths;
    }
    // The report (Apply) or the duplicates page (Remove) at rest, then Apply or Remove.
    void startApplyOrRemoval(bool removal, double score = 9000)
    {
        if (removal) {
            t->setRun(2, 3, score, 4);
            t->showRun(5, 3);
            window->RemoveDuplicate();
        } else {
            t->setRun(4, 0, score, 1);
            t->showRun(2, 1);
            t->progressStack()->setCurrentIndex(1);
            window->ApplyiTunes();
        }
    }
    bool waitForApplyEnd()
    {
        return waitUntil([this] { return t->phase() == 4 && t->state() == 3 && t->workersIdle(); }, 10000);
    }
    void startFolderRun(const QStringList& sources)
    {
        t->startUI()->findChild<QPushButton*>(QStringLiteral("duplicate_obj"))->click();
        ASSERT_EQ(t->buttonStack()->currentIndex(), 4);   // Scan
        duplicate->sources = sources;
        t->scanBtn()->click();
    }
};

} // namespace

TEST_F(RunTest, PlayerLibraryRunScoresAndHandsItemsOverInOrderBeforeTheReport)
{
    int tracks = 0;
    const QString xml = withMusicPlaylist(testDataDir() + QStringLiteral("/itunes/itunes12-402-tracks.xml"),
                                          home.root(), &tracks);
    ASSERT_EQ(tracks, 402);
    window->LoadStartParam({xml}, g_strDBName, MM_RUN_ITUNES);
    EXPECT_EQ(t->phase(), 1);
    EXPECT_EQ(t->status()->text(), tr("Loading, please wait..."));
    ASSERT_TRUE(waitForEnd());

    // No file of the document exists: every track weighs a quarter for its missing file.
    ASSERT_EQ(report->items.size(), 402u);
    EXPECT_TRUE(report->onGui);
    for (size_t i = 0; i < report->items.size(); ++i)
        ASSERT_EQ(report->items[i].index, int(i));
    EXPECT_EQ(report->itemsAtShow, 402);
    EXPECT_EQ(report->m_iOptionMask.load(), 0x8010C00);
    EXPECT_NEAR(t->scoreValue(), 7500, 1e-6);
    EXPECT_EQ(t->score()->text(), QStringLiteral("75"));
    EXPECT_EQ(t->centralStack()->currentIndex(), 1);
    EXPECT_EQ(t->buttonStack()->currentIndex(), 1);   // Fix All
    EXPECT_EQ(tickerTexts(t->ticker()),
              sorted({tr("It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?"),
                      tr("Looks OK, but you had better clean up your library soon. Why not let me help you?"),
                      tr("Oh dear, slow down and take care of your lovely songs. They need your attention.")}));
    EXPECT_EQ(t->loadTree()->topLevelItemCount(), 0);
}

TEST_F(RunTest, TheFolderWalkTakesMp3AndM4aOnceInNameOrderAndSkipsTheTrash)
{
    const QString root = home.path(QStringLiteral("chosen"));
    const QString trash = CConfig::instance()->GetTrashPath();
    for (const QString& f : {QStringLiteral("a.MP3"), QStringLiteral("b.m4a"), QStringLiteral("c.flac"),
                             QStringLiteral("d"), QStringLiteral("sub/e.mp3")}) {
        QDir().mkpath(QFileInfo(root + QLatin1Char('/') + f).absolutePath());
        QFile(root + QLatin1Char('/') + f).open(QIODevice::WriteOnly);
    }
    QDir().mkpath(trash + QStringLiteral("/2026-01-01"));
    QFile(trash + QStringLiteral("/2026-01-01/t.mp3")).open(QIODevice::WriteOnly);
    QFile::link(root + QStringLiteral("/a.MP3"), root + QStringLiteral("/link.mp3"));

    QStringList names;
    for (const QString& p : {root, root + QStringLiteral("/a.MP3"), trash.toUpper(), trash})
        window->OpenDirGetNames(names, QFileInfo(p), trash, 0);
    names.removeDuplicates();
    EXPECT_EQ(names, QStringList({root + QStringLiteral("/a.MP3"), root + QStringLiteral("/b.m4a"),
                                  root + QStringLiteral("/sub/e.mp3")}));
}

TEST_F(RunTest, FilesRunCountsMissingTagsAndADeletedFile)
{
    const QString folder = home.path(QStringLiteral("files"));
    QStringList paths = mp3s(folder, 3);
    Tags none;
    none.title = QStringLiteral("No artist, no album");
    ASSERT_TRUE(writeTags(paths[2], none));
    QFile(folder + QStringLiteral("/notes.flac")).open(QIODevice::WriteOnly);
    const QString doomed = paths[0];
    // Listed, then gone before the engine reads it: deleted when the walk enters "sub".
    QDir().mkpath(folder + QStringLiteral("/sub"));
    QObject::connect(window.get(), &CMainUI::ScaningPath, window.get(),
                     [doomed](const QString& path) {
                         if (path.endsWith(QLatin1String("/sub")))
                             QFile::remove(doomed);
                     }, Qt::DirectConnection);

    window->LoadStartParam({folder}, g_strDBName, MM_RUN_FILES);
    ASSERT_TRUE(waitForEnd());
    // The deleted file never reaches the list; artwork, genre and year miss everywhere, and only
    // artwork, artist and album weigh.
    ASSERT_EQ(report->items.size(), 2u);
    EXPECT_EQ(report->items[0].absence & 0x8010C00, 0x8000000);
    EXPECT_EQ(report->items[1].absence & 0x8010C00, 0x8000C00);
    // Steps of 10000 / 2: 0.25 + 0.75.
    EXPECT_NEAR(t->scoreValue(), 5000, 1e-6);
    EXPECT_EQ(t->score()->text(), QStringLiteral("50"));
    EXPECT_EQ(tickerTexts(t->ticker()).size(), 3);
}

TEST_F(RunTest, MissingDocumentSaysSoThenTryAgainAsksForTheDocument)
{
    int chooserCalls = 0;
    melodrix::SetFilePanels(std::make_unique<RecordingPanels>(&chooserCalls));
    ModalAnswer ok(QStringLiteral("OK"));
    window->LoadStartParam({}, g_strDBName, MM_RUN_ITUNES);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(ok.answered, 1);
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_TRUE(ok.texts[0].startsWith(tr("Oops! An error occurred while loading the iTunes library.\nPlease check that "
                                          "the library file exists and can be read,\nthen click Try Again to continue.")));
    EXPECT_EQ(t->status()->text(), tr("No valid iTunes library XML file found. Please go back and try again."));
    EXPECT_EQ(t->buttonStack()->currentIndex(), 3);
    EXPECT_EQ(t->tryAgainBtn()->text(), tr("  Try Again"));
    EXPECT_FALSE(QFile::exists(g_strDBName));

    t->tryAgainBtn()->click();
    EXPECT_EQ(t->centralStack()->currentIndex(), 2);
    EXPECT_EQ(t->headStack()->currentIndex(), 1);
    auto* start = t->startUI()->findChild<QPushButton*>(QStringLiteral("melodrix_obj"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), QCoreApplication::translate("CStartUI", "Select Library XML File"));
    start->click();
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(t->phase(), 0);   // nothing chosen: no run
}

// A run that found no music says so: no score, and no ticker that reads as a library cleaned up
// in advance. The next run shows its score again.
TEST_F(RunTest, ARunThatFindsNoMusicSaysSoWithoutAScore)
{
    const QString noAudio = home.path(QStringLiteral("no-audio"));
    QDir().mkpath(noAudio + QStringLiteral("/sub"));
    QFile(noAudio + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
    const QString files = tr("No music files found. Please go back and try again.");
    const struct {
        const char* name;
        QStringList paths;
        EMusicRunMode mode;
        QString status;
        int backTo;   // the page Try Again leads to: the start page's choice, or the duplicates page
    } rows[] = {
        {"folder without audio", {noAudio}, MM_RUN_FILES, files, 2},
        {"empty choice", {}, MM_RUN_FILES, files, 2},
        {"no player library", {}, MM_RUN_ITUNES,
         tr("No valid iTunes library XML file found. Please go back and try again."), 2},
        {"no player library to search for duplicates", {}, MM_RUN_ITUNES_DUPLICATE,
         tr("No valid iTunes library XML file found. Please go back and try again."), 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ModalAnswer ok(QStringLiteral("OK"));
        window->LoadStartParam(row.paths, g_strDBName, row.mode);
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(t->status()->text(), row.status);
        EXPECT_TRUE(t->score()->isHidden());
        EXPECT_TRUE(t->scoreName()->isHidden());
        EXPECT_TRUE(t->overlay()->isHidden());   // no check mark over the empty list
        EXPECT_FALSE(tickerTexts(t->ticker()).contains(
            tr("Wow. It looks like someone knew I'll scan all files and cleaned them up in advance.")));
        EXPECT_EQ(t->buttonStack()->currentIndex(), 3);
        t->tryAgainBtn()->click();
        EXPECT_EQ(t->centralStack()->currentIndex(), row.backTo);
    }
    const QString music = home.path(QStringLiteral("music"));
    mp3s(music, 1);
    window->LoadStartParam({music}, g_strDBName, MM_RUN_FILES);
    EXPECT_FALSE(t->score()->isHidden());
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(t->score()->isHidden());
}

// A resume of a run that was cut off during its load (the working database empty, or without a
// track) says the earlier run was incomplete and leads back to start a new one: no score, no
// ticker. The working database stays (a load that fails never deletes it).
TEST_F(RunTest, AResumeOfARunCutOffDuringItsLoadSaysItWasIncomplete)
{
    const struct {
        const char* name;
        const char* sql;   // null: an empty file
    } rows[] = {{"empty file", nullptr},
                {"no track", "CREATE TABLE TracksTable(TrackID integer, PersistentID text, Name text);"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(g_strDBName);
        QDir().mkpath(QFileInfo(g_strDBName).absolutePath());
        ASSERT_TRUE(QFile(g_strDBName).open(QIODevice::WriteOnly));
        if (row.sql) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(g_strDBName).constData(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, row.sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        window->LoadStartParam({}, g_strDBName, MM_RUN_PROJECT);
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(t->status()->text(),
                  tr("The earlier run was interrupted before it was complete and cannot be continued. "
                     "Please go back and start a new one."));
        EXPECT_TRUE(t->score()->isHidden());
        EXPECT_TRUE(t->ticker()->isHidden());
        EXPECT_EQ(t->tryAgainBtn()->text(), tr("Return"));
        EXPECT_TRUE(QFile::exists(g_strDBName));
        t->tryAgainBtn()->click();
        EXPECT_EQ(t->centralStack()->currentIndex(), 2);
        EXPECT_TRUE(QFile::exists(g_strDBName));
    }
}

TEST_F(RunTest, LibraryDuplicateRunScoresSevenThousandWithRemove)
{
    const QString same = QStringLiteral("Same song");
    const QStringList files = mp3s(home.path(QStringLiteral("library")), 10);
    // The engine marks every member of a group, the first one included.
    ASSERT_FALSE(writeDocument(defaultDocument(), {same, same, same}, 10, files).isEmpty());
    g_bIsScaningiTunesDuplicate = true;
    window->LoadStartParam({}, g_strDBName, MM_RUN_ITUNES_DUPLICATE);
    ASSERT_TRUE(waitForEnd());
    EXPECT_DOUBLE_EQ(t->scoreValue(), 7000);
    EXPECT_EQ(t->score()->text(), QStringLiteral("70"));
    EXPECT_EQ(duplicate->rows.size(), 3u);
    EXPECT_EQ(t->status()->text(), fixtext::DuplicatesFoundText(10, 3));
    EXPECT_EQ(t->centralStack()->currentIndex(), 3);
    EXPECT_EQ(t->buttonStack()->currentIndex(), 5);   // Remove
    EXPECT_EQ(duplicate->shownPage, 1);
}

TEST_F(RunTest, FolderRunGroupsIntoRecordsAndNumbersThemAcrossRuns)
{
    const QString same = QStringLiteral("Same song");
    const QStringList files = mp3s(home.path(QStringLiteral("scan")), 10, {same, same, same});
    startFolderRun({home.path(QStringLiteral("scan"))});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(t->phase(), 1);   // the analysis phase is skipped
    EXPECT_DOUBLE_EQ(t->scoreValue(), 7000);
    EXPECT_EQ(t->score()->text(), QStringLiteral("70"));
    EXPECT_DOUBLE_EQ(t->scoreStep(), 1000);
    EXPECT_EQ(t->status()->text(), fixtext::DuplicatesFoundText(10, 3));
    EXPECT_EQ(t->buttonStack()->currentIndex(), 5);
    ASSERT_EQ(duplicate->rows.size(), 3u);
    EXPECT_EQ(duplicate->rows[0].state, 0);
    EXPECT_EQ(duplicate->rows[0].joins, 0);
    for (int k : {1, 2}) {
        EXPECT_EQ(duplicate->rows[k].state, 0x4000);
        EXPECT_EQ(duplicate->rows[k].joins, 1);
    }
    for (const auto& row : duplicate->rows) {
        EXPECT_EQ(row.absence, 0x187D60);
        EXPECT_EQ(row.group, 415029);
        EXPECT_TRUE(files.contains(row.location)) << row.location.toStdString();
    }
    const long long first = duplicate->rows[0].id.toLongLong();
    EXPECT_EQ(duplicate->rows[1].id.toLongLong(), first + 1);

    // Home from the duplicates page, then a second run: the numbering goes on.
    window->GoHome();
    duplicate->rows.clear();
    startFolderRun({home.path(QStringLiteral("scan"))});
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(duplicate->rows.size(), 3u);
    EXPECT_EQ(duplicate->rows[0].id.toLongLong(), first + 3);
}

// A folder without audio (sub-folders and hidden files aside) ends saying so: no score, no
// "no duplicates" congratulation; Try Again returns to the duplicates page.
TEST_F(RunTest, AFolderRunOverNoAudioSaysSoWithoutScoreAndReturnsToTheDuplicatesPage)
{
    QDir().mkpath(home.path(QStringLiteral("empty/sub")));
    QFile(home.path(QStringLiteral("empty/sub/notes.txt"))).open(QIODevice::WriteOnly);
    startFolderRun({home.path(QStringLiteral("empty"))});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(t->buttonStack()->currentIndex(), 3);
    EXPECT_EQ(t->status()->text(), tr("No music files found. Please go back and try again."));
    const QStringList ticker = tickerTexts(t->ticker());
    EXPECT_FALSE(ticker.contains(tr("Hah, no duplicates on your computer. Satisfied?")));
    EXPECT_FALSE(ticker.contains(tr("Believe it or not, there are no duplicates on your computer.")));
    EXPECT_TRUE(t->score()->isHidden());
    window->loadLanguage();   // the texts stay true when the language is set again
    EXPECT_EQ(t->status()->text(), tr("No music files found. Please go back and try again."));
    EXPECT_FALSE(tickerTexts(t->ticker()).contains(tr("Hah, no duplicates on your computer. Satisfied?")));
    t->tryAgainBtn()->click();
    EXPECT_EQ(t->centralStack()->currentIndex(), 3);
    EXPECT_EQ(t->buttonStack()->currentIndex(), 4);   // Scan again
    EXPECT_FALSE(t->score()->isHidden());
}

// A music folder with artists and albums in sub-folders is scanned whole, in one go; hidden
// entries (the tag saver's temporary copies among them) are not.
TEST_F(RunTest, AFolderRunWalksSubFoldersAndSkipsHiddenEntries)
{
    const QString same = QStringLiteral("Same song");
    const QStringList a = mp3s(home.path(QStringLiteral("Music/Artist A/Album")), 2, {same});
    const QStringList b = mp3s(home.path(QStringLiteral("Music/Artist B/Album/CD1")), 1, {same});
    QDir().mkpath(home.path(QStringLiteral("Music/.hidden")));
    QFile::copy(a[0], home.path(QStringLiteral("Music/.hidden/00.mp3")));
    QFile::copy(a[0], home.path(QStringLiteral("Music/Artist A/Album/.00.tagsave-Xy12Ab.mp3")));
    QStringList walked;
    QObject::connect(window.get(), &CMainUI::ScaningPath, window.get(),
                     [&walked](const QString& path) { walked << path; });
    startFolderRun({home.path(QStringLiteral("Music"))});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(t->status()->text(), fixtext::DuplicatesFoundText(3, 2));
    ASSERT_EQ(duplicate->rows.size(), 2u);
    EXPECT_EQ(QSet<QString>({duplicate->rows[0].location, duplicate->rows[1].location}),
              QSet<QString>({a[0], b[0]}));
    EXPECT_TRUE(walked.contains(home.path(QStringLiteral("Music/Artist B/Album/CD1"))));
}

TEST_F(RunTest, AScanTheFinderRefusesEndsAsFailedInsteadOfWaiting)
{
    const QString folder = home.path(QStringLiteral("scan"));
    mp3s(folder, 2);
    // Once the sources are listed, another scan takes the finder first: the run's own start is
    // refused.
    auto* ready = window->findChild<CReadyLoadThread*>();
    ASSERT_TRUE(ready);
    QObject::connect(ready, &CReadyLoadThread::ReadyToLoadingOK, ready,
                     [](bool, int) { StartDedupeThread([](const void*, int, const char*, void*) { return 0; },
                                                       nullptr, 0x1000000, 60, 75); },
                     Qt::DirectConnection);
    startFolderRun({folder});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(t->phase(), 1);
    EXPECT_EQ(t->buttonStack()->currentIndex(), 3);
    EXPECT_EQ(t->tryAgainBtn()->text(), tr("  Try Again"));
    EXPECT_TRUE(duplicate->rows.empty());
}

// Home in each phase, running or paused: every worker has stopped, the start page shows, and the
// next run's list holds only its own rows.
TEST_F(RunTest, HomeInEachPhaseLeavesNoLateRowForTheNextRun)
{
    int tracks = 0;
    const QString xml = withMusicPlaylist(testDataDir() + QStringLiteral("/itunes/itunes12-402-tracks.xml"),
                                          home.root(), &tracks);
    const QString folder = home.path(QStringLiteral("next"));
    const QStringList next = mp3s(folder, 2);
    struct Case {
        const char* name;
        std::function<bool()> reached;
        bool pause;
    };
    const std::vector<Case> cases = {
        {"loading at once", [] { return true; }, false},
        {"loading paused", [this] { return t->pauseBtn()->isEnabled(); }, true},
        {"analysing", [this] { return t->phase() == 2; }, false},
        {"analysing paused", [this] { return t->phase() == 2; }, true},
        {"report", [this] { return t->state() == 3 && t->workersIdle(); }, false},
    };
    buildViews();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->LoadStartParam({xml}, g_strDBName, MM_RUN_ITUNES);
        ASSERT_TRUE(waitUntil(c.reached, 60000));
        if (c.pause && t->state() == 1) {
            window->CancelGroup();
            EXPECT_EQ(t->state(), 2);
            EXPECT_EQ(t->pauseBtn()->text(), tr("   Continue"));
        }
        {
            ModalAnswer yes(tr("Yes"));
            window->GoHome();
        }
        EXPECT_TRUE(t->workersIdle());
        EXPECT_EQ(t->phase(), 0);
        EXPECT_EQ(t->centralStack()->currentIndex(), 2);
        EXPECT_EQ(t->loadTree()->topLevelItemCount(), 0);
        EXPECT_FALSE(QFile::exists(g_strDBName));

        report->items.clear();
        window->LoadStartParam({folder}, g_strDBName, MM_RUN_FILES);
        ASSERT_TRUE(waitUntil([this] { return t->phase() == 2; }, 60000));
        QApplication::processEvents();
        for (const QString& row : listRows())
            EXPECT_TRUE(next.contains(row)) << row.toStdString();
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(report->items.size(), 2u);
        ModalAnswer yes(tr("Yes"));
        window->GoHome();
    }
}

TEST_F(RunTest, PauseAndContinueTheLoadShowTheirTextsAndSkins)
{
    int tracks = 0;
    const QString xml = withMusicPlaylist(testDataDir() + QStringLiteral("/itunes/itunes12-402-tracks.xml"),
                                          home.root(), &tracks);
    window->LoadStartParam({xml}, g_strDBName, MM_RUN_ITUNES);
    window->CancelGroup();   // before the engine's load exists: applied when it starts
    EXPECT_EQ(t->state(), 2);
    EXPECT_EQ(t->status()->text(), tr("Paused. Want to continue and explore the world of music?"));
    EXPECT_FALSE(t->pauseAct()->isEnabled());
    EXPECT_TRUE(t->continueAct()->isEnabled());
    ASSERT_TRUE(waitUntil([this] { return t->pauseBtn()->isEnabled(); }, 60000));
    window->CancelGroup();
    EXPECT_EQ(t->state(), 1);
    EXPECT_EQ(t->status()->text(), tr("Continuing to scan the music library, please wait a moment."));
    EXPECT_EQ(t->pauseBtn()->text(), tr("   Pause"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(report->items.size(), 402u);
}

TEST_F(RunTest, ScoreBandBoundaries)
{
    const struct {
        double score;
        const char* first;
    } rows[] = {
        {0, "Uh-oh, what a messy library. Your music urgently needs cleaning up. Let's start."},
        {6999.9, "Uh-oh, what a messy library. Your music urgently needs cleaning up. Let's start."},
        {7000, "It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?"},
        {7999.9, "It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?"},
        {8000, "Nice library. A little time will make it even more charming. Go to Fix All."},
        {9000, "Almost perfect. One click will put everything in order. Just go!"},
        {9999.9, "Almost perfect. One click will put everything in order. Just go!"},
    };
    for (const auto& row : rows) {
        t->bandTicker(row.score);
        EXPECT_TRUE(tickerTexts(t->ticker()).contains(tr(row.first))) << row.score;
    }
}

// ---- fix, apply, remove

TEST_F(RunTest, ReportFixInfoAndAddFixMissNumMoveTheScore)
{
    const struct {
        double step, score;
        int call, value;   // call 0: ReportFixInfo(value, 5000); 1: AddFixMissNum(value)
        double expected;
    } rows[] = {
        {400, 9000, 0, 0, 10000},  {400, 9000, 0, 1, 9900},   {400, 9000, 0, 200, 0},
        {250, 9800, 1, 1, 10000},  {250, 10000, 1, -1, 9750}, {250, 9000, 1, 0, 9000},
        {1000, 7000, 1, 1, 8000},  {1000, 500, 1, -1, 0},
    };
    for (const auto& row : rows) {
        t->setRun(3, 1, row.score);
        t->setScoreStep(row.step);
        if (row.call == 0)
            window->ReportFixInfo(row.value, 5000);
        else
            window->AddFixMissNum(row.value);
        EXPECT_DOUBLE_EQ(t->scoreValue(), row.expected) << row.call << " " << row.value;
        if (row.value != 0 || row.call == 0)
            EXPECT_EQ(t->score()->text(), QString::number(int(row.expected / 100)));
    }
}

// The end of a pass says what happened: a congratulation only when its problems went, plain
// words when the service was not configured or could not be reached, never a comparison; the
// check mark only beside words of success, else the warning picture.
TEST_F(RunTest, FixEndSaysWhatHappened)
{
    const QString check = QStringLiteral(":/res/res/mac/gif/fix_end.gif");
    const struct {
        CAnalyReportBase::EFixOutcome outcome;
        double score;
        int valued;
        QStringList ticker;
        bool checkMark;
    } rows[] = {
        {CAnalyReportBase::eFixOutcomeValues, 10000, 3,
         {tr("Congratulations! Your library looks great now. You can apply all the results."),
          tr("Relax now and enjoy a great music feast.")}, true},
        {CAnalyReportBase::eFixOutcomeValues, 8000, 3,
         {QCoreApplication::translate("CMainUI", "%n track(s) received new values. You can apply the results now.", nullptr, 3)}, true},
        {CAnalyReportBase::eFixOutcomeNotConfigured, 8000, 0,
         {tr("Online identification is not configured, so no track was changed.")}, false},
        {CAnalyReportBase::eFixOutcomeUnreached, 8000, 0,
         {tr("The recognition service could not be reached, so no track was changed. Check the network connection and try again.")}, false},
        {CAnalyReportBase::eFixOutcomeNoValues, 8000, 0,
         {tr("No track could be identified online. You can correct the tracks by hand in the tag editor.")}, false},
        {CAnalyReportBase::eFixOutcomeNothingToDo, 8000, 0,
         {QCoreApplication::translate("CMainUI", "%n track(s) received new values. You can apply the results now.", nullptr, 0)}, false},
        {CAnalyReportBase::eFixOutcomeNothingToDo, 10000, 0,
         {tr("Congratulations! Your library looks great now. You can apply all the results."),
          tr("Relax now and enjoy a great music feast.")}, true},
    };
    buildViews();
    for (const auto& row : rows) {
        t->setRun(3, 1, row.score);
        report->outcome = row.outcome;
        report->valued = row.valued;
        Q_EMIT report->ReportFixAllComplete();
        QStringList want = row.ticker;
        want.sort();
        EXPECT_EQ(tickerTexts(t->ticker()), want) << int(row.outcome);
        EXPECT_EQ(t->animation(), row.checkMark ? check : QString()) << int(row.outcome);
        EXPECT_EQ(t->showsWarningPicture(), !row.checkMark) << int(row.outcome);
    }
}

TEST_F(RunTest, TheReplaceQuestionFollowsTheMask)
{
    const struct {
        int mask;
        const char* answer;   // null: no question expected
        int after;
    } rows[] = {
        {0x1000C00, nullptr, 0x1000C00},
        {0x80000, nullptr, 0x80000},
        {0x1080C00, "No", 0x1000C00},
        {0x1080C00, "Yes", 0x1080C00},
    };
    for (const auto& row : rows) {
        CConfig::instance()->m_iReplaceMask = row.mask;
        t->setRun(4, 0, 10000);
        t->showRun(2, 1);
        t->progressStack()->setCurrentIndex(1);
        const int before = report->applies;
        ModalAnswer answer(row.answer ? tr(row.answer) : QStringLiteral("-"));
        window->ApplyiTunes();
        ASSERT_TRUE(waitUntil([&] { return report->applies == before + 1 && t->state() == 3 && t->workersIdle(); },
                              10000));
        EXPECT_EQ(answer.answered, row.answer ? 1 : 0) << std::hex << row.mask;
        EXPECT_EQ(CConfig::instance()->m_iReplaceMask, row.after);
        // The view took its snapshot on the GUI thread, after the answer, before its apply ran.
        EXPECT_EQ(report->prepares, before + 1);
        EXPECT_EQ(report->appliesAtPrepare, before);
        EXPECT_EQ(report->preparedMask, row.after);
        EXPECT_TRUE(report->preparedOnGui);
        EXPECT_EQ(t->status()->text(), tr("Results applied."));
        EXPECT_EQ(t->buttonStack()->currentIndex(), 2);
    }
}

TEST_F(RunTest, ApplyDuringAPausedFixReturnsToThePausedFix)
{
    t->setRun(3, 1, 9000);
    t->showRun(0, 1);
    window->CancelGroup();
    EXPECT_EQ(t->state(), 2);
    EXPECT_EQ(report->fixStates.back(), CAnalyReportBase::eFixStopped);
    t->progress()->setValue(4200);
    window->ApplyOrSave(1);
    EXPECT_EQ(t->progress()->value(), 0);
    ASSERT_TRUE(waitUntil([&] { return report->applies == 1 && t->phase() == 3 && t->workersIdle(); }, 10000));
    EXPECT_EQ(t->progress()->value(), 4200);
    EXPECT_EQ(t->state(), 2);
    EXPECT_EQ(t->status()->text(), tr("Paused."));
    EXPECT_EQ(t->pauseBtn()->text(), tr("   Continue"));
    EXPECT_EQ(t->savedFixProgress(), -1);
    EXPECT_FALSE(t->applySave()->isHidden());
}

TEST_F(RunTest, RemoveAsksUnlessToldNotToAndDeclineChangesNothing)
{
    const struct {
        int msgInfo, dialogResult;
        bool removes;
    } rows[] = {{0, 0, false}, {0, 1, true}, {2, 0, true}};
    for (const auto& row : rows) {
        CConfig::instance()->SetMsgInfo(row.msgInfo);
        t->setRun(2, 3, 7000, 4);
        t->showRun(5, 3);
        const int before = duplicate->removals;
        ModalAnswer answer(QString(), row.dialogResult);
        window->RemoveDuplicate();
        if (row.removes) {
            ASSERT_TRUE(waitUntil([&] { return t->state() == 3 && t->workersIdle() && duplicate->removals == before + 1; },
                                  10000));
            EXPECT_EQ(t->buttonStack()->currentIndex(), 5);
        } else {
            EXPECT_EQ(t->phase(), 2);
            EXPECT_EQ(duplicate->removals, before);
        }
        EXPECT_EQ(answer.answered, row.msgInfo == 0 ? 1 : 0);
    }
}

// ---- projects

TEST_F(RunTest, SaveProjectWritesAWholeCopyAndAFailureKeepsTheOldProject)
{
    ASSERT_TRUE(makeWorkingDatabase());
    const QString project = home.path(QStringLiteral("Music/mine.vornikdata"));
    QDir().mkpath(QFileInfo(project).absolutePath());
    t->setProjectPath(project);
    EXPECT_TRUE(t->saveToDB(false));
    QFile saved(project);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(16) == QByteArray("SQLite format 3\0", 16));
    saved.close();
    EXPECT_TRUE(QDir(QFileInfo(project).absolutePath()).entryList(QDir::Hidden | QDir::Files).size() == 1);

    // A copy that fails (the working database is gone): the old project stays, the user is told.
    QFile::remove(g_strDBName);
    ModalAnswer ok(QStringLiteral("OK"));
    t->setProjectPath(project);
    EXPECT_FALSE(t->saveToDB(true));
    EXPECT_EQ(ok.answered, 1);
    EXPECT_FALSE(t->deleteMarked());
    EXPECT_TRUE(QFile::exists(project));

    // Cancelling the save panel writes nothing.
    int chooserCalls = 0;
    melodrix::SetFilePanels(std::make_unique<RecordingPanels>(&chooserCalls));
    const QStringList before = QDir(QFileInfo(project).absolutePath()).entryList(QDir::Files);
    window->ApplyOrSave(3);
    EXPECT_EQ(QDir(QFileInfo(project).absolutePath()).entryList(QDir::Files), before);
}

// Home after a save that failed (the project's drive unplugged) keeps the working database: it
// holds the only copy of the run's new results. A save that succeeds still lets Home delete it.
// The run's status is gone from the header by then: the warning box stands over no stale count.
TEST_F(RunTest, HomeAfterAFailedSaveKeepsTheWorkingDatabase)
{
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed save" : "saved");
        QFile::remove(g_strDBName);
        ASSERT_TRUE(makeWorkingDatabase());
        const QString folder = home.path(fails ? QStringLiteral("unplugged") : QStringLiteral("Music"));
        if (fails)
            QDir(folder).removeRecursively();
        else
            QDir().mkpath(folder);
        t->setRun(4, 3, 9000, 1, 3);
        t->showRun(2, 1);
        t->progressStack()->setCurrentIndex(1);   // at rest: Home asks nothing
        t->setProjectPath(folder + QStringLiteral("/mine.vornikdata"));
        window->StartFixAll(fixtext::CategoryText(-7, 3, 1), QStringLiteral("3"), 1, -7);
        ModalAnswer ok(QStringLiteral("OK"));
        QStringList behindTheBox;
        ok.onBox = [&] { behindTheBox << t->status()->text(); };
        window->GoHome();
        EXPECT_EQ(ok.answered, fails ? 1 : 0);
        if (fails) {
            EXPECT_EQ(ok.texts.value(0), tr("The project could not be saved. The results are kept until you start a new "
                                            "run, and Melodrix offers to continue them when it starts next."));
            ASSERT_FALSE(behindTheBox.isEmpty());
            EXPECT_EQ(behindTheBox.front().toStdString(), "");
        }
        EXPECT_EQ(t->status()->text().toStdString(), "");
        EXPECT_EQ(QFile::exists(g_strDBName), fails);
        EXPECT_EQ(QFile::exists(folder + QStringLiteral("/mine.vornikdata")), !fails);
        EXPECT_EQ(t->centralStack()->currentIndex(), 2);
    }
}

// A working database kept for the next start's resume offer (after a failed save at Home, or an
// offer declined) outlives a close of the window on the start page.
TEST_F(RunTest, AWorkingDatabaseKeptForTheResumeOfferOutlivesTheClose)
{
    for (bool failedSave : {true, false}) {
        SCOPED_TRACE(failedSave ? "failed save" : "offer declined");
        QFile::remove(g_strDBName);
        ASSERT_TRUE(makeWorkingDatabase());
        if (failedSave) {
            t->setRun(4, 3, 9000, 1, 3);
            t->showRun(2, 1);
            t->progressStack()->setCurrentIndex(1);
            t->setProjectPath(home.path(QStringLiteral("unplugged/mine.vornikdata")));
            ModalAnswer ok(QStringLiteral("OK"));
            window->GoHome();
            ASSERT_EQ(ok.answered, 1);
        }
        ASSERT_EQ(t->centralStack()->currentIndex(), 2);
        EXPECT_TRUE(window->close());
        EXPECT_TRUE(QFile::exists(g_strDBName));
        window->show();
    }
}

// A save while a writer holds the working database waits a bounded time, then says why it gave
// up; the old project stays.
TEST_F(RunTest, ASaveThatStaysBusyGivesUpAndSaysSo)
{
    ASSERT_TRUE(makeWorkingDatabase());
    const QString project = home.path(QStringLiteral("Music/mine.vornikdata"));
    QDir().mkpath(QFileInfo(project).absolutePath());
    {
        QFile old(project);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(g_strDBName).constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr), SQLITE_OK);
    // The writer lets go once the save has returned, or after 5 s (a save that never gives up
    // then succeeds, and the test fails on its result instead of hanging).
    std::promise<void> returned;
    std::thread release([&writer, done = returned.get_future()] {
        done.wait_for(std::chrono::seconds(5));
        sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr);
    });
    t->setSaveWait(300);
    t->setProjectPath(project);
    ModalAnswer ok(QStringLiteral("OK"));
    const bool saved = t->saveToDB(false);
    returned.set_value();
    release.join();
    sqlite3_close(writer);
    EXPECT_FALSE(saved);
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_EQ(ok.texts[0], tr("The project could not be saved: the results were busy being written. "
                              "Please try again in a moment."));
    QFile old(project);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

// Scan while a removal still runs is refused, and the sources the person chose stay listed.
TEST_F(RunTest, AScanRefusedWhileAWorkerRunsKeepsTheChosenSources)
{
    CConfig::instance()->SetMsgInfo(2);
    const QStringList files = plainFiles(home.path(QStringLiteral("remove")), 2);
    buildViews();
    duplicate->loop.files = files;
    duplicate->loop.written = 0;
    duplicate->loop.SetGate(false);   // the first file takes its time
    startApplyOrRemoval(true);
    ASSERT_EQ(t->state(), 1);
    const QStringList chosen {home.path(QStringLiteral("scan"))};
    duplicate->sources = chosen;
    window->ScanDuplicate();
    EXPECT_EQ(duplicate->sources, chosen);
    EXPECT_EQ(t->phase(), 4);
    duplicate->loop.SetGate(true);
    ASSERT_TRUE(waitForApplyEnd());
}

// Close with unapplied results asks once: Cancel keeps the window, Ignore closes and keeps the
// working database for the resume offer, Apply applies first and closes when the apply ends.
TEST_F(RunTest, CloseAsksOnceAndAppliesBeforeClosing)
{
    const struct {
        const char* answer;
        bool closes, applies;
    } rows[] = {{"Cancel", false, false}, {"Ignore", true, false}, {"Apply", true, true}};
    buildViews();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        if (window->isHidden())
            window->show();
        QDir().mkpath(QFileInfo(g_strDBName).absolutePath());
        QFile(g_strDBName).open(QIODevice::WriteOnly);
        report->needApply = true;
        report->applyHook = [this] { report->needApply = false; };
        t->setRun(3, 1, 9000);   // a fix pass runs: it stops before the apply
        t->score()->setText(QStringLiteral("90"));
        t->showRun(0, 1);
        const int before = report->applies;
        ModalAnswer answer(tr(row.answer));
        window->close();
        if (row.applies)
            ASSERT_TRUE(waitUntil([&] { return window->isHidden() && t->workersIdle(); }, 10000));
        EXPECT_EQ(window->isHidden(), row.closes);
        EXPECT_EQ(report->applies - before, row.applies ? 1 : 0);
        EXPECT_EQ(answer.answered, 1);
        EXPECT_TRUE(QFile::exists(g_strDBName));   // the score label does not read 100
        if (row.applies)
            EXPECT_EQ(report->fixStates.back(), CAnalyReportBase::eFixStopped);
    }
}

// Closing the window while a large library document is read: the window says it is stopping,
// the read stops at its next element, and the window closes without waiting for the document's
// end (the wait's bound is far below the read's length).
TEST_F(RunTest, CloseDuringALongLibraryReadSaysSoAndStopsThereAndThen)
{
    const QString xml = writeDocument(home.path(QStringLiteral("big/iTunes Music Library.xml")), {}, 60000);
    ASSERT_FALSE(xml.isEmpty());
    auto* ready = window->findChild<CReadyLoadThread*>();
    ASSERT_TRUE(ready);
    t->setStopWait(1000);
    window->LoadStartParam({xml}, g_strDBName, MM_RUN_ITUNES);
    ASSERT_TRUE(waitUntil([&] { return ready->isRunning(); }, 5000));
    QTest::qWait(200);   // inside the document
    ASSERT_TRUE(ready->isRunning());
    window->close();
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(ready->isRunning());
    EXPECT_EQ(t->status()->text(), tr("Stopping, please wait..."));
}

TEST_F(RunTest, CloseAfterAPerfectScoreDeletesTheWorkingDatabase)
{
    QDir().mkpath(QFileInfo(g_strDBName).absolutePath());
    QFile(g_strDBName).open(QIODevice::WriteOnly);
    t->setRun(2, 3, 10000);
    window->close();
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(QFile::exists(g_strDBName));
}

TEST_F(RunTest, AnApplyOrRemovalWithFailuresNeverSaysSuccess)
{
    CConfig::instance()->SetMsgInfo(2);
    CConfig::instance()->m_iReplaceMask = 0x1000C00;
    const QStringList files = plainFiles(home.path(QStringLiteral("apply")), 2);
    buildViews();
    report->loop.files = duplicate->loop.files = files;
    const struct {
        bool removal;
        int failures;
    } rows[] = {{false, 0}, {false, 2}, {true, 0}, {true, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.removal ? "removal " : "apply ") << row.failures);
        const QString success = row.removal ? tr("Congratulations! The duplicates have been removed.")
                                            : tr("Results applied.");
        const auto saysSuccess = [&] {
            return t->status()->text() == success || tickerTexts(t->ticker()).contains(success);
        };
        (row.removal ? duplicate->failNext : report->failNext) = row.failures;
        startApplyOrRemoval(row.removal, 10000);
        ASSERT_TRUE(waitForApplyEnd());
        EXPECT_EQ(saysSuccess(), row.failures == 0);
        if (row.failures > 0) {
            EXPECT_TRUE(t->status()->text().startsWith(QString::number(row.failures))) << t->status()->text().toStdString();
            if (!row.removal) {
                EXPECT_FALSE(t->refixBtn()->isHidden());   // something is left to fix
            }
        }
        window->loadLanguage();   // the texts set again keep to the outcome
        EXPECT_EQ(saysSuccess(), row.failures == 0);
    }
}

// After an undo the line no longer congratulates: it says what is back and how many duplicates
// there are, and keeps saying so through a language change; the next removal's outcome replaces it.
TEST_F(RunTest, AfterAnUndoTheStatusSaysWhatIsBackAndWhatRemains)
{
    CConfig::instance()->SetMsgInfo(2);
    const QStringList files = plainFiles(home.path(QStringLiteral("apply")), 2);
    buildViews();
    duplicate->loop.files = files;
    const QString success = tr("Congratulations! The duplicates have been removed.");
    const auto saysSuccess = [&] { return tickerTexts(t->ticker()).contains(success); };
    startApplyOrRemoval(true, 10000);
    ASSERT_TRUE(waitForApplyEnd());
    ASSERT_TRUE(saysSuccess());

    Q_EMIT duplicate->SetRemoveEnable(true);
    Q_EMIT duplicate->RemovalUndone(1);
    EXPECT_EQ(t->status()->text(), fixtext::UndoneText(1, 1));
    EXPECT_FALSE(saysSuccess());
    Q_EMIT duplicate->RemovalUndone(2);
    EXPECT_EQ(t->status()->text(), fixtext::UndoneText(2, 2));
    window->loadLanguage();
    EXPECT_EQ(t->status()->text(), fixtext::UndoneText(2, 2));
    EXPECT_FALSE(saysSuccess());

    startApplyOrRemoval(true, 10000);
    ASSERT_TRUE(waitForApplyEnd());
    EXPECT_EQ(t->status()->text(), QStringLiteral("Removed."));
    EXPECT_TRUE(saysSuccess());
}

// Pause holds the view's loop (no file written, times unchanged) until Continue, in the apply
// and in the removal.
TEST_F(RunTest, PauseHoldsTheApplyAndTheRemovalUntilContinue)
{
    CConfig::instance()->SetMsgInfo(2);
    CConfig::instance()->m_iReplaceMask = 0x1000C00;
    const QStringList files = plainFiles(home.path(QStringLiteral("apply")), 3);
    buildViews();
    for (bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "removal" : "apply");
        FakeApplyLoop& loop = removal ? duplicate->loop : report->loop;
        loop.files = files;
        loop.written = 0;
        loop.SetGate(false);   // the first track takes its time
        startApplyOrRemoval(removal);
        ASSERT_EQ(t->state(), 1);
        window->CancelGroup();
        EXPECT_EQ(t->state(), 2);
        EXPECT_TRUE(loop.Paused());
        EXPECT_EQ(t->status()->text(), tr("Paused. Want to continue and experience a new library?"));
        EXPECT_EQ(t->pauseBtn()->text(), tr("   Continue"));
        EXPECT_TRUE(t->continueAct()->isEnabled());
        const QStringList before = stamps(files);
        loop.SetGate(true);
        EXPECT_FALSE(waitUntil([&] { return loop.written > 0 || t->workersIdle(); }, 300));
        EXPECT_EQ(stamps(files), before);

        window->CancelGroup();
        EXPECT_EQ(t->state(), 1);
        EXPECT_EQ(t->status()->text(), tr("Continuing to apply the results, please wait a moment."));
        EXPECT_EQ(t->pauseBtn()->text(), tr("   Pause"));
        ASSERT_TRUE(waitForApplyEnd());
        EXPECT_EQ(loop.written, files.size());
        EXPECT_NE(stamps(files), before);
    }
}

// Home while fixing, applying or removing, running or paused: the view's loop stops before
// its next file, the thread has ended when Home returns, the start page shows, and the stopped
// apply's end never arrives. A removal shows the ticker, so Home asks nothing there.
TEST_F(RunTest, HomeDuringFixApplyAndRemovalStopsThemAndShowsTheStartPage)
{
    CConfig::instance()->SetMsgInfo(2);
    CConfig::instance()->m_iReplaceMask = 0x1000C00;
    const QStringList files = plainFiles(home.path(QStringLiteral("apply")), 3);
    QDir().mkpath(QFileInfo(g_strDBName).absolutePath());
    enum { Fix, Apply, Removal };
    const struct {
        const char* name;
        int kind;
        bool pause;
    } rows[] = {{"fixing", Fix, false}, {"fix paused", Fix, true}, {"applying", Apply, false},
                {"apply paused", Apply, true}, {"removing", Removal, false}, {"removal paused", Removal, true}};
    buildViews();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile(g_strDBName).open(QIODevice::WriteOnly);
        for (FakeApplyLoop* loop : {&report->loop, &duplicate->loop}) {
            loop->files = files;
            loop->written = 0;
            loop->Stop(false);
            loop->SetGate(false);
        }
        duplicate->m_bAbort = false;
        if (row.kind == Fix) {
            t->setRun(3, 1, 9000, 1);
            t->showRun(0, 1);
            t->progressStack()->setCurrentIndex(0);
        } else {
            startApplyOrRemoval(row.kind == Removal);
            ASSERT_FALSE(t->workersIdle());
        }
        if (row.pause) {
            window->CancelGroup();
            ASSERT_EQ(t->state(), 2);
            report->loop.SetGate(true);
            duplicate->loop.SetGate(true);
        }
        const int stops = report->stops;
        ModalAnswer yes(tr("Yes"));
        window->GoHome();
        EXPECT_EQ(yes.answered, row.kind == Removal ? 0 : 1);
        EXPECT_TRUE(t->workersIdle());
        EXPECT_EQ(t->phase(), 0);
        EXPECT_EQ(t->centralStack()->currentIndex(), 2);
        EXPECT_EQ(t->headStack()->currentIndex(), 1);
        EXPECT_EQ(report->stops, stops + 1);
        EXPECT_FALSE(report->IsWaiting());
        EXPECT_EQ(report->loop.written + duplicate->loop.written, 0);
        EXPECT_FALSE(QFile::exists(g_strDBName));
        EXPECT_FALSE(waitUntil([this] { return t->phase() != 0 || t->status()->text() == tr("Results applied."); }, 200));
    }
}

// The fix pass's hold on its answers: let go while the Home question and the Save Project panel
// are open, taken again after (Cancel keeps the run as it was).
TEST_F(RunTest, APausedFixLetsItsAnswersThroughOnlyWhileTheWindowAsks)
{
    t->setRun(3, 1, 9000, 1);
    t->showRun(0, 1);
    t->progressStack()->setCurrentIndex(0);
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        window->CancelGroup();
        ASSERT_EQ(t->state(), paused ? 2 : 1);
        ASSERT_EQ(report->IsWaiting(), paused);
        std::vector<bool> whileAsked;
        {
            ModalAnswer cancel(tr("Cancel"));
            cancel.onBox = [&] { whileAsked.push_back(report->IsWaiting()); };
            window->GoHome();
            EXPECT_EQ(cancel.answered, 1);
        }
        ASSERT_FALSE(whileAsked.empty());
        EXPECT_FALSE(whileAsked.front());
        EXPECT_EQ(report->IsWaiting(), paused);
        EXPECT_EQ(t->phase(), 3);
        EXPECT_EQ(t->state(), paused ? 2 : 1);
        EXPECT_EQ(report->stops, 0);
    }

    window->CancelGroup();   // paused again
    ASSERT_TRUE(report->IsWaiting());
    auto panels = std::make_unique<ScriptedPanels>();
    std::vector<bool> whileSaving;
    panels->onSave = [&](const QString&) {
        whileSaving.push_back(report->IsWaiting());
        return QString();
    };
    melodrix::SetFilePanels(std::move(panels));
    window->ApplyOrSave(3);
    ASSERT_EQ(whileSaving.size(), 1u);
    EXPECT_FALSE(whileSaving.front());
    EXPECT_TRUE(report->IsWaiting());
}

// "Load Saved Result" with a file that is not a SQLite database: the user is told, no run
// starts, and the working database of the earlier run is left as it was.
TEST_F(RunTest, LoadingAProjectThatIsNotSqliteIsRefusedAndKeepsTheWorkingDatabase)
{
    ASSERT_TRUE(makeWorkingDatabase());
    const QString fake = home.path(QStringLiteral("Music/notes.vornikdata"));
    QDir().mkpath(QFileInfo(fake).absolutePath());
    {
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 2 -- not a database");
    }
    QFile working(g_strDBName);
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    const QByteArray before = working.readAll();
    working.close();

    auto panels = std::make_unique<ScriptedPanels>();
    panels->onOpen = [&](const QString& type) { return type == QLatin1String("vornikdata") ? fake : QString(); };
    melodrix::SetFilePanels(std::move(panels));
    ModalAnswer ok(QStringLiteral("OK"));
    t->startUI()->findChild<QPushButton*>(QStringLiteral("load_obj"))->click();
    EXPECT_EQ(ok.answered, 1);
    EXPECT_EQ(ok.texts, QStringList{QCoreApplication::translate("CStartUI", "The saved result could not be loaded.")});
    EXPECT_EQ(t->phase(), 0);
    EXPECT_TRUE(t->workersIdle());
    EXPECT_EQ(t->centralStack()->currentIndex(), 2);
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    EXPECT_TRUE(working.readAll() == before);
}

// Pause as the analysis starts holds it (the engine's or the scoring's, whichever runs): no
// item reaches the report and no file changes until Continue, which finishes the report.
TEST_F(RunTest, PauseHoldsTheAnalysisUntilContinue)
{
    const QStringList files = mp3s(home.path(QStringLiteral("analyse")), 3);
    const QStringList before = stamps(files);
    buildViews();
    bool paused = false;
    QObject::connect(t->link(), &CMusicLink::SendLoadOK, window.get(), [&] {
        if (t->phase() == 2 && t->state() == 1) {
            window->CancelGroup();
            paused = true;
        }
    });
    window->LoadStartParam({home.path(QStringLiteral("analyse"))}, g_strDBName, MM_RUN_FILES);
    ASSERT_TRUE(waitUntil([&] { return paused; }, 60000));
    EXPECT_EQ(t->state(), 2);
    EXPECT_EQ(t->status()->text(), tr("Pause"));
    EXPECT_EQ(t->pauseBtn()->text(), tr("   Continue"));
    EXPECT_FALSE(waitUntil([&] { return !report->items.empty() || t->phase() != 2 || t->state() != 2; }, 500));
    EXPECT_EQ(stamps(files), before);

    window->CancelGroup();
    EXPECT_EQ(t->status()->text(), tr("Continue"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(report->items.size(), 3u);
    EXPECT_EQ(t->centralStack()->currentIndex(), 1);
}

// A worker that outlives the bounded wait: Home and close come back at once, tear nothing down
// under it (the report is not cleared, the working database stays), ignore a second Home, and
// finish by themselves once it has ended.
TEST_F(RunTest, HomeAndCloseFinishOnceAWorkerThatOutlivedTheWaitHasEnded)
{
    CConfig::instance()->m_iReplaceMask = 0x1000C00;
    t->setStopWait(50);
    const QStringList files = plainFiles(home.path(QStringLiteral("apply")), 2);
    QDir().mkpath(QFileInfo(g_strDBName).absolutePath());
    buildViews();
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "close" : "Home");
        QFile(g_strDBName).open(QIODevice::WriteOnly);
        FakeApplyLoop& loop = report->loop;
        loop.files = files;
        loop.Stop(false);
        loop.SetGate(false);
        loop.SetStubborn(true);
        startApplyOrRemoval(false);
        const int stops = report->stops;
        ModalAnswer yes(tr("Yes"));
        if (closing)
            window->close();
        else
            window->GoHome();
        EXPECT_FALSE(t->workersIdle());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(t->phase(), 4);
        EXPECT_EQ(report->stops, stops);
        EXPECT_TRUE(QFile::exists(g_strDBName));
        window->GoHome();
        EXPECT_EQ(yes.answered, closing ? 0 : 1);

        loop.SetStubborn(false);
        ASSERT_TRUE(waitUntil([&] { return t->workersIdle() && (closing ? window->isHidden() : t->phase() == 0); }, 10000));
        EXPECT_EQ(report->stops, stops + 1);
        EXPECT_EQ(loop.written, 0);
        if (!closing) {
            EXPECT_EQ(t->centralStack()->currentIndex(), 2);
            EXPECT_FALSE(QFile::exists(g_strDBName));
            EXPECT_TRUE(t->homeBtn()->isEnabled());
        }
    }
}

TEST_F(RunTest, PauseAndHomeDuringAFolderScan)
{
    const QString same = QStringLiteral("Same song");
    const QString scan = home.path(QStringLiteral("scan"));
    const QStringList files = mp3s(scan, 60, {same, same});
    QMap<QString, QDateTime> times;
    for (const QString& f : files)
        times.insert(f, QFileInfo(f).lastModified());

    // Paused as it starts: the scan holds, nothing reaches the duplicates view; Continue ends it.
    startFolderRun({scan});
    window->CancelGroup();
    EXPECT_EQ(t->state(), 2);
    EXPECT_EQ(t->status()->text(), tr("Paused. Want to continue and explore the world of music?"));
    EXPECT_EQ(t->pauseBtn()->text(), tr("   Continue"));
    QTest::qWait(600);
    EXPECT_EQ(t->state(), 2);
    EXPECT_TRUE(duplicate->rows.empty());
    for (const QString& f : files)
        EXPECT_EQ(QFileInfo(f).lastModified(), times.value(f)) << f.toStdString();
    window->CancelGroup();
    EXPECT_EQ(t->state(), 1);
    EXPECT_EQ(t->pauseBtn()->text(), tr("   Pause"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(duplicate->rows.size(), 2u);
    window->GoHome();

    // Home while the scan is paused, then while it runs: the start page, no worker, no late row.
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "running");
        duplicate->rows.clear();
        startFolderRun({scan});
        if (pause)
            window->CancelGroup();
        {
            ModalAnswer yes(tr("Yes"));
            window->GoHome();
        }
        ASSERT_TRUE(waitUntil([this] { return t->workersIdle(); }, 10000));
        EXPECT_EQ(t->phase(), 0);
        EXPECT_EQ(t->centralStack()->currentIndex(), 2);
        QTest::qWait(300);
        EXPECT_TRUE(duplicate->rows.empty());
    }

    // The next scan starts clean and finds the pair again.
    startFolderRun({scan});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(duplicate->rows.size(), 2u);
}
