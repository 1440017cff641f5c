// The main window's custom controls and its busy overlay.
#include "analywidget.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "customcontrols.h"

#include <TestSupport.h>

#include <QImage>
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>

#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace {

// Drives the main window's custom controls, the busy overlay and the image cache, and checks them
// by their text, geometry, signals and pixels. The control tests share a base fixture that puts an
// in-memory credential store and English in place and drops the configuration afterwards. Input is
// sent to the widgets as synthetic events, and the ticker's timers are advanced by hand, so a
// ten-second hold needs no waiting. The image cache test uses no fixture and calls CreateImage and
// DestroyImage itself.
class ControlsTest : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        // The store goes in before instance() is called and comes out only after Destroy() in
        // TearDown, so it is there for as long as the test's configuration is.
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CConfig::instance()->SetLanguage(QStringLiteral("en"));
    }
    void TearDown() override
    {
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
        // The layout direction belongs to the whole application; one left right-to-left by an
        // Arabic test would carry over into the next.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// Delivers a move to x at once, without the event loop. No button is held, and Qt drops such moves
// for a widget without mouse tracking, so the receiver must have it on.
void move(QWidget* w, int x)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void press(QWidget* w, int x, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), button,
                  button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// ---- CMessgboxEx

struct ConfirmRow {
    const char* name;
    bool tick;
    bool remove;
    // What exec() returns: 1 for Remove, 0 for Cancel.
    int result;
    // Depends on the tick alone: 2 when ticked, 0 when not. TickedCancel expects 2 although the
    // box was cancelled.
    int stored;   // "Msg_Dshow"
};

class Confirm : public ControlsTest, public ::testing::WithParamInterface<ConfirmRow> {};

TEST_P(Confirm, StoresTheTickWhicheverButton)
{
    const ConfirmRow& row = GetParam();
    CMessgboxEx box(nullptr);
    box.findChild<QCheckBox*>()->setChecked(row.tick);
    const QString button = row.remove ? CMessgboxEx::tr("Remove") : CMessgboxEx::tr("Cancel");
    // exec() blocks in its own event loop, so the click is queued beforehand and fires once that
    // loop runs. The button is found by its translated text; if none matched, nothing would close
    // the box.
    QTimer::singleShot(0, &box, [&] {
        for (QPushButton* b : box.findChildren<QPushButton*>())
            if (b->text() == button)
                b->click();
    });
    EXPECT_EQ(box.exec(), row.result);
    EXPECT_EQ(CConfig::instance()->GetMsgInfo(), row.stored);
}

INSTANTIATE_TEST_SUITE_P(Controls, Confirm, ::testing::Values(
    ConfirmRow{"TickedCancel", true, false, 0, 2},
    ConfirmRow{"TickedRemove", true, true, 1, 2},
    ConfirmRow{"PlainRemove", false, true, 1, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- CStatusBar

TEST_F(ControlsTest, StatusBarLogoOnlyWithoutMessage)
{
    CStatusBar bar(nullptr);
    bar.resize(400, bar.minimumHeight());
    EXPECT_EQ(bar.minimumHeight(), 22);
    const QImage logo = QImage(QStringLiteral(":/res/res/mac/label/vorniklogo.png"))
                            .scaledToHeight(15, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(logo.isNull());
    // The centred place by integer division: the logo is 15 high in a bar of 22, so its top is at
    // (22 - 15) / 2 = 3.
    const QPoint at((400 - logo.width()) / 2, (22 - logo.height()) / 2);
    // The logo's pixels, drawn at the centre, are what differs from a bar with a message.
    bar.showMessage(QStringLiteral(" "));
    // The message is a single blank: it takes the logo away but draws no glyphs that would add
    // differences of their own.
    const QImage withMessage = bar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    bar.clearMessage();
    const QImage plain = bar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == withMessage.pixel(x, y))
                continue;
            ++differing;
            // Only containment is checked, since transparent pixels of the logo need not differ.
            EXPECT_TRUE(QRect(at, logo.size()).contains(x, y)) << x << "," << y;
        }
    }
    // Without this the test would also pass if no logo were drawn at all.
    EXPECT_GT(differing, 0);
}

// ---- CRichLabel

const char* const kSegments[] = {"You can ", "Apply Result", " now, or ", "Save Project",
                                 " to continue next time."};

// Puts in the five segments, with links at the odd indices 1 and 3. With again set they go through
// loadLanguage, the way used after ClearText. isArabic() comes after the last segment and its
// result is dropped: it is called for its effect on the label.
void fill(CRichLabel& label, bool again)
{
    for (int i = 0; i < 5; ++i) {
        const auto type = i % 2 ? CRichLabel::Str_Link : CRichLabel::Str_Text;
        if (again)
            label.loadLanguage(QLatin1String(kSegments[i]), type);
        else
            label.InsertString(QLatin1String(kSegments[i]), type);
    }
    label.isArabic();
}

// x inside display segment `position` of the label's segments in display order.
int inside(const CRichLabel& label, const QStringList& display, int position)
{
    // Adds the widths of the segments before this one and half of its own. Position 1 in English
    // gives the width of "You can " plus half of "Apply Result", well away from both edges. The
    // label's own font must be used, or the sums drift.
    const QFontMetrics fm(label.font());
    int x = 0;
    for (int i = 0; i < position; ++i)
        x += fm.horizontalAdvance(display[i]);
    return x + fm.horizontalAdvance(display[position]) / 2;
}

struct RichRow {
    const char* name;
    const char* language;
    // Counted from the left. Arabic mirrors the five segments, so position 1 there is segment 4 -
    // 1 = 3, "Save Project".
    int displayPosition;   // where the pointer rests, in display order
    // The index in order of insertion, which stays the same in either direction.
    int clicked;           // -1: nothing
};

class RichLabel : public ControlsTest, public ::testing::WithParamInterface<RichRow> {};

TEST_P(RichLabel, PressOnLinkReportsItsSegment)
{
    const RichRow& row = GetParam();
    // Set before the label is filled, so that isArabic() in fill meets the row's language.
    CConfig::instance()->SetLanguage(QLatin1String(row.language));
    CRichLabel label(nullptr);
    label.resize(600, 20);
    fill(label, false);
    QStringList display;
    for (const char* s : kSegments)
        display << QLatin1String(s);
    if (QLatin1String(row.language) == QLatin1String("ar"))
        std::reverse(display.begin(), display.end());
    QSignalSpy clicked(&label, &CRichLabel::Clicked);
    const int x = inside(label, display, row.displayPosition);
    move(&label, x);
    // The right button is used, so the signal must not depend on the left one.
    press(&label, x, Qt::RightButton);
    // An assertion that stops the test, because clicked[0] below must not be read from an empty
    // spy.
    ASSERT_EQ(clicked.count(), row.clicked < 0 ? 0 : 1);
    if (row.clicked >= 0) {
        EXPECT_EQ(clicked[0][0].toInt(), row.clicked);
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, RichLabel, ::testing::Values(
    RichRow{"SaveProject", "en", 3, 3},
    RichRow{"ApplyResult", "en", 1, 1},
    RichRow{"TextSegment", "en", 2, -1},
    RichRow{"ArabicSaveProject", "ar", 1, 3},
    RichRow{"ArabicApplyResult", "ar", 3, 1},
    RichRow{"ArabicTextSegment", "ar", 0, -1}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ControlsTest, RichLabelSameWidthAfterALanguageChange)
{
    CRichLabel label(nullptr);
    fill(label, false);
    const int first = label.minimumWidth();
    EXPECT_GT(first, 0);
    label.ClearText();
    EXPECT_TRUE(label.isHidden());
    fill(label, true);
    // The width must be summed afresh after ClearText; added to the old sum it would come out
    // larger than the first.
    EXPECT_EQ(label.minimumWidth(), first);
}

// In Arabic too the label is as wide as its sentence (a fixed 240 px cut it off).
TEST_F(ControlsTest, RichLabelFitsItsSentenceInArabic)
{
    CConfig::instance()->SetLanguage(QStringLiteral("ar"));
    CRichLabel label(nullptr);
    fill(label, false);
    int width = 0;
    for (const char* s : kSegments)
        width += label.fontMetrics().horizontalAdvance(QLatin1String(s));
    EXPECT_GE(label.minimumWidth(), width);
    EXPECT_GE(label.maximumWidth(), width);
    CConfig::instance()->SetLanguage(QStringLiteral("en"));
}

// ---- CShadeLabel

// Timers advanced by hand: a tick is a timer event sent when its time has come.
class ManualTimers : public CTimerSource {
public:
    // Ids begin at 1 and are not reused, so the id of a stopped timer cannot match a later one.
    // The first tick is due a full interval from now.
    int start(QObject* target, int ms) override
    {
        m_timers[++m_next] = {target, ms, m_now + ms};
        return m_next;
    }
    void stop(QObject*, int id) override { m_timers.erase(id); }

    // Goes forward in steps of 1 ms, so a timer started inside a tick counts from the time of that
    // tick and not from the end of the whole advance.
    void advance(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            ++m_now;
            // The due ids are collected first, because a handler may start or stop timers and so
            // change the map during the loop.
            std::vector<int> due;
            for (const auto& [id, t] : m_timers)
                if (t.due <= m_now)
                    due.push_back(id);
            for (int id : due) {
                auto it = m_timers.find(id);
                // A handler that ran earlier in the same millisecond may have stopped this timer.
                if (it == m_timers.end())
                    continue;
                // Moved on before the event is sent: the handler may stop this timer, which erases
                // the entry and leaves the iterator invalid. Adding to the old due time keeps the
                // ticks evenly spaced.
                it->second.due += it->second.interval;
                QTimerEvent e(id);
                QApplication::sendEvent(it->second.target, &e);
            }
        }
    }
    // The interval of the one running timer; 0 when none runs.
    int interval() const { return m_timers.size() == 1 ? m_timers.begin()->second.interval : 0; }
    size_t running() const { return m_timers.size(); }

private:
    struct Timer {
        QObject* target;
        int interval;
        // Absolute time on the m_now clock, in milliseconds.
        long long due;
    };
    std::map<int, Timer> m_timers;
    long long m_now = 0;
    int m_next = 0;
};

class Ticker : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        label = std::make_unique<CShadeLabel>(&bar);
        // Given before any message goes in, so the label's timers come from the manual source from
        // the start.
        label->SetTimerSource(&timers);
        label->setFixedSize(200, 20);
    }
    void TearDown() override
    {
        // Destroyed while the timers, the bar and the configuration still exist. Deleting a child
        // also takes it out of its parent, so the bar does not delete it again.
        label.reset();
        ControlsTest::TearDown();
    }
    QStatusBar bar;
    ManualTimers timers;
    std::unique_ptr<CShadeLabel> label;
};

TEST_F(Ticker, OneMessageStandsStill)
{
    EXPECT_TRUE(label->InputText(QStringLiteral("A")));
    label->setHidden(false);
    EXPECT_EQ(label->text(), QStringLiteral("A"));
    // With a single message there is nothing to scroll to, so no timer may run.
    EXPECT_EQ(timers.running(), 0u);
}

TEST_F(Ticker, HoldsTenSecondsThenScrollsTheNextIn)
{
    ASSERT_TRUE(label->InputText(QStringLiteral("A")));
    ASSERT_TRUE(label->InputText(QStringLiteral("B")));
    label->setHidden(false);
    // Either message may come first, so the test takes the one shown and expects the other next.
    const QString first = label->text();
    ASSERT_TRUE(first == QStringLiteral("A") || first == QStringLiteral("B"));
    const QString second = first == QStringLiteral("A") ? QStringLiteral("B") : QStringLiteral("A");
    EXPECT_EQ(label->NextText(), second);
    EXPECT_EQ(timers.interval(), 100);

    timers.advance(100);              // the first tick starts the hold
    EXPECT_EQ(timers.interval(), 10000);
    timers.advance(10000);            // the hold ends: one pixel every 100 ms
    EXPECT_EQ(timers.interval(), 100);
    EXPECT_EQ(label->text(), first);
    // Ends 1 ms short of the change. One tick at 100 ms, one at 10100 and eighteen more up to
    // 11900 make 20, the label's height.
    timers.advance(1799);             // the counter reaches the height (20) at 11900 ms
    EXPECT_EQ(label->text(), first);
    timers.advance(1);
    EXPECT_EQ(label->text(), second);
    timers.advance(100);              // and the cycle starts again with the hold
    EXPECT_EQ(timers.interval(), 10000);
    EXPECT_EQ(label->text(), second);
}

TEST_F(Ticker, PointerPausesAndShowsTheWholeText)
{
    const QString longText = QStringLiteral("Unbelievable, no music files found! Wanna try again? ")
                                 .repeated(3);
    ASSERT_TRUE(label->InputText(longText));
    ASSERT_TRUE(label->InputText(QStringLiteral("B")));
    label->setHidden(false);
    // Either message may be showing, so the long one is put up by hand.
    label->setText(longText);
    // Starts the ten-second hold, so the pointer arrives in the middle of it.
    timers.advance(100);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(label.get(), &enter);
    EXPECT_EQ(bar.currentMessage(), longText);
    // The pointer stops the timer altogether and does not just lengthen its interval.
    EXPECT_EQ(timers.running(), 0u);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label.get(), &leave);
    EXPECT_TRUE(bar.currentMessage().isEmpty());
    EXPECT_EQ(timers.interval(), 100);   // the hold under way ends at the next tick
}

