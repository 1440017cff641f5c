// The trash clearing: stray files of the trash folder, day folders older than the number of days
// after one question, nothing outside the trash (links go as links), cancel and the owner going
// away; the question through the duplicates view answered by the count-down; the days dialog.
#include "cleartrash.h"
#include "duplicate.h"
#include "warnmessage.h"

#include "ModalAnswer.h"
#include "TestSupport.h"
#include "config.h"
#include "credentialstore.h"
#include "customcontrols.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTimerEvent>

#include <atomic>
#include <gtest/gtest.h>

using namespace melodrix::test;

namespace {

// Runs the trash clearing on files made in a temporary home and checks what is left on disk. Most
// cases drive the worker thread directly through Pass(), which answers its question by signal; one
// holds the answer back and cancels, and one goes through the view with a real dialog and a
// hand-driven clock. The last covers the dialog that stores the number of days. Folder ages count
// back from one date taken in SetUp().
const QString kDay = QStringLiteral("yyyy-MM-dd");

class ClearTrashTest : public HomeTest {
protected:
    void SetUp() override
    {
        // The in-memory store goes in before the configuration is first used, and TearDown() takes
        // it out only after the configuration is destroyed.
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        trash = CConfig::instance()->GetTrashPath();
        ASSERT_TRUE(QDir().mkpath(trash));
        // Read once, so that Day() and the pass agree even if midnight falls during the test.
        today = QDate::currentDate();
    }
    void TearDown() override
    {
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    // With today at 2024-03-10, Day(8) ends in "/2024-03-02".
    QString Day(int daysAgo) const { return trash + QLatin1Char('/') + today.addDays(-daysAgo).toString(kDay); }
    static void Touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Runs one pass; answers the question with `cancel`; returns how often it was asked.
    int Pass(int days, bool cancel)
    {
        CClearTrashThread thread(nullptr);
        int asked = 0;
        // The thread object belongs to the test's thread, so a signal sent from the worker is
        // queued and this lambda runs while waitUntil() handles events. That is why a plain int is
        // enough for the count.
        QObject::connect(&thread, &CClearTrashThread::AskClearTrash, &thread, [&](int seconds) {
            EXPECT_EQ(seconds, 10);
            ++asked;
            thread.AnswerClearTrash(cancel);
        });
        thread.SetPass(trash, days, today);
        thread.start(QThread::LowestPriority);
        EXPECT_TRUE(waitUntil([&] { return thread.isFinished(); }, 20000));
        EXPECT_TRUE(thread.Join());
        return asked;
    }
    QString trash;
    QDate today;
};

TEST_F(ClearTrashTest, ClearsOldDaysInsideTheTrashOnly)
{
    const QString outside = home.path(QStringLiteral("keep/outside.mp3"));
    Touch(outside);
    Touch(trash + QStringLiteral("/stray.mp3"));
    Touch(trash + QStringLiteral("/.hidden"));
    // With a limit of 7 the folder of exactly seven days stays and the one of eight days goes.
    Touch(Day(7) + QStringLiteral("/seven.mp3"));
    Touch(Day(8) + QStringLiteral("/eight.mp3"));
    // Unlike the hidden file directly in the trash, this one must go too, or its day folder could
    // not disappear.
    Touch(Day(8) + QStringLiteral("/.hidden.mp3"));
    ASSERT_TRUE(QFile::link(outside, Day(8) + QStringLiteral("/link.mp3")));
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("keep")), Day(8) + QStringLiteral("/folderlink")));
    Touch(Day(20) + QStringLiteral("/twenty.mp3"));
    // Subfolders are not cleared: twenty.mp3 goes, but inner.mp3 and therefore its day folder
    // stay.
    Touch(Day(20) + QStringLiteral("/sub/inner.mp3"));
    // Both 2020 names are old dates but lack a padded zero, so they do not count as day folders.
    const QString unpadded = trash + QStringLiteral("/2020-1-05");
    Touch(unpadded + QStringLiteral("/a.mp3"));
    Touch(trash + QStringLiteral("/2020-01-5/a.mp3"));
    Touch(trash + QStringLiteral("/notes/b.mp3"));
    // A day folder that is a link to a folder elsewhere: not entered.
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("keep")), Day(40)));

    // Several old folders still lead to a single question.
    EXPECT_EQ(Pass(7, false), 1);

    EXPECT_FALSE(QFile::exists(trash + QStringLiteral("/stray.mp3")));
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/.hidden")));
    EXPECT_TRUE(QFile::exists(Day(7) + QStringLiteral("/seven.mp3")));
    EXPECT_FALSE(QFileInfo::exists(Day(8)));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFileInfo(home.path(QStringLiteral("keep"))).isDir());
    EXPECT_FALSE(QFile::exists(Day(20) + QStringLiteral("/twenty.mp3")));
    EXPECT_TRUE(QFile::exists(Day(20) + QStringLiteral("/sub/inner.mp3")));
    EXPECT_TRUE(QFile::exists(unpadded + QStringLiteral("/a.mp3")));
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/2020-01-5/a.mp3")));
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/notes/b.mp3")));
}

