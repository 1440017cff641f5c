#include "guiinbox.h"

#include <QCoreApplication>
#include <QMetaObject>

CGuiInbox::CGuiInbox(QObject* parent)
    : QObject(parent)
{
}

void CGuiInbox::Post(std::function<void()> call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
    if (m_bPosted)
        return;
    m_bPosted = true;
    // By name: the event carries no object built here, so nothing crosses outside the mutex.
    QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void CGuiInbox::Drain()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        batch.swap(m_calls);
        m_bPosted = false;
    }
    for (const auto& call : batch)
        call();
}

namespace {
std::mutex s_mutex;                    // guards the two below
QCoreApplication* s_pOwner = nullptr;  // the application the inbox belongs to
CGuiInbox* s_pInbox = nullptr;
}

void PostToGui(std::function<void()> call)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QCoreApplication::closingDown())
        return;
    if (s_pOwner != app) {
        // Made by whichever thread asks first, then given to the application's thread; freed
        // as the application goes, so a later application gets a new one.
        s_pInbox = new CGuiInbox;
        s_pInbox->moveToThread(app->thread());
        s_pOwner = app;
        QObject::connect(app, &QObject::destroyed, [] {
            std::lock_guard<std::mutex> gone(s_mutex);
            delete s_pInbox;
            s_pInbox = nullptr;
            s_pOwner = nullptr;
        });
    }
    s_pInbox->Post(std::move(call));
}