TEST_F(Ticker, RefusesEmptyAndRepeatedMessages)
{
    EXPECT_TRUE(label->InputText(QStringLiteral("A")));
    EXPECT_FALSE(label->InputText(QStringLiteral("A")));
    EXPECT_FALSE(label->InputText(QString()));
    // setText goes round the message list. For a text that is not listed, NextText gives an empty
    // string and not the first entry.
    label->setText(QStringLiteral("not listed"));
    EXPECT_TRUE(label->NextText().isEmpty());
    label->setHidden(false);
    label->ClearText();
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(timers.running(), 0u);
}

// A ticker line wider than the ticker is shortened and shown whole as its tool tip.
TEST_F(ControlsTest, ShortenedTickerLineIsItsToolTip)
{
    CShadeLabel label(nullptr);
    const QString line = QStringLiteral("Congrats! Your library looks great now. You can apply all the results now.");
    label.InputText(line);
    label.setHidden(false);
    // Half the needed width forces shortening. The grab below paints the label without showing it,
    // and the tool tip is checked after that.
    label.resize(QFontMetrics(label.font()).horizontalAdvance(line) / 2, 20);
    (void)label.grab();
    EXPECT_EQ(label.toolTip(), line);
    // The 20 extra pixels leave room for the whole line; the tool tip from the narrow state must
    // then go away.
    label.resize(QFontMetrics(label.font()).horizontalAdvance(line) + 20, 20);
    (void)label.grab();
    EXPECT_TRUE(label.toolTip().isEmpty());
    label.ClearText();
}

