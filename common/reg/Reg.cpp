#include "Reg.h"

#include "RegClient.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QUrl>
#include <QUrlQuery>

#include "ServicesConfig.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <system_error>

tagInfo g_regInfo;
bool g_RegSetting = false;

namespace {

constexpr size_t kProductBuffer = 512;

// Set by g_Update (GUI thread), cleared by the worker at the end of its job.
std::atomic<bool> g_jobRunning {false};
// The running (or last, not yet joined) job and whether the bridge owns it (a job handed to a
// callback; a job waited for lives on g_Update's stack); touched on the GUI thread only. Plain
// values: a job still running when the program ends without g_UnitReg is left to run, never
// joined by a static destructor.
RegThread* g_job = nullptr;
bool g_jobOwned = false;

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

void joinJob()
{
    if (g_job == nullptr)
        return;
    g_job->Join();
    if (g_jobOwned)
        delete g_job;
    g_job = nullptr;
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

RegThread::~RegThread()
{
    Join();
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

void RegThread::Start(std::function<void()> done)
{
    m_done = std::move(done);
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the check fails here, as it would have on the worker.
        m_result = -1;
        if (m_callback != nullptr)
            m_callback(m_mode, m_result, m_user);
        g_jobRunning = false;
        if (m_done)
            m_done();
    }
}

void RegThread::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void RegThread::Run()
{
    if (m_configured && !m_products.empty()) {
        m_result = RunUpdateJob();
        if (m_callback != nullptr)
            m_callback(m_mode, m_result, m_user);
    }
    g_jobRunning = false;
    if (m_done)
        m_done();
}

// --- Bridge ------------------------------------------------------------------------------------

void g_InitReg(tagInfo info)
{
    joinJob();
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
    joinJob();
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

    // The last job has ended (its flag is down): its thread is at most finishing.
    joinJob();

    if (callback != nullptr) {
        g_job = new RegThread;
        g_jobOwned = true;
        g_job->RegStateWork(g_RegSetting, products);
        g_job->SetCallback(REG_MODE_UPDATE, callback, user);
        g_job->Start({});
        return -1;
    }

    RegThread job;
    job.RegStateWork(g_RegSetting, products);
    g_job = &job;   // g_UnitReg or g_InitReg called from the loop below join it
    g_jobOwned = false;
    QEventLoop loop;
    std::atomic<bool> done {false};
    // Posted, so a job that ends before exec() starts still leaves its quit in the queue; the
    // loop outlives the job's thread (joined below), and an unread quit goes with the loop.
    job.Start([&loop, &done] {
        done = true;
        QCoreApplication::postEvent(&loop, new QEvent(QEvent::Quit));
    });
    if (!done)
        loop.exec();
    job.Join();
    if (g_job == &job)
        g_job = nullptr;
    return job.Result();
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
