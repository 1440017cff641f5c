// AcrMediaInfoRunnable: one track's identification, run on the Fix All pool.
//
// The item creates its CACRrecognize on its pool thread (the recognizer's replies and time-outs
// are delivered to the event loop it runs there), waits for the one answer or for its overall
// time-out (a failure answer), hands the answer to its pass on the GUI thread through a queued
// call, and keeps its pool thread until the GUI thread has handled or dropped that answer or the
// pass is stopped. It never touches a widget and never dereferences its pass object: the only
// shared data is the pass state (atomic stop flag; the hand-off under the state's mutex).
//
// Thread: constructed on the GUI thread, run() and destroyed on a pool thread (auto-delete).
#pragma once

#include "ServicesConfig.h"
#include "fixallpass.h"

#include <QNetworkProxy>
#include <QRunnable>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>

class CFixAllPass;

// One pass, shared by the pass object and its items.
struct CFixPassState {
    CFixPassState(int id, melodrix::ServicesConfig c, QNetworkProxy p, int timeoutMs,
                  CFixRecognizerFactory f)
        : passId(id), config(std::move(c)), proxy(std::move(p)), itemTimeoutMs(timeoutMs),
          factory(std::move(f))
    {
    }
    const int passId;
    const melodrix::ServicesConfig config;   // read once per pass
    const QNetworkProxy proxy;
    const int itemTimeoutMs;
    const CFixRecognizerFactory factory;   // empty: the online recognizer
    std::atomic<bool> stopped {false};
    std::mutex mutex;                  // guards every CFixHandoff::done of the pass
    std::condition_variable handled;   // an answer was handled or dropped, or the pass stopped
};

// An answer on its way to the GUI thread.
struct CFixHandoff {
    explicit CFixHandoff(std::shared_ptr<CFixPassState> s) : state(std::move(s)) {}
    std::shared_ptr<CFixPassState> state;
    bool done = false;   // guarded by state->mutex
};

class AcrMediaInfoRunnable : public QRunnable {
public:
    AcrMediaInfoRunnable(std::shared_ptr<CFixPassState> state, CFixAllPass* pass, int ident,
                         QString path, int total);

    void run() override;

private:
    std::shared_ptr<CFixPassState> m_state;
    CFixAllPass* m_pPass;   // not owned; only the target of queued calls
    int m_iSourceIdent;
    QString m_strFilePath;
    int m_iTotal;
};
