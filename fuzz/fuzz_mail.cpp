// Mail: the SMTP client's reply reader against canned server replies on loopback (first byte
// even), and the MIME builder (first byte odd): every line within 998 octets, no bare CR or LF,
// and the subject reads back as it was given.
#include "FuzzSupport.h"

#include "emailaddress.h"
#include "mimeattachment.h"
#include "mimeheader.h"
#include "mimemessage.h"
#include "mimetext.h"
#include "smtpclient.h"

#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A loopback listener; each connection gets the canned bytes, then the end of the stream.
class CannedServer {
public:
    CannedServer()
    {
        // The zeroed address leaves the port at 0, so the kernel picks a free one and getsockname
        // reads it back. Without a listener no exchange can be tested, hence the trap.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
            || ::listen(m_fd, 4) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            __builtin_trap();
        m_port = ntohs(a.sin_port);
    }
    quint16 port() const { return m_port; }

    // Serves one connection (if one comes within two seconds) on its own thread.
    std::thread serve(QByteArray replies)
    {
        // The thread uses this, so the server must outlive it; exchange ensures that with a static
        // server and a join. The two-second poll lets the join return even when the client never
        // connects.
        return std::thread([this, replies = std::move(replies)] {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) != 1)
                return;
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                return;
            // send may accept only part of the data, so the loop continues from what was taken.
            // MSG_NOSIGNAL turns a connection the client has closed into an error return instead
            // of a SIGPIPE that would end the process.
            for (qsizetype done = 0; done < replies.size();) {
                const ssize_t n = ::send(c, replies.constData() + done,
                                         static_cast<size_t>(replies.size() - done), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                done += n;
            }
            ::shutdown(c, SHUT_WR);
            // Reads and discards what the client sends until it closes or stays silent for five
            // seconds. Closing with unread data could reset the connection and cost the client
            // replies it has not read yet.
            char sink[4096];
            pollfd q{c, POLLIN, 0};
            while (::poll(&q, 1, 5000) == 1 && ::recv(c, sink, sizeof sink, 0) > 0) {
            }
            ::close(c);
        });
    }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

void exchange(const QByteArray& replies)
{
    // One listener and port serve all runs; each run adds only a thread for its own connection.
    static CannedServer server;
    std::thread peer = server.serve(replies);
    {
        // The client's scope ends before the join, since the peer thread keeps draining while the
        // connection is open.
        SmtpClient client(QStringLiteral("127.0.0.1"), server.port(), SmtpClient::TcpConnection);
        client.setConnectionTimeout(2000);
        // All replies are sent at once without waiting for commands, so a missing reply will not
        // arrive later and a short timeout keeps such runs quick.
        client.setResponseTimeout(50);
        MimeMessage message(true);
        EmailAddress from(QStringLiteral("reports@example.org"), QStringLiteral("bug"));
        EmailAddress to(QStringLiteral("support@example.org"), QStringLiteral("support"));
        message.setSender(&from);
        message.addTo(&to);
        message.setSubject(QStringLiteral("subject"));
        // In SMTP a line holding a single dot ends the message, so this body makes the client deal
        // with one inside the text.
        MimeText text(QStringLiteral("text\n.\nmore"));
        message.addPart(&text);
        client.CaculateTotalBytes(message);
        if (client.connectToHost()) {
            client.login();
            client.sendMail(message);
        }
        client.quit();
    }
    peer.join();
}

