// Shared helpers of the interface, the widget half: right-to-left layout and the image cache
// (check marks, state icons, the busy animation) the windows draw from. The half without widgets
// is common.h, which this header includes.
//
// Thread: GUI thread; a cache entry is decoded once, under the cache's lock, whichever thread
// asks for it first.
#pragma once

#include "common.h"

#include <atomic>
#include <mutex>

class QIcon;
class QImage;
class QMovie;
class QPixmap;
class QWidget;

// Right-to-left layout for Arabic (the widget and the application); otherwise both go back to
// left-to-right.
void SetRTL(QWidget* widget);

// Whether the image cache is open (between CreateImage and DestroyImage), and the lock its
// entries are decoded under.
bool ImageCacheOpen();
std::mutex& ImageCacheMutex();

// One picture of the cache: decoded on its first request while the cache is open, null before
// and after. It stands where a pointer to the picture is used (*, ->, a test for null).
template <class T>
class CCachedImage {
public:
    using Maker = T* (*)();
    constexpr explicit CCachedImage(Maker make) : m_make(make) {}
    CCachedImage(const CCachedImage&) = delete;
    CCachedImage& operator=(const CCachedImage&) = delete;

    T* get() const
    {
        T* p = m_p.load(std::memory_order_acquire);
        if (p || !ImageCacheOpen())
            return p;
        std::lock_guard<std::mutex> lock(ImageCacheMutex());
        p = m_p.load(std::memory_order_relaxed);
        if (!p && ImageCacheOpen()) {
            p = m_make();
            m_p.store(p, std::memory_order_release);
        }
        return p;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // The decoded picture, if any, without decoding it.
    T* peek() const { return m_p.load(std::memory_order_acquire); }
    // Frees the decoded picture (the caller holds the cache's lock).
    void release()
    {
        delete m_p.exchange(nullptr, std::memory_order_acq_rel);
    }

private:
    Maker m_make;
    mutable std::atomic<T*> m_p {nullptr};
};

extern CCachedImage<QPixmap> g_xDefX;
extern CCachedImage<QPixmap> g_xFailedX;
extern CCachedImage<QIcon> g_pimgDef;
extern CCachedImage<QIcon> g_pimgFailed;
extern CCachedImage<QImage> g_pimgbl;
extern CCachedImage<QImage> g_pimgbc;
extern CCachedImage<QImage> g_pimgbr;
extern CCachedImage<QMovie> g_pMovie;
extern CCachedImage<QIcon> g_pOK;
extern CCachedImage<QIcon> g_pFailed;
extern CCachedImage<QIcon> g_pRun;
extern CCachedImage<QIcon> g_pIconNull;
extern CCachedImage<QIcon> g_pIconPause;
extern CCachedImage<QIcon> g_pIconPlay;
extern CCachedImage<QIcon> g_pReset;
extern CCachedImage<QIcon> g_pOpen;
extern CCachedImage<QIcon> g_pScaniTunes;
extern CCachedImage<QIcon> g_pAdd;
extern CCachedImage<QIcon> g_pDel;
extern CCachedImage<QPixmap> g_pimgCheck;
extern CCachedImage<QPixmap> g_pimgUnCheck;
extern CCachedImage<QPixmap> g_pimgSelectBut;
extern CCachedImage<QPixmap> g_pimgArLoad;
extern CCachedImage<QPixmap> g_pimgUncheckLoad;

// Opens the cache: every entry is decoded on its first request (a resource that is missing
// gives a null picture and one debug line then). DestroyImage frees what was decoded and
// closes it.
void CreateImage();
void DestroyImage();
