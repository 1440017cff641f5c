/*
 * Checks the shell's helper functions through what a caller sees: returned text, files on disk,
 * widget directions and the paths a panel hands back. The simpler tests compare a result with a
 * table row, while the log and folder tests build a small tree under the fixture's home and look
 * at what is left of it. Panels are tested twice: first through a fake that records each request
 * and replies from a list, then through real file dialogs. A real dialog blocks its caller, so
 * those tests start a timer first and drive the dialog from its ticks. Locale, layout direction,
 * panels and reveal hooks are shared by the whole process, so tests that change them put them back
 * at the end.
 */
#include "ShellFixture.h"
#include "appguide.h"
#include "commonui.h"
#include "language.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include <algorithm>
#include <cctype>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMovie>
#include <QPixmap>
#include <QWidget>

// Test discovery runs the binary without the CTest environment: keep Qt off any display then too.
static const bool kOffscreen = [] {
    // Runs during static initialisation, before main can build the application object that reads
    // the variable. A platform the caller has already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// ---- formatters

struct FormatRow {
    // The tests read both texts as Latin-1, so a row can hold only characters of that set.
    const char* input;
    const char* expected;
};

// Test names may hold only letters, digits and underscores, so other characters become
// underscores. The index keeps names apart when two inputs end up alike: the eighth size row,
// "-1", becomes "Row7__1".
std::string formatRowName(const ::testing::TestParamInfo<FormatRow>& info)
{
    std::string name = "Row" + std::to_string(info.index) + "_";
    // The cast matters because isalnum is undefined for a negative char.
    for (const char* p = info.param.input; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class FormatSize : public ::testing::TestWithParam<FormatRow> {};
TEST_P(FormatSize, Text)
{
    // The expected texts use a decimal point and a grouping comma, so the result must not depend
    // on the machine's locale or on one set by another test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString out;
    // The return value is 0 even for input that is not a number; the text alone shows the
    // fallback.
    EXPECT_EQ(CFormatSize(QString::fromLatin1(GetParam().input), out), 0);
    EXPECT_EQ(out, QString::fromLatin1(GetParam().expected));
}
// The input is a byte count, divided by 1048576 and shown with two decimals, with 0.01 as the
// smallest result. So 1572864 gives 1.50, 5242879 rounds up to 5.00, and 0, -1 and unreadable text
// all end at 0.01.
INSTANTIATE_TEST_SUITE_P(Bytes, FormatSize, ::testing::Values(
    FormatRow{"0", "0.01 MB"}, FormatRow{"1000", "0.01 MB"}, FormatRow{"5242880", "5.00 MB"},
    FormatRow{"1572864", "1.50 MB"}, FormatRow{"not a number", "0.01 MB"},
    FormatRow{"10737418240", "10,240.00 MB"}, FormatRow{"10485", "0.01 MB"}, FormatRow{"-1", "0.01 MB"},
    FormatRow{"5242879", "5.00 MB"}), formatRowName);

// The size in the interface language: its number format and its unit.
TEST(FormatSizeLanguage, NumberAndUnitFollowTheLanguage)
{
    struct Case {
        const char* code;
        const char* expected;
    };
    // The size used below is 4718592 bytes, exactly 4.5 MB, so no rounding hides a difference
    // between languages. French and Russian expect a no-break space before the unit; an ordinary
    // space would fail.
    for (const Case& c : {Case{"de", "4,50 MB"}, Case{"fr", "4,50\u00a0Mo"}, Case{"ru", "4,50\u00a0\u041c\u0411"},
                          Case{"en", "4.50 MB"}}) {
        QTranslator ours;
        // The language files are read from a directory fixed at build time, so they must have been
        // built before this test runs.
        ASSERT_TRUE(ours.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_") + QLatin1String(c.code) + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&ours);
        InstallQtTranslation(QString::fromLatin1(c.code));
        QString out;
        CFormatSize(QStringLiteral("4718592"), out);
        EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.code;
        // Taken out before the next round installs its own, so one language's texts cannot answer
        // for another's.
        QCoreApplication::removeTranslator(&ours);
    }
    // Translation and default locale outlive this test, so neither is left at the loop's last
    // choice.
    InstallQtTranslation(QString());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

class FormatTime : public ::testing::TestWithParam<FormatRow> {};
TEST_P(FormatTime, Text)
{
    QString out;
    EXPECT_EQ(CFormatTime(QString::fromLatin1(GetParam().input), out), 0);
    EXPECT_EQ(out, QString::fromLatin1(GetParam().expected));
}
// The input is cut to whole seconds and one second is added: 61500 ms is 61 s, plus 1 gives 62,
// shown as 00:01:02. Unreadable text counts as 0. Hours do not wrap at a day, and the last row
// goes past 32 bits: 4294967297 s is 1193046 h, 28 min and 17 s.
INSTANTIATE_TEST_SUITE_P(Milliseconds, FormatTime, ::testing::Values(
    FormatRow{"0", "00:00:01"}, FormatRow{"999", "00:00:01"}, FormatRow{"58000", "00:00:59"},
    FormatRow{"59000", "00:01:00"}, FormatRow{"3599000", "01:00:00"}, FormatRow{"61500", "00:01:02"},
    FormatRow{"3659000", "01:01:00"}, FormatRow{"x", "00:00:01"}, FormatRow{"3599999", "01:00:00"},
    FormatRow{"86399000", "24:00:00"}, FormatRow{"4294967296000", "1193046:28:17"}), formatRowName);

// ---- folders

class FolderTest : public ShellTest {};

// None of the three levels exists at first, so one call has to make the parents too. An existing
// folder counts as success, an empty path as failure.
TEST_F(FolderTest, CreateFolderAndExists)
{
    const QString deep = home.path(QStringLiteral("a/b/c"));
    EXPECT_FALSE(isFileExtist(deep));
    EXPECT_TRUE(g_CreateFolder(deep));
    EXPECT_TRUE(isFileExtist(deep));
    EXPECT_TRUE(g_CreateFolder(deep));   // already there
    EXPECT_FALSE(g_CreateFolder(QString()));
    EXPECT_FALSE(isFileExtist(QString()));
    QFile file(home.path(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The existence check accepts a plain file as well as a folder, so a true result does not mean
    // that something can be created below the path.
    EXPECT_TRUE(isFileExtist(file.fileName()));
    EXPECT_FALSE(g_CreateFolder(file.fileName() + QStringLiteral("/below")));
}

// ---- UI log

class UiLogTest : public ShellTest {
protected:
    QString logPath(const QString& name) const { return CConfig::instance()->GetLogFile() + QLatin1Char('/') + name; }
    QString copy(int n) const { return logPath(QStringLiteral("UI_%1.log").arg(n)); }
    // Gives a file an exact length, which is what the rotation tests go by. The folder must
    // already exist. A failed ASSERT in here leaves only this helper, and the calling test runs
    // on.
    void make(const QString& path, qint64 size, const QByteArray& head = {})
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        ASSERT_TRUE(f.resize(size));   // sparse: no 10 MiB actually written
    }
    // Ten times 1024 times 1024 bytes. A log of exactly this length is already full and is rotated
    // at the next write.
    static constexpr qint64 kLimit = 10485760;
};

// A write reports success with 0 although the file stays empty, so a caller cannot tell from the
// return value that text was stored.
TEST_F(UiLogTest, WritingNeverChangesTheLength)
{
    EXPECT_EQ(WriteUILog(QStringLiteral("trace")), 0);
    EXPECT_FALSE(CreateUILog());   // already there
    EXPECT_EQ(WriteUILog(QStringLiteral("more")), 0);
    EXPECT_EQ(QFileInfo(logPath(QStringLiteral("UI.log"))).size(), 0);
}

// Copies 0 to 2 are taken, so the full log is renamed to UI_3.log and an empty UI.log takes its
// place. The length shows which file went where.
TEST_F(UiLogTest, FullLogBecomesTheFirstFreeCopy)
{
    make(logPath(QStringLiteral("UI.log")), kLimit, "current");
    for (int n = 0; n <= 2; ++n)
        make(copy(n), 1);
    EXPECT_EQ(WriteUILog(QStringLiteral("x")), 0);
    EXPECT_EQ(QFileInfo(copy(3)).size(), kLimit);
    EXPECT_EQ(QFileInfo(logPath(QStringLiteral("UI.log"))).size(), 0);
    EXPECT_FALSE(QFile::exists(copy(4)));
    EXPECT_EQ(WriteUILog(QStringLiteral("x")), 0);   // the new log is small: no rotation
    EXPECT_FALSE(QFile::exists(copy(4)));
}

// Each copy gets its own length, 100 to 109, so it can be recognised after the move. Copies 5 to 9
// become 0 to 4, the old 0 to 4 are lost, the full log becomes copy 5, and numbers 6 to 9 are free
// again.
TEST_F(UiLogTest, AllTenCopiesShiftDownAndTheLogBecomesCopyFive)
{
    make(logPath(QStringLiteral("UI.log")), kLimit, "current");
    for (int n = 0; n <= 9; ++n)
        make(copy(n), 100 + n);
    EXPECT_EQ(WriteUILog(QStringLiteral("x")), 0);
    // Copy 0 must now have length 105, which was copy 5 before; a plain deletion of the oldest
    // copy would give 101 here.
    for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(QFileInfo(copy(n)).size(), 105 + n) << n;
    EXPECT_EQ(QFileInfo(copy(5)).size(), kLimit);
    for (int n = 6; n <= 9; ++n)
        EXPECT_FALSE(QFile::exists(copy(n))) << n;
    EXPECT_EQ(QFileInfo(logPath(QStringLiteral("UI.log"))).size(), 0);
}

// ---- right-to-left

// Back from Arabic, the application goes back to left to right too: windows and dialogs built
// later, and the pieces that follow the application's direction, read left to right again.
TEST_F(ShellTest, SetRTLFollowsArabicAndUndoesItForOtherLanguages)
{
    // A known start: the direction belongs to the application and could still be set from an
    // earlier test.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QWidget window;
    QWidget later;   // a window that takes the application's direction
    CConfig::instance()->SetLanguage(QStringLiteral("ar"));
    SetRTL(&window);
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    CConfig::instance()->SetLanguage(QStringLiteral("en"));
    SetRTL(&window);
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(later.layoutDirection(), Qt::LeftToRight);
    // There is no expectation on a null window; the check is that the call returns.
    SetRTL(nullptr);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// ---- image cache

TEST(ImageCache, CreatedWhateverExistsAndDestroyedToNull)
{
    CreateImage();
    // The pointers have different types, so each is cast to a plain one to fit into a single list.
    for (const void* p : {static_cast<const void*>(g_xDefX), static_cast<const void*>(g_pOK),
                          static_cast<const void*>(g_pMovie), static_cast<const void*>(g_pimgUncheckLoad),
                          static_cast<const void*>(g_pIconNull), static_cast<const void*>(g_pimgbr)})
        EXPECT_NE(p, nullptr);
    // The pointer is set but the icon it points to is empty, so testing the pointer alone does not
    // tell whether there is a picture.
    EXPECT_TRUE(g_pIconNull->isNull());
    DestroyImage();
    EXPECT_EQ(g_xDefX, nullptr);
    EXPECT_EQ(g_pMovie, nullptr);
    EXPECT_EQ(g_pDel, nullptr);
    EXPECT_EQ(g_pimgUncheckLoad, nullptr);
    DestroyImage();   // twice is harmless
}

// ---- panels and reveal

namespace {

// Replies with whatever the test put in answer and writes each request down as one line, such as
// "many /m mp3,m4a". An empty answer stands for a cancelled panel.
struct FakePanels : melodrix::FilePanels {
    QStringList answer;
    QStringList calls;
    QString save(const QString& dir, const QString& type) override
    {
        calls.append(QStringLiteral("save ") + dir + QLatin1Char(' ') + type);
        // For an empty list value(0) gives an empty string, where an index would be out of range.
        return answer.value(0);
    }
    QStringList openFilesAndFolders(const QString& dir, const QStringList& types) override
    {
        calls.append(QStringLiteral("many ") + dir + QLatin1Char(' ') + types.join(QLatin1Char(',')));
        return answer;
    }
    QStringList openFiles(const QString& dir, const QString& type) override
    {
        calls.append(QStringLiteral("one ") + dir + QLatin1Char(' ') + type);
        return answer;
    }
};

} // namespace

// Puts a fake in place of the real panels for one test, so no dialog opens and the test can see
// exactly what was asked for.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto p = std::make_unique<FakePanels>();
        // Taken before the move, which hands ownership over and leaves p empty.
        fake = p.get();
        melodrix::SetFilePanels(std::move(p));
    }
    // Gives up the fake, so fake must not be used after this point and a later test does not get
    // its replies.
    void TearDown() override { melodrix::SetFilePanels(nullptr); }
    FakePanels* fake = nullptr;
};

// A cancelled panel must leave an empty list; otherwise the caller would take the old entry for a
// new choice.
TEST_F(PanelTest, OpenManyClearsTheListFirstAndAsksForMusicFilesAndFolders)
{
    std::vector<QString> out{QStringLiteral("stale")};
    GetOpenFileNamesFun(QStringLiteral("/m"), out);   // cancelled
    EXPECT_TRUE(out.empty());
    fake->answer = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/folder")};
    GetOpenFileNamesFun(QStringLiteral("/m"), out);
    EXPECT_EQ(out, (std::vector<QString>{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/folder")}));
    EXPECT_EQ(fake->calls.last(), QStringLiteral("many /m mp3,m4a"));
}

TEST_F(PanelTest, OpenOneNeedsATypeAndExactlyOneFile)
{
    EXPECT_TRUE(GetOpenFileNameFun(QStringLiteral("/m"), nullptr).isEmpty());
    // Without a type the request ends before any panel is shown.
    EXPECT_TRUE(fake->calls.isEmpty());
    EXPECT_TRUE(GetOpenFileNameFun(QStringLiteral("/m"), "xml").isEmpty());   // nothing chosen
    // Two files are treated like a cancelled panel, not cut down to the first one.
    fake->answer = {QStringLiteral("/m/a.vornikdata"), QStringLiteral("/m/b.vornikdata")};
    EXPECT_TRUE(GetOpenFileNameFun(QStringLiteral("/m"), "vornikdata").isEmpty());
    fake->answer = {QStringLiteral("/m/a.vornikdata")};
    EXPECT_EQ(GetOpenFileNameFun(QStringLiteral("/m"), "vornikdata"), QStringLiteral("/m/a.vornikdata"));
    // The same answer list serves the save panel, which takes its first entry.
    EXPECT_EQ(GetSaveFileFunWithType(QStringLiteral("/m"), "vornikdata"), QStringLiteral("/m/a.vornikdata"));
    EXPECT_EQ(fake->calls.last(), QStringLiteral("save /m vornikdata"));
}

// Replaces both ways of showing a file with recorders. The first hook's result says whether the
// file manager took the item; managerAnswers lets a test switch that to false.
class RevealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        melodrix::SetRevealHooks({[this](const QUrl& item) {
                                      shown.append(item);
                                      return managerAnswers;
                                  },
                                  [this](const QUrl& folder) {
                                      opened.append(folder);
                                      return true;
                                  }});
    }
    // The hooks hold a pointer to this fixture, which is destroyed after the test, so they have to
    // be removed first.
    void TearDown() override { melodrix::SetRevealHooks({}); }
    bool managerAnswers = true;
    QList<QUrl> shown, opened;
};

TEST_F(RevealTest, FileManagerShowsTheItemElseTheFolderOpens)
{
    // The space and the # show that the path is turned into a URL as a local file; parsed as URL
    // text, everything from # on would be a fragment and drop out of the path.
    EXPECT_EQ(OpenFileInWindows(QStringLiteral("/music/a b#.mp3")), 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].toLocalFile(), QStringLiteral("/music/a b#.mp3"));
    EXPECT_TRUE(opened.isEmpty());
    managerAnswers = false;
    EXPECT_EQ(OpenFileInWindows(QStringLiteral("/music/a b#.mp3")), 0);
    ASSERT_EQ(opened.size(), 1);
    // The fallback gets the parent folder, not the file. The file manager was still asked first,
    // so shown now holds two entries.
    EXPECT_EQ(opened[0].toLocalFile(), QStringLiteral("/music"));
    // An empty path also returns 0, but neither asks the file manager nor opens a folder.
    EXPECT_EQ(OpenFileInWindows(QString()), 0);
    EXPECT_EQ(shown.size(), 2);
}

// ---- emptying the program's folders

TEST_F(FolderTest, EmptyingStaysInsideTheProgramsOwnFolders)
{
    CConfig* c = CConfig::instance();
    const QString images = c->GetDowndImgPath();
    EXPECT_TRUE(g_IsOwnFolder(c->GetTrashPath()));
    EXPECT_TRUE(g_IsOwnFolder(c->GetLogFile()));
    const QString outside = home.path(QStringLiteral("Documents/keep"));
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile keep(outside + QStringLiteral("/precious.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    ASSERT_TRUE(QDir().mkpath(images + QStringLiteral("/sub/deeper")));
    QFile cover(images + QStringLiteral("/sub/cover.jpg"));
    ASSERT_TRUE(cover.open(QIODevice::WriteOnly));
    cover.close();
    // One link sits directly in the folder and one two levels down, so both the top level and the
    // descent have to remove a link without following it.
    ASSERT_TRUE(QFile::link(outside, images + QStringLiteral("/link-to-docs")));
    ASSERT_TRUE(QFile::link(outside, images + QStringLiteral("/sub/deeper/link")));

    EXPECT_TRUE(g_EmptyFolder(images));
    // Hidden and system entries are included, since leftovers of those kinds would otherwise be
    // missed and the folder would look empty.
    EXPECT_TRUE(QDir(images).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    // Only the contents go; the folder itself stays.
    EXPECT_TRUE(QFileInfo(images).isDir());
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious.txt")));

    // Never a standard folder, never an empty or relative path, never outside, never via a link.
    for (const QString& refused : {home.path(QStringLiteral("Pictures")), home.path(QStringLiteral("Music")),
                                   home.root(), QString(), QStringLiteral("relative"), QStringLiteral("/"),
                                   outside, images + QStringLiteral("/link-to-docs")}) {
        EXPECT_FALSE(g_IsOwnFolder(refused)) << refused.toStdString();
        EXPECT_FALSE(g_EmptyFolder(refused)) << refused.toStdString();
    }
    // The first link went when the folder was emptied, so it is made again to test the refusal
    // with a real link in place.
    ASSERT_TRUE(QFile::link(outside, images + QStringLiteral("/link-to-docs")));
    EXPECT_FALSE(g_EmptyFolder(images + QStringLiteral("/link-to-docs")));
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious.txt")));

    // A program folder replaced by a link to a standard folder is refused as a whole.
    const QString music = c->GetMusicPath();
    // A link can be created only where nothing exists, so the real folder has to go first.
    // Following the new link would reach precious.txt through Documents.
    ASSERT_TRUE(QDir(music).removeRecursively());
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("Documents")), music));
    EXPECT_FALSE(g_EmptyFolder(music));
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious.txt")));
}

// A standard folder that is itself a link (~/Pictures kept on another disk) does not stop the
// program from emptying its own folders below it; a link inside them still does.
TEST_F(FolderTest, OwnFoldersBelowALinkedStandardFolderCanBeEmptied)
{
    const QString pictures = home.path(QStringLiteral("Pictures"));
    const QString elsewhere = home.path(QStringLiteral("disk/Pictures"));
    // Pictures is removed and replaced by a link before any path below it is requested. Whatever
    // was below it is gone too, so writing the cover works only if the image folder exists again
    // on the linked side.
    ASSERT_TRUE(QDir(pictures).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, pictures));
    CConfig* c = CConfig::instance();
    const QString images = c->GetDowndImgPath();
    ASSERT_TRUE(images.startsWith(pictures + QLatin1Char('/'))) << images.toStdString();
    QFile cover(images + QStringLiteral("/cover.jpg"));
    ASSERT_TRUE(cover.open(QIODevice::WriteOnly));
    cover.close();

    EXPECT_TRUE(g_IsOwnFolder(c->GetTrashPath()));
    EXPECT_TRUE(g_EmptyFolder(images));
    EXPECT_FALSE(QFile::exists(images + QStringLiteral("/cover.jpg")));
    // Neither the linked standard folder nor the place it points to may be emptied, although the
    // program's own folder between them may.
    EXPECT_FALSE(g_EmptyFolder(pictures));
    EXPECT_FALSE(g_EmptyFolder(elsewhere));
    const QString keep = home.path(QStringLiteral("Documents"));
    ASSERT_TRUE(QFile::link(keep, images + QStringLiteral("/docs")));
    EXPECT_FALSE(g_EmptyFolder(images + QStringLiteral("/docs")));
}

// The default panel: one dialog that returns the chosen files and folders together.
class DefaultPanelTest : public melodrix::test::HomeTest {};

// The call under test does not return until its dialog closes, so the timer does the user's part
// from inside the dialog's event loop: find the window, wait for both entries, select them,
// accept.
TEST_F(DefaultPanelTest, ReturnsSelectedFilesAndFoldersTogether)
{
    const QString dir = home.path(QStringLiteral("Music/pick"));
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/sub")));
    for (const char* name : {"a.mp3", "b.txt"}) {
        QFile f(dir + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool selected = false;
    QTimer poll;
    poll.setInterval(20);
    int rounds = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = nullptr;
        // The dialog is created inside the call and never handed out, so it has to be found among
        // the application's windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        if (++rounds > 250) {   // about 5 s: give up, the test then fails on its result
            if (dialog)
                dialog->reject();
            return;
        }
        if (!dialog)
            return;
        // A file dialog holds several views on its files; only the one on screen is used.
        for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model())
                continue;
            const QModelIndex root = view->rootIndex();
            QModelIndex mp3, sub;
            for (int r = 0; r < view->model()->rowCount(root); ++r) {
                const QModelIndex i = view->model()->index(r, 0, root);
                if (i.data().toString() == QLatin1String("a.mp3"))
                    mp3 = i;
                if (i.data().toString() == QLatin1String("sub"))
                    sub = i;
            }
            // The timer keeps running, so the next tick looks again.
            if (!mp3.isValid() || !sub.isValid())
                return;   // still loading
            // Select without Clear keeps what is already selected, so the second call adds to the
            // first. Rows covers every column, as a click on a line in the detailed list does.
            view->selectionModel()->select(mp3, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            view->selectionModel()->select(sub, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            selected = true;
            // Stopped before accepting, so no further tick can act on the closing dialog.
            poll.stop();
            // accept is protected in QFileDialog but public in QDialog. It is virtual, so the file
            // dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();   // the Open button
            return;
        }
    });
    poll.start();
    std::vector<QString> out;
    GetOpenFileNamesFun(dir, out);
    EXPECT_TRUE(selected);
    // The order in which a dialog lists its selection is not part of the check.
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<QString>{dir + QStringLiteral("/a.mp3"), dir + QStringLiteral("/sub")}));
}

// A path typed or pasted into a panel's name field and confirmed with Enter, as a person does:
// a folder opens (or, in the files-and-folders panel, is chosen as a click on it would be), a
// file is chosen, and a path where nothing exists is refused in the panel with a note.
namespace {

// After a timeout all three stay empty, which matches no expected row below, so a panel that hung
// cannot pass as a result.
struct TypedOutcome {
    QStringList chosen;     // what the panel returned (it closed)
    QString folderShown;    // the folder the panel showed when it stayed open
    QString note;           // its visible note, if any
};

// Works in two steps on separate ticks: the first types the text and presses Enter, the next looks
// at the outcome. If the panel has closed, its result comes back through open; if it is still
// there, its folder and note are read and it is cancelled so that open can return.
TypedOutcome typeIntoPanel(const QString& typed, const std::function<QStringList()>& open)
{
    TypedOutcome out;
    // Becomes null when the dialog is destroyed, so the second step can ask whether it still
    // exists.
    QPointer<QFileDialog> dialog;
    int stage = 0, rounds = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                shown = d;
        if (++rounds > 250) {   // about 5 s: give up, the test then fails on its result
            if (shown)
                shown->reject();
            return;
        }
        if (stage == 0 && shown) {
            dialog = shown;
            auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return;
            edit->setFocus();
            edit->setText(typed);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // Delivered at once, so the panel has handled the key before the stage moves on.
            QApplication::sendEvent(edit, &enter);
            stage = 1;
        } else if (stage == 1) {
            if (dialog && dialog->isVisible()) {
                out.folderShown = dialog->directory().absolutePath();
                if (auto* note = dialog->findChild<QLabel*>(QStringLiteral("panelNote")); note && note->isVisible())
                    out.note = note->text();
                // Cancelled only after folder and note have been read; chosen is then empty, as
                // the rows for an open panel expect.
                dialog->reject();
            }
            stage = 2;
        }
    });
    poll.start();
    // Blocks until the panel closes, so the timer must be running by now.
    out.chosen = open();
    return out;
}

} // namespace

