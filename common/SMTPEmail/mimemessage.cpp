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

// Encoded per the header encoding; 8bit text that is not ASCII still becomes a B word, since a
// header line itself must stay ASCII.
QString MimeMessage::headerText(const QString& text) const
{
    const QString clean = stripControls(text);
    if (m_hEncoding == MimePart::Base64)
        return mimeheader::bWord(clean);
    if (m_hEncoding == MimePart::QuotedPrintable)
        return mimeheader::qWord(clean);
    if (!mimeheader::isAscii(clean))
        return mimeheader::bWord(clean);
    return clean;
}

QString MimeMessage::mailbox(const EmailAddress& address) const
{
    QString out;
    const QString name = stripControls(address.getName());
    if (!name.isEmpty()) {
        QString shown = headerText(name);
        // A plain name with characters that end or split a mailbox is written quoted.
        static const QString specials = QStringLiteral("()<>[]:;@\\,\"");
        const bool plain = !shown.startsWith(QLatin1String("=?"));
        if (plain && std::any_of(shown.cbegin(), shown.cend(),
                                 [](QChar c) { return specials.contains(c); })) {
            shown.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            shown.replace(QLatin1Char('"'), QLatin1String("\\\""));
            shown = QLatin1Char('"') + shown + QLatin1Char('"');
        }
        out += QLatin1Char(' ') + shown;
    }
    out += QLatin1String(" <") + stripControls(address.getAddress()) + QLatin1Char('>');
    return out;
}

QString MimeMessage::toString()
{
    QString s = QStringLiteral("From:");
    if (m_sender)
        s += mailbox(*m_sender);
    s += QLatin1String("\r\n");

    auto list = [this](const QList<EmailAddress*>& addresses) {
        QString line;
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            if (i > 0)
                line += QLatin1Char(',');
            line += mailbox(*addresses.at(i));
        }
        return line;
    };
    s += QLatin1String("To:") + list(m_to) + QLatin1String("\r\n");
    if (!m_cc.isEmpty())
        s += QLatin1String("Cc:") + list(m_cc) + QLatin1String("\r\n");
    s += QLatin1String("Subject: ") + headerText(m_subject) + QLatin1String("\r\n");
    s += QLatin1String("MIME-Version: 1.0\r\n");
    if (m_content)
        s += m_content->toString();
    return s;
}
