// The start page: its four entries through the file-panel seam, the social pages, the resume
// offer and the checked copy of a saved result.
#include "ShellFixture.h"
#include "appguide.h"
#include "startui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

// Test discovery runs the binary without the CTest environment: keep Qt off any display then too.
static const bool kOffscreen = [] {
    // This runs during static initialization, ahead of main(), because Qt picks its platform
    // plugin when the application object is constructed. A platform that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

namespace {

// Panels that answer what the test says and record what was asked.
class ScriptedPanels : public melodrix::FilePanels {
public:
    QString save(const QString&, const QString&) override { return QString(); }
    QStringList openFilesAndFolders(const QString& dir, const QStringList&) override
    {
        // Both open methods record "kind:folder", so a test can compare a request as one string.
        asked << QStringLiteral("files:") + dir;
        return answer;
    }
    QStringList openFiles(const QString& dir, const QString& type) override
    {
        asked << type + QLatin1Char(':') + dir;
        return answer;
    }
    // Left empty, this acts as a panel the user cancelled.
    QStringList answer;
    QStringList asked;
};


// Builds a start page whose outside contacts are replaced: file panels by a script, https links by
// a sink. The page is made last in SetUp() and destroyed first in TearDown(), so the replacements
// are in place for its whole life.
class StartPage : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CConfig::instance()->SetLanguage(QStringLiteral("en"));
        QDir().mkpath(CConfig::instance()->GetLogFile());
        // Ownership moves into SetFilePanels(), so the raw pointer is kept to script answers and
        // read the requests later.
        auto owned = std::make_unique<ScriptedPanels>();
        panels = owned.get();
        melodrix::SetFilePanels(std::move(owned));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        // Both globals start at values an entry click has to change. With 0 and false here, the
        // checks after the click could pass although nothing was recorded.
        g_nPageIndex = -1;
        g_bIsScaningiTunesDuplicate = true;
        page = std::make_unique<CStartUI>(nullptr);
        // The offer is driven by the tests; its own timer must not fire meanwhile.
        auto* resume = page->findChild<QTimer*>(QStringLiteral("StartUIResume"));
        ASSERT_NE(resume, nullptr);
        EXPECT_TRUE(resume->isSingleShot());
        EXPECT_EQ(resume->interval(), 2000);
        EXPECT_TRUE(resume->isActive());
        resume->stop();
    }
    void TearDown() override
    {
        page.reset();
        // The sink is a member of the fixture, so the handler must be taken out before the fixture
        // goes, or Qt would keep a pointer to a dead object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        melodrix::SetFilePanels(nullptr);
        ShellTest::TearDown();
    }
    QPushButton* button(const char* object) const
    {
        // An unknown object name gives a null pointer, which the callers use unchecked.
        return page->findChild<QPushButton*>(QLatin1String(object));
    }
    QString db() const { return g_strDBName; }
    QString music() const { return home.path(QStringLiteral("Music")); }
    // A file that begins like an SQLite database, with a marker after the header.
    void writeDatabase(const QString& path, const QByteArray& marker)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The explicit length of 16 keeps the zero byte that ends the SQLite header; without it
        // the text would stop after 15 bytes.
        f.write(QByteArray("SQLite format 3\0", 16) + marker);
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Answers the next modal box by the text of one of its buttons.
    static void answerBox(const QString& buttonText)
    {
        // Must be called before the click that opens the box: the click blocks in the box's own
        // event loop, and this queued call runs inside that loop. If no button has the given text,
        // nothing closes the box and the test hangs.
        QTimer::singleShot(0, [buttonText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == buttonText)
                    b->click();
        });
    }

    ScriptedPanels* panels = nullptr;
    UrlSink sink;
    std::unique_ptr<CStartUI> page;
};

struct EntryRow {
    const char* name;
    const char* object;
    bool selectXml;             // the clean entry reads "Select Library XML File"
    QStringList answer;         // the panel's answer (relative to HOME)
    // "%1" stands for the Music folder, which is known only at run time.
    const char* asked;          // what the panel was asked for, "" for no panel
    int pageIndex;
    int completeMode;           // 0: no Complete
    // Counted from the front of the panel's answer, and read only when completeMode is not 0.
    int completePaths;          // number of paths in Complete
    bool duplicate;
};

class Entries : public StartPage, public ::testing::WithParamInterface<EntryRow> {};

