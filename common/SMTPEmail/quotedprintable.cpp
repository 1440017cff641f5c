/*
 * Codes bytes to quoted-printable text and back with no knowledge of lines; a soft break in the
 * input of decode() is therefore not joined but passes through as its characters.
 */
#include "quotedprintable.h"

QString QuotedPrintable::encode(const QByteArray& input)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    // Three characters per byte is the worst case.
    out.reserve(input.size() * 3);
    for (const char c : input) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b <= 126 && b != '=') {
            out += QLatin1Char(c);
        } else {
            out += QLatin1Char('=');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0x0f]);
        }
    }
    return out;
}

namespace {
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    // Lower-case digits are refused, so "=3d" stays as three characters while "=3D" gives "=".
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

QByteArray QuotedPrintable::decode(const QString& input)
{
    QByteArray out;
    out.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        // Two more characters must exist, or reading them would pass the end; "a=4" comes back
        // unchanged.
        if (input.at(i) == QLatin1Char('=') && i + 2 < input.size()) {
            const int hi = hexValue(input.at(i + 1));
            const int lo = hexValue(input.at(i + 2));
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>((hi << 4) | lo);
                i += 2;
                continue;
            }
        }
        out += static_cast<char>(input.at(i).unicode() & 0xff);
    }
    return out;
}