// ---- CTextButton

TEST_F(ControlsTest, TextButtonTooltipOnlyWhenTheTextIsWider)
{
    CTextButton button(nullptr);
    button.setFixedWidth(60);
    button.setText(QStringLiteral("Refix the tracks that failed"));
    // Nothing is painted here, so setText itself has to compare the text with the width fixed
    // before it.
    EXPECT_EQ(button.toolTip(), QStringLiteral("Refix the tracks that failed"));
    button.setText(QStringLiteral("Refix"));
    EXPECT_TRUE(button.toolTip().isEmpty());
}

// The text sits inside the button, whatever its height: no row of it is cut at the top.
TEST_F(ControlsTest, TextButtonDrawsItsWholeText)
{
    CTextButton button(nullptr);
    button.setText(QStringLiteral("Refix"));
    const int h = QFontMetrics(button.font()).height();
    // Exactly one line of the font, the tightest height at which the whole text should still fit.
    button.resize(button.sizeHint().width(), h);
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the background transparent, so a pixel with
    // any alpha was drawn by the button.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The first and last rows that hold a drawn pixel; -1 means none was found.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    ASSERT_GE(top, 0);
    // At least one empty row must remain above the text and, by the next check, below it. Text
    // that is cut would reach the edge.
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, image.height() - 1);
    EXPECT_GE(button.sizeHint().height(), h);
}

