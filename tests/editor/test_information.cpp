// The tag editor, the artwork candidates popup and the enlarged cover, offscreen, over tracks in
// the real engine.
#include "EngineTracks.h"
#include "FastOutput.h"
#include "playunit.h"
#include "artworklist.h"
#include "information.h"

#include <QApplication>
#include <QDateTime>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QBuffer>
#include <QElapsedTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <QLayout>
#include <QPushButton>
#include <QTranslator>

using namespace melodrix::test;

namespace {

// Takes the place of the editor's message window, so a message is recorded with its kind in front
// and nothing blocks. The hook captures this object, so the destructor has to clear it.
struct Messages {
    QStringList texts;
    Messages()
    {
        SetEditorMessage([this](QWidget*, bool warning, const QString& text) {
            texts << (warning ? QStringLiteral("warning: ") : QStringLiteral("info: ")) + text;
        });
    }
    ~Messages() { SetEditorMessage({}); }
};

// Writes a real 64 by 64 picture that decodes, and hands the path back so that the call can stand
// inside another.
QString writeJpeg(const QString& path, QColor color = Qt::darkCyan)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, "JPG");
    return path;
}

// Adds an editor panel to the engine fixture. messages is declared before panel and so outlives
// it: a message sent while the panel is destroyed still finds its receiver.
class EditorTest : public EngineTracks {
protected:
    void SetUp() override
    {
        EngineTracks::SetUp();
        panel = std::make_unique<CModifyMusicInfo>();
        panel->setObjectName(QStringLiteral("ModifyMusicinfo"));
        // The panel gets a plain pointer to the engine link, while the fixture stays the owner.
        panel->SetMusicLink(link.get());
        panel->resize(800, 200);
        panel->show();   // drops reach shown widgets only
    }
    void TearDown() override
    {
        // The panel goes first because it still holds the link that the base class then takes
        // down.
        panel.reset();
        EngineTracks::TearDown();
    }
    // Binds the track and opens the panel, filled from the engine.
    void open(void* track, int absence = 0)
    {
        // Binding alone leaves the panel hidden, and the EditHide below opens it. A second
        // EditHide collapses and saves, which the tests use as their save button.
        panel->SetItem(absence, track);
        ASSERT_TRUE(panel->isHidden());
        panel->EditHide();
        ASSERT_FALSE(panel->isHidden());
    }
    // Simulates a drop of one address on the right artwork.
    void drop(const QUrl& url)
    {
        // The events only point to this data and do not own it. It lives long enough because
        // sendEvent returns after the event has been handled.
        QMimeData data;
        data.setUrls({url});
        // A drop reaches a widget only after the drag entered it.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel->Artwork(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel->Artwork(), &event);
    }

    Messages messages;
    std::unique_ptr<CModifyMusicInfo> panel;
};

// ---- saving -------------------------------------------------------------------------------

struct SaveRow {
    const char* name;
    int field;            // 0 name .. 4 genre; -1 nothing typed
    const char* typed;
    const char* name_, *artist, *album, *year, *genre;   // the record afterwards
    bool emits;
    bool stopsOnBlankName = false;
};

// GoogleTest finds this by the argument's type and prints the row's name on a failure, where it
// would otherwise dump the struct's bytes.
void PrintTo(const SaveRow& row, std::ostream* os)
{
    *os << row.name;
}

class EditorSave : public EditorTest, public ::testing::WithParamInterface<SaveRow> {};

