// The report's and the duplicates view's lists: context menus and their commands, clicks on grid
// cells, the cell painter's pieces (title, frame, the cover decoded once), busy labels, the
// category badge and its spinner.
#include "appguide.h"
#include "commonui.h"
#include "config.h"
#include "coverloader.h"
#include "credentialstore.h"
#include "treeobj.h"

#include <TestSupport.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimeLine>

#include <vector>

namespace {

// Every list test starts from a memory credential store and the shared pictures made by
// CreateImage(). The helpers build a laid-out grid, send it mouse presses and read a menu back as
// text, so the tests can compare whole results.
class ListsTest : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CreateImage();
    }
    void TearDown() override
    {
        // The hooks go first: a test may install a lambda that refers to its own local variables,
        // and those are gone once the test body has returned.
        melodrix::SetRevealHooks({});
        DestroyImage();
        // The configuration is destroyed while its credential store is still set; only then is the
        // store taken away.
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }

    // A shown grid of n cells, 140 x 140 each, item states and check states as given.
    std::unique_ptr<CListWidget> grid(QWidget* owner, const std::vector<CListItem::EState>& states)
    {
        // The grid is both a child of owner and held by the returned pointer. Callers must
        // therefore declare owner before the grid: the grid then dies first and leaves its
        // parent's child list. The other way round it would be deleted twice.
        auto g = std::make_unique<CListWidget>(owner);
        g->setViewMode(QListView::IconMode);
        g->setMovement(QListView::Static);
        g->setResizeMode(QListView::Adjust);
        g->setGridSize(QSize(140, 140));
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // A width of 460 leaves room for three columns of 140 (420) beside the frame and a scroll
        // bar.
        g->resize(460, 320);
        for (size_t i = 0; i < states.size(); ++i) {
            // The first argument is just the number i + 1 cast to a pointer: non-null and
            // different for each cell, with no object behind it. Nothing a test triggers may
            // dereference it.
            auto* cell = new CListItem(reinterpret_cast<void*>(i + 1), 0x8000000, nullptr);
            cell->setSizeHint(QSize(108, 128));
            cell->setText(QStringLiteral("Track %1").arg(i));
            cell->SetItemState(states[i], false);
            g->addItem(cell);
        }
        owner->resize(480, 340);
        owner->show();
        return g;
    }
    // Null when the row does not exist or holds another item type. The tests dereference the
    // result directly, so they must pass a valid row.
    static CListItem* cell(CListWidget& g, int i) { return dynamic_cast<CListItem*>(g.item(i)); }

    // The point is in viewport coordinates, as visualItemRect() returns them. The event is
    // delivered before the call returns and no release follows, so a test sees just what the press
    // itself causes.
    static void press(QWidget* viewport, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      button, button, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    }
    // Hidden actions are left out, a separator becomes "|" and a disabled action gets "(off)"
    // after its text, so one string comparison covers presence, order and enabled state.
    static QStringList shown(QMenu* menu)
    {
        QStringList out;
        for (QAction* a : menu->actions()) {
            if (a->isVisible())
                out << (a->isSeparator() ? QStringLiteral("|")
                                         : a->text() + (a->isEnabled() ? QString() : QStringLiteral("(off)")));
        }
        return out;
    }
};

// ---- context menu

struct MenuRow {
    // Also becomes the test's name suffix, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    std::vector<int> selected;   // rows selected; the tree's row 2 has no path
    std::vector<int> unchecked;  // rows unchecked
    const char* grid;            // visible entries of the grid's menu
    const char* tree;            // and of the tree's
};

class MenuTest : public ListsTest, public ::testing::WithParamInterface<MenuRow> {};