// ---- CAnalyWidget

class Overlay : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        parent.resize(800, 500);
        covered = new QWidget(&parent);
        covered->setGeometry(10, 40, 700, 400);
        // The overlay is a sibling of the covered widget, not its child, so both geometries are in
        // the parent's coordinates and can be compared directly. The parent owns both.
        overlay = new CAnalyWidget(covered, &parent);
        // Hidden before the parent is shown, so the overlay appears only when SetFash shows it.
        overlay->hide();
        parent.show();
    }
    // Null while the label holds a still picture in place of the animation.
    QMovie* movie() const { return overlay->findChild<QLabel*>()->movie(); }

    QWidget parent;
    QWidget* covered = nullptr;
    CAnalyWidget* overlay = nullptr;
};

TEST_F(Overlay, WorkingAndDoneLooks)
{
    overlay->SetFash(true);
    QMovie* first = movie();
    overlay->SetFash(true);
    ASSERT_NE(movie(), nullptr);
    EXPECT_EQ(movie(), first);   // one animation, restarted
    EXPECT_EQ(movie()->state(), QMovie::Running);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), covered->geometry());

    // Kept because the label gives up the movie in the next call. The done look must stop the
    // animation but not delete it, as its state is read afterwards.
    QMovie* running = movie();
    overlay->SetFash(false);
    EXPECT_EQ(movie(), nullptr);
    EXPECT_EQ(running->state(), QMovie::NotRunning);
    EXPECT_FALSE(overlay->findChild<QLabel*>()->pixmap().isNull());
}

