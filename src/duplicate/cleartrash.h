// Keeps the removal history from growing for ever. CClearTrashThread runs once per process, at
// the lowest priority: it deletes stray files lying directly in the trash folder and, once the
// user agreed (AskClearTrash, answered with AnswerClearTrash), every "yyyy-MM-dd" day folder
// older than the number of days with the files in it. CHistoryOptWidget sets that number.
//
// Deletion stays inside the program's own trash: a folder that is not one of the program's own
// (g_IsOwnFolder: reached through no symbolic link) is not entered, and a link is deleted as a
// link, never its target. Sub-folders of a day folder stay (and so does the day folder).
//
// Thread: run() on the thread; everything else on the GUI thread. m_mutexAnswer guards
// m_bCancel and m_bAnswered; the thread waits for the answer in a loop on m_condAnswer while
// neither is set, so an early answer or a cancel is never lost. The days, the trash folder and
// today are handed over before the start and only read afterwards. std types: the thread checker
// follows their waits (Qt's mutex and wait condition are not built for it), and run() ends under
// m_mutexAnswer, which the owner takes after wait(), so what the thread did is seen to be over.
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QThread>

#include <climits>
#include <condition_variable>
#include <mutex>

class QLabel;
class QSpinBox;

class CClearTrashThread : public QThread {
    Q_OBJECT
public:
    explicit CClearTrashThread(QObject* parent);
    ~CClearTrashThread() override;

    // What one pass works on; call before start().
    void SetPass(const QString& trashPath, int days, const QDate& today);

    // The user's answer (GUI thread): cancel ends the pass before its next deletion.
    void AnswerClearTrash(bool cancel);
    // The owner goes away: the thread stops before its next step.
    void Cancel();
    // wait() and then take the thread's end: true when it has ended within ms.
    bool Join(unsigned long ms = ULONG_MAX);

Q_SIGNALS:
    void AskClearTrash(int seconds);

protected:
    void run() override;

private:
    void Pass();
    bool Cancelled();
    // False when the pass ends here (cancelled).
    bool Ask();
    void ClearDayFolder(const QString& path);

    bool m_bCancel = false;
    bool m_bAsked = false;      // thread only
    bool m_bAnswered = false;
    std::mutex m_mutexAnswer;
    std::condition_variable m_condAnswer;

    QString m_strTrashPath;
    int m_iDays = 7;
    QDate m_today;
};

// The number of days after which the history is cleared (1 .. 99), stored in the settings on OK.
class CHistoryOptWidget : public QDialog {
    Q_OBJECT
public:
    explicit CHistoryOptWidget(QWidget* parent);

    void InitOption();

public Q_SLOTS:
    void Save();

private:
    void SetSentence(int days);

    QSpinBox* m_pSpin;
    QLabel* m_pBefore;
    QLabel* m_pAfter;
};
