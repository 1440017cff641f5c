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
    // A Q word may stand in a display name, where an address separator such as "," or "<" left
    // in clear would split the mailbox: those are encoded like ":".
    static const QString specials = QStringLiteral("?_()<>[]:;@\\,.\"");
    const QString encoded = QuotedPrintable::encode(value.toUtf8());
    QString out = QStringLiteral("=?utf-8?Q?");
    for (const QChar c : encoded) {
        if (c == QLatin1Char(' '))
            out += QLatin1Char('_');
        else if (specials.contains(c))
            out += QStringLiteral("=%1")
                       .arg(static_cast<uint>(c.unicode()), 2, 16, QLatin1Char('0'))
                       .toUpper();
        else
            out += c;
    }
    return out + QLatin1String("?=");
}

} // namespace mimeheader
