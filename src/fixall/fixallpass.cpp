/*
 * Runs a pass of online track identifications on a private thread pool and turns the answers into
 * signals on the GUI thread. Start builds one shared state and queues an item per track. An item
 * takes the excerpt prepared for it, if there is one, identifies its track, and may prepare
 * another track's excerpt while it waits. Its answer travels through Post, Drain and OnAnswer to
 * Handle, and the pool thread stays blocked until Release marks the hand-off done. Stop raises the
 * shared stop flag, which ends the waits on both of the state's condition variables.
 */
#include "fixallpass.h"

#include "ACRrecognize.h"
#include "acrmediainforunnable.h"
#include "config.h"
#include "musiclink.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

namespace {

const QString kIdentify = QStringLiteral("identify");
const QString kMessage = QStringLiteral("message");

QMap<QString, QVariant> failureAnswer(int ident, const QString& message)
{
    QMap<QString, QVariant> answer;
    answer.insert(kIdentify, ident);
    answer.insert(kMessage, message);
    return answer;
}

// A new file in folder that no other writer has: created exclusively, never reused.
bool createUniqueCover(const QString& folder, int ident, QFile& file)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    for (int n = 0; n < 1000; ++n) {
        file.setFileName(folder + QStringLiteral("/cover-") + stamp + QLatin1Char('-')
                         + QString::number(ident) + QLatin1Char('-') + QString::number(n)
                         + QStringLiteral(".jpg"));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        // NewOnly also fails on a name already taken; only that case is worth another number. If
        // nothing exists under the name, further numbers would fail alike.
        if (file.exists())
            continue;
        return false;   // the folder refuses new files
    }
    return false;
}

// A pool thread's network manager for one pass: its verified connections stay open from item
// to item, so a track costs no new TCP and TLS handshake. A new pass gets a new manager (its
// services, CA file and proxy are read afresh).
class CFixThreadNetwork : public CFixPool::ThreadData {
public:
    explicit CFixThreadNetwork(int passId) : m_iPassId(passId) {}
    // Must run on the pool thread that made the manager, because the null receiver means the
    // deferred deletes of the calling thread only.
    ~CFixThreadNetwork() override
    {
        // Replies let go with deleteLater are the manager's children; they go with it.
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int PassId() const { return m_iPassId; }
    QNetworkAccessManager* Manager() { return m_manager.get(); }

private:
    int m_iPassId;
    std::unique_ptr<QNetworkAccessManager> m_manager = std::make_unique<QNetworkAccessManager>();
};

// The calling pool thread's manager for the pass; null off the pool.
QNetworkAccessManager* threadNetwork(int passId)
{
    // The slot belongs to the pool thread, so the manager is created, used and destroyed on one
    // thread, as Qt requires of it.
    std::unique_ptr<CFixPool::ThreadData>* slot = CFixPool::CurrentThreadData();
    if (!slot)
        return nullptr;
    auto* network = dynamic_cast<CFixThreadNetwork*>(slot->get());
    if (!network || network->PassId() != passId) {
        // The old manager is destroyed before the new one is built; a plain assignment would build
        // the new one first and have both alive for a moment.
        slot->reset();
        *slot = std::make_unique<CFixThreadNetwork>(passId);
        network = static_cast<CFixThreadNetwork*>(slot->get());
    }
    return network->Manager();
}

// The online recognizer behind the pool's seam.
class CAcrRecognizer : public CFixRecognizer {
public:
    CAcrRecognizer(const melodrix::ServicesConfig& config, const QNetworkProxy& proxy,
                   QNetworkAccessManager* network)
        : m_recognizer(config)
    {
        m_recognizer.setProxy(proxy);
        m_recognizer.setNetwork(network);
    }
    void Identify(const QString& path, int ident, Answer answer) override
    {
        // Connected before the request starts, so an answer emitted inside recognizeByFile is not
        // lost. Each call adds a connection, so use one recognizer per identification.
        QObject::connect(&m_recognizer, &CACRrecognize::signalGetResult, &m_recognizer,
                         std::move(answer));
        if (m_excerpt)
            m_recognizer.recognizeByFile(path, ident, *m_excerpt);
        else
            m_recognizer.recognizeByFile(path, ident);
    }
    std::optional<QByteArray> Prepare(const QString& path) override
    {
        // Static and independent of m_recognizer, so it can run while this recognizer still awaits
        // its own answer.
        return CACRrecognize::excerptOf(path);
    }
    void UsePrepared(const QByteArray& prepared) override { m_excerpt = prepared; }
    // Decoding on this thread while the upload or the TLS handshake still needs its event loop
    // would delay the request: wait until it is out.
    void WhenWaiting(std::function<void()> call) override
    {
        // If the signal does not come, call does not run; the other track then arrives without an
        // excerpt and its recognizer works from the file.
        QObject::connect(&m_recognizer, &CACRrecognize::signalSent, &m_recognizer,
                         std::move(call), Qt::SingleShotConnection);
    }

private:
    CACRrecognize m_recognizer;
    std::optional<QByteArray> m_excerpt;
};

} // namespace