TEST_P(Entries, RecordTheEntryAndEmit)
{
    const EntryRow& row = GetParam();
    QStringList answer;
    // Names become full paths under the test's home. Only those ending in ".xml" are created on
    // disk, so "gone/lib.mp3" names a file that does not exist, and the paths of OpenThreePaths
    // are accepted without existing.
    for (const QString& a : row.answer) {
        answer << home.path(a);
        if (a.endsWith(QLatin1String(".xml")))
            writeDatabase(answer.last(), "doc");
    }
    panels->answer = answer;
    if (row.selectXml)
        page->SetMelodrixBtnText(CStartUI::tr("Select Library XML File"));
    // The spies must be connected before the click, since they record only what is emitted
    // afterwards.
    QSignalSpy complete(page.get(), &CStartUI::Complete);
    QSignalSpy duplicate(page.get(), &CStartUI::Duplicate);
    button(row.object)->click();

    EXPECT_EQ(page->CurrentPageIndex(), row.pageIndex);
    EXPECT_EQ(g_nPageIndex.load(), row.pageIndex);
    EXPECT_FALSE(g_bIsScaningiTunesDuplicate.load());
    // Several requests would be joined by blanks and fail the comparison, so this also checks that
    // the panel was opened no more than once.
    EXPECT_EQ(panels->asked.join(QLatin1Char(' ')),
              QString::fromLatin1(row.asked).arg(music()));
    EXPECT_EQ(duplicate.count(), row.duplicate ? 1 : 0);
    // An assertion rather than an expectation, because complete[0] below may only be read when a
    // signal was recorded.
    ASSERT_EQ(complete.count(), row.completeMode ? 1 : 0);
    if (row.completeMode) {
        // mid(0, n) takes the first n paths: 3 gives the whole answer of OpenThreePaths, 0 gives
        // the empty list of CleanLibrary.
        EXPECT_EQ(complete[0][0].toStringList(), answer.mid(0, row.completePaths));
        EXPECT_EQ(complete[0][1].toString(), db());
        EXPECT_EQ(complete[0][2].value<EMusicRunMode>(), row.completeMode);
    }
}

