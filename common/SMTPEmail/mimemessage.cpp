/*
 * Puts a mail's addresses, subject and content part together as one text for SmtpClient. Each
 * header value is first cut into tokens by headerWords() or mailbox(), then mimeheader::fold()
 * joins the tokens into lines. The content part writes its own header fields and the blank line
 * before the body, so toString() adds neither. Addresses and parts are kept as plain pointers and
 * read when the text is built, so they must still exist then.
 */
#include "mimemessage.h"

#include "mimeheader.h"
#include "mimemultipart.h"

#include <algorithm>

using mimeheader::stripControls;

MimeMessage::MimeMessage(bool createAutoMimeContent, QObject* parent) : QObject(parent)
{
    if (createAutoMimeContent) {
        m_content = new MimeMultiPart(MimeMultiPart::Related);
        m_autoMimeContentCreated = true;
    }
}

MimeMessage::~MimeMessage()
{
    // The flag is set only while m_content is the multipart made by the constructor; setContent()
    // clears it, and content set by a caller is left alone.
    if (m_autoMimeContentCreated)
        delete m_content;
}

void MimeMessage::addRecipient(EmailAddress* rcpt, RecipientType type)
{
    switch (type) {
    case To: m_to.append(rcpt); break;
    case Cc: m_cc.append(rcpt); break;
    case Bcc: m_bcc.append(rcpt); break;
    }
}

const QList<EmailAddress*>& MimeMessage::getRecipients(RecipientType type) const
{
    switch (type) {
    case Cc: return m_cc;
    case Bcc: return m_bcc;
    default: return m_to;
    }
}

void MimeMessage::setContent(MimePart* content)
{
    if (m_autoMimeContentCreated) {
        m_autoMimeContentCreated = false;
        delete m_content;
    }
    m_content = content;
}

void MimeMessage::addPart(MimePart* part)
{
    // Parts go in only while the content is a multipart; with a single part or null content the
    // call changes nothing.
    if (auto* multi = qobject_cast<MimeMultiPart*>(m_content))
        multi->addPart(part);
}

QList<MimePart*> MimeMessage::getParts() const
{
    if (auto* multi = qobject_cast<MimeMultiPart*>(m_content))
        return multi->getParts();
    if (!m_content)
        return {};
    return {m_content};
}

// Encoded per the header encoding, as the words of one header value; 8bit text that is not
// ASCII still becomes B words, since a header line itself must stay ASCII, and plain text whose
// words are too long to fold within 78 characters becomes B words as well.
QStringList MimeMessage::headerWords(const QString& text, bool quoteSpecials) const
{
    const QString clean = stripControls(text);
    if (m_hEncoding == MimePart::Base64)
        return mimeheader::bWords(clean);
    if (m_hEncoding == MimePart::QuotedPrintable)
        return mimeheader::qWords(clean);
    if (!mimeheader::isAscii(clean))
        return mimeheader::bWords(clean);
    QString shown = clean;
    // A plain name with characters that end or split a mailbox is written quoted.
    static const QString specials = QStringLiteral("()<>[]:;@\\,\"");
    if (quoteSpecials
        && std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return specials.contains(c); })) {
        // Backslashes go first, or those added before quotes would be doubled: a"b\c becomes
        // "a\"b\\c".
        shown.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        shown.replace(QLatin1Char('"'), QLatin1String("\\\""));
        shown = QLatin1Char('"') + shown + QLatin1Char('"');
    }
    const QStringList words = shown.split(QLatin1Char(' '));
    bool fits = false;
    // A trial fold whose text is dropped: one unbroken word of 100 characters cannot fold, so the
    // value goes into B words, built from clean because encoded words take no quoting.
    mimeheader::fold(QStringLiteral("Subject:"), words, &fits);
    return fits ? words : mimeheader::bWords(clean);
}

QStringList MimeMessage::mailbox(const EmailAddress& address) const
{
    QStringList words;
    const QString name = stripControls(address.getName());
    if (!name.isEmpty())
        words = headerWords(name, true);
    words.append(QLatin1Char('<') + stripControls(address.getAddress()) + QLatin1Char('>'));
    return words;
}

QString MimeMessage::toString()
{
    QString s = (m_sender ? mimeheader::fold(QStringLiteral("From:"), mailbox(*m_sender))
                          : QStringLiteral("From:"))
                + QLatin1String("\r\n");

    auto list = [this](const QList<EmailAddress*>& addresses) {
        QStringList words;
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            // The comma joins the previous address token, so a fold cannot put it at a line start.
            // mailbox() gives at least one token, which keeps last() valid.
            if (i > 0)
                words.last() += QLatin1Char(',');
            words += mailbox(*addresses.at(i));
        }
        return words;
    };
    s += (m_to.isEmpty() ? QStringLiteral("To:") : mimeheader::fold(QStringLiteral("To:"), list(m_to)))
         + QLatin1String("\r\n");
    // Bcc addresses stay out of the text; SmtpClient::sendMail() names them in RCPT commands
    // alone.
    if (!m_cc.isEmpty())
        s += mimeheader::fold(QStringLiteral("Cc:"), list(m_cc)) + QLatin1String("\r\n");
    s += mimeheader::fold(QStringLiteral("Subject:"), headerWords(m_subject, false))
         + QLatin1String("\r\n");
    s += QLatin1String("MIME-Version: 1.0\r\n");
    if (m_content)
        s += m_content->toString();
    return s;
}
