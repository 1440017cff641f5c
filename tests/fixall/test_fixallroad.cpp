// The whole road as a user takes it: the start page's "Open Music Files" (the file panel
// answered by the test) over generated MP3 and M4A files without artist, album and cover, the
// analysis, the report, Fix All against the loopback HTTPS services (test CA through
// services.conf), a correction in the tag editor, Apply; then the files' tags and covers read
// back with TagLib and the score.
#include "AudioTemplates.h"
#include "FixAllServer.h"
#include "MainUITest.h"
#include "ReportView.h"
#include "analyreport.h"
#include "appguide.h"
#include "information.h"
#include "startui.h"
#include "taglibio.h"
#include "treeitem.h"
#include "treeobj.h"

#include <librarybridge.h>
#include <twinseek.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace melodrix::test;

namespace {

// Two replaced parts let the test drive the real main window: a file panel that returns fixed
// paths, and a report factory that keeps the created widget in view. The fixture has the server
// running before the window is set up. The test body then clicks the buttons in order and, after
// each click, waits for its condition and idle workers before it looks at results. The list of
// generated paths links both ends: it feeds the panel, and later names the files read back from
// disk.
class ChosenFiles : public melodrix::FilePanels {
public:
    explicit ChosenFiles(QStringList paths) : m_paths(std::move(paths)) {}
    QString save(const QString&, const QString&) override { return QString(); }
    QStringList openFilesAndFolders(const QString&, const QStringList&) override { return m_paths; }
    QStringList openFiles(const QString&, const QString&) override { return {}; }

private:
    QStringList m_paths;
};

class FixAllRoad : public MainUITest {
protected:
    // A failed ASSERT leaves this method at once; GoogleTest then skips the test body but still
    // runs TearDown.
    void SetUp() override
    {
        audioTemplateDir();
        ASSERT_TRUE(sharedTestPki(pki));
        ASSERT_TRUE(peer.start(pki));
        MainUITest::SetUp();
        peer.writeConfig();
        QDir().mkpath(CConfig::instance()->GetLogFile());
        QDir().mkpath(CConfig::instance()->GetDowndImgPath());
    }
    // The lambda assigns view when the window builds its report and hands on the same pointer, so
    // the window gets the real report.
    void ReplaceParts(CMainUIParts& parts) override
    {
        parts.report = [this](QWidget* p) { return view = CreateAnalyReport(p); };
    }
    // The base tear-down comes first, so the panel and the library's state go after it. Resetting
    // the panel keeps ChosenFiles out of later tests.
    void TearDown() override
    {
        MainUITest::TearDown();
        melodrix::SetFilePanels(nullptr);
        DedupeDealloc();
        DestroyAgent_kvt();
    }
    // Needs both conditions at the same moment: state 3 with work still running does not count.
    // Returns false when ms runs out.
    bool atRest(int ms = 120000)
    {
        return waitUntil([this] { return t->state() == 3 && t->workersIdle(); }, ms);
    }

