// The scan options and the source list: the criteria word and match level loaded and saved,
// rows added from paths and drops, handed over and deleted.
#include "dupoptions.h"

#include "TestSupport.h"
#include "config.h"
#include "credentialstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

using namespace melodrix::test;

namespace {

// The drop as the window system hands it to the list.
class DropList : public CDuptOptWidget {
public:
    using CDuptOptWidget::CDuptOptWidget;
    // Makes the protected handler callable, so a test can build its own event and drop without a
    // window or a real drag.
    void Drop(QDropEvent* e) { dropEvent(e); }
};

class DupOptionsTest : public HomeTest {
protected:
    void SetUp() override
    {
        // The in-memory store goes in before the first instance() call, and TearDown() destroys
        // the configuration before it takes the store away again.
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        config = CConfig::instance();
    }
    void TearDown() override
    {
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    // Finds a control by its visible label and gives null if none matches. The callers use the
    // result unchecked, so a changed label crashes the test instead of failing an expectation.
    static QCheckBox* Box(QWidget* w, const char* text)
    {
        for (QCheckBox* b : w->findChildren<QCheckBox*>())
            if (b->text() == QLatin1String(text))
                return b;
        return nullptr;
    }
    static QRadioButton* Radio(QWidget* w, const char* text)
    {
        for (QRadioButton* b : w->findChildren<QRadioButton*>())
            if (b->text() == QLatin1String(text))
                return b;
        return nullptr;
    }
    // Makes the parent folders, then sets the length with resize(), so a file of 123456789 bytes
    // needs no data written. EXPECT_TRUE is used because ASSERT_TRUE can't return from a function
    // with a result.
    QString File(const QString& name, qint64 size)
    {
        const QString path = home.path(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(size);
        return path;
    }
    CConfig* config = nullptr;
};

TEST_F(DupOptionsTest, LoadsTheStoredWord)
{
    // Bit 0x20000 selects the deep scan, and the low byte holds the degree: 0x40 is index 0, 0x20
    // index 1, 0x10 index 2. The last row has no degree at all and falls back to index 1, level
    // 32.
    struct Row {
        int word;
        bool deep;
        int index, level;
    } rows[] = {
        {0x31020C20, true, 1, 32},
        {0x31020C10, true, 2, 16},
        {0x01000440, false, 0, 64},
        {0x01000400, false, 1, 32},
    };
    for (const Row& r : rows) {
        config->m_iDuplicateMask = r.word;
        // Cleared so that the level expected below can only come from building the panel.
        config->m_iMatchLevel = 0;
        CDuplicateWidget panel(nullptr);
        EXPECT_EQ(Radio(&panel, "Deep Scan")->isChecked(), r.deep) << r.word;
        EXPECT_EQ(panel.findChild<QComboBox*>()->currentIndex(), r.index) << r.word;
        EXPECT_EQ(panel.findChild<QComboBox*>()->isEnabled(), r.deep) << r.word;
        EXPECT_EQ(config->m_iMatchLevel, r.level) << r.word;
        EXPECT_FALSE(Box(&panel, "Name")->isEnabled());
        EXPECT_EQ(Box(&panel, "Artist")->isEnabled(), !r.deep);
        EXPECT_EQ(Box(&panel, "Artist")->isChecked(), (r.word & 0x400) != 0);
        EXPECT_EQ(Box(&panel, "File size")->isChecked(), (r.word & 0x10000000) != 0);
    }
}

TEST_F(DupOptionsTest, SavesWhatTheControlsShow)
{
    config->m_iDuplicateMask = 0x31020C20;
    CDuplicateWidget panel(nullptr);
    // The click changes the stored word at once, before any Save(). It also has to come first,
    // since Artist is disabled during a deep scan and click() does nothing on a disabled box.
    Radio(&panel, "Quick Scan")->click();
    EXPECT_EQ(config->m_iDuplicateMask, 0x31000C20);   // no fingerprint bit, the degree kept
    // All four boxes start checked, so one click each clears them. Together they hold 0x30000C00,
    // which leaves 0x01000020 of 0x31000C20.
    for (const char* name : {"Artist", "Album", "File size", "Time"})
        Box(&panel, name)->click();
    EXPECT_FALSE(Box(&panel, "Artist")->isChecked());
    panel.Save();
    EXPECT_EQ(config->m_iDuplicateMask, 0x01000020);   // the name stays as loaded
    // No Save() follows here: the radio button adds 0x20000, and the combo box replaces degree
    // 0x20 with 0x10 and sets the level to match.
    Radio(&panel, "Deep Scan")->click();
    panel.findChild<QComboBox*>()->setCurrentIndex(2);
    EXPECT_EQ(config->m_iDuplicateMask, 0x01020010);
    EXPECT_EQ(config->m_iMatchLevel, 16);
}

TEST_F(DupOptionsTest, SourceRows)
{
    DropList list(nullptr);
    const QString big = File(QStringLiteral("music/big.mp3"), 123456789);
    const QString small = File(QStringLiteral("music/small.mp3"), 4718592);
    const QString folder = home.path(QStringLiteral("music"));
    // The folder is given twice but gets one row, so four paths make three rows.
    list.AddNewItems({small, folder, big, folder});
    QTreeWidget* tree = list.List();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QMap<QString, QString> sizes;
    for (int i = 0; i < 3; ++i)
        sizes[tree->topLevelItem(i)->text(1)] = tree->topLevelItem(i)->text(2);
    // Sizes show two significant digits in units of 1048576 bytes: 123456789 is about 117.7, hence
    // the exponent, and 4718592 is exactly 4.5.
    EXPECT_EQ(sizes[big], QStringLiteral("1.2e+02MB"));
    EXPECT_EQ(sizes[small], QStringLiteral("4.5MB"));
    EXPECT_EQ(sizes[folder], QStringLiteral("--"));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("big.mp3"));   // sorted by name

    // A drop: upper-case extension, a folder with and without its "/", a text file.
    const QString other = home.path(QStringLiteral("other"));
    QDir().mkpath(other);
    const QString third = home.path(QStringLiteral("third"));
    QDir().mkpath(third);
    const QString shout = File(QStringLiteral("LOUD.MP3"), 10);
    const QString text = File(QStringLiteral("notes.txt"), 10);
    QMimeData data;
    // Three of the four are taken, bringing the list from 3 rows to 6; the text file is left out.
    data.setUrls({QUrl::fromLocalFile(shout), QUrl::fromLocalFile(other + QLatin1Char('/')),
                  QUrl::fromLocalFile(third), QUrl::fromLocalFile(text)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    list.Drop(&drop);
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    // The path column holds the folder without its trailing "/", so an exact match on the plain
    // path finds it.
    EXPECT_EQ(tree->findItems(other, Qt::MatchExactly, 1).size(), 1);
    EXPECT_EQ(tree->findItems(third, Qt::MatchExactly, 1).size(), 1);

    tree->topLevelItem(0)->setSelected(true);
    list.DelFolders();
    EXPECT_EQ(tree->topLevelItemCount(), 5);

    QStringList paths;
    // Handing the paths over also empties the list.
    list.GetMusicNames(paths);
    EXPECT_EQ(paths.size(), 5);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

TEST_F(DupOptionsTest, ScanTheLibrary)
{
    CDuptOptWidget list(nullptr);
    // This row is there to show that a library scan neither passes it on nor removes it.
    list.AddNewItems({home.root()});
    g_bIsScaningiTunesDuplicate = false;
    int mode = 0;
    // The expectations inside run only if the signal arrives; the check of mode after the call
    // proves that it did, and within ScaniTunes() itself.
    QObject::connect(&list, &CDuptOptWidget::Complete, [&](const QStringList& p, const QString& s, EMusicRunMode m) {
        EXPECT_TRUE(p.isEmpty());
        EXPECT_TRUE(s.isEmpty());
        mode = int(m);
    });
    list.ScaniTunes();
    EXPECT_EQ(mode, 5);
    EXPECT_TRUE(g_bIsScaningiTunesDuplicate);
    EXPECT_EQ(list.List()->topLevelItemCount(), 1);
}

} // namespace