TEST_F(Overlay, FollowsTheCoveredWidgetAndPauses)
{
    overlay->SetFash(true);
    // Moved while the overlay is up; the next SetFash call has to take over the new place.
    covered->setGeometry(0, 30, 780, 450);
    overlay->SetFash(true);
    EXPECT_EQ(overlay->geometry(), QRect(0, 30, 780, 450));
    // Stop and Start halt and resume the animation only; the overlay stays where it is.
    overlay->Stop();
    EXPECT_EQ(movie()->state(), QMovie::NotRunning);
    overlay->Start();
    EXPECT_EQ(movie()->state(), QMovie::Running);
    EXPECT_EQ(overlay->geometry(), QRect(0, 30, 780, 450));
}

// The overlay's background looks as the mask picture drawn over it does.
TEST_F(Overlay, PaintsTheMaskPicture)
{
    overlay->SetFash(false);
    QImage shot(overlay->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::white);
    // With empty flags neither the window background nor the child label is drawn, so only the
    // overlay's own painting lands on the white.
    overlay->render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage expected(overlay->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        // Stretches the picture over the whole area, as the overlay is expected to do.
        painter.drawImage(expected.rect(), QImage(QStringLiteral(":/res/res/mac/label/blackmask.png")));
    }
    // Two opposite corners, one pixel in from the edge, show that the picture spans the whole
    // overlay.
    for (const QPoint& at : {QPoint(1, 1), QPoint(overlay->width() - 2, overlay->height() - 2)}) {
        const QRgb got = shot.pixel(at);
        const QRgb want = expected.pixel(at);
        EXPECT_NE(want, qRgb(255, 255, 255));   // the picture darkens what lies below
        // One step of difference per channel is allowed for rounding in scaling and blending.
        EXPECT_LE(std::abs(qRed(got) - qRed(want)), 1) << at.x();
        EXPECT_LE(std::abs(qGreen(got) - qGreen(want)), 1) << at.x();
        EXPECT_LE(std::abs(qBlue(got) - qBlue(want)), 1) << at.x();
    }
}

// ---- image cache

// Nothing is decoded when the cache opens; the first request decodes, once, whichever of several
// threads asks at the same time; closing frees it and later requests get nothing.
TEST(ImageCache, DecodesOnFirstRequestOnceWhicheverThreadAsks)
{
    CreateImage();
    // peek() looks without decoding, whereas get() decodes when needed; checking with get() would
    // spoil the test.
    EXPECT_EQ(g_pimgbl.peek(), nullptr);
    std::vector<const QImage*> seen(4, nullptr);
    std::vector<std::thread> threads;
    // i is captured by value because it changes while the threads run. Each thread writes its own
    // element, so no lock is needed.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = g_pimgbl.get(); });
    for (std::thread& th : threads)
        th.join();
    ASSERT_NE(seen[0], nullptr);
    EXPECT_FALSE(seen[0]->isNull());
    // The same pointer for all four threads means that they share one decoded image.
    for (const QImage* image : seen)
        EXPECT_EQ(image, seen[0]);
    EXPECT_EQ(g_pimgbc.peek(), nullptr);   // only what was asked for
    DestroyImage();
    EXPECT_EQ(g_pimgbl.peek(), nullptr);
    EXPECT_EQ(g_pimgbl.get(), nullptr);
}

} // namespace
