// The widget half of the shared helpers: right-to-left layout and the image cache.
#include "commonui.h"

#include "config.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <QWidget>

void SetRTL(QWidget* widget)
{
    if (!widget)
        return;
    // A direction set on a widget also reaches children that have none of their own; the
    // application's direction reaches widgets with none set. Hence both are set.
    if (CConfig::instance()->GetLanguage() == QLatin1String("ar")) {
        widget->setLayoutDirection(Qt::RightToLeft);
        QApplication::setLayoutDirection(Qt::RightToLeft);
    } else {
        // Back to left to right, the application too: what follows its direction (new windows,
        // dialogs, headers) must not stay mirrored until a restart.
        if (widget->layoutDirection() == Qt::RightToLeft)
            widget->setLayoutDirection(Qt::LeftToRight);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

namespace {

// A missing resource is only logged; the path is returned all the same, and the image made from it
// is simply null.
QString res(const char* path)
{
    const QString p = QString::fromLatin1(path);
    if (!QFile::exists(p))
        qDebug() << "image resource missing:" << p;
    return p;
}

// The fraction is cut off: 15 at a scale of 1.25 gives 18, not 19.
int scaled(int px)
{
    return static_cast<int>(px * g_dscale);
}

// The caller owns the result. A picture that cannot be loaded gives an empty pixmap, not a null
// pointer, and skips the scaling. The aspect ratio is ignored, so w and h must suit the picture.
QPixmap* pixmap(const char* path, int w, int h)
{
    QPixmap src(res(path));
    if (src.isNull())
        return new QPixmap();
    return new QPixmap(src.scaled(scaled(w), scaled(h), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Normal pixmap from the path itself, active from its "_down" variant, selected from its "_on"
// variant (the suffix goes before ".png").
QIcon* tripleIcon(const char* path)
{
    const QString normal = QString::fromLatin1(path);
    // Drops the four characters of ".png", so "open.png" leads to "open_down.png" and
    // "open_on.png". A path with a suffix of another length would give wrong names.
    const QString stem = normal.chopped(4);
    auto* icon = new QIcon();
    const auto add = [&](const QString& file, QIcon::Mode mode) {
        if (!QFile::exists(file))
            qDebug() << "image resource missing:" << file;
        // QIcon ignores a null pixmap, so when a variant is missing the mode falls back to one of
        // the pictures that were added.
        icon->addPixmap(QPixmap(file), mode);
    };
    add(normal, QIcon::Normal);
    add(stem + QStringLiteral("_down.png"), QIcon::Active);
    add(stem + QStringLiteral("_on.png"), QIcon::Selected);
    return icon;
}

// One picture serves the modes named. For a mode left out, QIcon derives a picture from those it
// has.
QIcon* modeIcon(const char* path, std::initializer_list<QIcon::Mode> modes)
{
    auto* icon = new QIcon();
    const QPixmap pm(res(path));
    for (QIcon::Mode m : modes)
        icon->addPixmap(pm, m);
    return icon;
}

// Written with release and read with acquire, so a thread that sees the cache open also sees what
// was written before it was opened.
std::atomic<bool> s_bCacheOpen {false};

// The movie is returned without being started; starting it is left to the user of the entry.
QMovie* busyMovie()
{
    auto* movie = new QMovie(res(":/res/res/mac/gif/artwork_run.gif"));
    movie->setScaledSize(QSize(scaled(32), scaled(32)));
    return movie;
}

} // namespace

bool ImageCacheOpen()
{
    return s_bCacheOpen.load(std::memory_order_acquire);
}

// A static inside the function is constructed at the first call, and safely so from several
// threads, which makes it usable whatever the order in which globals are initialised.
std::mutex& ImageCacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Each entry keeps how it is made; nothing is read from the resources until it is asked for.
CCachedImage<QPixmap> g_xDefX([] { return pixmap(":/res/res/mac/list/artwork_def.png", 100, 100); });
CCachedImage<QPixmap> g_xFailedX([] { return pixmap(":/res/res/mac/list/artwork_failed.png", 100, 100); });
CCachedImage<QIcon> g_pimgDef([] { return new QIcon(res(":/res/res/mac/list/artwork_def.png")); });
CCachedImage<QIcon> g_pimgFailed([] { return new QIcon(res(":/res/res/mac/list/artwork_failed.png")); });
CCachedImage<QImage> g_pimgbl([] { return new QImage(res(":/res/res/mac/list/label_bl.png")); });
CCachedImage<QImage> g_pimgbc([] { return new QImage(res(":/res/res/mac/list/label_bc.png")); });
CCachedImage<QImage> g_pimgbr([] { return new QImage(res(":/res/res/mac/list/label_br.png")); });
CCachedImage<QMovie> g_pMovie(busyMovie);
// Disabled is named as well, because QIcon would otherwise show a greyed version of the normal
// picture.
CCachedImage<QIcon> g_pOK([] {
    return modeIcon(":/res/res/mac/list/complete.png", {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled});
});
CCachedImage<QIcon> g_pFailed([] { return new QIcon(res(":/res/res/mac/list/failed.png")); });
// An icon made from a GIF is a still picture; the animated one is g_pMovie.
CCachedImage<QIcon> g_pRun([] { return new QIcon(res(":/res/res/mac/list/samllloading.gif")); });
CCachedImage<QIcon> g_pIconNull([] { return new QIcon(); });
CCachedImage<QIcon> g_pIconPause([] { return tripleIcon(":/res/res/mac/button/playing.png"); });
CCachedImage<QIcon> g_pIconPlay([] { return modeIcon(":/res/res/mac/button/play_on.png", {QIcon::Selected}); });
CCachedImage<QIcon> g_pReset([] { return modeIcon(":/res/res/mac/button/reset_down.png", {QIcon::Disabled}); });
CCachedImage<QIcon> g_pOpen([] { return tripleIcon(":/res/res/mac/button/open.png"); });
CCachedImage<QIcon> g_pScaniTunes([] { return tripleIcon(":/res/res/mac/button/sit.png"); });
CCachedImage<QIcon> g_pAdd([] { return tripleIcon(":/res/res/mac/button/add.png"); });
CCachedImage<QIcon> g_pDel([] { return tripleIcon(":/res/res/mac/button/del.png"); });
CCachedImage<QPixmap> g_pimgCheck([] { return pixmap(":/res/res/mac/list/check.png", 14, 15); });
CCachedImage<QPixmap> g_pimgUnCheck([] { return pixmap(":/res/res/mac/list/uncheck.png", 14, 15); });
CCachedImage<QPixmap> g_pimgSelectBut([] { return pixmap(":/res/res/mac/list/expand.png", 24, 24); });
CCachedImage<QPixmap> g_pimgArLoad([] { return pixmap(":/res/res/mac/list/artwork_load.png", 100, 100); });
CCachedImage<QPixmap> g_pimgUncheckLoad([] {
    return pixmap(":/res/res/mac/list/artwork_load_uncheck.png", 100, 100);
});

// Only sets the flag, so opening costs nothing however many entries there are.
void CreateImage()
{
    s_bCacheOpen.store(true, std::memory_order_release);
}

void DestroyImage()
{
    // Held until the last entry is released, so code that takes this mutex sees the cache either
    // before the closing or after it, not half released.
    std::lock_guard<std::mutex> lock(ImageCacheMutex());
    s_bCacheOpen.store(false, std::memory_order_release);
    // Stopped before its entry is released below. The test covers an entry that holds no movie.
    if (QMovie* movie = g_pMovie.peek())
        movie->stop();
    // The list is kept by hand: an entry added above needs its own line here.
    g_xDefX.release();
    g_xFailedX.release();
    g_pimgDef.release();
    g_pimgFailed.release();
    g_pimgbl.release();
    g_pimgbc.release();
    g_pimgbr.release();
    g_pMovie.release();
    g_pOK.release();
    g_pFailed.release();
    g_pRun.release();
    g_pIconNull.release();
    g_pIconPause.release();
    g_pIconPlay.release();
    g_pReset.release();
    g_pOpen.release();
    g_pScaniTunes.release();
    g_pAdd.release();
    g_pDel.release();
    g_pimgCheck.release();
    g_pimgUnCheck.release();
    g_pimgSelectBut.release();
    g_pimgArLoad.release();
    g_pimgUncheckLoad.release();
}