TEST_P(EditorSave, WritesChangedFieldsOnly)
{
    const SaveRow& row = GetParam();
    load(1);
    void* track = tracks[0];
    // The spy is connected before the panel opens, so a signal sent by merely binding or filling
    // would be counted as well.
    QSignalSpy edited(panel.get(), &CModifyMusicInfo::SendEditItem);
    open(track);
    // Column false is the left side and true the right. Both start with the engine's values, and
    // the right one is what gets typed into and saved.
    EXPECT_EQ(panel->Edit(0, false)->text(), QStringLiteral("Track 1"));
    EXPECT_EQ(panel->Edit(1, true)->text(), QStringLiteral("Artist"));
    if (row.field >= 0)
        panel->Edit(row.field, true)->setText(QString::fromUtf8(row.typed));
    panel->EditHide();   // collapsing saves
    const tagMMusicInfo after = current(track);
    EXPECT_EQ(after.Name, QString::fromUtf8(row.name_));
    EXPECT_EQ(after.Artist, QString::fromUtf8(row.artist));
    EXPECT_EQ(after.Album, QString::fromUtf8(row.album));
    EXPECT_EQ(after.Year, QString::fromUtf8(row.year));
    EXPECT_EQ(after.Genre, QString::fromUtf8(row.genre));
    // In the rows below, a new name or artist is announced, while a year or genre alone is written
    // without a signal.
    EXPECT_EQ(edited.count(), row.emits ? 1 : 0);
    if (row.emits) {
        EXPECT_EQ(edited.first().first().value<void*>(), track);
    }
    // A blank title stops the save: the warning appears, the track stays bound and the field gets
    // its old title back. After any other row the panel is unbound without a message.
    if (row.stopsOnBlankName) {
        EXPECT_EQ(messages.texts,
                  QStringList{QStringLiteral("warning: The song title cannot be empty.")});
        EXPECT_EQ(panel->Item(), track);   // still bound
        EXPECT_EQ(panel->Edit(0, true)->text(), QStringLiteral("Track 1"));
    } else {
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(panel->Item(), nullptr);
    }
}

