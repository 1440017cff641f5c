// The main window on the real engine and settings: how it opens, its menus, the texts of every
// header page in English and Arabic, the Help menu's pages, About, the cache clearing and the
// virtual loading list.
#include "MainUITest.h"
#include "Screenshot.h"

#include "about.h"
#include "startui.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Looks the text up in the window's own translation context, so a test gets the string the
// installed translator would give the window. With no translator installed, the English source
// comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("CMainUI", text);
}

// Every message the ticker rotates through.
QStringList tickerTexts(CShadeLabel* ticker)
{
    // The walk ends at an empty text or at the first one already seen, so a ring of three messages
    // takes three rounds and lists each once. A label with no text gives an empty list.
    QStringList seen;
    QString text = ticker->text();
    while (!text.isEmpty() && !seen.contains(text)) {
        seen << text;
        // NextText works from the text shown; walk the ring through a copy of the label's state.
        const QString next = ticker->NextText();
        // The qualified call goes straight to QLabel, past any setText the ticker class has of its
        // own, and puts the new text where the next NextText call looks for it.
        ticker->QLabel::setText(next);
        text = next;
    }
    // The walk starts at whichever message is showing, so the order differs from run to run.
    // Sorting makes the result comparable with a list passed through sorted().
    seen.sort();
    return seen;
}

