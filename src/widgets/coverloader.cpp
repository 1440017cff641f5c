// Grid covers: the shared cache, the decoder and the worker that runs it off the GUI thread.
#include "coverloader.h"

#include <QAbstractItemView>
#include <QFile>
#include <QImageReader>

#include <sys/stat.h>

namespace {

// Counts the worker loops now running, over all loaders: raised on entering Run and lowered on
// leaving it.
std::atomic<int> g_iRunningWorkers {0};

} // namespace

// For the GUI thread only: QCache has no locking of its own, and it holds pixmaps.
QCache<QString, QPixmap>& CoverCache()
{
    // About 600 covers of 100 x 100.
    static QCache<QString, QPixmap> cache(24 * 1024);
    return cache;
}

QString CoverKey(const QString& path, int side, bool* exists)
{
    // Asked for every cell at every paint: one stat, and the time kept in UTC (a local time
    // would consult the time zone file each call).
    struct stat st {};
    const bool file = !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0
                      && S_ISREG(st.st_mode);
    if (exists)
        *exists = file;
    // Size and time are part of the key, so a changed file gets a new key and its old cover ages
    // out of the cache. A missing file gives "path|-1|0|100" for side 100, and gets another key
    // once it exists.
    const qint64 size = file ? qint64(st.st_size) : -1;
    const qint64 time = file ? qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000 : 0;
    return path + QLatin1Char('|') + QString::number(size) + QLatin1Char('|') + QString::number(time)
           + QLatin1Char('|') + QString::number(side);
}

namespace {

QImage scaledToSide(QImage image, int side)
{
    if (image.isNull())
        return image;
    // The longer edge becomes side: at side 50, a 200 x 100 picture turns into 50 x 25. Smaller
    // pictures are enlarged the same way.
    return image.width() < image.height() ? image.scaledToHeight(side, Qt::SmoothTransformation)
                                          : image.scaledToWidth(side, Qt::SmoothTransformation);
}

} // namespace

QImage DecodeCover(const QString& path, int side, bool* opened)
{
    QFile file(path);
    const bool open = file.open(QIODevice::ReadOnly);
    // Lets the caller tell a file that could not be opened from one that opened but did not
    // decode; the returned image is null in both cases.
    if (opened)
        *opened = open;
    if (!open)
        return QImage();
    // Decoded straight to the cell's size: a JPEG decoder scales while it decodes, which is what
    // keeps thousands of covers cheap.
    QImageReader reader(&file);
    const QSize full = reader.size();
    // Only shrinks: at side 100, a 1000 x 500 picture is decoded as 100 x 50. If the reader cannot
    // tell the size beforehand, the picture is decoded in full and scaled afterwards.
    if (full.isValid() && (full.width() > side || full.height() > side))
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatio));
    return scaledToSide(reader.read(), side);
}

QPixmap MissingCover(int side)
{
    return QPixmap::fromImage(
        scaledToSide(QImage(QStringLiteral(":/res/res/mac/list/artwork_failed.png")), side));
}

void CacheCover(const QString& key, const QPixmap& cover)
{
    // The cost is in KiB at four bytes a pixel: 100 x 100 costs 39. An empty pixmap still costs 1,
    // so that such entries count towards the limit.
    const qsizetype cost = qMax<qsizetype>(1, qsizetype(cover.width()) * cover.height() * 4 / 1024);
    CoverCache().insert(key, new QPixmap(cover), cost);
}

CCoverLoader::CCoverLoader(QAbstractItemView* view) : QObject(view), m_pView(view)
{
    // Started in the body, once the members that Run uses have been initialised.
    m_worker = std::thread([this] { Run(); });
}

CCoverLoader::~CCoverLoader()
{
    Stop();
}

void CCoverLoader::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
        m_queue.clear();
    }
    // The mutex is free by now; joining while holding it would deadlock, since Run needs it to see
    // m_bStop. The joinable test lets the destructor call Stop a second time.
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    m_pending.clear();
}

void CCoverLoader::SetHeld(bool held)
{
    {
        // Holding keeps the worker from taking the next request; a decode under way is finished,
        // and new requests still queue.
        std::lock_guard lock(m_mutex);
        m_bHeld = held;
    }
    m_wake.notify_all();
}

