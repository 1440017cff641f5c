// Wraps encoded part content into lines: plain mode for Base64 (hard CRLF every maxLength
// characters), quoted-printable mode with "=" CRLF soft breaks that never split an "=XX" triplet.
#pragma once

#include <QObject>
#include <QString>

class MimeContentFormatter : public QObject {
    Q_OBJECT
public:
    explicit MimeContentFormatter(int maxLength = 76, QObject* parent = nullptr);

    QString format(const QString& content, bool quotedPrintable = false) const;

    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }

private:
    int m_maxLength;
};