// ---- work prepared ahead -------------------------------------------------------------------

std::optional<size_t> CFixPassState::ClaimAhead()
{
    std::lock_guard lock(aheadMutex);
    if (stopped.load() || aheadPaused
        || making.size() + ready.size() >= static_cast<size_t>(aheadLimit))
        return std::nullopt;
    // Items that have begun no longer need help. With items 0 and 1 begun and the cursor at 0,
    // item 2 is claimed and the cursor moves to 3; it never goes back, so no item is claimed
    // twice.
    while (nextAhead < paths.size() && begun[nextAhead])
        ++nextAhead;
    if (nextAhead >= paths.size())
        return std::nullopt;
    making.insert(nextAhead);
    return nextAhead++;
}

void CFixPassState::StoreAhead(size_t item, std::optional<QByteArray> prepared)
{
    {
        std::lock_guard lock(aheadMutex);
        // Erased even when nothing was prepared or the result is dropped, since this is what a
        // waiting TakeAhead looks at.
        making.erase(item);
        if (prepared && !stopped.load() && !aheadPaused)
            ready[item] = std::move(*prepared);
    }
    aheadDone.notify_all();
}

// Called once by each item for itself. If another thread is preparing this item, waiting for it
// avoids decoding the same file twice; otherwise it returns at once with whatever is ready.
std::optional<QByteArray> CFixPassState::TakeAhead(size_t item)
{
    std::unique_lock lock(aheadMutex);
    // Set before the wait, which lets go of the mutex, so that ClaimAhead cannot pick this item
    // from here on.
    begun[item] = 1;
    aheadDone.wait(lock, [&] { return !making.count(item) || stopped.load(); });
    const auto it = ready.find(item);
    if (it == ready.end())
        return std::nullopt;
    const QByteArray out = std::move(it->second);
    ready.erase(it);
    return out;
}

// Pausing discards the finished excerpts, and StoreAhead drops those still in the making. Their
// items then go on without one, so the answers are not affected.
void CFixPassState::SetPaused(bool paused)
{
    std::lock_guard lock(aheadMutex);
    aheadPaused = paused;
    if (paused)
        ready.clear();
}

// Call after the stop flag is set. Taking aheadMutex in between means a TakeAhead waiter either
// sees the flag in its check or is already asleep and gets the notification.
void CFixPassState::DropAhead()
{
    {
        std::lock_guard lock(aheadMutex);
        ready.clear();
    }
    aheadDone.notify_all();
}

// ---- the work item --------------------------------------------------------------------------

AcrMediaInfoRunnable::AcrMediaInfoRunnable(std::shared_ptr<CFixPassState> state,
                                           CFixAllPass* pass, size_t order, int ident,
                                           QString path, int total)
    : m_state(std::move(state)), m_pPass(pass), m_order(order), m_iSourceIdent(ident),
      m_strFilePath(std::move(path)), m_iTotal(total)
{
}