// In a right-to-left language the panel is laid out from the right, but its file patterns still
// read left to right, and the panel still lists only what they match.
TEST_F(DefaultPanelTest, PatternsReadLeftToRightInARightToLeftPanel)
{
    const QString dir = home.path(QStringLiteral("Music"));
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const char* name : {"a.mp3", "b.txt"}) {
        QFile file(dir + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Starts as the opposite of what is expected, so a panel that was never seen fails the test.
    Qt::LayoutDirection panel = Qt::LeftToRight;
    QString shown;
    QStringList listed;
    QTimer poll;
    poll.setInterval(20);
    int rounds = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                auto* view = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
                // The folder is read in the background, so an empty list may only be early. After
                // 250 ticks of 20 ms, about 5 s, the test goes on with what is there and closes
                // the panel, since the call would otherwise not return.
                if (!view || view->model()->rowCount(view->rootIndex()) == 0) {
                    if (++rounds < 250)
                        return;   // the folder is still being read
                }
                panel = d->layoutDirection();
                if (auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                    shown = types->currentText();
                if (view)
                    for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                        listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
                poll.stop();
                d->reject();
                return;
            }
        if (++rounds > 250)
            poll.stop();
    });
    poll.start();
    std::vector<QString> out;
    GetOpenFileNamesFun(dir, out);
    // Put back before the checks, with no ASSERT in between that could leave the test early and
    // pass the direction on.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(panel, Qt::RightToLeft);
    // Isolated, so the text keeps its own left-to-right order inside the right-to-left line.
    EXPECT_EQ(shown, QChar(0x2066) + QStringLiteral("*.mp3 *.m4a") + QChar(0x2069));
    EXPECT_EQ(listed, QStringList{QStringLiteral("a.mp3")});
}

