// One mail message: header block (From, To, Cc, Subject, MIME-Version) and its content part.
// Addresses and parts are not owned, except the multipart/related content the message creates
// itself. Header values from outside cannot break a header line: control characters are removed
// and non-ASCII text goes into RFC 2047 encoded words. Header lines are folded at 78 characters
// and encoded words hold at most 75, so a long name or subject never makes a line longer than
// the 998 octets mail allows. Single-threaded.
#pragma once

#include "emailaddress.h"
#include "mimepart.h"

#include <QList>
#include <QObject>
#include <QStringList>

class MimeMessage : public QObject {
    Q_OBJECT
public:
    enum RecipientType : int { To = 0, Cc = 1, Bcc = 2 };

    explicit MimeMessage(bool createAutoMimeContent = true, QObject* parent = nullptr);
    ~MimeMessage() override;

    void setSender(EmailAddress* sender) { m_sender = sender; }
    EmailAddress* getSender() const { return m_sender; }
    void addRecipient(EmailAddress* rcpt, RecipientType type = To);
    void addTo(EmailAddress* rcpt) { m_to.append(rcpt); }
    void addCc(EmailAddress* rcpt) { m_cc.append(rcpt); }
    void addBcc(EmailAddress* rcpt) { m_bcc.append(rcpt); }
    const QList<EmailAddress*>& getRecipients(RecipientType type = To) const;

    void setSubject(const QString& subject) { m_subject = subject; }
    const QString& getSubject() const { return m_subject; }
    // How display names and the subject are written: Base64 or QuotedPrintable give encoded
    // words; any other value writes ASCII text as it is (non-ASCII still as a B word).
    void setHeaderEncoding(MimePart::Encoding encoding) { m_hEncoding = encoding; }
    MimePart::Encoding getHeaderEncoding() const { return m_hEncoding; }

    void setContent(MimePart* content);
    MimePart* getContent() const { return m_content; }
    void addPart(MimePart* part);
    QList<MimePart*> getParts() const;

    virtual QString toString();

private:
    QStringList mailbox(const EmailAddress& address) const;
    QStringList headerWords(const QString& text, bool quoteSpecials) const;

    EmailAddress* m_sender = nullptr;
    QList<EmailAddress*> m_to, m_cc, m_bcc;
    QString m_subject;
    MimePart* m_content = nullptr;
    bool m_autoMimeContentCreated = false;
    MimePart::Encoding m_hEncoding = MimePart::_8Bit;
};
