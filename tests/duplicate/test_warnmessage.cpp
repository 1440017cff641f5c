// The count-down question: its buttons by mode, the count on the first button, the answer when
// the count-down runs out, and Escape. The seconds come from a clock the test advances.
#include "warnmessage.h"

#include "ModalAnswer.h"
#include "TestSupport.h"
#include "customcontrols.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace melodrix::test;

namespace {

// A clock that ticks only when the test says so.
class HandClock : public CTimerSource {
public:
    // Remembers the one object to tick and gives it a new id, from 101 up. The interval must be
    // one second, since one tick stands for one second of the count-down.
    int start(QObject* target, int ms) override
    {
        m_target = target;
        EXPECT_EQ(ms, 1000);
        return ++m_id;
    }
    void stop(QObject*, int) override { m_target = nullptr; }
    // Delivers the timer event directly, so the dialog has handled the tick by the time this
    // returns. After stop() there is no target and a tick does nothing.
    void tick()
    {
        if (m_target) {
            QTimerEvent e(m_id);
            QCoreApplication::sendEvent(m_target, &e);
        }
    }
    bool running() const { return m_target != nullptr; }

private:
    QObject* m_target = nullptr;
    int m_id = 100;
};

// Asks isVisibleTo and not isVisible, so the answer depends on which buttons the dialog hides and
// not on whether the window itself is on screen. The order is that of findChildren.
QStringList VisibleButtons(QWidget* dialog)
{
    QStringList out;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isVisibleTo(dialog))
            out << b->text();
    return out;
}

class WarnMessageTest : public HomeTest {
protected:
    // The clock is a member of the fixture and the dialog class keeps a pointer to it beyond one
    // test, so TearDown has to take it back before the fixture goes.
    void SetUp() override { CWarnMessage::SetTimerSource(&clock); }
    void TearDown() override { CWarnMessage::SetTimerSource(nullptr); }
    HandClock clock;
};

TEST_F(WarnMessageTest, CountDownPressesTheFirstButton)
{
    QStringList seen;
    // The answer is registered first because information() blocks in its own event loop, and the
    // lambda runs inside that loop.
    AnswerNextModal([&](QWidget* dialog) {
        // Each round reads the label and then ticks: 3, 2 and 1 are read before the ticks, and the
        // third tick brings the count to 0.
        for (int i = 0; i < 3; ++i) {
            seen << VisibleButtons(dialog).first();
            clock.tick();
        }
        // Uses value(0), which gives an empty string if no button is left, where first() needs a
        // list that is not empty.
        seen << VisibleButtons(dialog).value(0);
    });
    // Nobody clicks here, so the 1 checked below can only come from the count running out on the
    // first button.
    const int rc = CWarnMessage::information(nullptr, QString(), QStringLiteral("Clear?"), 2,
                                             QStringLiteral("Sure"), QStringLiteral("Cancel"),
                                             QStringLiteral("Never"), 3);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Sure(3)"), QStringLiteral("Sure(2)"),
                                 QStringLiteral("Sure(1)"), QStringLiteral("Sure(0)")}));
    EXPECT_FALSE(clock.running());
}

TEST_F(WarnMessageTest, ButtonsByMode)
{
    // One call of information() for each row. A count of 0 seconds leaves the first label bare, 5
    // turns OK into OK(5), and Escape answers 0 even with a count running.
    struct Row {
        int mode, seconds;
        QStringList buttons;
        int press;   // index of the visible button to press, -1 Escape
        int result;
    } rows[] = {
        {0, 5, {QStringLiteral("OK(5)")}, 0, 1},
        {1, 0, {QStringLiteral("A")}, 0, 1},
        {2, 0, {QStringLiteral("A"), QStringLiteral("B")}, 1, 2},
        {3, 0, {QStringLiteral("A"), QStringLiteral("B"), QString()}, 2, 3},
        {2, 10, {QStringLiteral("A(10)"), QStringLiteral("B")}, -1, 0},
    };
    for (const Row& r : rows) {
        QStringList seen;
        AnswerNextModal([&](QWidget* dialog) {
            seen = VisibleButtons(dialog);
            if (r.press < 0) {
                // Sent straight to the dialog, so it does not matter which button has the focus.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(dialog, &esc);
                return;
            }
            // Collected in the same order as VisibleButtons, so press counts along the buttons
            // column: in mode 2, index 1 is B and the result is 2.
            QList<QPushButton*> shown;
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->isVisibleTo(dialog))
                    shown << b;
            shown.at(r.press)->click();
        });
        const int rc = CWarnMessage::information(nullptr, QStringLiteral("T"), QStringLiteral("Text"), r.mode,
                                                 QStringLiteral("A"), QStringLiteral("B"), QString(), r.seconds);
        EXPECT_EQ(rc, r.result) << r.mode;
        EXPECT_EQ(seen, r.buttons) << r.mode;
        // The result is also kept in a static member, which has to agree with the returned value.
        EXPECT_EQ(CWarnMessage::m_iRet, r.result);
    }
}

} // namespace