// The page index is recorded even when the panel yields nothing: OpenCancelled expects index 1
// together with no Complete. The clean entry opens a panel only in the rows that first change its
// label.
INSTANTIATE_TEST_SUITE_P(StartPage, Entries, ::testing::Values(
    EntryRow{"CleanLibrary", "melodrix_obj", false, {}, "", 0, 1, 0, false},
    EntryRow{"CleanChosenDocument", "melodrix_obj", true, {QStringLiteral("lib.xml")}, "xml:%1", 0, 1, 1, false},
    EntryRow{"CleanCancelled", "melodrix_obj", true, {}, "xml:%1", 0, 0, 0, false},
    EntryRow{"CleanMissingDocument", "melodrix_obj", true, {QStringLiteral("gone/lib.mp3")}, "xml:%1", 0, 0, 0, false},
    EntryRow{"OpenThreePaths", "open_obj", false,
             {QStringLiteral("a.mp3"), QStringLiteral("b.m4a"), QStringLiteral("Albums")},
             "files:%1", 1, 2, 3, false},
    EntryRow{"OpenCancelled", "open_obj", false, {}, "files:%1", 1, 0, 0, false},
    EntryRow{"Duplicates", "duplicate_obj", false, {}, "", 2, 0, 0, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StartPage, LoadSavedResultReplacesTheDatabaseByACheckedCopy)
{
    // The two files differ only in their marker, which is how the comparison at the end tells the
    // project's content from the old database.
    writeDatabase(db(), "working");
    const QString project = home.path(QStringLiteral("Music/run.vornikdata"));
    QDir().mkpath(music());
    writeDatabase(project, "project");
    panels->answer = {project};
    QSignalSpy complete(page.get(), &CStartUI::Complete);
    button("load_obj")->click();
    EXPECT_EQ(panels->asked, QStringList{QStringLiteral("vornikdata:") + music()});
    EXPECT_EQ(page->CurrentPageIndex(), 3);
    ASSERT_EQ(complete.count(), 1);
    // The signal carries no music paths and names the project file, not the working database that
    // has just been overwritten with its content.
    EXPECT_TRUE(complete[0][0].toStringList().isEmpty());
    EXPECT_EQ(complete[0][1].toString(), project);
    EXPECT_EQ(complete[0][2].value<EMusicRunMode>(), MM_RUN_PROJECT);
    EXPECT_EQ(contents(db()), contents(project));
    // No temporary copy is left beside it.
    EXPECT_EQ(QDir(QFileInfo(db()).absolutePath()).entryList({QStringLiteral("MusicLibrary.*")},
                                                            QDir::Files),
              QStringList{QStringLiteral("MusicLibrary.db")});
}

TEST_F(StartPage, LoadSavedResultKeepsTheDatabaseWhenTheFileIsNoDatabase)
{
    writeDatabase(db(), "working");
    // Taken before the click, so the later comparison shows that the rejected file changed no byte
    // of the working database.
    const QByteArray before = contents(db());
    const QString project = home.path(QStringLiteral("not-a-project.vornikdata"));
    {
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just text, no database");
    }
    panels->answer = {project};
    QSignalSpy complete(page.get(), &CStartUI::Complete);
    // Queued first, because the click does not return until the message box is answered.
    answerBox(QMessageBox::tr("OK"));
    button("load_obj")->click();
    EXPECT_EQ(complete.count(), 0);
    EXPECT_EQ(contents(db()), before);
    EXPECT_EQ(QDir(QFileInfo(db()).absolutePath()).entryList({QStringLiteral("MusicLibrary.*")},
                                                            QDir::Files),
              QStringList{QStringLiteral("MusicLibrary.db")});
}

TEST_F(StartPage, LoadSavedResultCancelled)
{
    // The panel's answer is still empty here, which means cancelled. The entry's index 3 is
    // recorded all the same.
    QSignalSpy complete(page.get(), &CStartUI::Complete);
    button("load_obj")->click();
    EXPECT_EQ(complete.count(), 0);
    EXPECT_EQ(g_nPageIndex.load(), 3);
}

struct SocialRow {
    const char* name;
    const char* language;
    const char* object;
    const char* url;
};

class Social : public StartPage, public ::testing::WithParamInterface<SocialRow> {};

TEST_P(Social, PageByLanguage)
{
    // The page was built while the language was "en", so the German rows pass only if the address
    // is chosen at the click and not at construction.
    CConfig::instance()->SetLanguage(QLatin1String(GetParam().language));
    button("set_obj");
    button(GetParam().object)->click();
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_EQ(sink.opened[0], QUrl(QLatin1String(GetParam().url)));
    EXPECT_EQ(g_nPageIndex.load(), -1);   // the social buttons choose no entry
}

// German has pages of its own; French and an empty language are expected to get the general ones.
INSTANTIATE_TEST_SUITE_P(StartPage, Social, ::testing::Values(
    SocialRow{"FacebookGerman", "de", "facebook_obj", MELODRIX_FACEBOOK_URL_DE},
    SocialRow{"FacebookEnglish", "en", "facebook_obj", MELODRIX_FACEBOOK_URL},
    SocialRow{"FacebookNoLanguage", "", "facebook_obj", MELODRIX_FACEBOOK_URL},
    SocialRow{"TwitterGerman", "de", "twitter_obj", MELODRIX_TWITTER_URL_DE},
    SocialRow{"TwitterFrench", "fr", "twitter_obj", MELODRIX_TWITTER_URL}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StartPage, SettingsAsksForThePreferences)
{
    QSignalSpy preferences(page.get(), &CStartUI::SetPreferences);
    button("set_obj")->click();
    EXPECT_EQ(preferences.count(), 1);
    EXPECT_EQ(button("set_obj")->toolTip(), CStartUI::tr("Settings"));
}

// A question is expected only with both a database and a visible page. When either is missing, the
// answer is "" and completes is 0.
struct ResumeRow {
    const char* name;
    bool database;
    bool shown;          // the page is on screen (idle)
    const char* answer;  // "" no question expected
    int completes;
};

class Resume : public StartPage, public ::testing::WithParamInterface<ResumeRow> {};

TEST_P(Resume, OfferedOnlyWhileIdle)
{
    const ResumeRow& row = GetParam();
    if (row.database)
        writeDatabase(db(), "working");
    if (row.shown)
        page->show();
    QSignalSpy complete(page.get(), &CStartUI::Complete);
    bool asked = false;
    // Queued before the check starts, so it runs inside the box's event loop if a box opens.
    // Otherwise it runs in processEvents() below, finds no box and leaves asked false.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = true;
        EXPECT_EQ(box->informativeText(),
                  QStringLiteral("Last fixing project was interrupted unexpectedly. Do you want to continue it?"));
        for (QAbstractButton* b : box->buttons())
            if (b->text() == CStartUI::tr(row.answer))
                b->click();
    });
    // The slot is called by name and, being on the same thread, runs at once; control comes back
    // after the box has been answered.
    QMetaObject::invokeMethod(page.get(), "CheckingIsSave");
    // In the rows without a box this lets the queued lambda run while the local variables it
    // refers to still exist.
    QApplication::processEvents();
    EXPECT_EQ(asked, *row.answer != '\0');
    ASSERT_EQ(complete.count(), row.completes);
    if (row.completes) {
        EXPECT_EQ(complete[0][1].toString(), db());
        EXPECT_EQ(complete[0][2].value<EMusicRunMode>(), MM_RUN_PROJECT);
    }
    EXPECT_EQ(page->CurrentPageIndex(), 0);   // a resumed run is no duplicate run
    // Neither answer may remove the database: after "Cancel" it is still there, and where none
    // existed none is created.
    EXPECT_EQ(QFile::exists(db()), row.database);
}

INSTANTIATE_TEST_SUITE_P(StartPage, Resume, ::testing::Values(
    ResumeRow{"Continue", true, true, "Continue", 1},
    ResumeRow{"Cancel", true, true, "Cancel", 0},
    ResumeRow{"NoDatabase", false, true, "", 0},
    ResumeRow{"RunGoing", true, false, "", 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StartPage, LanguageChangeKeepsTheLibraryDocumentState)
{
    // The label tells which state the clean entry is in, so loadLanguage() must put back the text
    // of the current state and not a fixed one. Both states are tried, as a fixed text would pass
    // one of them.
    page->SetMelodrixBtnText(CStartUI::tr("Select Library XML File"));
    page->loadLanguage();
    EXPECT_EQ(button("melodrix_obj")->text(), CStartUI::tr("Select Library XML File"));
    page->SetMelodrixBtnText(CStartUI::tr("Clean Up iTunes"));
    page->loadLanguage();
    EXPECT_EQ(button("melodrix_obj")->text(), CStartUI::tr("Clean Up iTunes"));
}

TEST_F(StartPage, StateSkinsComeWhenThePointerEntersAndTheRestingLookStays)
{
    // A fixed size keeps the pictures grabbed below comparable pixel by pixel.
    page->resize(920, 343);
    page->show();
    const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
    // The four entries, the settings button and the two social buttons.
    ASSERT_EQ(buttons.size(), 7);
    for (QPushButton* b : buttons) {
        // Before the pointer enters, a button has its resting picture but no hover rule yet.
        EXPECT_TRUE(b->styleSheet().contains(QLatin1String(".png"))) << b->objectName().toStdString();
        EXPECT_FALSE(b->styleSheet().contains(QLatin1String(":hover"))) << b->objectName().toStdString();
    }
    const QImage resting = page->grab().toImage();

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent() delivers the event before it returns, so the style sheets can be checked right
    // away and no real pointer is needed.
    QCoreApplication::sendEvent(page.get(), &enter);
    for (QPushButton* b : buttons)
        for (const char* state : {":hover", ":pressed", ":disabled"})
            EXPECT_TRUE(b->styleSheet().contains(QLatin1String(state))) << b->objectName().toStdString() << state;
    // Adding the state rules must not change a pixel while no button is in one of those states.
    EXPECT_EQ(page->grab().toImage(), resting);
    // The state rules work: a disabled entry shows its disabled picture.
    button("open_obj")->setEnabled(false);
    EXPECT_NE(page->grab().toImage(), resting);
}

TEST_F(StartPage, RefusesDrops)
{
    EXPECT_FALSE(page->acceptDrops());
    // Entries stand in the order clean, open, duplicates, load.
    const auto x = [&](const char* o) { return button(o)->geometry().x(); };
    // A hidden widget gets its resize event only when it is shown, so the positions are read after
    // show() and a round of events.
    page->resize(1000, 500);
    page->show();
    QApplication::processEvents();
    EXPECT_LT(x("melodrix_obj"), x("open_obj"));
    EXPECT_LT(x("open_obj"), x("duplicate_obj"));
    EXPECT_LT(x("duplicate_obj"), x("load_obj"));
}

} // namespace

