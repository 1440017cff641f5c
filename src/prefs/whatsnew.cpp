/*
 * Builds the dialog that shows a version text, release notes and an action button leading to a
 * download page. The owner fills it through the setters; a click on the action button hands the
 * stored address to the system browser and closes the dialog.
 */
#include "whatsnew.h"

#include "appInfo.h"
#include "common.h"
#include "commonui.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kIcon = QStringLiteral(":/res/res/mac/label/icon.png");

// Scales a design size by g_dscale and cuts the fraction: 80 at 1.25 gives 100.
int px(int n)
{
    return static_cast<int>(n * g_dscale);
}

} // namespace

DialogIcon::DialogIcon(QWidget* parent) : QWidget(parent) {}

QSize DialogIcon::sizeHint() const
{
    // The size can come out below 50 by 50 but not above it; the Fixed policy set in WhatsNew
    // holds the widget to it.
    return QIcon(kIcon).actualSize(QSize(50, 50));
}

void DialogIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QIcon(kIcon).paint(&painter, rect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

WhatsNew::WhatsNew(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(px(480), px(320));
    SetRTL(this);

    m_pIcon = new DialogIcon(this);
    m_pIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pVersion = new QLabel(this);
    m_pVersion->setMinimumHeight(px(80));
    // Plain text keeps markup in the version string from being rendered.
    m_pVersion->setTextFormat(Qt::PlainText);
    m_pVersion->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->setSpacing(px(20));
    top->addWidget(m_pIcon);
    top->addWidget(m_pVersion);

    m_pWhatsNew = new QTextBrowser(this);
    m_pWhatsNew->setReadOnly(true);
    // Clicking a link in the notes neither navigates nor opens a browser.
    m_pWhatsNew->setOpenLinks(false);

    m_pAction = new QPushButton(this);
    m_pAction->setMinimumWidth(px(80));
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setMinimumWidth(px(80));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(px(10), px(10), px(10), px(5));
    bottom->setSpacing(px(20));
    bottom->addStretch();
    bottom->addWidget(m_pAction);
    bottom->addWidget(m_pCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pWhatsNew);
    layout->addLayout(bottom);

    connect(m_pAction, &QPushButton::clicked, this, &WhatsNew::download);
    connect(m_pCancel, &QPushButton::clicked, this, &QWidget::close);
}

void WhatsNew::setVersionInfo(const QString& text)
{
    m_pVersion->setText(text);
}

void WhatsNew::setWhatsNew(const QString& text)
{
    m_pWhatsNew->setPlainText(text);
}

void WhatsNew::setDownloadUrl(const QString& url)
{
    m_strUrl = url;
}

void WhatsNew::setButtonText(const QString& text)
{
    m_pAction->setText(text);
}

// Kind 1 shows the button and replaces its text, so a setButtonText meant to last must come after
// it. Kind 0 leaves the button as it is; any other kind hides it.
void WhatsNew::setInformation(int kind, bool)
{
    if (kind == 1) {
        m_pAction->setText(tr("Update"));
        m_pAction->show();
    } else if (kind != 0) {
        m_pAction->hide();
    }
}

void WhatsNew::download()
{
    // Only a strictly valid https address with a host is opened. Anything else is dropped without
    // a message, and the dialog closes in both cases.
    const QUrl url(m_strUrl, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
    close();
}