// Turns UTF-8 literals into a string list, so expected menu entries and ticker messages can be
// written as plain braces in the tests.
QStringList L(const std::vector<const char*>& texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Takes the list by value, so the caller's copy keeps its order. It is the counterpart of the sort
// at the end of tickerTexts.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The window's language switched to Arabic (through the translation built in the tree) or back
// to English, as the Preferences window does it.
void switchArabic(CMainUI* window, QTranslator& arabic, bool on)
{
    // The translator goes in or out before loadLanguage, because the window fetches its texts
    // during that call and would otherwise pick up those of the language being left.
    if (on)
        QCoreApplication::installTranslator(&arabic);
    else
        QCoreApplication::removeTranslator(&arabic);
    CConfig::instance()->SetLanguage(on ? QStringLiteral("ar") : QStringLiteral("en"));
    window->loadLanguage();
    // The layout direction belongs to the whole application and would outlast this window, so
    // going back to English also resets it for the tests that follow in the same process.
    if (!on)
        QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Captures what QDesktopServices would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        // Qt calls the handler by its name, so "open" has to be a slot known to the meta-object
        // system. That is why the class carries Q_OBJECT and the moc output is included at the
        // end.
        for (const char* s : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "open");
    }
    ~UrlCatcher() override
    {
        // URL handlers are registered for the whole process. Taking them out here limits the
        // capture to the catcher's scope, so a test can make a fresh catcher for each case.
        for (const char* s : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    // Addresses in the order they were opened, so tests can match them by index.
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST_F(MainUITest, OpensOnTheWelcomeHeaderAndStartPageWithEditActionsDisabled)
{
    // Header page 1 is the welcome header and central page 2 the start page. The other tests name
    // pages by the same indexes.
    EXPECT_EQ(t->headStack()->currentIndex(), 1);
    EXPECT_EQ(t->centralStack()->currentIndex(), 2);
    // The stack has all four places from the start although two views do not exist yet. A view
    // built later has to take over its place rather than add a fifth, or the indexes would shift.
    EXPECT_EQ(t->centralStack()->count(), 4);
    // The report and duplicates views are built when first needed, not for the start page.
    EXPECT_FALSE(t->reportBuilt());
    EXPECT_FALSE(t->duplicateBuilt());
    // These pointers belong to the fixture and stay null until the window asks for the view, so
    // they show independently of the window's own state that nothing was built.
    EXPECT_EQ(report, nullptr);
    EXPECT_EQ(duplicate, nullptr);
    EXPECT_EQ(t->buttonStack()->count(), 6);
    EXPECT_EQ(t->buttonStack()->currentIndex(), 0);
    EXPECT_EQ(t->welcome()->text(), QStringLiteral("Welcome!"));
    EXPECT_EQ(t->score()->text(), QStringLiteral("100"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vornik Melodrix"));

    QStringList edit, help;
    for (QAction* a : t->editMenu()->actions()) {
        edit << a->text();
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
    for (QAction* a : t->helpMenu()->actions()) {
        // Separators have no text worth comparing, so a dash stands for them and the expected list
        // also fixes where the menu is divided.
        help << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_TRUE(a->isEnabled());
    }
    EXPECT_EQ(edit, L({"Pause", "Continue", "Save Project"}));
    EXPECT_EQ(help, L({"Homepage", "Help", "Support", "-", "Bug Report", "Check for updates",
                       "Help Translate Melodrix", "About", "Preferences"}));
}

// Follows both views from not built to built: each must land at its fixed index, receive the
// shared link, have its signals connected and catch up on state set before it existed.
TEST_F(MainUITest, ViewsAreBuiltOnFirstUseInTheirPlacesWithTheFacadeAndSignals)
{
    ASSERT_NE(t->link(), nullptr);
    // Home at rest raised the report's exit flag before the report existed: it gets it when built.
    window->GoHome();

    // The start page's duplicates entry shows the duplicates view: built then, the report not.
    t->startUI()->findChild<QPushButton*>(QStringLiteral("duplicate_obj"))->click();
    ASSERT_NE(duplicate, nullptr);
    EXPECT_FALSE(t->reportBuilt());
    EXPECT_EQ(t->centralStack()->count(), 4);
    // Index 3 is the place of the duplicates view and index 1 that of the report. The unchanged
    // count of 4 shows that the place was taken over.
    EXPECT_EQ(t->centralStack()->widget(3), duplicate);
    EXPECT_EQ(t->centralStack()->currentWidget(), duplicate);
    EXPECT_EQ(duplicate->m_pLink, t->link());
    // The signal is emitted by hand, so the Remove button can change only if the window connected
    // the new view when it built it.
    Q_EMIT duplicate->SetRemoveEnable(false);
    EXPECT_FALSE(t->removeBtn()->isEnabled());

    // A call on the report before it exists builds it in its place; the page shown stays.
    EXPECT_EQ(t->report(), report);
    // The fixture's pointer is filled while the view is built, so this check has to come after the
    // call that reaches the report.
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(t->centralStack()->count(), 4);
    EXPECT_EQ(t->centralStack()->widget(1), report);
    EXPECT_EQ(t->centralStack()->currentWidget(), duplicate);
    EXPECT_EQ(report->m_pLink, t->link());
    // GoHome ran while there was no report. The window must have kept the exit flag and handed it
    // over on building, or the new view would start without it.
    EXPECT_TRUE(report->lastExitFlag);
    Q_EMIT report->StartFixAll(QStringLiteral("Fixed 3."), QStringLiteral("3"), 1, 2);
    EXPECT_EQ(t->status()->text(), QStringLiteral("Fixed 3."));
    // Built once: later calls reach the same views.
    EXPECT_EQ(t->report(), report);
    EXPECT_EQ(t->duplicate(), duplicate);
    // No language change has happened in this test, so the count is still 0. A view first built
    // after a change reads 1, as the next test shows.
    EXPECT_EQ(report->m_iLanguage, 0);
}

TEST_F(MainUITest, ViewsBuiltAfterALanguageChangeShowItAndTheArabicLayout)
{
    QTranslator arabic;
    // The folder macro is joined to the file name as adjacent literals at compile time, so it must
    // expand to a string literal. If the file cannot be loaded the test stops here, before it
    // compares texts.
    ASSERT_TRUE(arabic.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_ar.qm")));
    switchArabic(window.get(), arabic, true);
    // The test means something only if neither view exists at the moment of the switch. Otherwise
    // they would simply have received the change like any built view.
    ASSERT_FALSE(t->reportBuilt());
    ASSERT_FALSE(t->duplicateBuilt());

    // Duplicate() brings up one view and central page 1 brings up the other, so both are first
    // built while Arabic is active.
    window->Duplicate();
    t->showRun(1, 1);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(duplicate, nullptr);
    // The casts give the two pointers a common type, which the braced list needs in order to loop
    // over them.
    for (QWidget* view : {static_cast<QWidget*>(report), static_cast<QWidget*>(duplicate)})
        EXPECT_TRUE(view->isRightToLeft());
    EXPECT_EQ(report->m_iLanguage, 1);
    EXPECT_EQ(duplicate->m_iLanguage, 1);

    switchArabic(window.get(), arabic, false);
    EXPECT_FALSE(report->isRightToLeft());
    // The count goes from 1 to 2: one for catching up when the view was built, one for the switch
    // back to English.
    EXPECT_EQ(report->m_iLanguage, 2);
    EXPECT_EQ(duplicate->m_iLanguage, 2);
}

TEST_F(MainUITest, HeaderButtonsTakeTheirSkinsWhenFirstShown)
{
    // The run header is hidden at the start: its buttons carry no skin yet.
    EXPECT_TRUE(t->pauseBtn()->styleSheet().isEmpty());
    EXPECT_TRUE(t->homeBtn()->styleSheet().isEmpty());
    // Page 0 shows Pause and Home, so they get their skins now. Scan lies on another page of the
    // button stack and stays bare until page 4 is shown.
    t->showRun(0);
    EXPECT_TRUE(t->pauseBtn()->styleSheet().contains(QLatin1String("button/pause.png")));
    EXPECT_TRUE(t->homeBtn()->styleSheet().contains(QLatin1String("button/home.png")));
    EXPECT_TRUE(t->scanBtn()->styleSheet().isEmpty());   // its page of the button stack is not shown
    t->showRun(4);
    EXPECT_TRUE(t->scanBtn()->styleSheet().contains(QLatin1String("button/scan.png")));
}

TEST_F(MainUITest, HelpMenuEntriesReachTheServicesAndTheWebPages)
{
    UrlCatcher catcher;
    // The three addresses are variables the menu actions read when triggered, so the test sets
    // them first and compares against the same variables afterwards.
    HOME = QStringLiteral("https://home.example/melodrix?lang=en");
    HELP = QStringLiteral("https://home.example/guide");
    SUPPORT = QStringLiteral("https://home.example/support");
    // About is left out because it opens a modal dialog, which would hold this loop until somebody
    // closed it. It has a test of its own.
    for (QAction* a : t->helpMenu()->actions())
        if (!a->isSeparator() && a->text() != QLatin1String("About"))
            a->trigger();
    EXPECT_EQ(services->m_iPreferences, 1);
    EXPECT_EQ(services->m_iBugReport, 1);
    EXPECT_EQ(services->m_iUpdataSoft, 1);
    // Four of the triggered entries open a page: Homepage, Help, Support and the translation page.
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(catcher.urls.size(), 4);
    EXPECT_EQ(catcher.urls[0], QUrl(HOME));
    EXPECT_EQ(catcher.urls[1], QUrl(HELP));
    EXPECT_EQ(catcher.urls[2], QUrl(SUPPORT));
    EXPECT_EQ(catcher.urls[3], QUrl(g_strTranslate));
}

TEST_F(MainUITest, SupportOpensAWebPageOrAMailToTheAddress)
{
    // An empty url means nothing may be opened. The mail row shows a plain address gaining the
    // mailto scheme, while the same address with a query after it is refused.
    const struct {
        QString support;
        QString url;
    } rows[] = {
        {QStringLiteral("https://support.example/help"), QStringLiteral("https://support.example/help")},
        {QStringLiteral("http://support.example/help"), QStringLiteral("http://support.example/help")},
        {QStringLiteral("support@example.com"), QStringLiteral("mailto:support@example.com")},
        // Anything else opens nothing.
        {QStringLiteral("ftp://support.example/help"), QString()},
        {QStringLiteral("support@example.com?bcc=someone@example.com"), QString()},
        {QStringLiteral("no address"), QString()},
    };
    for (const auto& row : rows) {
        // A new catcher for each row starts with an empty list, so an address opened for one row
        // cannot count for the next.
        UrlCatcher catcher;
        SUPPORT = row.support;
        window->Support();
        // Stops before the index below could read an empty list. The streamed text names the
        // support value that failed.
        ASSERT_EQ(catcher.urls.size(), row.url.isEmpty() ? 0 : 1) << row.support.toStdString();
        if (!row.url.isEmpty()) {
            EXPECT_EQ(catcher.urls[0].toString(), row.url);
        }
    }
}

// The end of moving failed rows can be the end of the pass: Pause stays only where a phase runs.
TEST_F(MainUITest, TheEndOfMovingFailedRowsEnablesPauseOnlyWhileAPhaseRuns)
{
    // State 1 is running and 2 is paused. Phase 3 gets Pause or Continue back accordingly, while
    // phase 4 in state 0 or 3 has nothing running, so both actions stay disabled.
    const struct {
        int phase, state;
        bool pause, resume;
    } rows[] = {{3, 1, true, false}, {3, 2, false, true}, {4, 0, false, false}, {4, 3, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.phase << "," << row.state);
        t->setRun(row.phase, row.state, 9000);
        // The two calls are the start and the end of the move. The actions are checked after the
        // end, when the window must work out from phase and state which of them applies.
        window->MoveFailedItemState();
        window->MoveFailedItemStateOK();
        EXPECT_EQ(t->pauseAct()->isEnabled(), row.pause);
        EXPECT_EQ(t->continueAct()->isEnabled(), row.resume);
    }
}

TEST_F(MainUITest, AboutOpensModally)
{
    bool sawModal = false;
    // The timer has to be set before About() is called, since that call returns only once the
    // dialog is closed. The dialog's own event loop then runs this lambda.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Both the type and the parent count: the modal widget must be the About dialog and belong
        // to this window.
        sawModal = qobject_cast<CAbout*>(modal) != nullptr && modal->parentWidget() == window.get();
        // Closes whatever is modal, even if it is the wrong widget, so a failed check cannot leave
        // the test hanging.
        if (modal)
            modal->close();
    });
    window->About();
    EXPECT_TRUE(sawModal);
}

TEST_F(MainUITest, ArabicFlipsTheLayoutAndTheTexts)
{
    t->report();   // built views take every change
    t->duplicate();
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_ar.qm")));
    switchArabic(window.get(), arabic, true);
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    // Without a translation tr() returns the English source, and the comparison below would pass
    // on an unchanged label. This check rules that out.
    EXPECT_NE(t->welcome()->text(), QStringLiteral("Welcome!"));
    EXPECT_EQ(t->welcome()->text(), tr("Welcome!"));
    EXPECT_EQ(t->helpMenu()->title(), tr("Help"));
    EXPECT_EQ(report->m_iLanguage, 1);
    EXPECT_EQ(duplicate->m_iLanguage, 1);

    switchArabic(window.get(), arabic, false);
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(t->welcome()->text(), QStringLiteral("Welcome!"));
}

// The folder a header button's picture comes from (its normal state), from its skin.
QString pictureFolder(const QPushButton* button, const QString& image)
{
    // The image name must be followed directly by ".png", so "return_on.png" does not match
    // "return" and the normal state is the one found. The bracketed class keeps the match inside
    // one url().
    const QRegularExpression url(QStringLiteral("border-image: url\\(([^)]*)") + image + QStringLiteral("\\.png\\)"));
    // The folder comes back with its closing slash, ready to have a file name added. If nothing
    // matches, the result is empty.
    return url.match(button->styleSheet()).captured(1);
}

// A picture whose icon points (Try Again's turning arrow) turns in Arabic; one that does not
// point (Home) stays; each keeps the room beside its icon; back in English all is as it was.
TEST_F(MainUITest, PointingButtonPicturesTurnInArabicAndBack)
{
    const QString resources = QStringLiteral(":/res/res/mac/button/");
    t->showRun(3);
    // Lets pending show and style events run before the style sheet is read. The same is done
    // after each language switch.
    QApplication::processEvents();
    ASSERT_EQ(pictureFolder(t->tryAgainBtn(), QStringLiteral("return")), resources);
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_ar.qm")));
    switchArabic(window.get(), arabic, true);
    QApplication::processEvents();

    const QString turned = pictureFolder(t->tryAgainBtn(), QStringLiteral("return"));
    // An empty folder would also differ from the resource folder, so the check below proves
    // something only once a folder was really found.
    ASSERT_FALSE(turned.isEmpty());
    EXPECT_NE(turned, resources);
    // The suffixes are the normal, hover, pressed and disabled pictures. All four must be turned,
    // or the arrow would flip back as the button changes state.
    for (const char* state : {"", "_on", "_down", "_disable"}) {
        const QString name = QStringLiteral("return") + QLatin1String(state) + QStringLiteral(".png");
        // The picture from the resources, flipped left to right and not top to bottom, is what the
        // turned one must equal pixel by pixel.
        const QImage original(resources + name);
        // Images of different pixel formats compare as unequal even when they look the same, so
        // the turned picture is first converted to the original's format.
        EXPECT_EQ(QImage(turned + name).convertToFormat(original.format()), original.mirrored(true, false)) << state;
    }
    // The layout swaps left and right padding: the room lies on each icon's side.
    EXPECT_TRUE(t->tryAgainBtn()->styleSheet().contains(QStringLiteral("padding-left:26px;padding-right:4px;")));
    // Home's picture is not turned, so its icon stays on the left. The sheet therefore declares
    // the 26 px on the right, which the right-to-left layout swaps back to the icon's side.
    EXPECT_EQ(pictureFolder(t->homeBtn(), QStringLiteral("home")), resources);
    EXPECT_TRUE(t->homeBtn()->styleSheet().contains(QStringLiteral("padding-left:4px;padding-right:26px;")));

    switchArabic(window.get(), arabic, false);
    QApplication::processEvents();
    EXPECT_EQ(pictureFolder(t->tryAgainBtn(), QStringLiteral("return")), resources);
    EXPECT_TRUE(t->tryAgainBtn()->styleSheet().contains(QStringLiteral("padding-left:26px;padding-right:4px;")));
    // In English both buttons declare 26 px on the left again, so Home's padding was changed back
    // while Try Again's never differed.
    EXPECT_TRUE(t->homeBtn()->styleSheet().contains(QStringLiteral("padding-left:26px;padding-right:4px;")));
}

// Windows built one after another in one process (as the screenshot program builds one per
// language) lay out their header alike: the welcome header spans the window, never a strip.
TEST_F(MainUITest, AWindowBuiltAfterAnotherHasTheSameHeader)
{
    QList<QRect> headers;
    for (int i = 0; i < 2; ++i) {
        // The parts are the makers of the window's views and services. Fakes are given here
        // directly, because the fixture's own pointers must go on meaning the fixture's window.
        CMainUI another(nullptr, CMainUIParts {
            [](QWidget* p) { return new FakeReport(p); }, [](QWidget* p) { return new FakeDuplicate(p); },
            [](QWidget*, CMusicLink*) { return new FakeServices; }, {}});
        // The window goes through showing and layout as usual but nothing appears on the screen.
        another.setAttribute(Qt::WA_DontShowOnScreen);
        another.resize(1000, 620);
        another.show();
        QApplication::processEvents();
        CMainUITest look(&another);
        // The window is 1000 wide, so 900 leaves room for margins while still failing on a header
        // that was laid out as a narrow strip.
        EXPECT_GE(look.headStack()->width(), 900) << "window " << i;
        EXPECT_EQ(look.headStack()->currentIndex(), 1);
        headers << look.headStack()->geometry();
    }
    // value() gives an empty rectangle for a missing entry instead of failing on the index.
    // Comparing the two rectangles checks position as well as size.
    EXPECT_EQ(headers.value(0), headers.value(1));
}

// The header texts a language change sets, page by page and state by state.
TEST_F(MainUITest, LanguageChangeSetsTheHeaderTextsOfThePageShowing)
{
    // Each row is one state of the window and the texts it must give. In "apply, still open" the
    // values "40", 5 and 2 become "Fixed 40 song(s). Fixed 5 problem(s). 2 problem(s) still not
    // fixed."
    const struct {
        const char* name;
        int page, phase, state;
        // The score is in hundredths of a point, so 7500 stands for 75 and 10000 for the full 100.
        double score;
        int engineMode, requestedMode;
        const char* first;
        // The third value is a count when it is positive, as the 2 still not fixed. Negative
        // values choose a sentence instead: -5 gives the one about missing artists, -11 the one
        // about unrecognized songs.
        int second, third;
        bool removing, loading;
        const char* status;
        std::vector<const char*> ticker;   // empty: not checked
        const char* pauseText;                        // null: not checked
    } rows[] = {
        {"fix all, band below 8000, no artist", 1, 4, 0, 7500, 1, 1, "120", 7, -5, false, false,
         "Scanned 120 song(s). 7 song(s) without artist.",
         {"It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?",
          "Looks OK, but you had better clean up your library soon. Why not let me help you?",
          "Oh dear, slow down and take care of your lovely songs. They need your attention."}, nullptr},
        {"fix all, unrecognized", 1, 4, 0, 9500, 1, 1, "3", 2, -11, false, false,
         "Fixed 3 problem(s). 2 song(s) still unrecognized.", {}, nullptr},
        {"apply, nothing left", 2, 4, 3, 10000, 2, 2, "-1", -1, -1, false, false,
         "Congratulations, your music library is 100% cleaned!", {}, nullptr},
        {"apply, still open", 2, 4, 0, 9000, 2, 2, "40", 5, 2, false, false,
         "Fixed 40 song(s). Fixed 5 problem(s). 2 problem(s) still not fixed.", {}, nullptr},
        {"try again, no library", 3, 1, 3, 10000, 0, 1, "", 0, 0, false, false,
         "No valid iTunes library XML file found. Please go back and try again.",
         {"Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.",
          "Unbelievable! No unrecognized songs or duplicates found!",
          "Hah, nothing found. You must be playing hide-and-seek with me."}, nullptr},
        {"scan", 4, 0, 0, 10000, 4, 4, "", 0, 0, false, false,
         "Drag and drop or add music files or folders to find duplicates.",
         {"Let Melodrix help you clean up duplicate songs in your music library!"}, nullptr},
        {"remove before any removal", 5, 2, 3, 10000, 4, 4, "30", 4, 0, false, false,
         "Scanned 30 song(s). Found 4 duplicate(s).", {}, nullptr},
        {"load running", 0, 1, 1, 10000, 0, 1, "", 0, 0, false, false,
         "Scanning Library: Library Music  b.mp3", {}, "   Pause"},
        {"load starting", 0, 1, 1, 10000, 0, 1, "", 0, 0, false, true, "Loading, please wait...", {}, nullptr},
        {"load paused", 0, 1, 2, 10000, 0, 1, "", 0, 0, false, false,
         "Paused. Want to continue and explore the world of music?", {}, "   Continue"},
        {"analysis running", 0, 2, 1, 10000, 1, 1, "", 0, 0, false, false,
         "Analyzing Library: Library Music  b.mp3", {}, nullptr},
        {"fix paused, artwork", 0, 3, 2, 8000, 1, 1, "Song", -2, -2, false, false,
         "Fixing Songs Without Album Artwork: Song", {}, "   Continue"},
        {"fix running, unrecognized", 0, 3, 1, 8000, 1, 1, "Song", 0, -3, false, false,
         "Fixing unrecognized song: Song", {}, "   Pause"},
        {"removal running", 0, 4, 1, 8000, 4, 4, "", 0, 0, true, false,
         "Removing duplicate songs, please wait...", {}, nullptr},
        {"apply paused", 0, 4, 2, 8000, 1, 1, "", 0, 0, false, false,
         "Paused. Want to continue and experience a new library?", {}, nullptr},
    };
    for (const auto& row : rows) {
        // Every failure below carries the row's name, since all rows share the same checks.
        SCOPED_TRACE(row.name);
        t->showRun(row.page);
        t->setRun(row.phase, row.state, row.score, row.engineMode, row.requestedMode);
        t->setFix(QString::fromUtf8(row.first), row.second, row.third);
        t->setTextFlags(false, row.removing, row.loading, false);
        // The whole path is stored, while the expected status shows just "b.mp3", so the header
        // must cut off the folders itself.
        t->setLastLoadName(QStringLiteral("/music/a/b.mp3"));
        // A marker that matches no expected text. If loadLanguage left the status alone, the
        // comparison would fail instead of passing on the previous row's text.
        t->status()->setText(QStringLiteral("old"));
        window->loadLanguage();
        EXPECT_EQ(t->status()->text(), QString::fromUtf8(row.status));
        if (row.ticker.size() > 0) {
            // Both sides are sorted, so it does not matter which message the ticker happens to
            // begin with.
            EXPECT_EQ(tickerTexts(t->ticker()), sorted(L(row.ticker)));
        }
        if (row.pauseText) {
            // Compared exactly, with the three leading spaces that belong to the button's text.
            EXPECT_EQ(t->pauseBtn()->text(), QString::fromUtf8(row.pauseText));
        }
    }
    // A score above 10000 (which no run produces) leaves the header alone.
    t->showRun(1);
    // One above the top of the range, so it falls into none of the score bands. The marker text
    // must survive the language change.
    t->setRun(4, 0, 10001);
    t->status()->setText(QStringLiteral("old"));
    window->loadLanguage();
    EXPECT_EQ(t->status()->text(), QStringLiteral("old"));
}

TEST_F(MainUITest, ClearCacheRemovesFilesAndKeepsTheTrash)
{
    CConfig* config = CConfig::instance();
    const QString images = config->GetDowndImgPath();
    const QString work = config->GetMusicPath();
    const QString day = config->GetTrashPath() + QStringLiteral("/2026-12-17");
    const QString outside = home.path(QStringLiteral("outside"));
    // Creates the folders before anything is put in them, including one outside the program's own
    // folders that will serve as a link's target.
    for (const QString& dir : {images, work, day, outside})
        ASSERT_TRUE(QDir().mkpath(dir));
    // Succeeds only if the file could be opened and its one byte written, so a failed setup stops
    // the test and is not mistaken for a file that was cleared.
    const auto touch = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    ASSERT_TRUE(touch(images + QStringLiteral("/cover.jpg")));
    ASSERT_TRUE(touch(images + QStringLiteral("/ABCDEF0123456789fingerprint.bin")));
    ASSERT_TRUE(touch(work + QStringLiteral("/scratch.tmp")));
    ASSERT_TRUE(touch(day + QStringLiteral("/song.mp3")));
    ASSERT_TRUE(touch(outside + QStringLiteral("/keep.txt")));
    ASSERT_TRUE(QDir().mkpath(images + QStringLiteral("/sub")));
    ASSERT_TRUE(touch(images + QStringLiteral("/sub/inner.jpg")));
    // The first argument is the target and the second the new link. The link points at a folder,
    // so clearing that followed it would reach keep.txt.
    ASSERT_TRUE(QFile::link(outside, images + QStringLiteral("/link")));

    window->ClearCache();

    EXPECT_FALSE(QFile::exists(images + QStringLiteral("/cover.jpg")));
    EXPECT_FALSE(QFile::exists(images + QStringLiteral("/ABCDEF0123456789fingerprint.bin")));
    EXPECT_FALSE(QFile::exists(work + QStringLiteral("/scratch.tmp")));
    // The trash holds songs taken out of the library, which clearing the cache must leave where
    // they are.
    EXPECT_TRUE(QFile::exists(day + QStringLiteral("/song.mp3")));
    // Files directly in the folder go, but clearing does not descend, so a file in a subfolder
    // stays.
    EXPECT_TRUE(QFile::exists(images + QStringLiteral("/sub/inner.jpg")));
    // Asks about the link itself. An existence check would follow it and answer for the target.
    EXPECT_FALSE(QFileInfo(images + QStringLiteral("/link")).isSymLink());   // the link went
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/keep.txt")));      // not its target
}

TEST_F(MainUITest, CacheClearingRefusesAnEmptyPathAndALinkedFolder)
{
    // An empty path must be refused before any folder is listed, since Qt treats an empty
    // directory path as the current directory.
    EXPECT_FALSE(g_EmptyFolderFiles(QString()));
    const QString outside = home.path(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile f(outside + QStringLiteral("/keep.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A link inside the work folder standing for a folder of the program's.
    const QString work = CConfig::instance()->GetMusicPath();
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(QFile::link(outside, work + QStringLiteral("/linked")));
    // The path text lies inside the work folder, but the files behind it do not. The refusal must
    // come from noticing the link.
    EXPECT_FALSE(g_EmptyFolderFiles(work + QStringLiteral("/linked")));
    // The root of the temporary home is an ordinary existing folder and is refused as well, so
    // existing is not enough to be emptied.
    EXPECT_FALSE(g_EmptyFolderFiles(home.root()));
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/keep.txt")));
}

// The loading list holds only the rows that fit: 25 px each, rounded up.
class LoadListTest : public MainUITest {
protected:
    void SetUp() override
    {
        MainUITest::SetUp();
        // The loading list has to be on the page showing before it is given a height and laid out.
        t->showRun(0, 0);
        // Any resize of the process after the first counts.
        QResizeEvent same(window->size(), window->size());
        // Uses up that first resize here, so the ones setListHeight sends later take effect.
        // Sending delivers the event at once, without the event loop.
        QCoreApplication::sendEvent(window.get(), &same);
    }
    void setListHeight(int h)
    {
        t->loadTree()->setFixedHeight(h);
        // Fixing the height only asks for a new layout. Activating it and running the events gives
        // the list its real height before the window is told to count rows.
        window->layout()->activate();
        QApplication::processEvents();
        // Leaves this helper when it fails, not the calling test, which would go on with a wrong
        // height and report further failures.
        ASSERT_EQ(t->loadTree()->height(), h);
        QResizeEvent same(window->size(), window->size());
        // The window's size has not changed, so no resize would come by itself. This one makes it
        // compare its row count with the list's new height.
        QCoreApplication::sendEvent(window.get(), &same);
    }
    void load(int tracks)
    {
        // Static, so the address handed over as the library's handle stays valid after the
        // function returns and is the same in each call.
        static int dummy = 0;
        for (int i = 0; i < tracks; ++i)
            window->LoadMusic(&dummy, i, QStringLiteral("/music/track%1.mp3").arg(i));
    }
    // The tracks the rows show.
    QStringList shown() const
    {
        // Reads the rows that really exist in the tree, not the tracks behind them, and keeps the
        // part of column 2 after the last slash.
        QStringList out;
        for (int r = 0; r < t->loadTree()->topLevelItemCount(); ++r)
            out << t->loadTree()->topLevelItem(r)->text(2).section(QLatin1Char('/'), -1);
        return out;
    }
    // Both ends are included: tracks(0, 9) gives the ten names a list of ten rows should show. If
    // "to" is below "from" the list is empty.
    static QStringList tracks(int from, int to)
    {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << QStringLiteral("track%1.mp3").arg(i);
        return out;
    }
    void TearDown() override
    {
        // The list is emptied while the window still exists, before the base class takes the
        // fixture down.
        window->DelelteLoadTreeItem();
        MainUITest::TearDown();
    }
};

TEST_F(LoadListTest, RowsFollowTheHeightAtTheBoundary)
{
    // 250 / 25 is exactly 10 rows. One pixel more gives 10.04, which rounds up to 11, the last row
    // being partly covered.
    for (const auto& [height, rows] : {std::pair{250, 10}, std::pair{251, 11}}) {
        // The second height must start from an empty list, or it would test growing and not
        // filling.
        window->DelelteLoadTreeItem();
        setListHeight(height);
        load(12);
        EXPECT_EQ(CMainUI::m_iLoadItemFixNum, rows);
        EXPECT_EQ(t->loadTree()->topLevelItemCount(), rows);
        EXPECT_FALSE(t->loadScrollBar()->isHidden());
        // The scroll range follows from the track after the one that filled the list.
        EXPECT_EQ(t->loadScrollBar()->maximum(), rows == 10 ? 2 : 0);
        EXPECT_EQ(shown(), tracks(0, rows - 1));
    }
}

TEST_F(LoadListTest, GrowingKeepsThePositionUnlessTheEndWouldShowEmptyRows)
{
    setListHeight(200);   // 8 rows
    load(20);
    ASSERT_EQ(t->loadTree()->topLevelItemCount(), 8);
    setListHeight(250);   // 10 rows, from track 0: nothing moves
    EXPECT_EQ(t->loadTree()->topLevelItemCount(), 10);
    // From track 0 there are enough tracks below to fill the two new rows, so the position need
    // not change.
    EXPECT_EQ(t->loadScrollBar()->value(), 0);
    EXPECT_EQ(shown(), tracks(0, 9));

    window->DelelteLoadTreeItem();
    setListHeight(125);   // 5 rows
    load(20);
    t->loadScrollBar()->setValue(t->loadScrollBar()->maximum());
    // 20 tracks in 5 rows give 20 - 5 = 15 as the last position, showing tracks 15 to 19.
    ASSERT_EQ(t->loadScrollBar()->value(), 15);
    ASSERT_EQ(shown(), tracks(15, 19));
    setListHeight(200);   // 3 more rows: the position goes back by 3
    // Eight rows from 15 would run to track 22, but the last is 19. Going back to 20 - 8 = 12
    // fills every row.
    EXPECT_EQ(t->loadScrollBar()->value(), 12);
    EXPECT_EQ(shown(), tracks(12, 19));
    EXPECT_EQ(t->loadScrollBar()->maximum(), 12);
}

TEST_F(LoadListTest, ShrinkingLeavesExactlyTheRowsThatFit)
{
    setListHeight(300);   // 12 rows
    load(30);
    const int max = t->loadScrollBar()->maximum();
    setListHeight(225);   // 9 rows
    EXPECT_EQ(t->loadTree()->topLevelItemCount(), 9);
    // Three rows fewer means three more positions: 30 tracks give 18 with 12 rows and 21 with 9.
    EXPECT_EQ(t->loadScrollBar()->maximum(), max + 3);
}

TEST_F(LoadListTest, AListNotFullOnlyCountsItsRows)
{
    setListHeight(250);
    load(3);
    ASSERT_EQ(t->loadTree()->topLevelItemCount(), 3);
    setListHeight(300);
    // The number of rows that fit is updated to 300 / 25 = 12 even though just three exist, so
    // tracks loaded later can fill the list to its new height.
    EXPECT_EQ(CMainUI::m_iLoadItemFixNum, 12);
    EXPECT_EQ(t->loadTree()->topLevelItemCount(), 3);
    EXPECT_EQ(shown(), tracks(0, 2));
}

TEST_F(LoadListTest, TheWheelMovesOneTrackAndStopsAtTheEnds)
{
    setListHeight(250);
    load(20);
    QScrollBar* bar = t->loadScrollBar();
    // A turn of 120 is one notch of a usual wheel; negative moves down the list. The event goes
    // straight to the tree, where the window must turn it into a step of its own scroll bar.
    const auto turn = [this](int delta) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(t->loadTree(), &wheel);
    };
    turn(-120);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(shown(), tracks(1, 10));
    turn(120);
    // The first turn goes from 1 to 0 and the second finds the list at its start, where it must
    // stay.
    turn(120);
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    turn(-120);
    // 20 tracks in 10 rows end at position 10, so a further turn down still shows tracks 10 to 19.
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(shown(), tracks(10, 19));
}

TEST_F(LoadListTest, ALanguageChangeKeepsTheTracksTheRowsShow)
{
    setListHeight(500);   // 20 rows
    load(80);
    // Away from both ends, so a rebuild that jumped to the start or the end would show other
    // tracks than 40 to 59.
    t->loadScrollBar()->setValue(40);
    window->loadLanguage();
    EXPECT_EQ(shown(), tracks(40, 59));
    EXPECT_EQ(t->loadTree()->topLevelItem(0)->text(1), QStringLiteral("Library Music"));
}

// The kind column shows "Library Music" whole in every language.
TEST_F(LoadListTest, TheKindColumnShowsItsTextWholeInEveryLanguage)
{
    setListHeight(250);
    load(1);
    QTreeWidget* tree = t->loadTree();
    // The space an item view keeps on both sides of its text: the style's focus margin plus one
    // pixel, twice. Without it a column could pass and still cut the text short.
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    for (const char* lang : {"en", "de", "fr", "jp", "es", "br", "ru", "ar"}) {
        SCOPED_TRACE(lang);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_%1.qm").arg(QLatin1String(lang))));
        QCoreApplication::installTranslator(&translator);
        CConfig::instance()->SetLanguage(QLatin1String(lang));
        // The column's width must be set anew here, since the text in it changes length with the
        // language.
        window->loadLanguage();
        const QString text = tree->topLevelItem(0)->text(1);
        EXPECT_EQ(text, tr("Library Music"));
        EXPECT_LE(tree->fontMetrics().horizontalAdvance(text) + margin, tree->columnWidth(1));
        // Taken out before the next language is loaded, so a text missing there cannot be filled
        // from this one.
        QCoreApplication::removeTranslator(&translator);
    }
    CConfig::instance()->SetLanguage(QStringLiteral("en"));
    window->loadLanguage();
    // Arabic comes last in the list and turns the application right to left, so the direction is
    // set back for later tests.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// A track's path reads left to right in both directions ("/nova/rum", not "nova/rum/"), on the
// side of the list the language puts text; in Arabic the status line isolates the file name as
// left-to-right text, while the row keeps the bare path.
TEST_F(LoadListTest, APathReadsLeftToRightInEitherDirection)
{
    static int handle = 0;
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_ar.qm")));
    const QString path = QStringLiteral("/nova/rum");   // no other glyph rises as high as "/"
    // English runs first, so the window needs one switch to Arabic on the way and one back at the
    // end.
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "ar" : "en");
        if (rtl)
            switchArabic(window.get(), arabic, true);
        window->DelelteLoadTreeItem();
        t->setRun(1, 1, 4200);
        window->LoadMusic(&handle, 5000, path);
        // The status line gets the track's name once the event loop runs, not inside LoadMusic, so
        // it would still hold the earlier text here.
        QApplication::processEvents();
        QTreeWidget* list = t->loadTree();
        const QModelIndex index = list->model()->index(0, 2);
        // The item's data must equal the path exactly: isolating characters added to keep it
        // readable would break any use of it as a path.
        ASSERT_EQ(index.data().toString(), path);
        EXPECT_EQ(melodrix::shot::pathInkProblem(list, index, rtl), "");
        // U+2068 opens an isolated run of text and U+2069 closes it, so the name keeps its own
        // direction and does not disturb the Arabic around it.
        const QString isolated = QChar(0x2068) + QStringLiteral("rum") + QChar(0x2069);
        // The isolated form must appear in Arabic and must be absent in English, where the plain
        // name is enough.
        EXPECT_EQ(t->status()->text().contains(isolated), rtl) << t->status()->text().toStdString();
        EXPECT_TRUE(t->status()->text().contains(QStringLiteral("rum")));
    }
    switchArabic(window.get(), arabic, false);
}

TEST_F(LoadListTest, TheHeaderShowsADeliverysLastTrackOnceTheDeliveryIsThrough)
{
    static int handle = 0;
    struct Row {
        const char* name;
        int phase;
        const char* prefix;
    };
    for (const Row& row : {Row{"loading", 1, "Scanning Library: %1  %2"}, Row{"analysing", 2, "Analyzing Library: %1  %2"}}) {
        SCOPED_TRACE(row.name);
        window->DelelteLoadTreeItem();
        t->setRun(row.phase, 1, 4200);
        t->status()->setText(QStringLiteral("old"));
        t->score()->setText(QStringLiteral("100"));
        // All fifty tracks arrive without a return to the event loop, which makes them one
        // delivery.
        for (int i = 0; i < 50; ++i) {
            window->LoadMusic(&handle, 5000 + i, QStringLiteral("/music/track%1.mp3").arg(i));
            window->UpdateProcess(5000 + i);
        }
        EXPECT_EQ(t->status()->text(), QStringLiteral("old"));   // not per track
        QApplication::processEvents();
        // Looked up with the same note to translators as its third argument, since Qt uses that
        // note to tell entries apart. The name is track49.mp3, the last of the fifty.
        EXPECT_EQ(t->status()->text(),
                  QCoreApplication::translate("CMainUI", row.prefix, "%1: the library, %2: the file")
                      .arg(tr("Library Music"), QStringLiteral("track49.mp3")));
        // The last progress value is 5000 + 49.
        EXPECT_EQ(t->progress()->value(), 5049);
        // Analysis shows the running score, 4200 as 42. Loading leaves the score that was there.
        EXPECT_EQ(t->score()->text(), row.phase == 2 ? QStringLiteral("42") : QStringLiteral("100"));
        // The list itself stays at the first track; the delivery does not scroll it to the newest
        // one.
        EXPECT_EQ(t->loadTree()->topLevelItem(0)->text(2), QStringLiteral("/music/track0.mp3"));
    }
    // A pause or the next phase before the header is shown: their own texts stand.
    for (const auto& [phase, state] : {std::pair{1, 2}, std::pair{2, 1}}) {
        t->setRun(1, 1, 4200);
        t->progress()->setValue(3000);
        window->LoadMusic(&handle, 7000, QStringLiteral("/music/late.mp3"));
        // The track above has already asked for a header update. Changing phase or state before
        // events run means that update must check again when its turn comes.
        t->setRun(phase, state, 4200);
        t->status()->setText(QStringLiteral("theirs"));
        QApplication::processEvents();
        EXPECT_EQ(t->status()->text(), QStringLiteral("theirs")) << phase << state;
        // Still the 3000 set above and not the late track's 7000, so the whole update was dropped,
        // not just its text.
        EXPECT_EQ(t->progress()->value(), 3000) << phase << state;
    }
}

#include "test_mainui.moc"
