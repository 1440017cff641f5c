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

namespace {

const QString kBOpen = QStringLiteral("=?utf-8?B?");
const QString kQOpen = QStringLiteral("=?utf-8?Q?");
const QString kClose = QStringLiteral("?=");

// The text of a Q word without its delimiters.
QString qText(const QString& value)
{
    // A Q word may stand in a display name, where an address separator such as "," or "<" left
    // in clear would split the mailbox: those are encoded like ":".
    static const QString specials = QStringLiteral("?_()<>[]:;@\\,.\"");
    const QString encoded = QuotedPrintable::encode(value.toUtf8());
    QString out;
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
    return out;
}

// Splits value into runs of whole characters (a surrogate pair stays together) whose encoded
// size, as measured by size(), stays within room; each run is encoded by word().
template <typename Size, typename Word>
QStringList splitWords(const QString& value, qsizetype room, Size size, Word word)
{
    QStringList words;
    QString run;
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype n = value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const QString next = run + value.mid(i, n);
        if (!run.isEmpty() && size(next) > room) {
            words.append(word(run));
            run = value.mid(i, n);
        } else {
            run = next;
        }
        i += n;
    }
    words.append(word(run));
    return words;
}

} // namespace

QString qWord(const QString& value)
{
    return kQOpen + qText(value) + kClose;
}

QStringList bWords(const QString& value)
{
    const qsizetype room = kMaxWord - kBOpen.size() - kClose.size();
    return splitWords(value, room,
                      [](const QString& run) { return (run.toUtf8().size() + 2) / 3 * 4; },
                      [](const QString& run) { return bWord(run); });
}

QStringList qWords(const QString& value)
{
    const qsizetype room = kMaxWord - kQOpen.size() - kClose.size();
    return splitWords(value, room, [](const QString& run) { return qText(run).size(); },
                      [](const QString& run) { return qWord(run); });
}

QString fold(const QString& head, const QStringList& tokens, bool* fits)
{
    QString out;
    QString line = head;
    bool ok = true;
    bool hasToken = false;   // never fold before the first word: no line of blanks only
    for (const QString& token : tokens) {
        if (!token.isEmpty() && hasToken && line.size() + 1 + token.size() > kFoldAt) {
            ok = ok && line.size() <= kFoldAt;
            out += line + QLatin1String("\r\n");
            line.clear();
        }
        line += QLatin1Char(' ') + token;
        hasToken = hasToken || !token.isEmpty();
    }
    ok = ok && line.size() <= kFoldAt;
    if (fits)
        *fits = ok;
    return out + line;
}

} // namespace mimeheader