// An emptied field or one with only spaces keeps the old value, as ClearedAlbum and SpacesForGenre
// show. Other text is stored untrimmed, so " New Name " keeps both spaces, and a change of case
// alone counts as a change.
INSTANTIATE_TEST_SUITE_P(Editor, EditorSave, ::testing::Values(
    SaveRow{"NothingChanged", -1, "", "Track 1", "Artist", "Album", "2000", "Rock", false},
    SaveRow{"OnlyYear", 3, "2011", "Track 1", "Artist", "Album", "2011", "Rock", false},
    SaveRow{"OnlyGenre", 4, "Jazz", "Track 1", "Artist", "Album", "2000", "Jazz", false},
    SaveRow{"Artist", 1, "New Artist", "Track 1", "New Artist", "Album", "2000", "Rock", true},
    SaveRow{"ClearedAlbum", 2, "", "Track 1", "Artist", "Album", "2000", "Rock", false},
    SaveRow{"SpacesForGenre", 4, "   ", "Track 1", "Artist", "Album", "2000", "Rock", false},
    SaveRow{"NameInOtherCase", 0, "TRACK 1", "TRACK 1", "Artist", "Album", "2000", "Rock", true},
    SaveRow{"NameKeepsItsSpaces", 0, " New Name ", " New Name ", "Artist", "Album", "2000", "Rock",
            true},
    SaveRow{"BlankName", 0, "   ", "Track 1", "Artist", "Album", "2000", "Rock", false, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(EditorTest, BindingAnotherTrackSavesTheFirst)
{
    load(2);
    open(tracks[0]);
    panel->Edit(1, true)->setText(QStringLiteral("Changed"));
    // Rebinding saves what was typed for the first track before the fields are filled from the
    // second.
    panel->SetItem(0, tracks[1]);
    EXPECT_EQ(current(tracks[0]).Artist, QStringLiteral("Changed"));
    EXPECT_EQ(panel->Item(), tracks[1]);
    EXPECT_EQ(panel->Edit(0, true)->text(), QStringLiteral("Track 2"));
    // Hiding the panel saves and unbinds; HideModify unbinds without saving.
    panel->Edit(1, true)->setText(QStringLiteral("Second"));
    panel->HideModify();
    // "Second" was typed and then discarded, so the engine still has the artist it was loaded
    // with.
    EXPECT_EQ(current(tracks[1]).Artist, QStringLiteral("Artist"));
    EXPECT_EQ(panel->Item(), nullptr);
}

// ---- dropped pictures --------------------------------------------------------------------

TEST_F(EditorTest, DroppedPicturesAreCopiedUnderUniqueNames)
{
    load(1);
    open(tracks[0], 0x8000000);
    const QString folder = CConfig::instance()->GetDowndImgPath();
    // Lies in the test home but outside the download folder, so a drop has to copy it.
    const QString outside = writeJpeg(home.path(QStringLiteral("cover.jpg")));
    QSignalSpy edited(panel.get(), &CModifyMusicInfo::SendEditItem);
    QSignalSpy dropped(panel->Artwork(), &CLabelArtwork::DropImg);
    drop(QUrl::fromLocalFile(outside));
    ASSERT_EQ(dropped.count(), 1);
    ASSERT_FALSE(panel->PendingPicture().isEmpty());

    // Two drops in one second: two files, the second pending.
    QString first, second;
    // Both drops must fall in the same second to try the name clash. The clock is read before and
    // after, and a pair that straddles a change of second is repeated, up to five times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString before = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss"));
        drop(QUrl::fromLocalFile(outside));
        first = panel->PendingPicture();
        drop(QUrl::fromLocalFile(outside));
        second = panel->PendingPicture();
        if (before == QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss")))
            break;
    }
    // The pending path is that of the copy in the download folder, not that of the file that was
    // dropped.
    EXPECT_TRUE(first.startsWith(folder + QLatin1Char('/')));
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
    EXPECT_FALSE(QImage(second).isNull());

    // One inside the folder is taken where it is.
    const QString inside = writeJpeg(folder + QStringLiteral("/mine.jpg"));
    drop(QUrl::fromLocalFile(inside));
    EXPECT_EQ(panel->PendingPicture(), inside);

    // A remote address, a folder (with or without its slash), no picture: nothing pending.
    const QString notPicture = home.path(QStringLiteral("notes.jpg"));
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text");
    f.close();
    // Counted after mine.jpg was written, so the later comparison shows that no refused drop left
    // a copy behind.
    const int files = static_cast<int>(QDir(folder).entryList(QDir::Files).size());
    for (const QUrl& url : {QUrl(QStringLiteral("https://example.invalid/a.jpg")),
                            QUrl::fromLocalFile(home.root()),
                            QUrl::fromLocalFile(home.root() + QLatin1Char('/')),
                            QUrl::fromLocalFile(notPicture)}) {
        // Puts a picture back as pending before each bad drop. Without this, an empty result could
        // be left over from the round before.
        drop(QUrl::fromLocalFile(inside));
        drop(url);
        // The two folder addresses and the text file must clear the pending picture. For the
        // remote address the check accepts either outcome.
        EXPECT_TRUE(panel->PendingPicture().isEmpty() || url.scheme() == QLatin1String("https"))
            << url.toString().toStdString();
    }
    // Four bad drops give one message, the one for the text file. The remote address and the
    // folders are passed over in silence.
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral(
                  "info: Sorry, the file you dragged in is not a valid image file.")});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), files);

    // A candidate pick shows a picture but clears the pending one.
    drop(QUrl::fromLocalFile(inside));
    // This is the slot a candidate pick arrives at, with false as its second argument.
    panel->OpenFileImg(outside, false);
    EXPECT_TRUE(panel->PendingPicture().isEmpty());

    // Saving a dropped picture tells the report.
    drop(QUrl::fromLocalFile(outside));
    panel->EditHide();
    // No text was typed, so the new picture alone is enough to send the signal.
    EXPECT_EQ(edited.count(), 1);
    // Collapsed, a drop changes nothing.
    drop(QUrl::fromLocalFile(outside));
    EXPECT_TRUE(panel->PendingPicture().isEmpty());
}