// The value of a header written by the builder: unfolded, encoded words decoded.
QString headerValue(const QString& text, const QString& name)
{
    // The leading line break ties the name to the start of a line. The caller puts one in front of
    // the text so that the very first header can match as well.
    const qsizetype start = text.indexOf(QStringLiteral("\r\n") + name + QLatin1Char(':'));
    if (start < 0)
        return QStringLiteral("<missing>");
    qsizetype end = start + 2;
    // A line starting with a space continues the header, so end moves on to the first line break
    // not followed by one.
    do {
        end = text.indexOf(QStringLiteral("\r\n"), end + 1);
    } while (end >= 0 && end + 2 < text.size() && text.at(end + 2) == QLatin1Char(' '));
    // For "Subject: Hi" after the leading break, start is 0 and end is 13, so this takes 3
    // characters from position 10, " Hi", and the space is dropped below.
    QString value = text.mid(start + 2 + name.size() + 1, end - start - 2 - name.size() - 1);
    // Only the breaks go; the space after each fold stays and separates the encoded words for the
    // split further down.
    value.remove(QStringLiteral("\r\n"));
    if (value.startsWith(QLatin1Char(' ')))
        value.remove(0, 1);
    if (!value.startsWith(QLatin1String("=?")))
        return value;
    // Bytes of all words are joined before the UTF-8 decoding, so a character divided between two
    // words still comes out whole.
    QByteArray bytes;
    for (const QString& word : value.split(QLatin1Char(' '))) {
        if (!word.startsWith(QLatin1String("=?utf-8?")) || !word.endsWith(QLatin1String("?=")))
            return QStringLiteral("<not a word>");
        // The prefix up to the second inner question mark takes 10 characters and the closing "?="
        // takes 2. "=?utf-8?B?SGk=?=" has 16, leaving the 4 of "SGk=", which decode to "Hi";
        // position 8 holds the encoding letter.
        const QString inner = word.mid(10, word.size() - 12);
        if (word.at(8) == QLatin1Char('B')) {
            bytes += QByteArray::fromBase64(inner.toLatin1());
        } else {
            QString q = inner;
            // Underscores become spaces before the =XX codes are decoded, so an encoded underscore
            // survives: "a_b=5F" gives "a b_".
            q.replace(QLatin1Char('_'), QLatin1Char(' '));
            for (qsizetype i = 0; i < q.size(); ++i) {
                if (q.at(i) == QLatin1Char('=') && i + 2 < q.size()) {
                    bytes += static_cast<char>(q.mid(i + 1, 2).toInt(nullptr, 16));
                    i += 2;
                } else {
                    bytes += static_cast<char>(q.at(i).unicode());
                }
            }
        }
    }
    return QString::fromUtf8(bytes);
}

void build(melodrix::fuzz::Input& in)
{
    const int encoding = in.byte() % 4;
    const QString name = QString::fromUtf8(in.text(2000));
    // A mailbox address is at most 254 octets (RFC 5321): longer ones are no address at all.
    const QString address = QString::fromUtf8(in.text(254)).left(254);
    const QString subject = QString::fromUtf8(in.text(3000));
    const QString fileName = QString::fromUtf8(in.text(1000));
    MimeMessage message(true);
    EmailAddress sender(address, name);
    EmailAddress to(QStringLiteral("support@example.org"), name);
    message.setSender(&sender);
    message.addTo(&to);
    message.addCc(&to);
    message.setSubject(subject);
    message.setHeaderEncoding(static_cast<MimePart::Encoding>(encoding));
    MimeAttachment attachment(QByteArray("x"), fileName);
    message.addPart(&attachment);
    const QString text = message.toString();

    // After splitting at CR LF pairs, a CR or LF still inside a line is a bare one. The length is
    // taken in UTF-8 because the limit counts octets, not characters.
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.toUtf8().size() > 998 || line.contains(QLatin1Char('\r'))
            || line.contains(QLatin1Char('\n')))
            __builtin_trap();
    }
    // The expected value is the subject after stripControls, so control characters that it removes
    // do not count as a mismatch.
    const QString clean = mimeheader::stripControls(subject);
    // Plain text that itself looks like an encoded word is read as one by every mail reader.
    if (!clean.contains(QLatin1String("=?")) && headerValue(QStringLiteral("\r\n") + text, QStringLiteral("Subject")) != clean)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    melodrix::fuzz::setUpProcess();
    melodrix::fuzz::Input in(data, size);
    // The selector byte is consumed here, so both branches start at the second byte.
    if (in.byte() & 1)
        build(in);
    else
        exchange(in.rest().left(64 * 1024));
    return 0;
}
