/*
 * Prepares text for mail: line breaks become CRLF, then line length decides whether the chosen
 * encoding stays or quoted-printable takes over.
 */
#include "mimetext.h"

namespace {

constexpr qsizetype kMaxLineOctets = 998;

QByteArray withCrlf(const QString& text)
{
    QString t = text;
    // Pairs shrink to LF first so each counts as one break: "a\r\nb\rc" becomes "a\nb\nc", then
    // "a\r\nb\r\nc".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t.toUtf8();
}

bool hasLongLine(const QByteArray& crlfText)
{
    qsizetype start = 0;
    while (start <= crlfText.size()) {
        qsizetype end = crlfText.indexOf("\r\n", start);
        if (end < 0)
            end = crlfText.size();
        if (end - start > kMaxLineOctets)
            return true;
        start = end + 2;
    }
    return false;
}

} // namespace

MimeText::MimeText(const QString& text, QObject* parent) : MimePart(parent), m_text(text)
{
    m_contentType = QStringLiteral("text/plain");
    m_charset = QStringLiteral("utf-8");
    m_encoding = _8Bit;
}

MimeText::~MimeText() = default;

void MimeText::prepare()
{
    m_content = withCrlf(m_text);
    // m_encoding stays as set, so a later prepare() with shorter lines goes back to it.
    if ((m_encoding == _7Bit || m_encoding == _8Bit) && hasLongLine(m_content))
        buildPartText(QuotedPrintable, true);
    else
        buildPartText(m_encoding);
}