// A dropped name that is no regular file (here a named pipe whose writer never finishes) is
// refused at once: nothing is read from it and the GUI thread does not wait for it.
TEST_F(EditorTest, DroppedPipeIsRefusedWithoutWaiting)
{
    load(1);
    open(tracks[0], 0x8000000);
    const QString pipe = home.path(QStringLiteral("cover.jpg"));
    // The pipe has the name of a picture, so the file name alone gives no reason to refuse it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A writer holds the pipe open with a whole picture in it; it lets go only after 3 s.
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(&buffer, "JPG");
    }
    // A picture this small fits into the pipe's buffer, so the write returns although nobody reads
    // yet.
    ASSERT_EQ(::write(writer, jpeg.constData(), static_cast<size_t>(jpeg.size())), jpeg.size());
    // Closing after 3 s bounds the test: code that waits for the end of the data comes back late
    // and fails the time check, where it would otherwise hang for good.
    std::thread release([writer] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        ::close(writer);
    });
    QElapsedTimer timer;
    timer.start();
    drop(QUrl::fromLocalFile(pipe));
    const qint64 waited = timer.elapsed();
    // Joined before the checks, because destroying a thread that is still joinable ends the whole
    // program.
    release.join();
    // One second is far from the 3 s the writer holds on, so a slow machine is not mistaken for a
    // blocked read.
    EXPECT_LT(waited, 1000);
    EXPECT_TRUE(panel->PendingPicture().isEmpty());
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral(
                  "info: Sorry, the file you dragged in is not a valid image file.")});

    // Reading stops one byte past the cap.
    QByteArray bytes;
    const QString big = home.path(QStringLiteral("big.jpg"));
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
    f.close();
    // The cap is inclusive: 100 bytes are refused under a cap of 99 and read under a cap of 100. A
    // refusal leaves bytes empty, so no partial picture gets through.
    EXPECT_EQ(ReadPictureFile(big, 99, bytes), ePictureRefused);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(ReadPictureFile(big, 100, bytes), ePictureRead);
    EXPECT_EQ(bytes.size(), 100);
    // A missing file has its own result, separate from one that was refused.
    EXPECT_EQ(ReadPictureFile(home.path(QStringLiteral("none.jpg")), 100, bytes), ePictureUnreadable);
}

// The play button never covers the hint to drag a picture here: it shows only while the pointer
// rests on the artwork, and a drag hides it.
TEST_F(EditorTest, PlayButtonShowsOnlyUnderThePointer)
{
    load(1);
    open(tracks[0], 0x8000000);
    QPushButton* play = panel->Artwork()->PlayButton();
    EXPECT_FALSE(play->isVisible());
    // Offscreen there is no pointer to move, so enter, drag and leave are sent by hand.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(panel->Artwork(), &enter);
    EXPECT_TRUE(play->isVisible());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(home.path(QStringLiteral("x.jpg")))});
    // The dragged file does not exist. The button has to hide as soon as the drag enters, before
    // anything is dropped.
    QDragEnterEvent drag(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel->Artwork(), &drag);
    EXPECT_FALSE(play->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel->Artwork(), &leave);
    EXPECT_FALSE(play->isVisible());
}

// ---- preview ------------------------------------------------------------------------------

