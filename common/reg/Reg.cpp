#include "Reg.h"

#include "RegClient.h"

#include <QEventLoop>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include "ServicesConfig.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>

tagInfo g_regInfo;
bool g_RegSetting = false;

namespace {

constexpr size_t kProductBuffer = 512;

// Set by g_Update (GUI thread), cleared by the worker at the end of its job.
std::atomic<bool> g_jobRunning {false};
// The thread of the running (or last) job; touched on the GUI thread only.
QPointer<RegThread> g_runningThread;

struct PendingProxy {
    int type = 2;
    QByteArray host, user, password;
    int port = 0;
};
std::optional<PendingProxy> g_pendingProxy;

void applyProxy(const PendingProxy& p)
{
    SetObjectProxy(p.type, p.host.constData(), p.port, p.user.constData(), p.password.constData());
}

void waitForRunningJob()
{
    if (g_runningThread != nullptr)
        g_runningThread->wait();
}

void putSlot(char* block, size_t offset, size_t width, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const size_t n = std::min(static_cast<size_t>(bytes.size()), width - 1);
    std::memcpy(block + offset, bytes.constData(), n);
}

QString readout(int index)
{
    return QString::fromLocal8Bit(GetCombineRegUpdateInfo(index)).trimmed();
}

} // namespace

// --- RegThread ---------------------------------------------------------------------------------

RegThread::RegThread() = default;

RegThread::~RegThread()
{
    wait();
}

void RegThread::RegStateWork(bool configured, const QStringList& products)
{
    m_result = -1;
    m_configured = configured;
    m_products.clear();
    for (const QString& p : products) {
        std::string item = p.toLocal8Bit().toStdString();
        if (item.size() > kProductBuffer - 1)
            item.resize(kProductBuffer - 1);
        m_products.push_back(std::move(item));
    }
}

void RegThread::SetCallback(RegMode mode, UpdateResultCallback callback, void* user)
{
    m_mode = mode;
    m_callback = callback;
    m_user = user;
}

void RegThread::run()
{
    if (m_configured && !m_products.empty()) {
        m_result = RunUpdateJob();
        if (m_callback != nullptr)
            m_callback(m_mode, m_result, m_user);
    }
    g_jobRunning = false;
}

// --- Bridge ------------------------------------------------------------------------------------

void g_InitReg(tagInfo info)
{
    waitForRunningJob();
    AllowUpdateJobs();
    g_regInfo = info;
    char block[REG_BLOCK_SIZE] = {};
    putSlot(block, REG_OFS_PRODUCT, REG_LEN_PRODUCT, info.productName);
    putSlot(block, REG_OFS_VERSION, REG_LEN_VERSION, info.currentVersion);
    putSlot(block, REG_OFS_LANGUAGE, REG_LEN_LANGUAGE, info.language);
    putSlot(block, REG_OFS_LOGDIR, REG_LEN_LOGDIR, info.logFolder);
    putSlot(block, REG_OFS_COMPANY, REG_LEN_COMPANY, info.companyName);
    putSlot(block, REG_OFS_RESERVED, REG_LEN_RESERVED, info.reserved);
    SetRegInfo(block);
    SetUpdateName(info.updateName.toLocal8Bit().constData());

    // The service address and the extra CA come from services.conf, never from the program.
    const melodrix::ServicesConfig services = melodrix::ServicesConfig::load();
    SetRegServer(services.value(QStringLiteral("update/url")).toLocal8Bit().constData(),
                 services.caFile().toLocal8Bit().constData());
    g_RegSetting = true;
}

void g_UnitReg()
{
    // The program is closing: a job stuck on a silent service is cut short, not waited out.
    StopUpdateJob();
    waitForRunningJob();
    ClearReg();
    g_RegSetting = false;
}

void g_SetRegProxy(QNetworkProxy proxy)
{
    PendingProxy p;
    p.type = static_cast<int>(proxy.type());
    p.host = proxy.hostName().toLocal8Bit();
    p.port = proxy.port();
    p.user = proxy.user().toLocal8Bit();
    p.password = proxy.password().toLocal8Bit();
    // The client has one handle and no lock: a running job keeps its proxy, the next one gets
    // this one.
    if (g_jobRunning) {
        g_pendingProxy = p;
        return;
    }
    g_pendingProxy.reset();
    applyProxy(p);
}

int g_Update(QStringList products, void* user, UpdateResultCallback callback)
{
    if (g_jobRunning.exchange(true))
        return -1;
    if (g_pendingProxy) {
        applyProxy(*g_pendingProxy);
        g_pendingProxy.reset();
    }

    auto* thread = new RegThread;
    thread->RegStateWork(g_RegSetting, products);
    g_runningThread = thread;

    if (callback != nullptr) {
        thread->SetCallback(REG_MODE_UPDATE, callback, user);
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::InheritPriority);
        return -1;
    }

    QEventLoop loop;
    // Queued: a job that ends before exec() starts still leaves its quit in the queue.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    if (!thread->isFinished())
        loop.exec();
    thread->wait();
    const int result = thread->Result();
    delete thread;
    return result;
}

QString g_UpdateDescription()
{
    return readout(0);
}

QString g_UpdateNewVersion()
{
    return readout(1);
}

QString g_UpdateDownloadUrl()
{
    const QString text = readout(2);
    if (text.isEmpty())
        return {};
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("lang"), g_regInfo.language);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

bool g_IsUpdateRunning()
{
    return g_jobRunning;
}
