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

QPixmap* g_xDefX = nullptr;
QPixmap* g_xFailedX = nullptr;
QIcon* g_pimgDef = nullptr;
QIcon* g_pimgFailed = nullptr;
QImage* g_pimgbl = nullptr;
QImage* g_pimgbc = nullptr;
QImage* g_pimgbr = nullptr;
QMovie* g_pMovie = nullptr;
QIcon* g_pOK = nullptr;
QIcon* g_pFailed = nullptr;
QIcon* g_pRun = nullptr;
QIcon* g_pIconNull = nullptr;
QIcon* g_pIconPause = nullptr;
QIcon* g_pIconPlay = nullptr;
QIcon* g_pReset = nullptr;
QIcon* g_pOpen = nullptr;
QIcon* g_pScaniTunes = nullptr;
QIcon* g_pAdd = nullptr;
QIcon* g_pDel = nullptr;
QPixmap* g_pimgCheck = nullptr;
QPixmap* g_pimgUnCheck = nullptr;
QPixmap* g_pimgSelectBut = nullptr;
QPixmap* g_pimgArLoad = nullptr;
QPixmap* g_pimgUncheckLoad = nullptr;

void SetRTL(QWidget* widget)
{
    if (!widget)
        return;
    if (CConfig::instance()->GetLanguage() == QLatin1String("ar")) {
        widget->setLayoutDirection(Qt::RightToLeft);
        QApplication::setLayoutDirection(Qt::RightToLeft);
    } else if (widget->layoutDirection() == Qt::RightToLeft) {
        widget->setLayoutDirection(Qt::LeftToRight);
    }
}

namespace {

QString res(const char* path)
{
    const QString p = QString::fromLatin1(path);
    if (!QFile::exists(p))
        qDebug() << "image resource missing:" << p;
    return p;
}

int scaled(int px)
{
    return static_cast<int>(px * g_dscale);
}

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
    const QString stem = normal.chopped(4);
    auto* icon = new QIcon();
    const auto add = [&](const QString& file, QIcon::Mode mode) {
        if (!QFile::exists(file))
            qDebug() << "image resource missing:" << file;
        icon->addPixmap(QPixmap(file), mode);
    };
    add(normal, QIcon::Normal);
    add(stem + QStringLiteral("_down.png"), QIcon::Active);
    add(stem + QStringLiteral("_on.png"), QIcon::Selected);
    return icon;
}

QIcon* modeIcon(const char* path, std::initializer_list<QIcon::Mode> modes)
{
    auto* icon = new QIcon();
    const QPixmap pm(res(path));
    for (QIcon::Mode m : modes)
        icon->addPixmap(pm, m);
    return icon;
}

template <typename T>
void release(T*& p)
{
    delete p;
    p = nullptr;
}

} // namespace

void CreateImage()
{
    g_xDefX = pixmap(":/res/res/mac/list/artwork_def.png", 100, 100);
    g_xFailedX = pixmap(":/res/res/mac/list/artwork_failed.png", 100, 100);
    g_pimgDef = new QIcon(res(":/res/res/mac/list/artwork_def.png"));
    g_pimgFailed = new QIcon(res(":/res/res/mac/list/artwork_failed.png"));
    g_pimgbl = new QImage(res(":/res/res/mac/list/label_bl.png"));
    g_pimgbc = new QImage(res(":/res/res/mac/list/label_bc.png"));
    g_pimgbr = new QImage(res(":/res/res/mac/list/label_br.png"));
    g_pMovie = new QMovie(res(":/res/res/mac/gif/artwork_run.gif"));
    g_pMovie->setScaledSize(QSize(scaled(32), scaled(32)));
    g_pOK = modeIcon(":/res/res/mac/list/complete.png",
                     {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled});
    g_pFailed = new QIcon(res(":/res/res/mac/list/failed.png"));
    g_pRun = new QIcon(res(":/res/res/mac/list/samllloading.gif"));
    g_pIconNull = new QIcon();
    g_pIconPause = tripleIcon(":/res/res/mac/button/playing.png");
    g_pIconPlay = modeIcon(":/res/res/mac/button/play_on.png", {QIcon::Selected});
    g_pReset = modeIcon(":/res/res/mac/button/reset_down.png", {QIcon::Disabled});
    g_pOpen = tripleIcon(":/res/res/mac/button/open.png");
    g_pScaniTunes = tripleIcon(":/res/res/mac/button/sit.png");
    g_pAdd = tripleIcon(":/res/res/mac/button/add.png");
    g_pDel = tripleIcon(":/res/res/mac/button/del.png");
    g_pimgCheck = pixmap(":/res/res/mac/list/check.png", 14, 15);
    g_pimgUnCheck = pixmap(":/res/res/mac/list/uncheck.png", 14, 15);
    g_pimgSelectBut = pixmap(":/res/res/mac/list/expand.png", 24, 24);
    g_pimgArLoad = pixmap(":/res/res/mac/list/artwork_load.png", 100, 100);
    g_pimgUncheckLoad = pixmap(":/res/res/mac/list/artwork_load_uncheck.png", 100, 100);
}

void DestroyImage()
{
    if (g_pMovie)
        g_pMovie->stop();
    release(g_xDefX);
    release(g_xFailedX);
    release(g_pimgDef);
    release(g_pimgFailed);
    release(g_pimgbl);
    release(g_pimgbc);
    release(g_pimgbr);
    release(g_pMovie);
    release(g_pOK);
    release(g_pFailed);
    release(g_pRun);
    release(g_pIconNull);
    release(g_pIconPause);
    release(g_pIconPlay);
    release(g_pReset);
    release(g_pOpen);
    release(g_pScaniTunes);
    release(g_pAdd);
    release(g_pDel);
    release(g_pimgCheck);
    release(g_pimgUnCheck);
    release(g_pimgSelectBut);
    release(g_pimgArLoad);
    release(g_pimgUncheckLoad);
}