// Puts the same selection and check states on a three-row grid and a three-row tree, then compares
// both menus with the table. Cells start out checked, so the tree rows are checked by hand to
// match.
TEST_P(MenuTest, ShowsTheCommandsThatFitTheSelection)
{
    const MenuRow& row = GetParam();
    QWidget owner;
    auto g = grid(&owner, {CListItem::eNone, CListItem::eFixed, CListItem::eNone});
    CFailedTreeWidget tree(nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* r = new CTreeItem(&tree);
        r->setCheckState(0, Qt::Checked);
        if (i != 2)
            r->SetPath(QStringLiteral("/music/%1.mp3").arg(i));
    }
    for (int i : row.unchecked) {
        cell(*g, i)->SetCheckState(Qt::Unchecked, false);
        tree.topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
    for (int i : row.selected) {
        g->item(i)->setSelected(true);
        tree.topLevelItem(i)->setSelected(true);
    }
    // The entries depend on the selection and the check states, so the menus are composed only
    // after both are set. Calling ComposeMenu() directly needs no popup on screen.
    g->ComposeMenu();
    tree.ComposeMenu();
    EXPECT_EQ(shown(g->ContextMenu()).join(QLatin1Char(',')), QLatin1String(row.grid));
    EXPECT_EQ(shown(tree.ContextMenu()).join(QLatin1Char(',')), QLatin1String(row.tree));
}

// "Check selected" appears when some selected row is unchecked and "Uncheck selected" when some is
// checked. Mixed selects row 0 (checked) and row 1 (unchecked) and so gets both. "Show in Folder"
// needs exactly one selected row, which is why the two-row cases lack it.
INSTANTIATE_TEST_SUITE_P(Lists, MenuTest, ::testing::Values(
    MenuRow{"NoSelection", {}, {}, "Check All,Uncheck All", "Check All,Uncheck All"},
    MenuRow{"OneChecked", {0}, {}, "Check All,Uncheck All,|,Uncheck selected,|,Show in Folder",
            "Check All,Uncheck All,|,Uncheck selected,|,Show in Folder"},
    MenuRow{"TwoUnchecked", {0, 1}, {0, 1}, "Check All,Uncheck All,|,Check selected",
            "Check All,Uncheck All,|,Check selected"},
    MenuRow{"Mixed", {0, 1}, {1}, "Check All,Uncheck All,|,Check selected,Uncheck selected",
            "Check All,Uncheck All,|,Check selected,Uncheck selected"},
    // The tree shows no "Show in Folder" for a row without a path; the grid would.
    MenuRow{"OneWithoutPath", {2}, {}, "Check All,Uncheck All,|,Uncheck selected,|,Show in Folder",
            "Check All,Uncheck All,|,Uncheck selected"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ListsTest, GridCommandsSpareCellsBeingWorkedOnOrFailed)
{
    QWidget owner;
    auto g = grid(&owner, {CListItem::eNone, CListItem::eWorking, CListItem::eFixed, CListItem::eFailed});
    // A spy records only signals sent after it is built, so both exist before the first command.
    QSignalSpy all(g.get(), &CListWidget::SetAllUnchecked);
    QSignalSpy one(g.get(), &CListWidget::SetUnchecked);
    // One character per row, x for checked and o for unchecked, so a failure shows the whole grid
    // at once.
    const auto states = [&] {
        QString s;
        for (int i = 0; i < g->count(); ++i)
            s += cell(*g, i)->GetCheckState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('o');
        return s;
    };
    g->UnAllItem();
    // All four cells start checked. Cells 1 (working) and 3 (failed) are skipped and stay x, while
    // 0 and 2 turn to o.
    EXPECT_EQ(states(), QStringLiteral("oxox"));
    g->AllItem();
    EXPECT_EQ(states(), QStringLiteral("xxxx"));
    // Stops the test here if a signal is absent, since at(0) and at(1) below need both entries.
    // The argument is 1 for unchecking and 0 for checking.
    ASSERT_EQ(all.count(), 2);
    EXPECT_EQ(all.at(0).at(0).toInt(), 1);
    EXPECT_EQ(all.at(1).at(0).toInt(), 0);
    for (int i = 0; i < 4; ++i)
        g->item(i)->setSelected(true);
    g->UnSelectItem();
    EXPECT_EQ(states(), QStringLiteral("oxox"));
    EXPECT_EQ(one.count(), 4);   // every selected cell, changed or not
}

// Unlike the grid, the tree has no row states to spare, so a command for all reaches each of the
// three rows. Row 1 is then checked again through the selection, which sends the single-row signal
// and leaves the count of the all-rows signal at one.
TEST_F(ListsTest, TreeCommandsSetEveryRowAndReport)
{
    CFailedTreeWidget tree(nullptr);
    for (int i = 0; i < 3; ++i)
        (new CTreeItem(&tree))->setCheckState(0, Qt::Checked);
    QSignalSpy all(&tree, &CFailedTreeWidget::SetAllUnchecked);
    QSignalSpy one(&tree, &CFailedTreeWidget::SetUnchecked);
    tree.UnAllItem();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tree.topLevelItem(i)->checkState(0), Qt::Unchecked);
    tree.topLevelItem(1)->setSelected(true);
    tree.SelectItem();
    EXPECT_EQ(tree.topLevelItem(1)->checkState(0), Qt::Checked);
    ASSERT_EQ(all.count(), 1);
    EXPECT_EQ(all.at(0).at(0).toInt(), 1);
    ASSERT_EQ(one.count(), 1);
    // The second argument carries the direction, with the same meaning as in the all-rows signal:
    // 0 for a row that was checked.
    EXPECT_EQ(one.at(0).at(1).toInt(), 0);
}

TEST_F(ListsTest, DisabledTreeMenuNeverShows)
{
    CFailedTreeWidget tree(nullptr);
    tree.resize(300, 200);
    auto* row = new CTreeItem(&tree);
    row->setText(0, QStringLiteral("a"));
    // The tree is shown first so that the row has a real rectangle to press in.
    tree.show();
    tree.SetActionsEnabled(false);
    press(tree.viewport(), tree.visualItemRect(row).center(), Qt::RightButton);
    EXPECT_FALSE(tree.ContextMenu()->isVisible());
    tree.SetActionsEnabled(true);
    press(tree.viewport(), tree.visualItemRect(row).center(), Qt::RightButton);
    // The menu is still open when the press returns, so it must open without blocking. A menu run
    // with exec() would hold the test here until someone closed it.
    EXPECT_TRUE(tree.ContextMenu()->isVisible());
    tree.ContextMenu()->hide();
}

TEST_F(ListsTest, ShowInFolderRevealsTheCurrentPath)
{
    QStringList revealed;
    melodrix::RevealHooks hooks;
    // Stands in for the platform's file manager: it notes the local path and returns true to
    // report success. It holds a reference to the list above, so it may not outlive this test.
    hooks.showItems = [&](const QUrl& url) { revealed << url.toLocalFile(); return true; };
    melodrix::SetRevealHooks(hooks);
    QWidget owner;
    auto g = grid(&owner, {CListItem::eFixed, CListItem::eFixed});
    cell(*g, 1)->SetPath(QStringLiteral("/music/b.mp3"));
    g->setCurrentRow(0);
    g->ShowInFinder();   // empty path: nothing
    g->setCurrentRow(1);
    g->ShowInFinder();
    CFailedTreeWidget tree(nullptr);
    auto* row = new CTreeItem(&tree);
    row->SetPath(QStringLiteral("/music/c.m4a"));
    // The command works on the current item, not on the selection, so each list gets its current
    // row set before the call.
    tree.setCurrentItem(row);
    tree.ShowInFinder();
    EXPECT_EQ(revealed, (QStringList{QStringLiteral("/music/b.mp3"), QStringLiteral("/music/c.m4a")}));
}

// ---- clicks on the grid

struct ClickRow {
    const char* name;
    CListItem::EState state;
    bool button;        // candidate button shown
    bool inCandidate;   // press in the candidate area, else in the check area
    int checkSignals;
    int popups;
    // Cells start checked, so Unchecked here means that the press flipped the state once.
    Qt::CheckState after;
};

class GridClick : public ListsTest, public ::testing::WithParamInterface<ClickRow> {};

TEST_P(GridClick, CheckAreaFlipsCandidateAreaOpensOnlyOnFixedCells)
{
    const ClickRow& row = GetParam();
    QWidget owner;
    auto g = grid(&owner, {row.state});
    cell(*g, 0)->SetListButShow(row.button);
    QSignalSpy checks(g.get(), &CListWidget::SendCheckState);
    QSignalSpy popups(g.get(), &CListWidget::SelectArtworkList);
    const QRect r = g->visualItemRect(g->item(0));
    // The areas come from the widget's own functions, applied to the cell's rectangle, so the test
    // follows the layout instead of repeating its numbers.
    press(g->viewport(), row.inCandidate ? CListWidget::CandidateArea(r).center()
                                         : CListWidget::CheckArea(r).center());
    EXPECT_EQ(checks.count(), row.checkSignals);
    EXPECT_EQ(popups.count(), row.popups);
    EXPECT_EQ(cell(*g, 0)->GetCheckState(), row.after);
}

// CheckWorking shows that a direct click flips even a cell being worked on, although the commands
// for all cells spare it. The candidate list opens only with both a fixed state and a visible
// button; each of the last two rows takes one of these away. A press in the candidate area leaves
// the check state alone in all three cases.
INSTANTIATE_TEST_SUITE_P(Lists, GridClick, ::testing::Values(
    ClickRow{"CheckFixed", CListItem::eFixed, false, false, 1, 0, Qt::Unchecked},
    ClickRow{"CheckWorking", CListItem::eWorking, false, false, 1, 0, Qt::Unchecked},
    ClickRow{"CandidateFixed", CListItem::eFixed, true, true, 0, 1, Qt::Checked},
    ClickRow{"CandidateWithoutButton", CListItem::eFixed, false, true, 0, 0, Qt::Checked},
    ClickRow{"CandidateNotFixed", CListItem::eNone, true, true, 0, 0, Qt::Checked}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- painting pieces

TEST_F(ListsTest, LongTitlesAreCutAfterAtLeastFiveCharacters)
{
    // Widths depend on the font of the machine, so the expected limits are measured instead of
    // written as pixels.
    const QFontMetrics fm(QApplication::font());
    const int reserve = fm.horizontalAdvance(QStringLiteral("...")) + 10;
    const QString fits = QStringLiteral("Short");
    // A title exactly as wide as the space still fits and is returned uncut.
    EXPECT_EQ(ElideTitle(fits, fm, fm.horizontalAdvance(fits), reserve), fits);
    const QString longTitle = QStringLiteral("A rather long song title that never fits");
    const int width = 108;
    const QString cut = ElideTitle(longTitle, fm, width, reserve);
    ASSERT_TRUE(cut.endsWith(QStringLiteral("...")));
    const QString prefix = cut.chopped(3);
    EXPECT_GE(prefix.size(), 5);
    // The prefix is the shortest one that reaches width - reserve: it is at least that wide, and
    // one character less falls short. It can therefore pass the limit by part of one character.
    EXPECT_GE(fm.horizontalAdvance(prefix), width - reserve);
    EXPECT_LT(fm.horizontalAdvance(prefix.chopped(1)), width - reserve);
    // Here width - reserve is negative, so even an empty prefix would reach it. The minimum of
    // five characters decides instead, and eight letters become five plus the dots.
    EXPECT_EQ(ElideTitle(QStringLiteral("WWWWWWWW"), fm, 1, reserve), QStringLiteral("WWWWW..."));
}

TEST_F(ListsTest, SelectedPictureSitsInABlueFrame)
{
    QPixmap red(40, 40);
    red.fill(Qt::red);
    const QImage framed = framedPixmap(red).toImage();
    ASSERT_EQ(framed.size(), QSize(40, 40));
    EXPECT_EQ(framed.pixelColor(20, 20), QColor(Qt::red));
    // One pixel below the top edge, halfway along it, so clear of the rounded corners. Limits are
    // used instead of one exact colour because a drawn edge may blend with what lies under it.
    const QColor edge = framed.pixelColor(20, 1);
    EXPECT_GT(edge.blue(), 200);
    EXPECT_LT(edge.red(), 120);
    EXPECT_EQ(framed.pixelColor(0, 0).red(), 255);   // outside the rounded corner: white
}

TEST_F(ListsTest, CoverIsDecodedOnceOffTheGuiThreadAndPainted)
{
    melodrix::test::Watchdog watchdog(60);
    const QString path = home.path(QStringLiteral("cover.jpg"));
    // Twice as wide as high, so fitting it into 100 must give 100 x 50, as checked below.
    QImage big(500, 250, QImage::Format_RGB32);
    big.fill(Qt::blue);
    ASSERT_TRUE(big.save(path));
    QWidget owner;
    auto g = grid(&owner, {CListItem::eFixed});
    CListItem* c = cell(*g, 0);
    c->SetArtworkPath(path);
    g->setItemDelegate(new CListDelegate(g.get(), g.get()));
    QApplication::processEvents();
    const QPoint centre = g->visualItemRect(c).center();
    // Grabbing the viewport paints the cells at once, so each call is also a paint through the
    // delegate. The limits leave room for the small colour errors of JPEG.
    const auto blue = [&] {
        const QColor at = g->viewport()->grab().toImage().pixelColor(centre);
        return at.blue() > 200 && at.red() < 60 && at.green() < 60;
    };

    // The first paint asks for the cover and shows the placeholder; the cover then arrives.
    EXPECT_FALSE(blue());
    QSignalSpy arrived(g->CoverLoader(), &CCoverLoader::CoversArrived);
    ASSERT_TRUE(melodrix::test::waitUntil([&] { return !arrived.isEmpty(); }, 20000));
    EXPECT_TRUE(blue());
    // Three more paints must be served from the cover already decoded: the decode count stays at
    // one and no request is left waiting.
    for (int i = 0; i < 3; ++i)
        g->grab();
    EXPECT_EQ(g->CoverLoader()->Decodes(), 1);
    EXPECT_EQ(g->CoverLoader()->Queued(), 0);
    EXPECT_EQ(c->Cover(100).size(), QSize(100, 50));
    EXPECT_EQ(c->CoverDecodes(), 0);   // never decoded on the GUI thread

    // A new picture under the same path, 100 x 400, must come out as 25 x 100. Getting 100 x 50
    // again would mean that the old cover was kept although the file had changed.
    QImage tall(100, 400, QImage::Format_RGB32);
    tall.fill(Qt::green);
    QFile::remove(path);
    ASSERT_TRUE(tall.save(path));
    QFile touch(path);
    ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
    // Both files may be written within one tick of the file system's clock. Moving the time five
    // seconds ahead makes the change visible; setFileTime() needs the file open, and ReadWrite
    // keeps its contents.
    touch.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    touch.close();
    EXPECT_EQ(c->Cover(100).size(), QSize(25, 100));
    // This direct call found the cover out of date and decoded it itself, so the item's own count
    // goes from 0 to 1, apart from the loader's count.
    EXPECT_EQ(c->CoverDecodes(), 1);

    // Missing file: the failed picture; a file that does not decode: nothing.
    c->SetArtworkPath(home.path(QStringLiteral("gone.jpg")));
    EXPECT_FALSE(c->Cover(100).isNull());
    QFile junk(home.path(QStringLiteral("junk.jpg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    c->SetArtworkPath(junk.fileName());
    EXPECT_TRUE(c->Cover(100).isNull());
}

TEST_F(ListsTest, CoverRequestsAreBoundedDroppedOutOfSightAndStopWithTheGrid)
{
    melodrix::test::Watchdog watchdog(60);
    // Covers large enough that the worker is still busy when the grid goes.
    QImage big(2000, 2000, QImage::Format_RGB32);
    big.fill(Qt::darkCyan);
    const QString first = home.path(QStringLiteral("c0.png"));
    ASSERT_TRUE(big.save(first, "PNG"));
    // Must be at least kQueueBound, or the requests below could not fill the queue to its bound.
    const int cells = 200;
    std::vector<CListItem::EState> states(cells, CListItem::eFixed);
    QWidget owner;
    auto g = grid(&owner, states);
    for (int i = 0; i < cells; ++i) {
        const QString path = home.path(QStringLiteral("c%1.png").arg(i));
        // The first cell uses the saved file itself. QFile::copy() does not overwrite an existing
        // file, so copying c0.png onto itself would fail.
        if (i > 0)
            ASSERT_TRUE(QFile::copy(first, path));
        cell(*g, i)->SetArtworkPath(path);
    }
    g->setItemDelegate(new CListDelegate(g.get(), g.get()));
    QApplication::processEvents();
    CCoverLoader* loader = g->CoverLoader();
    // Painting the visible cells was enough to start the worker. The count is asked of the class,
    // not of this loader.
    EXPECT_EQ(CCoverLoader::RunningWorkers(), 1);

    // More requests than the bound keep only the newest. The worker is held meanwhile, so it
    // cannot take one while the queue fills.
    loader->SetHeld(true);
    for (int i = 0; i < cells; ++i) {
        QPixmap cover;
        // False means that the cover is not at hand yet; the call leaves a request in the queue
        // instead of waiting for it.
        EXPECT_FALSE(loader->Cover(cell(*g, i)->GetArtworkPath(), 100, g->model()->index(i, 0), cover));
    }
    EXPECT_EQ(loader->Queued(), static_cast<int>(CCoverLoader::kQueueBound));
    // Scrolled to the end: only cells on screen keep their requests.
    g->scrollToBottom();
    loader->DropHidden();
    // A cell counts as on screen even if only part of it shows. The queue may hold fewer requests
    // than that, so the test checks an upper limit only.
    int onScreen = 0;
    for (int i = 0; i < cells; ++i)
        onScreen += g->visualItemRect(g->item(i)).intersects(g->viewport()->rect()) ? 1 : 0;
    EXPECT_GT(onScreen, 0);
    EXPECT_LE(loader->Queued(), onScreen);

    // Released, the worker is busy with a large cover when the grid goes.
    loader->SetHeld(false);
    // Deleting the grid must wait for its worker to end: the count is read straight afterwards,
    // with no event loop in between. The loader pointer must not be used after this line.
    g.reset();
    EXPECT_EQ(CCoverLoader::RunningWorkers(), 0);
}

// ---- busy labels

TEST_F(ListsTest, BusyLabelsFollowTheirCellsAndStop)
{
    QWidget owner;
    // A height of 320 holds little more than two rows of 140, so thirty cells are sure to need
    // scrolling.
    std::vector<CListItem::EState> states(30, CListItem::eWorking);
    auto g = grid(&owner, states);
    g->SetArtWorkMovie(0, g->item(0), true);
    g->SetArtWorkMovie(20, g->item(20), true);
    // Stepping back 16 pixels from the cell's middle centres a 32 x 32 label. In a cell from x = 0
    // with a width of 140, the label would start at 70 - 16 = 54.
    const auto centred = [&](int row) {
        const QRect r = g->visualItemRect(g->item(row));
        const QPoint want(r.left() + r.width() / 2 - 16, r.top() + r.height() / 2 - 16);
        EXPECT_EQ(g->BusyLabel(row)->geometry().topLeft(), want) << row;
        return g->BusyLabel(row)->geometry().topLeft() == want;
    };
    EXPECT_TRUE(centred(0));
    // No events are processed after the scroll, so the labels must move during the scroll itself.
    // Cell 0 is now above the viewport, and its label must have gone there with it.
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    EXPECT_TRUE(centred(0));
    EXPECT_TRUE(centred(20));
    // The narrower grid holds fewer columns, so cell 20 lands elsewhere. The view may put off that
    // layout, hence the processed events before the check.
    g->resize(300, 300);
    QApplication::processEvents();
    EXPECT_TRUE(centred(20));
    // Ending one cell's label leaves the others; StopFlash() then removes those still running.
    g->SetArtWorkMovie(0, g->item(0), false);
    EXPECT_EQ(g->BusyLabel(0), nullptr);
    g->StopFlash();
    EXPECT_EQ(g->BusyLabel(20), nullptr);
}

// Each cell's label is freed when its result arrives: five passes over twenty cells leave none.
TEST_F(ListsTest, BusyLabelsAreFreedWithTheirResults)
{
    QWidget owner;
    std::vector<CListItem::EState> states(20, CListItem::eWorking);
    auto g = grid(&owner, states);
    // Deletions put off with deleteLater() would still be counted, so they are carried out first.
    // The search takes in every label below the viewport, which is why the counts are compared
    // with the one taken before the first pass.
    const auto labels = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return g->viewport()->findChildren<QLabel*>().size();
    };
    const qsizetype before = labels();
    for (int pass = 0; pass < 5; ++pass) {
        for (int row = 0; row < 20; ++row)
            g->SetArtWorkMovie(row, g->item(row), true);
        EXPECT_EQ(labels(), before + 20);
        for (int row = 0; row < 20; ++row)
            g->SetArtWorkMovie(row, g->item(row), false);
        EXPECT_EQ(labels(), before) << "pass " << pass;
    }
    // This cell never gets a result, so StopFlash() alone has to free its label.
    g->SetArtWorkMovie(3, g->item(3), true);
    g->StopFlash();
    EXPECT_EQ(labels(), before);
}

// ---- category rows, badge and spinner

// Long counts keep every digit: the badge is never narrower than its text.
TEST_F(ListsTest, LongCountsKeepTheirDigits)
{
    CQuantityWidget badge(0, nullptr);
    for (int count : {60000, 150000}) {
        badge.SetMusicNum(count);
        // The text size is set in the label's style sheet (font: 12px), so the test puts the same
        // size on a copy of the font before measuring.
        QFont font = badge.CountLabel()->font();
        font.setPixelSize(12);
        EXPECT_GT(badge.Stack()->minimumWidth(),
                  QFontMetrics(font).horizontalAdvance(QString::number(count)))
            << count;
    }
}

TEST_F(ListsTest, BadgeWidthFollowsTheDigitsAndSelectionRoundsIt)
{
    CQuantityWidget badge(0, nullptr);
    // The width is 25 for one digit and grows by 5 with each further digit up to three. The pairs
    // 9 and 10, and 99 and 100, sit on either side of each step.
    for (const auto& [count, width] : {std::pair{0, 25}, {9, 25}, {10, 30}, {99, 30}, {100, 35}}) {
        badge.SetMusicNum(count);
        EXPECT_EQ(badge.Stack()->width(), width) << count;
        EXPECT_EQ(badge.CountLabel()->text(), QString::number(count));
    }
    // This is the state before any call to SetSelected(): the radius is 9, and it drops to 7 once
    // the row is explicitly deselected.
    EXPECT_TRUE(badge.CountLabel()->styleSheet().contains(QStringLiteral("border-radius: 9;")));
    badge.SetSelected(false);
    EXPECT_TRUE(badge.CountLabel()->styleSheet().contains(QStringLiteral("border-radius: 7;")));
    EXPECT_TRUE(badge.CountLabel()->styleSheet().contains(QStringLiteral("font: 12px")));
    badge.SetSelected(true);
    EXPECT_TRUE(badge.CountLabel()->styleSheet().contains(QStringLiteral("#FFFFFF")));
}

TEST_F(ListsTest, CategoryRowKeepsItsPageWithOrWithoutBadge)
{
    QTreeWidget tree;
    tree.setColumnCount(4);
    auto* badge = new CQuantityWidget(3, nullptr);
    auto* row = new CTypeTreeItem(QStringLiteral("Songs"), QStringLiteral(":res/res/mac/list/type/artist.png"),
                                  badge, &tree);
    // The tree takes ownership of the badge here, so the test does not delete it.
    tree.setItemWidget(row, 3, badge);
    EXPECT_EQ(row->text(2), QStringLiteral("Songs"));
    EXPECT_FALSE(row->icon(1).isNull());
    // The height of 36 is what counts, since it sets the height of the row.
    EXPECT_EQ(row->sizeHint(0), QSize(1, 36));
    row->SetQuantityWidgetIndex(2);
    EXPECT_EQ(badge->CurrentLabel(), 2);
    // From here on the row has no badge to pass a page to. It must still accept a page number and
    // give it back, so callers need not ask whether a badge exists.
    row->DelQuantityWidget();
    EXPECT_EQ(row->GetQuantityWidget(), nullptr);
    row->SetQuantityWidgetIndex(1);
    EXPECT_EQ(row->GetQuantityWidgetIndex(), 1);
}

TEST_F(ListsTest, SpinnerTurnsAboutItsCentreAndRestartsAtZero)
{
    CRotation spin(QStringLiteral(":res/res/mac/list/fixing.png"), 16, 16, nullptr);
    spin.Rotation(90);
    // The 16 x 16 picture turns about its centre (8, 8). The corner (0, 0) lies at (-8, -8) from
    // it, a quarter turn takes that to (8, -8), and adding the centre back gives (16, 0).
    EXPECT_EQ(spin.PixmapItem()->transform().map(QPointF(0, 0)), QPointF(16, 0));
    spin.Start();
    EXPECT_EQ(spin.TimeLine()->state(), QTimeLine::Running);
    spin.TimeLine()->setCurrentTime(250);
    // QTimeLine::start() would go back to 0, so Start() has to treat a paused spinner differently
    // from a stopped one. The time of 250 below shows that it does.
    spin.TimeLine()->setPaused(true);
    spin.Start();   // resumes where it was
    EXPECT_EQ(spin.TimeLine()->state(), QTimeLine::Running);
    EXPECT_EQ(spin.TimeLine()->currentTime(), 250);
    // Stopping from the paused state must end the turn for good, so that the next Start() begins
    // at frame 0 instead of resuming.
    spin.TimeLine()->setPaused(true);
    spin.Stop();
    EXPECT_EQ(spin.TimeLine()->state(), QTimeLine::NotRunning);
    spin.Start();
    EXPECT_EQ(spin.TimeLine()->currentFrame(), 0);
    spin.Stop();
}

} // namespace
