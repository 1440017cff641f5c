// A text/plain part in UTF-8, 8bit. Line breaks are sent as CRLF; a line longer than SMTP's 998
// octets switches the part to quoted-printable so no relay has to break it.
#pragma once

#include "mimepart.h"

class MimeText : public MimePart {
    Q_OBJECT
public:
    explicit MimeText(const QString& text = QString(), QObject* parent = nullptr);
    ~MimeText() override;

    void setText(const QString& text) { m_text = text; }
    const QString& getText() const { return m_text; }

    void prepare() override;

protected:
    QString m_text;
};
