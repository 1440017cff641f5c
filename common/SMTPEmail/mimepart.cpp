/*
 * Writes one body part as text: header fields, a blank line, then the content in its transfer
 * encoding. toString() calls the virtual prepare() if nothing is cached yet and returns the stored
 * text. prepare() ends in buildPartText(); a subclass can fill m_content or pick another encoding
 * before that call.
 */
#include "mimepart.h"

#include "mimeheader.h"
#include "quotedprintable.h"

#include <cstring>

namespace {

const char* encodingWord(MimePart::Encoding e)
{
    switch (e) {
    case MimePart::_7Bit: return "7bit";
    case MimePart::_8Bit: return "8bit";
    case MimePart::Base64: return "base64";
    case MimePart::QuotedPrintable: return "quoted-printable";
    }
    return "8bit";
}

QByteArray upToZero(const QByteArray& bytes)
{
    // The 7bit and 8bit bodies end before the first zero byte; Base64 and quoted-printable encode
    // the whole array.
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// A quoted-string value: controls stripped, quotes and backslashes escaped, non-ASCII as an
// encoded word (the common practice for attachment names).
QString quotedValue(const QString& value)
{
    QString v = mimeheader::stripControls(value);
    if (!mimeheader::isAscii(v))
        return mimeheader::bWord(v);
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return v;
}

// The content name as a Content-Type parameter, after a line of lineSoFar characters. A name
// that fits the line is written quoted (non-ASCII as an encoded word, the common practice); a
// longer one as RFC 2231 continuations of percent-encoded UTF-8, one segment per folded line.
QString nameParameter(const QString& name, qsizetype lineSoFar)
{
    const QString value = quotedValue(name);
    const QString quoted = QLatin1String("; name=\"") + value + QLatin1Char('"');
    if (lineSoFar + quoted.size() <= mimeheader::kFoldAt)
        return quoted;
    static const char hex[] = "0123456789ABCDEF";
    // The stripped name is encoded here, not value, whose backslash escapes belong to the quoted
    // form.
    const QByteArray bytes = mimeheader::stripControls(name).toUtf8();
    QString out;
    QString segment;
    int index = 0;
    auto head = [&index] {
        return QStringLiteral(" name*%1*=").arg(index)
               + (index == 0 ? QStringLiteral("utf-8''") : QString());
    };
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // strchr() also matches the terminating zero, hence the b != 0 test. Other bytes are
        // percent-encoded: é is C3 A9 in UTF-8 and gives %C3%A9.
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')
                           || (b < 128 && std::strchr("!#$&+-.^_`|~", b) && b != 0);
        const QString piece = plain ? QString(QLatin1Char(c))
                                    : QStringLiteral("%") + QLatin1Char(hex[b >> 4])
                                          + QLatin1Char(hex[b & 0x0f]);
        // The extra 1 is room for the semicolon that ends the line. The first head takes 16
        // characters, so its segment holds at most 61; later heads with a one-digit index take 9
        // and leave 68. A piece is added whole, so %C3 is not split.
        if (!segment.isEmpty() && head().size() + segment.size() + piece.size() + 1 > mimeheader::kFoldAt) {
            out += QLatin1String(";\r\n") + head() + segment;
            segment.clear();
            ++index;
        }
        segment += piece;
    }
    return out + QLatin1String(";\r\n") + head() + segment;
}

// Quoted-printable with the content's own line breaks kept as hard breaks; whitespace at a line
// end is encoded so that transports that trim it cannot change the text.
QString encodeKeepingLines(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        const bool hadCr = line.endsWith('\r') && i + 1 < lines.size();
        if (hadCr)
            line.chop(1);
        QString enc = QuotedPrintable::encode(line);
        // encode() leaves blanks as they are but already turns a tab into =09, so a blank is the
        // one case left: "a \r\nb" gives "a=20\r\nb".
        if (enc.endsWith(QLatin1Char(' ')))
            enc.replace(enc.size() - 1, 1, QLatin1String("=20"));
        out += enc;
        if (i + 1 < lines.size())
            out += hadCr ? QLatin1String("\r\n") : QLatin1String("=0A\r\n");
    }
    return out;
}

} // namespace

MimePart::MimePart(QObject* parent) : QObject(parent) {}

MimePart::~MimePart() = default;

void MimePart::addHeaderLine(const QString& line)
{
    m_header += mimeheader::stripControls(line) + QLatin1String("\r\n");
}

QString MimePart::toString()
{
    // The setters do not clear m_prepared, so a change made after the first call shows only once
    // prepare() is called again.
    if (!m_prepared)
        prepare();
    return m_mimeString;
}

void MimePart::prepare()
{
    buildPartText(m_encoding);
}

void MimePart::buildPartText(Encoding encoding, bool keepLineBreaks)
{
    QString s = QLatin1String("Content-Type: ") + mimeheader::stripControls(m_contentType);
    if (!m_contentName.isEmpty())
        s += nameParameter(m_contentName, s.size());
    if (!m_charset.isEmpty())
        s += QLatin1String("; charset=") + mimeheader::stripControls(m_charset);
    // Written unquoted, which fits the hex digits MimeMultiPart uses; a boundary with blanks or
    // specials would need quotes.
    if (!m_boundary.isEmpty())
        s += QLatin1String("; boundary=") + m_boundary;
    s += QLatin1String("\r\n");
    s += QLatin1String("Content-Transfer-Encoding: ") + QLatin1String(encodingWord(encoding))
         + QLatin1String("\r\n");
    if (!m_contentId.isEmpty())
        s += QLatin1String("Content-ID: <") + mimeheader::stripControls(m_contentId)
             + QLatin1String(">\r\n");
    // m_header must be empty or end in CRLF, because the CRLF after it is the blank line that ends
    // the part's header.
    s += m_header;
    s += QLatin1String("\r\n");

    switch (encoding) {
    case _7Bit:
        s += QString::fromLatin1(upToZero(m_content));
        break;
    case _8Bit:
        // Decoded because the mail travels as a QString; toUtf8() in SmtpClient::sendMessage()
        // gives valid UTF-8 back byte for byte.
        s += QString::fromUtf8(upToZero(m_content));
        break;
    case Base64:
        s += m_formatter.format(QString::fromLatin1(m_content.toBase64()), false);
        break;
    case QuotedPrintable:
        s += m_formatter.format(keepLineBreaks ? encodeKeepingLines(m_content)
                                               : QuotedPrintable::encode(m_content),
                                true);
        break;
    }
    // Inside a multipart the next boundary must start on a line of its own.
    s += QLatin1String("\r\n");
    m_mimeString = s;
    m_prepared = true;
}