    // Declared before peer, which is started with it, and so destroyed after it.
    TestPki pki;
    FixAllServer peer;
    CAnalyReportBase* view = nullptr;
};

TEST_F(FixAllRoad, OpenFixEditApplyWritesTheServedTagsAndCovers)
{
    const QString folder = home.path(QStringLiteral("music"));
    QDir().mkpath(folder);
    QStringList paths;
    for (const QString& name : {QStringLiteral("a.mp3"), QStringLiteral("b.m4a")}) {
        AudioClip clip;
        clip.seconds = 1.0;
        clip.bitrateKbps = 128;
        clip.format = name.endsWith(QLatin1String(".m4a")) ? AudioFormat::M4a : AudioFormat::Mp3;
        const QString path = folder + QLatin1Char('/') + name;
        ASSERT_TRUE(copyAudioTemplate(clip, path));
        Tags tags;
        // The title is the only field filled here: "a.mp3" gets "A", "b.m4a" gets "B".
        tags.title = name.left(1).toUpper();
        ASSERT_TRUE(writeTags(path, tags));
        paths << path;
    }
    melodrix::SetFilePanels(std::make_unique<ChosenFiles>(paths));

    t->startUI()->findChild<QPushButton*>(QStringLiteral("open_obj"))->click();
    ASSERT_TRUE(atRest());
    auto* real = dynamic_cast<CAnalyReport*>(view);
    ASSERT_NE(real, nullptr);
    ASSERT_EQ(real->SourceManager().size(), 2);
    // The score counts in hundredths: the full 10000 is shown as "100" further down.
    EXPECT_LT(t->scoreValue(), 10000);
    ASSERT_TRUE(t->fixAllBtn()->isVisible());

    // The spy is connected before the click, so a signal sent during the click is counted too.
    QSignalSpy complete(view, &CAnalyReportBase::ReportFixAllComplete);
    t->fixAllBtn()->click();
    ASSERT_TRUE(waitUntil([&] { return complete.count() > 0 && t->workersIdle(); }, 120000));
    EXPECT_EQ(peer.identifyCount(), 2);
    EXPECT_EQ(real->UnrecognizedList()->topLevelItemCount(), 0);
    EXPECT_DOUBLE_EQ(t->scoreValue(), 10000);
    EXPECT_EQ(t->score()->text(), QStringLiteral("100"));

    // The user corrects the first track's genre in the editor before applying.
    auto* editor = window->findChild<CModifyMusicInfo*>();
    ASSERT_NE(editor, nullptr);
    auto* row = dynamic_cast<CTreeItem*>(real->ArtistList()->topLevelItem(0));
    ASSERT_NE(row, nullptr);
    // Which file is in the first row is not assumed; its path decides below which genre is
    // expected.
    const QString edited = row->GetPath();
    editor->setHidden(false);
    editor->SetItem(row->GetAbsenceType(), row->GetID());
    if (editor->Item() && !editor->Edit(0, true)->isVisible())
        editor->EditHide();
    // Makes sure the editor is on the chosen row, or the genre would be typed into another track.
    ASSERT_EQ(editor->Item(), row->GetID());
    editor->Edit(4, true)->setText(QStringLiteral("Road Genre"));

    ASSERT_TRUE(t->applyBtn()->isVisible());
    t->applyBtn()->click();
    // State 3 with idle workers can hold from before the click, so page 2 of the button stack is
    // required as well.
    ASSERT_TRUE(waitUntil([&] { return t->workersIdle() && t->state() == 3
                                       && t->buttonStack()->currentIndex() == 2; }, 120000));
    for (const QString& path : paths) {
        tagMMusicInfo info;
        // 1: read, and the tag holds a picture.
        ASSERT_EQ(GetMusicInfo_tag(QFile::encodeName(path).constData(), &info), 1) << path.toStdString();
        EXPECT_EQ(info.Artist, QStringLiteral("Served Artist")) << path.toStdString();
        EXPECT_EQ(info.Album, QStringLiteral("Served Album")) << path.toStdString();
        EXPECT_EQ(info.Year, QStringLiteral("1999")) << path.toStdString();
        EXPECT_EQ(info.Genre, path == edited ? QStringLiteral("Road Genre")
                                             : QStringLiteral("Served Genre"))
            << path.toStdString();
        void* bytes = nullptr;
        int length = 0;
        // The caller owns the returned buffer. The image is decoded before free, as the pixels
        // come from it.
        ASSERT_EQ(GetMusicArtwork_tag(QFile::encodeName(path).constData(), &bytes, &length), 0);
        ASSERT_GT(length, 0);
        const QImage cover = QImage::fromData(QByteArray(static_cast<const char*>(bytes), length));
        free(bytes);
        // Data that does not decode gives a null image of size 0 x 0, which fails here.
        EXPECT_EQ(cover.size(), QSize(48, 40)) << path.toStdString();
    }
}

} // namespace
