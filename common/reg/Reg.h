// The bridge between the Qt side of the program and the update client (RegClient.h): keeps the
// configuration the main window gave it, converts texts to and from the local 8-bit encoding and
// runs every update job on a RegThread of its own, either waiting in a local event loop or
// handing the result to a callback.
//
// Thread: every g_ function is called on the GUI thread; RegThread's job and the callback run on
// the worker thread. One job at a time: g_Update refuses (-1) while a job runs, a proxy passed
// meanwhile is applied before the next job, and g_InitReg / g_UnitReg wait for a running job
// (g_UnitReg stops it first: it ends soon as a failure; g_InitReg lets jobs run again).
// A job's thread is joined, not only waited for: once g_UnitReg returns the thread has ended
// completely, its thread-exit clean-up (Qt's and the TLS library's per-thread data) included, so
// nothing of it is still running while the program ends.
//
//   g_InitReg(info);
//   g_SetRegProxy(QNetworkProxy(QNetworkProxy::NoProxy));
//   if (g_Update({g_strRegName}, nullptr, nullptr) == 12)
//       offer(g_UpdateNewVersion(), g_UpdateDownloadUrl());
#pragma once

#include <QNetworkProxy>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <thread>
#include <vector>

struct tagInfo {
    QString logFolder;        // the client's log folder
    QString productName;
    QString updateName;       // product identifier sent with the request
    QString currentVersion;
    QString language;         // sent with the request and added to the download address
    QString companyName;
    QString reserved;
};

enum RegMode { REG_MODE_UPDATE = 1 };

using UpdateResultCallback = void (*)(RegMode mode, int result, void* user);

// One update job on a joinable thread. Owned by the bridge, which joins it before it starts the
// next one, in g_InitReg and g_UnitReg, and after a wait in g_Update.
class RegThread {
public:
    RegThread() = default;
    ~RegThread();   // joins
    RegThread(const RegThread&) = delete;
    RegThread& operator=(const RegThread&) = delete;

    void RegStateWork(bool configured, const QStringList& products);
    void SetCallback(RegMode mode, UpdateResultCallback callback, void* user);
    // Runs the job on a new thread; done is called on it last, after the callback.
    void Start(std::function<void()> done);
    // Waits until the thread has ended (at once when it never started or was joined already).
    void Join();
    int Result() const { return m_result; }   // after Join

private:
    void Run();

    int m_result = -1;
    bool m_configured = false;
    std::vector<std::string> m_products;   // local 8-bit, at most 511 bytes each
    RegMode m_mode = REG_MODE_UPDATE;
    UpdateResultCallback m_callback = nullptr;
    void* m_user = nullptr;
    std::function<void()> m_done;
    std::thread m_thread;
};

extern tagInfo g_regInfo;
extern bool g_RegSetting;

void g_InitReg(tagInfo info);
// Stops a running job and waits for it (it ends as a failed check), then closes and re-creates
// the connection handle. Jobs stay stopped until the next g_InitReg.
void g_UnitReg();
void g_SetRegProxy(QNetworkProxy proxy);
// Without a callback: the job's result (-1 when not configured, the list is empty or a job is
// already running). With one: -1 at once; the callback later gets mode 1 and the result.
int g_Update(QStringList products, void* user, UpdateResultCallback callback);
QString g_UpdateDescription();
QString g_UpdateNewVersion();
// The offered download address with the query item lang added; empty unless it is https.
QString g_UpdateDownloadUrl();
// True while an update job runs.
bool g_IsUpdateRunning();