TEST_F(ClearTrashTest, CancelAndNothingOld)
{
    Touch(Day(9) + QStringLiteral("/nine.mp3"));
    EXPECT_EQ(Pass(7, true), 1);
    EXPECT_TRUE(QFile::exists(Day(9) + QStringLiteral("/nine.mp3")));

    Touch(trash + QStringLiteral("/stray.mp3"));
    // Nine days is within the limit of 30, so nothing is asked, yet the stray file goes without a
    // question.
    EXPECT_EQ(Pass(30, false), 0);
    EXPECT_FALSE(QFile::exists(trash + QStringLiteral("/stray.mp3")));
    EXPECT_TRUE(QFile::exists(Day(9) + QStringLiteral("/nine.mp3")));
}

TEST_F(ClearTrashTest, OwnerGoingAwayWakesTheWaitingThread)
{
    Touch(Day(9) + QStringLiteral("/nine.mp3"));
    auto* thread = new CClearTrashThread(nullptr);
    std::atomic<bool> asked {false};
    // The direct connection runs the lambda in the worker itself, hence the atomic flag. It gives
    // no answer, so the worker is left waiting until Cancel() wakes it.
    QObject::connect(thread, &CClearTrashThread::AskClearTrash, thread, [&] { asked = true; },
                     Qt::DirectConnection);
    thread->SetPass(trash, 7, today);
    thread->start();
    ASSERT_TRUE(waitUntil([&] { return asked.load(); }, 20000));
    thread->Cancel();
    EXPECT_TRUE(thread->Join(10000));
    // Deleted only after Join(), since destroying a QThread that still runs ends the program.
    delete thread;
    EXPECT_TRUE(QFile::exists(Day(9) + QStringLiteral("/nine.mp3")));
}

// A clock the test advances by hand.
class HandClock : public CTimerSource {
public:
    int start(QObject* target, int) override
    {
        m_target = target;
        // The id must match the one in tick()'s event, by which a receiver recognises its timer.
        return 7;
    }
    void stop(QObject*, int) override { m_target = nullptr; }
    void tick()
    {
        // stop() clears the target, so ticks left over after the dialog has stopped its timer do
        // nothing.
        if (m_target) {
            QTimerEvent e(7);
            QCoreApplication::sendEvent(m_target, &e);
        }
    }

private:
    QObject* m_target = nullptr;
};

TEST_F(ClearTrashTest, TheViewAsksAndTheCountDownAnswers)
{
    Touch(Day(8) + QStringLiteral("/eight.mp3"));
    HandClock clock;
    CWarnMessage::SetTimerSource(&clock);
    QString text;
    // Set up before ClearTrash(), because the dialog runs its own event loop and the answer has to
    // come from inside it. Ten ticks use up the ten seconds, with no button pressed.
    AnswerNextModal([&](QWidget* dialog) {
        for (QLabel* l : dialog->findChildren<QLabel*>())
            text += l->text();
        for (int i = 0; i < 10; ++i)
            clock.tick();
    });
    {
        CDuplicate view(nullptr, nullptr);
        view.ClearTrash();
        EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(Day(8)); }, 20000));
        EXPECT_TRUE(text.contains(QStringLiteral("older than 7 day(s).\nThis starts in 10 second(s)."))) << text.toStdString();
        // Once per process.
        Touch(Day(8) + QStringLiteral("/again.mp3"));
        // The limit holds for the whole process, so no earlier test here may call the view's
        // ClearTrash(). The wait that follows gives an unwanted second pass time to show itself.
        view.ClearTrash();
        waitUntil([] { return false; }, 200);
        EXPECT_TRUE(QFile::exists(Day(8) + QStringLiteral("/again.mp3")));
    }
    // The dialog class holds a pointer to the local clock, so it is reset before the clock goes
    // out of scope.
    CWarnMessage::SetTimerSource(nullptr);
}

TEST_F(ClearTrashTest, DaysDialog)
{
    CConfig* config = CConfig::instance();
    // Neither 0 nor 150 is offered as stored; the dialog shows 7 for both.
    for (int stored : {0, 150}) {
        config->m_iClearDays = stored;
        CHistoryOptWidget dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QSpinBox*>()->value(), 7) << stored;
    }
    struct Row {
        const char* button;
        int stored;
    } rows[] = {{"HistoryOptOk", 30}, {"HistoryOptCancel", 12}};
    for (const Row& r : rows) {
        // Set again for each row, so the 30 saved by the OK button cannot pass for the value
        // Cancel should leave at 12.
        config->m_iClearDays = 12;
        CHistoryOptWidget dialog(nullptr);
        dialog.findChild<QSpinBox*>()->setValue(30);
        dialog.findChild<QPushButton*>(QString::fromLatin1(r.button))->click();
        EXPECT_EQ(config->m_iClearDays, r.stored) << r.button;
    }
}

} // namespace