// Runs one item from start to hand-off on a pool thread. The stop flag is read again after each
// wait, so an abandoned item leaves without posting an answer, and items still queued at a Stop
// finish at once.
void AcrMediaInfoRunnable::run()
{
    if (m_state->stopped.load())
        return;   // an abandoned pass: no answer, nothing counted
    const int passId = m_state->passId;
    // Copied to locals because the posted calls may run after this item has been deleted; they
    // must not capture this.
    CFixAllPass* pass = m_pPass;
    const int ident = m_iSourceIdent;
    pass->Post([pass, passId, ident] { pass->OnStart(passId, ident); });

    std::optional<QByteArray> prepared = m_state->TakeAhead(m_order);
    if (m_state->stopped.load())
        return;
    // Declared outside the block so that both outlive the recognizer, whose callback refers to
    // them.
    QMap<QString, QVariant> answer;
    bool answered = false;
    {
        std::unique_ptr<CFixRecognizer> recognizer =
            m_state->factory ? m_state->factory(m_state->config, m_state->proxy)
                             : std::make_unique<CAcrRecognizer>(m_state->config, m_state->proxy,
                                                                threadNetwork(passId));
        if (prepared) {
            recognizer->UsePrepared(*prepared);
            ++m_state->usedAhead;
            prepared.reset();
        }
        QEventLoop loop;
        // The overall bound, and a look at the stop flag so Home and close do not wait for the
        // network.
        QTimer overall;
        overall.setSingleShot(true);
        QObject::connect(&overall, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer stopCheck;
        QObject::connect(&stopCheck, &QTimer::timeout, &loop, [&] {
            if (m_state->stopped.load())
                loop.quit();
        });
        recognizer->Identify(m_strFilePath, ident, [&](const QMap<QString, QVariant>& result) {
            // The first answer wins. The flag also tells a real answer from a loop that ended by
            // time-out or stop.
            if (!answered) {
                answer = result;
                answered = true;
            }
            loop.quit();
        });
        if (!answered) {
            // The next track's excerpt is decoded while this answer is on its way.
            recognizer->WhenWaiting([&] {
                // With an answer already in hand, decoding here would only delay its delivery.
                if (answered)
                    return;
                if (const std::optional<size_t> next = m_state->ClaimAhead())
                    m_state->StoreAhead(*next, recognizer->Prepare(m_state->paths[*next]));
            });
        }
        // Checked again because quit has no effect on a loop that has not started: entering it
        // after an answer given inside Identify would last until the time-out.
        if (!answered) {
            overall.start(m_state->itemTimeoutMs);
            // Bounds how long a stop goes unnoticed to about 50 ms, as long as nothing else
            // occupies this thread's loop.
            stopCheck.start(50);
            loop.exec();
        }
    }
    // Replies let go during the wait: freed now rather than by the next item's loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_state->stopped.load())
        return;
    // A time-out carries a non-zero networkError, so Handle reports it as unreached rather than as
    // an unknown track.
    if (!answered) {
        qDebug() << "identification" << ident << "timed out";
        answer = failureAnswer(ident, QStringLiteral("Timeout"));
        answer.insert(QStringLiteral("networkError"), int(QNetworkReply::TimeoutError));
    }
    // Overwrites whatever the recognizer put there, so the receiver can rely on the ident of this
    // item.
    answer.insert(kIdentify, ident);

    // Shared by the waiting thread and the posted call, since after a stop either may let go
    // first. It also keeps the pass state alive for Release.
    auto handoff = std::make_shared<CFixHandoff>(m_state);
    pass->Post([pass, passId, handoff, answer] { pass->OnAnswer(passId, handoff, answer); });
    // The pool thread stays with its item until the GUI thread has taken the answer, so a
    // paused pass starts no further identification.
    std::unique_lock lock(m_state->mutex);
    m_state->handled.wait(lock, [&] { return handoff->done || m_state->stopped.load(); });
    Q_UNUSED(m_iTotal);
}

// ---- the pass -------------------------------------------------------------------------------

CFixAllPass::CFixAllPass(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CFixValues>();
}

// Stop comes first: items waiting for a hand-off would otherwise never end while this thread
// blocks here. The explicit wait is needed although the pool joins its threads, because m_pool is
// declared first and so destroyed last, after the inbox that running items post to.
CFixAllPass::~CFixAllPass()
{
    Stop();
    m_pool.WaitForDone(-1);
}

void CFixAllPass::SetMaxThreads(int n)
{
    // Clamped to 1 through 5: 0 becomes 1 and 9 becomes 5.
    m_pool.SetMaxThreads(qBound(1, n, kMaxThreads));
}

bool CFixAllPass::IsRunning() const
{
    // A paused pass still counts as running.
    return m_state && !m_state->stopped.load() && !m_bCompleted;
}

CFixAllPass::EStart CFixAllPass::Start(const QMap<int, QString>& sources)
{
    // The previous pass is gone even when this call then returns eNotConfigured. In that case the
    // pass id stays as it was.
    Stop();
    const melodrix::ServicesConfig config = melodrix::ServicesConfig::load();
    if (!sources.isEmpty() && !CACRrecognize::isConfigured(config)) {
        emit NotConfigured(tr("Online identification is not configured. Add the recognition "
                              "service to services.conf in the application data folder."));
        return eNotConfigured;
    }
    ++m_iPassId;
    std::vector<QString> paths;
    paths.reserve(static_cast<size_t>(sources.size()));
    // QMap iterates by ascending key, here and in the loop that creates the items, so paths[i] is
    // the file of the item with order i. ClaimAhead and TakeAhead depend on that match.
    for (const QString& path : sources)
        paths.push_back(path);
    // The time-out and the factory are fixed here for the whole pass; setting them later affects
    // the next one.
    m_state = std::make_shared<CFixPassState>(m_iPassId, config, ProxyFromSettings(),
                                              m_iItemTimeoutMs, m_factory, std::move(paths),
                                              m_pool.MaxThreads());
    m_iTotal = static_cast<int>(sources.size());
    m_iCurrentCount = 0;
    m_bPaused = false;
    m_bCompleted = false;
    m_strCoverFolder = CConfig::instance()->GetDowndImgPath();
    if (sources.isEmpty()) {
        // Set before the signal, so a receiver that asks IsRunning or starts a new pass finds this
        // one finished.
        m_bCompleted = true;
        emit PullCompleteSignal();
        return eEmpty;
    }
    size_t order = 0;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        auto* item = new AcrMediaInfoRunnable(m_state, this, order++, it.key(), it.value(),
                                              m_iTotal);
        m_pool.Start(item);
    }
    return eStarted;
}

