#include "mimeheader.h"

#include "quotedprintable.h"

namespace mimeheader {

QString stripControls(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Separator_Line
            || cat == QChar::Separator_Paragraph)
            continue;
        out += c;
    }
    return out;
}

bool isAscii(const QString& value)
{
    for (const QChar c : value) {
        if (c.unicode() > 127)
            return false;
    }
    return true;
}

QString bWord(const QString& value)
{
    return QLatin1String("=?utf-8?B?") + QString::fromLatin1(value.toUtf8().toBase64())
           + QLatin1String("?=");
}

QString qWord(const QString& value)
{
    const QString encoded = QuotedPrintable::encode(value.toUtf8());
    QString out = QStringLiteral("=?utf-8?Q?");
    for (const QChar c : encoded) {
        switch (c.unicode()) {
        case u' ': out += QLatin1Char('_'); break;
        case u':': out += QLatin1String("=3A"); break;
        case u'?': out += QLatin1String("=3F"); break;
        case u'_': out += QLatin1String("=5F"); break;
        default: out += c; break;
        }
    }
    return out + QLatin1String("?=");
}

} // namespace mimeheader
