/*
 * Builds the fixed-size About dialog and the link labels in it. The constructor does all the work,
 * and sizes are taken from g_dscale at that moment, so a later change of scale is not followed.
 * The support string goes through SupportAddress, which yields a link target or an empty string.
 * CLabelPress keeps that target apart from the text it shows, and a press hands it to the desktop.
 */
#include "about.h"

#include "commonui.h"
#include "config.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Truncates rather than rounds: at a scale of 1.25, 15 becomes 18, not 19.
int scaled(double px)
{
    return static_cast<int>(px * g_dscale);
}

QPixmap picture(const char* path, int w, int h)
{
    return QPixmap(QLatin1String(path)).scaled(scaled(w), scaled(h), Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
}

} // namespace

CLabelPress::CLabelPress(const QString& address, const QString& text, QWidget* parent)
    : QLabel(parent), m_strAddress(address)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(scaled(300));
    setMaximumWidth(scaled(300));

    const QFontMetrics fm(font());
    const int width = scaled(300);
    const QString dots = QStringLiteral("...");
    // Room for the dots is reserved only when the text is too wide, so available != width later
    // doubles as the "was shortened" flag.
    const int available = fm.horizontalAdvance(text) > width ? width - fm.horizontalAdvance(dots)
                                                             : width;
    QString shown = text;
    // Cuts from the middle, so both ends of an address stay readable.
    while (!shown.isEmpty() && fm.horizontalAdvance(shown) > available)
        shown.remove(shown.size() / 2, 1);
    if (available != width) {
        // This index is exactly where the last character was cut: "abcdefg" reduced to "abcfg" has
        // size 5, so the dots go in at 3, giving "abc...fg".
        shown.insert((shown.size() + 1) / 2, dots);
        setToolTip(text);
    }
    setTextFormat(Qt::RichText);
    // Escaped only now, after measuring, because entities such as &amp; would distort the widths
    // and could be cut in half.
    setText(QStringLiteral("<u><font color=#4F94CD>%1</font></u>").arg(shown.toHtmlEscaped()));
}

void CLabelPress::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (!m_strAddress.isEmpty())
        QDesktopServices::openUrl(QUrl::fromEncoded(m_strAddress.toLocal8Bit()));
}

QString CAbout::SupportAddress(const QString& support)
{
    const QString scheme = QUrl(support).scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return support;
    // Only a plain address becomes "mailto:": no query, no header, no other scheme.
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9.!#$%&'*+/=^_`{|}~-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+")));
    // The pattern is anchored, so the whole string must match, and the domain needs a dot: "a@b"
    // is refused.
    if (address.match(support).hasMatch())
        return QStringLiteral("mailto:") + support;
    // An empty target leaves the label visible, but pressing it opens nothing.
    return QString();
}

CAbout::CAbout(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setMinimumSize(scaled(620), scaled(250));
    setMaximumSize(scaled(620), scaled(250));
    setWindowTitle(tr("About"));

    m_pIcon = new QLabel(this);
    m_pIcon->setPixmap(picture(":/res/res/mac/label/icon.png", 128, 128));
    m_pIcon->setFixedSize(scaled(128), scaled(128));
    m_pLogo = new QLabel(this);
    m_pLogo->setPixmap(picture(":/res/res/mac/label/vorniklogo.png", 57, 15));
    m_pName = new QLabel(tr("Melodrix"), this);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    bold.setPointSize(30);
    m_pName->setFont(bold);
    const bool arabic = CConfig::instance()->GetLanguage() == QLatin1String("ar");
    m_pVersion = new QLabel(arabic ? QStringLiteral("        ") + g_strVersion : g_strVersion, this);
    m_pCredit = new QLabel(tr("Music database powered by ACRCloud"), this);
    m_pSupport = new CLabelPress(SupportAddress(SUPPORT), SUPPORT, this);
    m_pHome = new CLabelPress(HOME, HOME, this);

    auto* form = new QFormLayout;
    form->addRow(tr("Version:"), m_pVersion);
    form->addRow(tr("Support:"), m_pSupport);
    form->addRow(tr("Home Page:"), m_pHome);
    form->setSpacing(0);
    form->setFormAlignment(Qt::AlignLeft);
    auto* column = new QVBoxLayout;
    column->addWidget(m_pLogo, 4);
    column->addWidget(m_pName, 4);
    column->addSpacing(20);
    column->addStretch();
    column->addLayout(form);
    column->addSpacing(10);
    column->addWidget(m_pCredit, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pIcon);
    layout->addSpacing(10);
    layout->addLayout(column);
    SetRTL(this);
}