// Identifications under way go on; their answers are held. As each pool thread waits for its own
// hand-off, at most one answer per thread piles up.
void CFixAllPass::Pause()
{
    m_bPaused = true;
    if (m_state)
        m_state->SetPaused(true);
}

void CFixAllPass::Resume()
{
    m_bPaused = false;
    if (m_state)
        m_state->SetPaused(false);
    // Held answers in arrival order; a handler may pause or stop again.
    while (!m_held.empty() && !m_bPaused) {
        // Moved out and popped before Handle, because a receiver may call Stop, which clears the
        // queue.
        Held held = std::move(m_held.front());
        m_held.pop_front();
        if (held.passId == m_iPassId && m_state && !m_state->stopped.load())
            Handle(held.answer);
        // Done for dropped answers too, since this entry is no longer in m_held for Stop to
        // release.
        Release(held.handoff);
    }
}

void CFixAllPass::Stop()
{
    if (m_state) {
        {
            // The flag changes under the mutex the items wait with. Without it, an item between
            // its check and its sleep would miss the notification and hang.
            std::lock_guard lock(m_state->mutex);
            m_state->stopped.store(true);
        }
        m_state->handled.notify_all();
        m_state->DropAhead();
    }
    for (const Held& held : m_held)
        Release(held.handoff);
    m_held.clear();
    m_bPaused = false;
    m_iCurrentCount = 0;
    // The state object itself is kept until the next Start, so late answers can still be checked
    // against its flag.
    m_bCompleted = true;
}