TEST_F(EditorTest, PreviewButtonDrivesThePlayer)
{
    QStringList calls;
    CPreviewPlayer::Callback callback = nullptr;
    void* user = nullptr;
    // The fake player reads this by reference on each open, so the test can make a later open fail
    // without installing another player.
    int openResult = 0;
    // Replaces the player with one that only logs its calls and keeps the callback pair. The
    // lambdas refer to locals of this test, so the player must be removed before the test returns.
    SetPreviewPlayer(CPreviewPlayer{
        [&](CPreviewPlayer::Callback c, void* u) { callback = c; user = u; calls << QStringLiteral("create"); return 0; },
        [&](const QByteArray& p) { calls << QStringLiteral("open ") + QString::fromUtf8(p); return openResult; },
        [&] { calls << QStringLiteral("start"); return 0; },
        [&] { calls << QStringLiteral("pause"); return 0; },
        [&] { calls << QStringLiteral("stop"); return 0; },
        [&] { calls << QStringLiteral("destroy"); return 0; }});
    {
        CLabelArtwork label;
        // The states seen here are 2 at rest, 0 playing and 1 paused. PlayMusic goes from 2 to 0
        // and then switches between 0 and 1, and the end of the audio leads back to 2.
        EXPECT_EQ(label.PlayState(), 2);
        label.SetCurrentFilename(QStringLiteral("/music/a.mp3"));
        label.PlayMusic();
        EXPECT_EQ(label.PlayState(), 0);
        label.PlayMusic();
        EXPECT_EQ(label.PlayState(), 1);
        label.PlayMusic();
        EXPECT_EQ(label.PlayState(), 0);
        // The end of the preview, from the player's thread.
        std::thread([&] { callback(5, user); }).join();
        // The callback came from another thread, so the label may change only once this thread's
        // event loop runs. Checking at once could be too early.
        EXPECT_TRUE(waitUntil([&] { return label.PlayState() == 2; }, 5000));
        calls.clear();
        // A name ending in .m4p is turned down before the player is touched, so the log stays
        // empty.
        label.SetCurrentFilename(QStringLiteral("/music/b.m4p"));
        label.PlayMusic();
        EXPECT_TRUE(calls.isEmpty());
        // The suffix check minds the case: .M4P passes it and reaches open, which fails this time.
        // Both ways end in the same message, and only the log tells them apart.
        label.SetCurrentFilename(QStringLiteral("/music/c.M4P"));
        openResult = -1;
        label.PlayMusic();
        EXPECT_EQ(calls, (QStringList{QStringLiteral("create"), QStringLiteral("open /music/c.M4P")}));
        EXPECT_EQ(label.PlayState(), 2);
        EXPECT_EQ(messages.texts, (QStringList{QStringLiteral("info: Playback failed."),
                                               QStringLiteral("info: Playback failed.")}));
        // Emptied just before the label leaves its scope, so what the destructor calls stands
        // alone in the log.
        calls.clear();
    }
    EXPECT_EQ(calls, QStringList{QStringLiteral("destroy")});
    SetPreviewPlayer({});
}

// The label previews through the real player, the one the duplicates view shares: the end of
// the audio resets the label; another client's registration stops it silently.
TEST_F(EditorTest, PreviewPlaysOnTheSharedPlayer)
{
    // The sound device is replaced but the decoder and the shared player are real, so the test
    // needs no sound server.
    melodrix::audio::SetAudioOutputFactory(
        [](const QAudioFormat& f) { return std::make_unique<FastOutput>(f); });
    // An empty player selects the real one again.
    SetPreviewPlayer({});
    AudioClip desc;
    desc.seconds = 2.0;
    desc.format = AudioFormat::Wav;
    const QString clip = home.path(QStringLiteral("preview.wav"));
    ASSERT_TRUE(makeAudio(clip, desc));
    {
        CLabelArtwork label;
        label.SetCurrentFilename(clip);
        label.PlayMusic();
        ASSERT_EQ(label.PlayState(), 0);
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_TRUE(waitUntil([&] { return label.PlayState() == 2; }, 20000));
        // Shows that audio went through the output, so the return to state 2 was not just a failed
        // start.
        EXPECT_GT(FastOutput::totalPlayed, 0);

        label.PlayMusic();
        ASSERT_EQ(label.PlayState(), 0);
        // The duplicates view registers its own pair before its preview.
        PlayUnit_Create([](tagPlayUnitState, void*) { return 0; }, nullptr);
        // No file has been set since the new registration, and Start answers -1. The label's own
        // preview is already stopped at this point.
        EXPECT_EQ(PlayUnit_Start(), -1);
        // Gives a late report time to arrive before the state is checked.
        waitUntil([] { return false; }, 100);
        EXPECT_EQ(label.PlayState(), 0);   // a stop asked for is never reported
    }
    // Lets events still queued after the label's end run while the fast output is in place, before
    // the factory is reset.
    waitUntil([] { return false; }, 20);
    melodrix::audio::SetAudioOutputFactory({});
}

// ---- the eliding edit ---------------------------------------------------------------------

