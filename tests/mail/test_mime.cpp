// The message builder: the bug report's message byte for byte, line wrapping, quoted-printable,
// the header lines and what outside text can and cannot do to them.
#include "emailaddress.h"
#include "mimeattachment.h"
#include "mimemessage.h"
#include "mimemultipart.h"
#include "mimetext.h"
#include "quotedprintable.h"

#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>

using melodrix::test::HomeTest;

namespace {
const QString kCrlf = QStringLiteral("\r\n");

// Every line gets a CRLF, the last one too, and an empty string gives a blank line: {"a", "", "b"}
// becomes "a", two CRLFs, "b" and a CRLF.
QString crlfLines(std::initializer_list<QString> lines)
{
    QString out;
    for (const QString& l : lines)
        out += l + kCrlf;
    return out;
}
} // namespace

class MimeMessageTest : public HomeTest {};

TEST_F(MimeMessageTest, BugReportMessageIsWrittenByteForByte)
{
    const QString logPath = home.path(QStringLiteral("report-log.zip"));
    QByteArray log;
    // The products pass 255 at i = 37, where 259 is stored as 3, so the log holds bytes outside
    // ASCII as well.
    for (int i = 0; i < 100; ++i)
        log += static_cast<char>(i * 7);
    QFile f(logPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(log);
    // Closed first, so that the bytes are on disk when the attachment reads the same path through
    // its own QFile.
    f.close();

    MimeMessage message(true);
    EmailAddress sender(QStringLiteral("account@example.org"), QStringLiteral("bug"));
    EmailAddress to(QStringLiteral("help@example.org"), QStringLiteral("support"));
    message.setSender(&sender);
    message.addRecipient(&to);
    message.setSubject(QStringLiteral("Ann - ann@example.net -> Melodrix( MAC WEB)"));
    MimeText text(QStringLiteral("It crashed.\nTwice."));
    MimeAttachment attachment(new QFile(logPath));
    message.addPart(&text);
    message.addPart(&attachment);

    // The boundary differs from object to object, so it is read back from the message. The cast
    // holds because a message built with true has a multipart as its content.
    const QString b = static_cast<MimeMultiPart*>(message.getContent())->getBoundary();
    const QString b64 = QString::fromLatin1(log.toBase64());
    // 100 bytes give 136 Base64 characters, hence one line of 76 and one of 60. The line feed in
    // the text has become a CRLF, and the last empty string stands for the extra CRLF that closes
    // the multipart.
    const QString expected = crlfLines({
        QStringLiteral("From: bug <account@example.org>"),
        QStringLiteral("To: support <help@example.org>"),
        QStringLiteral("Subject: Ann - ann@example.net -> Melodrix( MAC WEB)"),
        QStringLiteral("MIME-Version: 1.0"),
        QStringLiteral("Content-Type: multipart/related; boundary=") + b,
        QStringLiteral("Content-Transfer-Encoding: 8bit"),
        QString(),
        QStringLiteral("--") + b,
        QStringLiteral("Content-Type: text/plain; charset=utf-8"),
        QStringLiteral("Content-Transfer-Encoding: 8bit"),
        QString(),
        QStringLiteral("It crashed."),
        QStringLiteral("Twice."),
        QStringLiteral("--") + b,
        QStringLiteral("Content-Type: application/octet-stream; name=\"report-log.zip\""),
        QStringLiteral("Content-Transfer-Encoding: base64"),
        QStringLiteral("Content-disposition: attachment"),
        QString(),
        b64.left(76),
        b64.mid(76),
        QStringLiteral("--") + b + QStringLiteral("--"),
        QString(),
    });
    EXPECT_EQ(message.toString(), expected);
    // Building the text must not change the message: a header or part added on each call would
    // make the measured size differ from what is sent.
    EXPECT_EQ(message.toString(), expected);   // measured, then sent: the same text twice
}

TEST_F(MimeMessageTest, TextPartOfTwoLettersGivesFourLines)
{
    MimeText text(QStringLiteral("ab"));
    EXPECT_EQ(text.toString(), crlfLines({QStringLiteral("Content-Type: text/plain; charset=utf-8"),
                                          QStringLiteral("Content-Transfer-Encoding: 8bit"),
                                          QString(), QStringLiteral("ab")}));
}

TEST_F(MimeMessageTest, TextKeepsEveryCharacterAndSendsCrlfLineBreaks)
{
    const QString words = QStringLiteral("Привет, мир — 音楽のライブラリ");
    // Holds the three kinds of line break, each of which has to become exactly one CRLF. The
    // text's last line feed and the part's own closing CRLF together give the two at the end.
    MimeText text(words + QStringLiteral("\nunix\rmac\r\nwin\n"));
    const QString part = text.toString();
    EXPECT_TRUE(part.contains(words + QStringLiteral("\r\nunix\r\nmac\r\nwin\r\n\r\n")));
    EXPECT_TRUE(part.toUtf8().contains(words.toUtf8()));
    // Looks for a line feed without a CR before it or a CR without a line feed after it.
    EXPECT_FALSE(part.contains(QRegularExpression(QStringLiteral("[^\\r]\\n|\\r[^\\n]"))));
}

TEST_F(MimeMessageTest, LineOverSmtpLimitSwitchesTextToQuotedPrintable)
{
    // 1200 characters are over SMTP's limit of 998 for a line. One such line switches the whole
    // part, not just itself, to quoted-printable.
    const QString longLine(1200, QLatin1Char('x'));
    MimeText text(QStringLiteral("short\n") + longLine + QStringLiteral("\nend "));
    const QString part = text.toString();
    EXPECT_TRUE(part.contains(QStringLiteral("Content-Transfer-Encoding: quoted-printable")));
    // The first blank line ends the part's headers; 4 is the length of its two CRLFs.
    const QString body = part.mid(part.indexOf(QStringLiteral("\r\n\r\n")) + 4);
    for (const QString& line : body.split(kCrlf))
        EXPECT_LE(line.size(), 76);
    QString joined = body;
    // A "=" at the end of a line is a soft break and no part of the text, so these go before
    // decoding. What is left has to match the input, its final space included.
    joined.replace(QStringLiteral("=\r\n"), QString());
    joined.chop(2);   // the part's closing CRLF
    EXPECT_EQ(QuotedPrintable::decode(joined),
              QByteArray("short\r\n") + longLine.toLatin1() + QByteArray("\r\nend "));
}

// One case: the size of the attachment and the lengths of the Base64 lines expected for it.
struct Base64Row {
    int bytes;
    QList<int> lineLengths;
};
class Base64Wrapping : public ::testing::TestWithParam<Base64Row> {};

TEST_P(Base64Wrapping, LinesHoldSeventySixCharacters)
{
    MimeAttachment part(QByteArray(GetParam().bytes, 'z'), QStringLiteral("f.bin"));
    const QString text = part.toString();
    QString body = text.mid(text.indexOf(QStringLiteral("\r\n\r\n")) + 4);
    ASSERT_TRUE(body.endsWith(kCrlf));
    // Without this, the part's closing CRLF would make split() return one empty line too many.
    body.chop(2);
    QList<int> lengths;
    for (const QString& line : body.split(kCrlf))
        lengths.append(static_cast<int>(line.size()));
    EXPECT_EQ(lengths, GetParam().lineLengths);
}

// 57 bytes fill one line of 76 exactly and must not leave an empty line behind. The 58th byte
// starts a second line with its padded group of 4. No bytes at all give an empty body, which
// split() returns as one line of length 0.
INSTANTIATE_TEST_SUITE_P(Mime, Base64Wrapping,
                         ::testing::Values(Base64Row{57, {76}}, Base64Row{58, {76, 4}},
                                           Base64Row{114, {76, 76}}, Base64Row{0, {0}}));

// One case; name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must differ from row to row. input is already encoded, and only the wrapping is
// tested.
struct QpRow {
    const char* name;
    QString input;
    QString wrapped;
};
class QuotedPrintableWrapping : public ::testing::TestWithParam<QpRow> {};

TEST_P(QuotedPrintableWrapping, SoftBreaksNeverSplitAnEncodedByte)
{
    // 76 is the longest line allowed, counting the "=" of a soft break; that leaves 75 characters
    // of content on a broken line.
    MimeContentFormatter formatter(76);
    EXPECT_EQ(formatter.format(GetParam().input, true), GetParam().wrapped);
}

// After 73 letters, "=3D" would fill the line to 76 and leave no room for the soft break, so all
// three characters move down. After 72 letters it ends at 75, and the break's "=" is the 76th. In
// the last row the line feed resets the count, so two runs of 70 letters need no soft break.
INSTANTIATE_TEST_SUITE_P(
    Mime, QuotedPrintableWrapping,
    ::testing::Values(
        QpRow{"EightyLetters", QString(80, QLatin1Char('a')),
              QString(75, QLatin1Char('a')) + QStringLiteral("=\r\n") + QString(5, QLatin1Char('a'))},
        QpRow{"EncodedByteAt74MovesWhole",
              QString(73, QLatin1Char('a')) + QStringLiteral("=3Db"),
              QString(73, QLatin1Char('a')) + QStringLiteral("=\r\n=3Db")},
        QpRow{"EncodedByteAt73Stays", QString(72, QLatin1Char('a')) + QStringLiteral("=3Db"),
              QString(72, QLatin1Char('a')) + QStringLiteral("=3D=\r\nb")},
        QpRow{"LineFeedRestartsTheCount",
              QString(70, QLatin1Char('a')) + QStringLiteral("\n") + QString(70, QLatin1Char('b')),
              QString(70, QLatin1Char('a')) + QStringLiteral("\n") + QString(70, QLatin1Char('b'))}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(QuotedPrintable, EncodesEqualsControlsAndHighBytesAndDecodesBack)
{
    EXPECT_EQ(QuotedPrintable::encode("a=b"), QStringLiteral("a=3Db"));
    EXPECT_EQ(QuotedPrintable::encode("\t"), QStringLiteral("=09"));
    // Space and "~" are the first and last printable ASCII characters and stay as they are; 7F,
    // right after "~", is encoded. CR and LF are encoded too, so encode() itself keeps no line
    // breaks.
    EXPECT_EQ(QuotedPrintable::encode("\r\n\x7f\xff ~"), QStringLiteral("=0D=0A=7F=FF ~"));
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    // The round trip covers all 256 byte values.
    EXPECT_EQ(QuotedPrintable::decode(QuotedPrintable::encode(all)), all);
    // An "=" without two hex digits after it, or cut off at the end of the input, is kept as it
    // stands.
    EXPECT_EQ(QuotedPrintable::decode(QStringLiteral("a=zz=4")), QByteArray("a=zz=4"));
    EXPECT_TRUE(QuotedPrintable::encode(QByteArray()).isEmpty());
}

TEST_F(MimeMessageTest, HeaderLinesForEmptyAndFilledAddressLists)
{
    MimeMessage message(true);
    EmailAddress sender(QStringLiteral("me@example.org"));
    message.setSender(&sender);
    message.setSubject(QStringLiteral("s"));
    // With no recipient the To line is still written, with nothing after the colon. An address
    // without a name appears in angle brackets alone.
    EXPECT_TRUE(message.toString().startsWith(
        QStringLiteral("From: <me@example.org>\r\nTo:\r\nSubject: s\r\nMIME-Version: 1.0\r\n")));

    EmailAddress a(QStringLiteral("a@example.org"), QStringLiteral("A"));
    EmailAddress b(QStringLiteral("b@example.org"));
    EmailAddress hidden(QStringLiteral("hidden@example.org"), QStringLiteral("H"));
    message.addTo(&a);
    message.addTo(&b);
    message.addRecipient(&a, MimeMessage::Cc);
    message.addBcc(&hidden);
    message.addRecipient(&hidden, static_cast<MimeMessage::RecipientType>(9));   // ignored
    // The unknown type 9 behaves differently in the two calls: adding ignores it, while asking for
    // its list falls back to the To list.
    EXPECT_EQ(message.getRecipients(static_cast<MimeMessage::RecipientType>(9)),
              message.getRecipients(MimeMessage::To));
    const QString text = message.toString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("\r\nTo: A <a@example.org>, <b@example.org>\r\nCc: A <a@example.org>\r\n")));
    // A Bcc address must not show in the message, yet it stays in the recipient list, where the
    // sending code can find it for the envelope.
    EXPECT_FALSE(text.contains(QStringLiteral("hidden")));
    EXPECT_EQ(message.getRecipients(MimeMessage::Bcc).size(), 1);
}

TEST_F(MimeMessageTest, OutsideTextCannotAddHeaderLines)
{
    MimeMessage message(true);
    EmailAddress sender(QStringLiteral("me@example.org\r\nRCPT TO:<x@example.org>"),
                        QStringLiteral("Eve\r\nBcc: victim@example.org"));
    message.setSender(&sender);
    // Besides CR and LF, the vertical tab, the DEL character and the Unicode line separator U+2028
    // are dropped, so "org" and "end" join up in the result.
    message.setSubject(QStringLiteral("hi\r\nBcc: victim@example.org\n\x0b\x7f\u2028end"));
    const QString text = message.toString();
    EXPECT_FALSE(text.contains(QStringLiteral("\r\nBcc")));
    EXPECT_FALSE(text.contains(QStringLiteral("\r\nRCPT")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nSubject: hiBcc: victim@example.orgend\r\n")));
    const QStringList lines = text.split(kCrlf);
    // The colon and the "@" left in the name force quotes around it. The address loses only its
    // line break, and what was meant as a command stays inside the angle brackets.
    EXPECT_EQ(lines.at(0), QStringLiteral("From: \"EveBcc: victim@example.org\" "
                                          "<me@example.orgRCPT TO:<x@example.org>>"));
}

// One case: the header encoding, the text and the form expected for it. The same text serves as
// subject and as sender name, so subjectLine is checked in both places.
struct WordRow {
    const char* name;
    MimePart::Encoding encoding;
    QString text;
    QString subjectLine;
};
class EncodedWords : public ::testing::TestWithParam<WordRow> {};

TEST_P(EncodedWords, SubjectAndNamesAreWrittenAsEncodedWordsWhenNeeded)
{
    MimeMessage message(true);
    EmailAddress sender(QStringLiteral("me@example.org"), GetParam().text);
    message.setSender(&sender);
    message.setSubject(GetParam().text);
    // Set after the sender and the subject: the encoding is applied when the text is built, not
    // when the values are stored.
    message.setHeaderEncoding(GetParam().encoding);
    const QString text = message.toString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nSubject: ") + GetParam().subjectLine + kCrlf))
        << qPrintable(text.section(kCrlf, 0, 3));
    EXPECT_TRUE(text.startsWith(QStringLiteral("From: ") + GetParam().subjectLine
                                + QStringLiteral(" <me@example.org>\r\n")));
}

// With 8-bit headers, ASCII stays plain and other text becomes a B word, while Base64 encodes even
// "ab". In a Q word a space is written as "_", so a real "_" must become =5F, and "?" becomes =3F
// because it delimits the word. Commas, angle brackets and "@" are encoded so that a name cannot
// be read as several addresses.
INSTANTIATE_TEST_SUITE_P(
    Mime, EncodedWords,
    ::testing::Values(
        WordRow{"AsciiStaysPlain", MimePart::_8Bit, QStringLiteral("Plain words"),
                QStringLiteral("Plain words")},
        WordRow{"NonAsciiBecomesBWord", MimePart::_8Bit, QStringLiteral("Grüße"),
                QStringLiteral("=?utf-8?B?R3LDvMOfZQ==?=")},
        WordRow{"Base64", MimePart::Base64, QStringLiteral("ab"),
                QStringLiteral("=?utf-8?B?YWI=?=")},
        WordRow{"QEncodesQuestionUnderscoreColon", MimePart::QuotedPrintable,
                QStringLiteral("a_b?c d:é"), QStringLiteral("=?utf-8?Q?a=5Fb=3Fc_d=3A=C3=A9?=")},
        WordRow{"QEncodesAddressSeparators", MimePart::QuotedPrintable,
                QStringLiteral("x, y <z@w>"), QStringLiteral("=?utf-8?Q?x=2C_y_=3Cz=40w=3E?=")}),
    [](const auto& row) { return std::string(row.param.name); });

// Long values in every header encoding: each line stays within 78 characters, each encoded
// word within 75, and a short value is written exactly as before.
TEST_F(MimeMessageTest, LongHeaderValuesAreFoldedAndSplitIntoShortWords)
{
    // Each value strains another rule: a run with no place to fold, plain words, characters of
    // three and four UTF-8 bytes, text that needs quotes and escapes, and a long run of spaces.
    // The musical note also takes two QChars, so a cut by QChar count could split it.
    const QString longValues[] = {
        QString(1500, QLatin1Char('x')),
        QStringLiteral("word ").repeated(300),
        QString(400, QChar(0x97F3)) + QStringLiteral("a b") + QStringLiteral("\U0001F3B5").repeated(50),
        QStringLiteral("a,b<c>\"d\" ").repeated(150),
        QString(900, QLatin1Char(' ')) + QStringLiteral("end"),
    };
    for (const MimePart::Encoding encoding : {MimePart::_8Bit, MimePart::Base64, MimePart::QuotedPrintable}) {
        for (const QString& value : longValues) {
            // Adds the start of the value to a failure message, since the assertions below are
            // shared by 15 combinations of encoding and value.
            SCOPED_TRACE(value.left(20).toStdString());
            MimeMessage message(true);
            EmailAddress sender(QStringLiteral("me@example.org"), value);
            EmailAddress to(QStringLiteral("you@example.org"), value);
            message.setSender(&sender);
            message.addTo(&to);
            // Added twice, so that the comma between two long entries is covered as well.
            message.addTo(&to);
            message.setSubject(value);
            message.setHeaderEncoding(encoding);
            MimeAttachment attachment(QByteArray("x"), value);
            message.addPart(&attachment);
            const QString text = message.toString();
            for (const QString& line : text.split(kCrlf)) {
                EXPECT_LE(line.size(), 78) << line.toStdString();
                // The text was split at CRLF, so a CR or line feed still inside a line would be a
                // bare one.
                EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')));
            }
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
                if (word.startsWith(QLatin1String("=?"))) {
                    EXPECT_LE(word.size(), 76) << word.toStdString();   // a word and its ","
                }
            }
        }
    }
    MimeMessage message(true);
    EmailAddress sender(QStringLiteral("me@example.org"), QStringLiteral("Ann"));
    message.setSender(&sender);
    message.setSubject(QStringLiteral("Short subject"));
    EXPECT_TRUE(message.toString().startsWith(
        QStringLiteral("From: Ann <me@example.org>\r\nTo:\r\nSubject: Short subject\r\n")));
}

// Without quotes, the comma would end one address and start the next, and <x@y> would pass for the
// sender's address. Quotes inside the name are escaped with a backslash.
TEST_F(MimeMessageTest, NameWithSeparatorsIsQuoted)
{
    MimeMessage message(true);
    EmailAddress sender(QStringLiteral("me@example.org"), QStringLiteral("Doe, \"J\" <x@y>"));
    message.setSender(&sender);
    EXPECT_TRUE(message.toString().startsWith(
        QStringLiteral("From: \"Doe, \\\"J\\\" <x@y>\" <me@example.org>\r\n")));
}

TEST_F(MimeMessageTest, MultipartBoundaryAndEmptyBody)
{
    MimeMultiPart first(MimeMultiPart::Mixed);
    MimeMultiPart second(MimeMultiPart::Alternative);
    const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    EXPECT_TRUE(hex32.match(first.getBoundary()).hasMatch());
    // Each multipart makes its own boundary; nested ones could not be told apart if they shared
    // it.
    EXPECT_NE(first.getBoundary(), second.getBoundary());
    EXPECT_EQ(first.getContentType(), QStringLiteral("multipart/mixed"));
    second.setMimeType(MimeMultiPart::Encrypted);
    EXPECT_EQ(second.getContentType(), QStringLiteral("multipart/encrypted"));

    // With no parts, the headers and their blank line are followed directly by the closing
    // delimiter, its own CRLF and the CRLF that ends any part.
    const QString text = first.toString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n--") + first.getBoundary()
                              + QStringLiteral("--\r\n\r\n")));
}