int CFixAllPass::PreparedAheadCount() const
{
    return m_state ? m_state->usedAhead.load() : 0;
}

bool CFixAllPass::WaitForFinished(int ms)
{
    return m_pool.WaitForDone(ms);
}

// If three calls arrive before Drain runs, one event is queued and Drain makes all three in order.
void CFixAllPass::Post(std::function<void()> call)
{
    // One queued call per burst, posted under this mutex: the hand-over stays visible to the
    // thread checker, which does not see inside Qt's event queue.
    std::lock_guard lock(m_inboxMutex);
    m_inbox.push_back(std::move(call));
    if (!m_bDrainPosted) {
        m_bDrainPosted = true;
        QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    }
}

void CFixAllPass::Drain()
{
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(m_inboxMutex);
        // Taken out and the flag cleared in one step, so a Post that comes while the calls run
        // queues a fresh Drain. The calls run unlocked, which keeps pool threads from blocking on
        // a slow receiver.
        calls.swap(m_inbox);
        m_bDrainPosted = false;
    }
    for (const std::function<void()>& call : calls)
        call();
}

void CFixAllPass::OnStart(int passId, int ident)
{
    if (passId == m_iPassId && m_state && !m_state->stopped.load())
        emit PullStartSignal(ident);
}

// Each path ends in a Release, at once or later through Resume or Stop; without it the pool thread
// would stay blocked.
void CFixAllPass::OnAnswer(int passId, const std::shared_ptr<CFixHandoff>& handoff,
                           const QMap<QString, QVariant>& answer)
{
    if (passId != m_iPassId || !m_state || m_state->stopped.load()) {
        Release(handoff);   // a late answer of an abandoned pass
        return;
    }
    if (m_bPaused) {
        m_held.push_back(Held{passId, handoff, answer});
        return;
    }
    Handle(answer);
    // Released only after the receivers are done, so the thread takes no new item before a Pause
    // made by one of them has effect.
    Release(handoff);
}

void CFixAllPass::Handle(const QMap<QString, QVariant>& answer)
{
    // Remembered because a receiver of the signals below may start another pass, whose count this
    // answer must not raise.
    const int pass = m_iPassId;
    const int ident = answer.value(kIdentify).toInt();
    const QString message = answer.value(kMessage).toString();
    qDebug().noquote() << "identification" << ident << "message:" << message
                       << "title:" << answer.value(QStringLiteral("title")).toString()
                       << "artist:" << answer.value(QStringLiteral("artist")).toString()
                       << "album:" << answer.value(QStringLiteral("album")).toString()
                       << "releaseDate:" << answer.value(QStringLiteral("releaseDate")).toString()
                       << "genre:" << answer.value(QStringLiteral("genre")).toString()
                       << "duration:" << answer.value(QStringLiteral("duration")).toInt()
                       << "networkError:" << answer.value(QStringLiteral("networkError")).toInt();
    // Exactly "Success"; an answer that supplies nothing fixes nothing.
    CFixValues values;
    if (message == QLatin1String("Success"))
        values = ValuesFromAnswer(answer, m_strCoverFolder);
    if (!values.empty())
        emit PullSuccessSignal(answer, values);
    else
        emit PullFailSignal(ident, message != QLatin1String("Success")
                                       && answer.value(QStringLiteral("networkError")).toInt() != 0);
    if (pass != m_iPassId || !m_state || m_state->stopped.load())
        return;   // a receiver stopped the pass or started another
    // Counts successes and failures alike. The count is back at 0 and IsRunning is false by the
    // time the completion signal is received.
    if (++m_iCurrentCount == m_iTotal) {
        m_iCurrentCount = 0;
        m_bCompleted = true;
        emit PullCompleteSignal();
    }
}

