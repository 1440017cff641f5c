// Covers of the artwork grid decoded off the GUI thread. A cell that shows a cover not yet in the
// cache asks for it and paints its placeholder; one worker decodes the newest request first,
// straight to cell size, and hands the picture back; the grid then repaints. Requests are
// bounded, and those of cells scrolled out of sight are dropped before they are decoded, so a
// fast scroll through thousands of covers never waits for a decode on the GUI thread.
//
// Thread: the loader is created, used and destroyed on the GUI thread; its worker only decodes.
// The request queue and the decoded pictures are guarded by m_mutex, which both sides take
// before touching them; the worker wakes the GUI thread with a queued call that carries nothing.
// The destructor stops the worker and joins it (a decode in progress finishes first).
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class QAbstractItemView;

// Scaled covers by path, size, modification time and side (GUI thread only), bounded by cost
// in KiB; shared by every grid.
QCache<QString, QPixmap>& CoverCache();
// The cache key of a cover file at a side; `exists` tells whether it is a regular file.
QString CoverKey(const QString& path, int side, bool* exists);
// Decodes a cover file so that its longer side is `side` (smooth); null when it does not decode
// or, with `opened` false, does not open. Safe on any thread.
QImage DecodeCover(const QString& path, int side, bool* opened = nullptr);
// The picture of a cover file that cannot be opened, scaled to `side`.
QPixmap MissingCover(int side);
// Puts a scaled cover (possibly null) into the cache.
void CacheCover(const QString& key, const QPixmap& cover);

class CCoverLoader : public QObject {
    Q_OBJECT
public:
    // view: the grid whose viewport is repainted when covers arrive and whose visible cells
    // decide which requests are kept.
    explicit CCoverLoader(QAbstractItemView* view);
    ~CCoverLoader() override;

    // The cover of the cell at index: true with the picture (null when the file does not
    // decode) when it is known; false when it is being decoded (the cell shows its placeholder).
    bool Cover(const QString& path, int side, const QModelIndex& index, QPixmap& cover);
    // Drops the requests whose cells are no longer on screen.
    void DropHidden();
    // Stops the worker and waits for it; later requests are not decoded.
    void Stop();
    // While held the worker takes no request; a decode in progress still finishes. Lets a
    // caller fill or inspect the queue without racing the worker.
    void SetHeld(bool held);

    int Decodes() const;   // covers decoded by the worker
    int Queued() const;    // requests the worker has not taken yet
    static int RunningWorkers();

    static constexpr size_t kQueueBound = 128;

Q_SIGNALS:
    // Decoded covers went into the cache and the grid was asked to repaint.
    void CoversArrived();

private Q_SLOTS:
    void Drain();

private:
    struct Request {
        QString key;
        QString path;
        int side = 0;
    };
    struct Result {
        QString key;
        QImage image;
        bool opened = false;
        int side = 0;
    };
    void Run();

    QAbstractItemView* m_pView;
    // GUI thread only: the requests asked for and not yet answered, with their cells.
    QHash<QString, QPersistentModelIndex> m_pending;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_queue;   // newest first
    std::vector<Result> m_results;
    bool m_bStop = false;
    bool m_bHeld = false;
    bool m_bDrainPosted = false;
    int m_iDecodes = 0;
    std::thread m_worker;
};