TEST(LineEdit, ShowsAPrefixWithoutFocusAndTheWholeTextWithIt)
{
    CLineEdit edit;
    edit.resize(80, 24);
    const QString whole = QStringLiteral("A rather long album title that cannot fit");
    edit.setText(whole);
    // The text is shortened while painting, so the widget has to be drawn before its shown text
    // can be checked. grab() draws it without a window.
    edit.grab();   // paints
    // Calling the base class gives what the field displays, while CLineEdit's own text() gives the
    // whole value. Code that saves must use the latter or it would store the dots.
    const QString shown = edit.QLineEdit::text();
    EXPECT_TRUE(shown.endsWith(QLatin1String("...")));
    // Nine characters are at least six of the title plus the three dots, so the title is not cut
    // down to almost nothing.
    EXPECT_GE(shown.size(), 9);
    EXPECT_TRUE(whole.startsWith(shown.chopped(3)));
    EXPECT_EQ(edit.text(), whole);
    edit.setText(QStringLiteral("short"));
    edit.grab();
    EXPECT_EQ(edit.QLineEdit::text(), QStringLiteral("short"));
}

// ---- candidates and the enlarged cover ----------------------------------------------------

TEST_F(EditorTest, CandidatePopupMeasuresAndChooses)
{
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths << writeJpeg(home.path(QStringLiteral("c%1.jpg").arg(i)), QColor(40 * i, 90, 200));
    QListWidget grid;
    // The grid owns the cell. The popup is declared after the grid and is destroyed before it, so
    // its pointers to both stay valid.
    auto* cell = new QListWidgetItem(QStringLiteral("cell"), &grid);
    QString cellPath;
    CArtworkList popup(nullptr, &grid);
    // Stands in for the view's cell functions: the first finds no widget for the cell, the second
    // records the path written to it.
    popup.SetCell(CArtworkCell{[](QListWidgetItem*) { return nullptr; },
                               [&](QListWidgetItem* item, const QString& p) {
                                   EXPECT_EQ(item, cell);
                                   cellPath = p;
                               }});
    QSignalSpy chosen(&popup, &CArtworkList::SetArtwork);
    // Opens with candidate 1 as the current cover, so the list starts on that row.
    popup.Init(cell, 1, paths);
    EXPECT_EQ(popup.size(), QSize(295, 156));
    EXPECT_EQ(popup.List()->minimumSize(), QSize(285, 90));
    ASSERT_EQ(chosen.count(), 1);   // opening re-applies the current cover
    EXPECT_EQ(chosen.first().first().toString(), paths[1]);
    // The flag is false for a pick from the list, and the editor's slot takes it as its second
    // argument.
    EXPECT_FALSE(chosen.first().last().toBool());
    EXPECT_EQ(cellPath, paths[1]);
    popup.List()->setCurrentRow(1);   // already current
    EXPECT_EQ(chosen.count(), 1);
    // A real change of row sends the signal and also writes the new path to the grid's cell.
    popup.List()->setCurrentRow(2);
    EXPECT_EQ(chosen.count(), 2);
    EXPECT_EQ(cellPath, paths[2]);
    // With -1 no row is selected, so a later click on any candidate, the first included, is a
    // change and gets reported.
    popup.Init(cell, -1, paths);      // a cover not among the candidates
    EXPECT_EQ(popup.List()->currentRow(), -1);

    // The candidate reaches the open editor, shown but not pending.
    load(1);
    open(tracks[0]);
    // Connects the popup to the editor directly, so the pick below travels the whole way from list
    // row to artwork label.
    QObject::connect(&popup, &CArtworkList::SetArtwork, panel.get(), &CModifyMusicInfo::OpenFileImg);
    popup.List()->setCurrentRow(0);
    EXPECT_TRUE(panel->PendingPicture().isEmpty());
    EXPECT_FALSE(panel->Artwork()->pixmap().isNull());
}

TEST(ArtworkPlacement, ShiftsAtTheScreenEdges)
{
    // Near an edge the popup moves 97 inwards and the mark moves 97 the other way. For the anchor
    // at 950 that gives x 788 and mark 226, together 1014, which is 950 + 100 - 36.
    const struct { const char* name; int anchorX; int expectX; int expectMark; } rows[] = {
        // popup 295 wide (half 147), screen 1000, left pane 100
        {"Middle", 500, 500 - 18 + 100 - 147, -18 + 147},
        {"RightEdge", 950, 950 - 18 - 97 + 100 - 147, 97 - 18 + 147},
        {"LeftEdge", 50, 50 - 18 + 97 + 100 - 147, -97 - 18 + 147},
    };
    for (const auto& r : rows) {
        int mark = 0;
        // The height follows the anchor alone: 300 becomes 290 in all three rows.
        const QPoint at = CArtworkList::Place(QPoint(r.anchorX, 300), 295, 1000, 100, &mark);
        EXPECT_EQ(at, QPoint(r.expectX, 290)) << r.name;
        EXPECT_EQ(mark, r.expectMark) << r.name;
        // The mark lands at anchor + left pane - 36 on the screen, whatever the shift.
        EXPECT_EQ(at.x() + mark, r.anchorX + 100 - 36) << r.name;
    }
}