void CFixAllPass::Release(const std::shared_ptr<CFixHandoff>& handoff)
{
    {
        std::lock_guard lock(handoff->state->mutex);
        handoff->done = true;
    }
    handoff->state->handled.notify_all();
}

QString CFixAllPass::YearOf(const QString& releaseDate)
{
    // Leading spaces are allowed and a fifth digit is not: " 1999" gives 1999, "20010203" gives an
    // empty text.
    static const QRegularExpression year(QStringLiteral("^\\s*(\\d{4})(?!\\d)"));
    const QRegularExpressionMatch m = year.match(releaseDate);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Texts come first and the cover last; a cover that fails at any step leaves the texts intact.
CFixValues CFixAllPass::ValuesFromAnswer(const QMap<QString, QVariant>& answer,
                                         const QString& folder)
{
    CFixValues out;
    // Bit and value are added together or not at all, which keeps the list in step with the mask.
    // A title and an album alone give mask 0x1000800 and two values, title first. The order of the
    // calls below is the order of the values, not that of the bits.
    const auto take = [&out](const QString& text, int bit) {
        if (text.isEmpty())
            return;
        out.mask |= bit;
        out.values.append(text.toUtf8());
    };
    take(answer.value(QStringLiteral("title")).toString(), 0x1000000);
    take(answer.value(QStringLiteral("artist")).toString(), 0x400);
    take(answer.value(QStringLiteral("album")).toString(), 0x800);
    take(YearOf(answer.value(QStringLiteral("releaseDate")).toString()), 0x4000000);
    take(answer.value(QStringLiteral("genre")).toString(), 0x2000000);

    const QByteArray bytes = answer.value(QStringLiteral("imageBuffer")).toByteArray();
    if (bytes.isEmpty() || bytes.size() > kMaxCoverBytes || folder.isEmpty())
        return out;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpg");
    // The content decides the format, whatever the "jpg" hint says, so other formats Qt can read
    // are accepted and stored as JPEG below.
    reader.setDecideFormatFromContent(true);
    // In megabytes, and static in Qt, so it holds for the process. At 4 bytes per pixel a 5000 x
    // 4000 image needs about 76 MB and is refused.
    reader.setAllocationLimit(kCoverAllocationMb);
    const QImage image = reader.read();
    if (image.isNull()) {
        qDebug() << "identification" << answer.value(kIdentify).toInt()
                 << "cover does not decode:" << reader.errorString();
        return out;
    }
    QDir().mkpath(folder);
    QFile file;
    if (!createUniqueCover(folder, answer.value(kIdentify).toInt(), file))
        return out;
    // The flush brings out write errors, such as a full disk, that buffered data would hide. The
    // partial file is then removed.
    if (!image.save(&file, "JPG") || !file.flush()) {
        file.close();
        file.remove();
        return out;
    }
    file.close();
    out.coverPath = file.fileName();
    out.mask |= 0x8000000;
    out.values.append(out.coverPath.toUtf8());
    return out;
}

bool CFixAllPass::WriteValues(CMusicLink* link, void* track, const CFixValues& values)
{
    if (!link || !track || values.empty())
        return false;
    // The pointers borrow from values, which must stay unchanged during the call. No count is
    // passed, so there must be exactly one text per bit set in the mask.
    std::vector<const char*> texts;
    texts.reserve(static_cast<size_t>(values.values.size()));
    for (const QByteArray& v : values.values)
        texts.push_back(v.constData());
    return link->SetUserMusicInfo(track, values.mask, texts.data()) == 0;
}

QNetworkProxy CFixAllPass::ProxyFromSettings()
{
    const CConfig* config = CConfig::instance();
    // NoProxy is given explicitly, since a default-constructed QNetworkProxy would follow the
    // application's proxy.
    if (config->GetUseProxy() != 1)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy);
    proxy.setHostName(config->GetProxyHost());
    proxy.setPort(static_cast<quint16>(config->GetProxyPort()));
    proxy.setUser(config->GetProxyUserName());
    proxy.setPassword(config->GetProxyPassword());
    return proxy;
}