TEST_F(DefaultPanelTest, TypedPathsOpenChooseOrAreRefused)
{
    const QString dir = home.path(QStringLiteral("Music/pick"));
    const QString elsewhere = home.path(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/sub")));
    ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/inner")));
    for (const QString& f : {dir + QStringLiteral("/a.mp3"), elsewhere + QStringLiteral("/e.mp3"),
                             elsewhere + QStringLiteral("/lib.xml")}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString gone = home.path(QStringLiteral("nowhere/Album"));
    // The three lambdas bring the different calls to one form: a list of paths, empty when nothing
    // was chosen. All of them start in dir.
    const auto filesAndFolders = [&] {
        std::vector<QString> out;
        GetOpenFileNamesFun(dir, out);
        return QStringList(out.begin(), out.end());
    };
    const auto oneFile = [&] {
        const QString path = GetOpenFileNameFun(dir, "xml");
        return path.isEmpty() ? QStringList() : QStringList{path};
    };
    const auto save = [&] {
        const QString path = GetSaveFileFunWithType(dir, "vornikdata");
        return path.isEmpty() ? QStringList() : QStringList{path};
    };
    const auto refused = [](const QString& path) {
        // The path stands between a pair of Unicode isolate marks, so the expected text must
        // contain them even though they cannot be seen.
        return QStringLiteral("\"%1\" does not exist.").arg(QChar(0x2068) + path + QChar(0x2069));
    };
    // In each row either chosen or folderShown is filled, depending on whether the panel closed or
    // stayed open; a note comes only with a refusal. A trailing slash decides for folders in the
    // files-and-folders panel: without it the folder is chosen, with it the panel moves there.
    // Saving as "mine" adds the type to give "mine.vornikdata", and a save into a missing folder
    // names that folder in the note, not the full path typed.
    const struct {
        const char* name;
        std::function<QStringList()> panel;
        QString typed;
        QStringList chosen;
        QString folderShown, note;
    } rows[] = {
        {"folder elsewhere is chosen", filesAndFolders, elsewhere, {elsewhere}, {}, {}},
        {"file elsewhere is chosen", filesAndFolders, elsewhere + QStringLiteral("/e.mp3"),
         {elsewhere + QStringLiteral("/e.mp3")}, {}, {}},
        {"home-relative file", filesAndFolders, QStringLiteral("~/elsewhere/e.mp3"),
         {elsewhere + QStringLiteral("/e.mp3")}, {}, {}},
        {"name in the folder shown", filesAndFolders, QStringLiteral("a.mp3"), {dir + QStringLiteral("/a.mp3")}, {}, {}},
        {"folder with a slash opens", filesAndFolders, elsewhere + QLatin1Char('/'), {}, elsewhere, {}},
        {"nothing there is refused", filesAndFolders, gone, {}, dir, refused(gone)},
        {"one file: a file is chosen", oneFile, elsewhere + QStringLiteral("/lib.xml"),
         {elsewhere + QStringLiteral("/lib.xml")}, {}, {}},
        {"one file: a folder opens", oneFile, elsewhere, {}, elsewhere, {}},
        {"one file: nothing there is refused", oneFile, gone, {}, dir, refused(gone)},
        {"save: a folder opens", save, elsewhere, {}, elsewhere, {}},
        {"save: a name in a folder elsewhere", save, elsewhere + QStringLiteral("/mine"),
         {elsewhere + QStringLiteral("/mine.vornikdata")}, {}, {}},
        {"save: a folder that does not exist is refused", save, gone + QStringLiteral("/mine"), {}, dir,
         refused(gone)},
    };
    for (const auto& row : rows) {
        // Adds the row's name to any failure message, since all rows share the same three checks.
        SCOPED_TRACE(row.name);
        const TypedOutcome out = typeIntoPanel(row.typed, row.panel);
        EXPECT_EQ(out.chosen, row.chosen);
        EXPECT_EQ(out.folderShown, row.folderShown);
        EXPECT_EQ(out.note, row.note);
    }
}
