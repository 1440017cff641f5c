// Quoted-printable byte coding (RFC 2045 6.7) without line breaks; MimeContentFormatter adds the
// soft breaks. Stateless.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QuotedPrintable : public QObject {
    Q_OBJECT
public:
    // Bytes 32..126 except "=" stay as they are; every other byte becomes "=" and two upper-case
    // hex digits (CR and LF included).
    static QString encode(const QByteArray& input);
    // "=" and two hex digits give their byte; anything else gives its low eight bits. An "=" that
    // is not followed by two hex digits is kept as a literal "=".
    static QByteArray decode(const QString& input);
};
