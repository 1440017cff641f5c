/*
 * Lays a translucent mask over another widget with a small picture in its middle: an animation
 * while work goes on, a still picture when it is done. SetFash chooses between the two, takes over
 * the covered widget's geometry and shows the overlay, while Start and Stop only run or halt the
 * animation. The mask and the still picture are made at first use and kept until the destructor.
 */
#include "analywidget.h"

#include "commonui.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

int scaled(double px)
{
    return static_cast<int>(px * g_dscale);
}

} // namespace

CAnalyWidget::CAnalyWidget(QWidget* covered, QWidget* parent) : QWidget(parent), m_pCovered(covered)
{
    const QSize picture(scaled(60), scaled(60));
    m_pLabel = new QLabel(this);
    m_pLabel->setMinimumSize(picture);
    m_pLabel->setMaximumSize(picture);

    m_pMovie = new QMovie(QStringLiteral(":/res/res/mac/gif/bigloading.gif"), QByteArray());
    m_pMovie->setScaledSize(picture);
    m_pLabel->setMovie(m_pMovie);

    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(m_pLabel, 128);
    column->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addStretch();
    row->addLayout(column, 4);
    row->addStretch();
}

CAnalyWidget::~CAnalyWidget()
{
    delete m_pMask;
    // The movie is stopped and taken off the label before it is deleted, so the label never refers
    // to a dead movie. The covered widget is not owned and stays.
    m_pMovie->stop();
    m_pLabel->setMovie(nullptr);
    delete m_pMovie;
    delete m_pLabel;
    delete m_pDone;
}

namespace {

// The colour of a picture all of whose pixels are the same, or an invalid colour.
QColor OneColour(const QImage& image)
{
    if (image.isNull())
        return QColor();
    // In this format each pixel is one 32-bit QRgb, which is what lets the scan lines below be
    // read as QRgb arrays.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (line[x] != first)
                return QColor();
    }
    return QColor::fromRgba(first);
}

} // namespace

void CAnalyWidget::PaintMask(QPainter& painter)
{
    // The mask is one translucent colour: painted as that colour it costs no picture of the
    // overlay's size for as long as the window lives.
    if (!m_pMask && !m_maskColour.isValid()) {
        const QImage picture(QStringLiteral(":/res/res/mac/label/blackmask.png"));
        m_maskColour = OneColour(picture);
        // A picture that cannot be read ends up here too: m_pMask then holds a null image, which
        // paints nothing, and the load is not tried again at each paint.
        if (!m_maskColour.isValid())
            m_pMask = new QImage(picture.scaled(scaled(798), scaled(431), Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation));
    }
    const QRect all(0, 0, width(), height());
    if (m_pMask)
        painter.drawImage(all, *m_pMask);
    else
        painter.fillRect(all, m_maskColour);
}

const QPixmap& CAnalyWidget::Done()
{
    if (!m_pDone)
        m_pDone = new QPixmap(QPixmap(QStringLiteral(":/res/res/mac/label/fixallok.png"))
                                  .scaled(QSize(scaled(60), scaled(60)), Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation));
    return *m_pDone;
}

void CAnalyWidget::SetFash(bool working)
{
    // Stopped in both cases, so that a new working phase plays from the first frame.
    m_pMovie->stop();
    if (working) {
        setFocus(Qt::OtherFocusReason);
        m_pLabel->setMovie(m_pMovie);
        m_pMovie->start();
    } else {
        m_pLabel->setMovie(nullptr);
        m_pLabel->setPixmap(Done());
    }
    // A geometry is relative to the widget's parent, so the overlay lies exactly on the covered
    // widget only if both have the same parent.
    if (m_pCovered)
        setGeometry(m_pCovered->geometry());
    show();
}

void CAnalyWidget::Start()
{
    m_pMovie->start();
}

void CAnalyWidget::Stop()
{
    m_pMovie->stop();
}

void CAnalyWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintMask(painter);
}
