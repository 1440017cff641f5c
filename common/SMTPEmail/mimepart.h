// One MIME body part: its header fields, its content bytes and the transfer encoding. The part
// text is built by prepare() on the first toString() and cached. Single-threaded: a part is built,
// written and destroyed on one thread.
#pragma once

#include "mimecontentformatter.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class MimePart : public QObject {
    Q_OBJECT
public:
    enum Encoding : int { _7Bit = 0, _8Bit = 1, Base64 = 2, QuotedPrintable = 3 };

    explicit MimePart(QObject* parent = nullptr);
    ~MimePart() override;

    void setContent(const QByteArray& content) { m_content = content; }
    const QByteArray& getContent() const { return m_content; }

    // Extra header lines, each ending in CRLF (set by the program, never from outside text).
    void setHeader(const QString& header) { m_header = header; }
    const QString& getHeader() const { return m_header; }
    void addHeaderLine(const QString& line);

    void setContentId(const QString& id) { m_contentId = id; }
    const QString& getContentId() const { return m_contentId; }
    void setContentName(const QString& name) { m_contentName = name; }
    const QString& getContentName() const { return m_contentName; }
    void setContentType(const QString& type) { m_contentType = type; }
    const QString& getContentType() const { return m_contentType; }
    void setCharset(const QString& charset) { m_charset = charset; }
    const QString& getCharset() const { return m_charset; }
    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    Encoding getEncoding() const { return m_encoding; }

    MimeContentFormatter& getContentFormatter() { return m_formatter; }

    virtual QString toString();
    virtual void prepare();

protected:
    // Builds the part text with the given transfer encoding. keepLineBreaks (quoted-printable
    // only) keeps the content's CRLFs as hard line breaks instead of encoding them.
    void buildPartText(Encoding encoding, bool keepLineBreaks = false);

    QString m_header;
    QByteArray m_content;
    QString m_contentId;
    QString m_contentName;
    QString m_contentType;
    QString m_charset;
    QString m_boundary;
    Encoding m_encoding = _7Bit;
    QString m_mimeString;
    bool m_prepared = false;
    MimeContentFormatter m_formatter{76};
};