TEST_F(MimeMessageTest, PreparedTwiceKeepsOneDispositionAndMissingFileGivesEmptyBody)
{
    MimeMultiPart multi(MimeMultiPart::Mixed);
    MimeAttachment missing(new QFile(home.path(QStringLiteral("nothing-here.zip"))));
    multi.addPart(&missing);
    multi.prepare();
    // The second call has to leave the headers alone, because one message is built more than once:
    // to measure it and to send it.
    multi.prepare();
    const QString text = missing.toString();
    EXPECT_EQ(text.count(QStringLiteral("Content-disposition: attachment")), 1);
    // The three CRLFs end the disposition header, make the blank line after the headers and close
    // the empty body. A file that cannot be read raises no error here.
    EXPECT_TRUE(text.endsWith(QStringLiteral("attachment\r\n\r\n\r\n")));
    // The name comes from the path without its directories, so it is known even when the file does
    // not exist.
    EXPECT_EQ(missing.getContentName(), QStringLiteral("nothing-here.zip"));
}

TEST_F(MimeMessageTest, ContentAndPartsOfMessagesWithAndWithoutMultipart)
{
    MimeMessage own(true);
    MimeText text(QStringLiteral("t"));
    own.addPart(&text);
    ASSERT_EQ(own.getParts().size(), 1);
    // Parts are held by pointer and not copied, so the caller gets the same object back.
    EXPECT_EQ(own.getParts().first(), &text);

    MimeMessage single(false);
    EXPECT_TRUE(single.getParts().isEmpty());
    single.addPart(&text);   // no multipart: nothing happens
    // Content that is no multipart is returned by getParts() as the only part.
    single.setContent(&text);
    EXPECT_EQ(single.getParts(), QList<MimePart*>{&text});
    // The content writes its own Content-Type and encoding lines, so they follow the message's
    // headers directly; a blank line between them would turn them into body text.
    EXPECT_TRUE(single.toString().endsWith(QStringLiteral("MIME-Version: 1.0\r\n") + text.toString()));
}