TEST(EnlargedCover, PlacedOverTheGridAndShown)
{
    // Centred across the grid: 10 + (500 - 376) / 2 = 72. Centring down would give 20 - 38 = -18,
    // above the grid, so the top stays at 20.
    EXPECT_EQ(CShowMaxPicture::Placement(QPoint(10, 20), QSize(500, 300), 0, 1.0),
              QRect(72, 20, 376, 376));
    // Here the grid is tall enough: 20 + (800 - 376) / 2 = 232. The third argument moves the
    // picture right, from 72 to 112.
    EXPECT_EQ(CShowMaxPicture::Placement(QPoint(10, 20), QSize(500, 800), 40, 1.0),
              QRect(112, 232, 376, 376));
    QWidget grid;
    CShowMaxPicture window(&grid);
    EXPECT_TRUE(window.isHidden());
    // An empty picture does not open the window.
    window.SetPicture(QPixmap());
    EXPECT_TRUE(window.isHidden());
    QPixmap tall(100, 200);
    tall.fill(Qt::red);
    window.SetPicture(tall);
    EXPECT_FALSE(window.isHidden());
    // The picture was 200 high and is enlarged to 300 for display.
    EXPECT_EQ(window.PictureLabel()->pixmap().height(), 300);
}

} // namespace

// The two worded pictures speak the interface language, and their words stay clear of the play
// button in the middle of the label.
TEST(ArtworkWords, TranslatedAndBelowThePlayButton)
{
    QTranslator german;
    // The directory comes from the build as a string literal and is joined to the file name at
    // compile time. Without the built German file the test stops here.
    ASSERT_TRUE(german.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_de.qm")));
    for (int which : {1, 2}) {
        CModifyMusicInfo panel;
        // The bare picture without words, in a fixed pixel format, so it can be compared pixel by
        // pixel with what the panel draws.
        const QImage base = QImage(which == 1 ? QStringLiteral(":/res/res/mac/label/drag_artwork_here.png")
                                              : QStringLiteral(":/res/res/mac/label/Failed_load_artwork.png"))
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(base.isNull());
        panel.SetArtworkWords(which);
        const QString english = panel.Artwork()->toolTip();
        // Installed just around loadLanguage, so no later failure can leave German switched on for
        // other tests. The panel keeps the words it fetched in between.
        QCoreApplication::installTranslator(&german);
        panel.loadLanguage();
        QCoreApplication::removeTranslator(&german);
        const QString words = panel.Artwork()->toolTip();
        EXPECT_NE(words, english);
        EXPECT_FALSE(words.isEmpty());

        const QImage drawn = panel.Artwork()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // The loops below read both pictures at the same coordinates, so their sizes have to
        // match.
        ASSERT_EQ(drawn.size(), base.size());
        panel.Artwork()->resize(110, 110);
        // The panel is never shown, so the layout has to be run by hand. Without it the button
        // would not yet have its final place.
        panel.Artwork()->layout()->activate();
        const QRect button = panel.Artwork()->PlayButton()->geometry();
        // A pixel that differs from the bare picture belongs to the words. It counts as under if
        // it lies inside the button's rectangle and as below otherwise.
        int under = 0, below = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) == base.pixel(x, y))
                    continue;
                (button.contains(x, y) ? under : below) += 1;
            }
        EXPECT_EQ(under, 0) << which;   // nothing written where the button covers
        EXPECT_GT(below, 50) << which;  // the words are there
    }
}
