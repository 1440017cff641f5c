/*
 * Copies the text character by character, counting the current line's length and breaking before a
 * character that would overrun it.
 */
#include "mimecontentformatter.h"

MimeContentFormatter::MimeContentFormatter(int maxLength, QObject* parent)
    : QObject(parent), m_maxLength(maxLength)
{
}

QString MimeContentFormatter::format(const QString& content, bool quotedPrintable) const
{
    QString out;
    out.reserve(content.size() + content.size() / qMax(1, m_maxLength) * 3 + 3);
    int chars = 0;
    if (!quotedPrintable) {
        for (const QChar c : content) {
            if (chars >= m_maxLength) {
                out += QLatin1String("\r\n");
                chars = 0;
            }
            out += c;
            ++chars;
        }
        return out;
    }
    for (const QChar c : content) {
        if (c == QLatin1Char('\n')) {
            out += c;
            chars = 0;
            continue;
        }
        // Keeps one column for the soft break's "=": at 76, a triplet starting after 72 characters
        // ends at 75, but after 73 it moves to the next line.
        if (chars >= m_maxLength - 1 || (c == QLatin1Char('=') && chars >= m_maxLength - 3)) {
            out += QLatin1String("=\r\n");
            chars = 0;
        }
        out += c;
        ++chars;
    }
    return out;
}
