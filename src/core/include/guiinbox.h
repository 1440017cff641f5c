// Calls handed from any thread to the thread an object lives on, in the order posted.
// Qt's posted-event list is locked inside Qt, out of the thread checker's sight, so a lambda
// posted through it looks unordered with the thread that built it. Here the calls and what they
// capture pass under our own mutex, and only a wake-up without data goes through Qt.
// Thread: Post from any thread; the calls run on the inbox's thread.
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

class CGuiInbox : public QObject
{
    Q_OBJECT
public:
    explicit CGuiInbox(QObject* parent = nullptr);

    void Post(std::function<void()> call);

private:
    Q_INVOKABLE void Drain();

    std::mutex m_mutex;                         // guards m_calls and m_bPosted
    std::deque<std::function<void()>> m_calls;
    bool m_bPosted = false;
};

// Runs `call` on the application's thread. Dropped if the application is gone or going.
void PostToGui(std::function<void()> call);