int CCoverLoader::RunningWorkers()
{
    return g_iRunningWorkers.load();
}

int CCoverLoader::Decodes() const
{
    std::lock_guard lock(m_mutex);
    return m_iDecodes;
}

int CCoverLoader::Queued() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_queue.size());
}

// True means that cover is final, though it may be an empty pixmap for a file that did not decode.
// False means that it is not there yet.
bool CCoverLoader::Cover(const QString& path, int side, const QModelIndex& index, QPixmap& cover)
{
    bool exists = false;
    const QString key = CoverKey(path, side, &exists);
    if (const QPixmap* cached = CoverCache().object(key)) {
        cover = *cached;
        return true;
    }
    if (!exists) {
        cover = MissingCover(side);
        CacheCover(key, cover);
        return true;
    }
    cover = QPixmap();
    // A picture already asked for is not queued twice; only the cell it is wanted for is updated.
    auto known = m_pending.find(key);
    if (known != m_pending.end()) {
        *known = QPersistentModelIndex(index);
        return false;
    }
    QString dropped;
    {
        std::lock_guard lock(m_mutex);
        if (m_bStop)
            return false;
        // Newest first, so the cells painted last are served first, and a full queue loses its
        // oldest request.
        m_queue.push_front(Request {key, path, side});
        if (m_queue.size() > kQueueBound) {
            dropped = m_queue.back().key;
            m_queue.pop_back();
        }
    }
    m_wake.notify_one();
    m_pending.insert(key, QPersistentModelIndex(index));
    // Forgotten here too, or the next paint would take the dropped request for one still under way
    // and never queue it again.
    if (!dropped.isNull())
        m_pending.remove(dropped);
    return false;
}

void CCoverLoader::DropHidden()
{
    if (m_pending.isEmpty() || !m_pView)
        return;
    const QRect shown = m_pView->viewport()->rect();
    std::vector<QString> hidden;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        // An index turns invalid when its row has gone from the model.
        if (!it.value().isValid() || !m_pView->visualRect(it.value()).intersects(shown))
            hidden.push_back(it.key());
    }
    if (hidden.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        for (const QString& key : hidden) {
            for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
                if (it->key == key) {
                    m_queue.erase(it);
                    break;
                }
            }
        }
    }
    // A request the worker already took still arrives and goes into the cache.
    for (const QString& key : hidden)
        m_pending.remove(key);
}

void CCoverLoader::Run()
{
    ++g_iRunningWorkers;
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bStop || (!m_bHeld && !m_queue.empty()); });
            if (m_bStop)
                break;
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Decoded without the mutex, so the GUI thread can go on queueing meanwhile.
        bool opened = false;
        QImage image = DecodeCover(request.path, request.side, &opened);
        std::lock_guard lock(m_mutex);
        if (m_bStop)
            break;
        ++m_iDecodes;
        m_results.push_back(Result {std::move(request.key), std::move(image), opened, request.side});
        // One wake-up per burst, posted under the mutex and carrying nothing: the pictures
        // travel through m_results, which the checker sees guarded.
        if (!m_bDrainPosted) {
            m_bDrainPosted = true;
            QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
        }
    }
    --g_iRunningWorkers;
}

void CCoverLoader::Drain()
{
    std::vector<Result> results;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out so that the lock is short. Clearing the flag under the same lock ensures
        // that a result added later posts a new wake-up.
        results.swap(m_results);
        m_bDrainPosted = false;
    }
    if (results.empty())
        return;
    for (Result& r : results) {
        // A file that did not decode is cached as an empty pixmap, so it is not tried again while
        // that entry stays and the file is unchanged. Pixmaps are made here because the worker may
        // only handle images.
        CacheCover(r.key, !r.opened          ? MissingCover(r.side)
                          : r.image.isNull() ? QPixmap()
                                             : QPixmap::fromImage(std::move(r.image)));
        m_pending.remove(r.key);
    }
    // One repaint for the whole burst; the cells then ask Cover again and find their pictures in
    // the cache.
    if (m_pView)
        m_pView->viewport()->update();
    Q_EMIT CoversArrived();
}
