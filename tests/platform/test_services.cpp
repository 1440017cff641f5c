/*
 * Checks how service settings are read from an ini-like file: groups, comments, quoting, the CA
 * path and the flag for a file that others can read. Apart from the missing-file case, the tests
 * write text to the default path, load it anew and look values up as group/key. The long
 * round-trip test builds its text with two helpers, one that quotes a value and one that tells
 * when quotes are needed.
 */
#include "ServicesConfig.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

using melodrix::ServicesConfig;
using melodrix::test::HomeTest;

class ServicesConfigTest : public HomeTest {};

TEST_F(ServicesConfigTest, MissingFileGivesNoValues)
{
    const ServicesConfig cfg = ServicesConfig::load();
    EXPECT_FALSE(cfg.has(QStringLiteral("recognition/host")));
    EXPECT_TRUE(cfg.caFile().isEmpty());
    // The default path has to follow the fixture's home, as the tests below write to it.
    EXPECT_TRUE(ServicesConfig::defaultPath().startsWith(home.root()));
}

TEST_F(ServicesConfigTest, ReadsGroupsAndFlagsAFileOthersCanRead)
{
    const QString path = ServicesConfig::defaultPath();
    // QFile::open doesn't create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[recognition]\nhost=127.0.0.1:8443\naccess_key=k\n[tls]\nca_file=/x/ca.pem\n");
    f.close();
    // The mode a new file gets depends on the umask; with 022 it would be 0644, which others can
    // read, so the mode is set outright.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ServicesConfig cfg = ServicesConfig::load();
    EXPECT_EQ(cfg.value(QStringLiteral("recognition/host")), QStringLiteral("127.0.0.1:8443"));
    EXPECT_EQ(cfg.caFile(), QStringLiteral("/x/ca.pem"));
    EXPECT_FALSE(cfg.tooOpen());
    // The text stays the same and just the mode goes from 0600 to 0604, so the flag must come from
    // the permissions found at load.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_TRUE(ServicesConfig::load().tooOpen());
}

namespace {

// The file at the default path with the given text, at mode 0600.
void writeServices(const QByteArray& text)
{
    const QString path = ServicesConfig::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure ASSERT_TRUE leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A value in double quotes, as the README says: \" and \\ inside.
QByteArray quoted(const QByteArray& value)
{
    QByteArray out = "\"";
    for (const char c : value) {
        // Backslashes are escaped too, or a value ending in one would turn the closing quote into
        // part of the value.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A value needs its quotes when it has a comment mark after a blank, blanks at either end or an
// opening quote.
bool needsQuotes(const QByteArray& value)
{
    // The empty check comes first because front() and back() need at least one byte.
    if (value.isEmpty() || value.front() == ' ' || value.back() == ' ' || value.front() == '"')
        return true;
    // Starts at 1 since each mark is judged by the byte before it: "semi ;colon" needs quotes,
    // "pa;ss" doesn't, and a lone ";" goes in bare.
    for (qsizetype i = 1; i < value.size(); ++i)
        if ((value[i] == ';' || value[i] == '#') && value[i - 1] == ' ')
            return true;
    return false;
}

} // namespace

TEST_F(ServicesConfigTest, SecretsKeepEveryPrintableCharacter)
{
    const QByteArray punctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    QByteArray printable;
    for (char c = ' '; c <= '~'; ++c)
        printable += c;
    // A fixed seed gives the same secrets on each run, so a failure can be repeated.
    uint32_t seed = 36;
    // The comma operator first steps the seed, wrapping at 32 bits, then returns its bits 16 to
    // 30, a number from 0 to 32767. The low bits of such a generator repeat quickly and are left
    // out.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    // Every punctuation mark alone and between letters, then mixed secrets of every printable
    // character (the blank included).
    QList<QByteArray> secrets;
    for (const char c : punctuation) {
        // For # this adds "#", "pa#ss" and "###".
        secrets << QByteArray(1, c) << "pa" + QByteArray(1, c) + "ss" << QByteArray(3, c);
    }
    secrets << "pa;ss" << "a \"quoted\" word" << "back\\slash\\" << "semi ;colon" << " spaced ";
    for (int n = 0; n < 200; ++n) {
        QByteArray s;
        // Lengths run from 1 to 40. Odd rounds below draw from punctuation alone, which makes
        // quotes, backslashes and comment marks dense; even rounds draw from all printable
        // characters.
        const int length = 1 + static_cast<int>(next() % 40);
        for (int i = 0; i < length; ++i)
            s += (n % 2 ? punctuation : printable)[next() % (n % 2 ? punctuation.size() : printable.size())];
        secrets << s;
    }
    // The first pass leaves values bare where the format allows it, the second quotes them all;
    // both must read back the same.
    for (const bool alwaysQuoted : {false, true}) {
        QByteArray text = "[recognition]\n";
        for (qsizetype i = 0; i < secrets.size(); ++i)
            text += "secret" + QByteArray::number(i) + "="
                    + (alwaysQuoted || needsQuotes(secrets[i]) ? quoted(secrets[i]) : secrets[i]) + "\n";
        writeServices(text);
        const ServicesConfig cfg = ServicesConfig::load();
        for (qsizetype i = 0; i < secrets.size(); ++i)
            EXPECT_EQ(cfg.value(QStringLiteral("recognition/secret%1").arg(i)).toUtf8(), secrets[i])
                << "quoted " << alwaysQuoted << " line " << text.split('\n')[i + 1].toStdString();
    }
}

TEST_F(ServicesConfigTest, FilesWrittenAsTheReadmeShowsKeepWorking)
{
    // Mixes CRLF and LF line ends, blanks around the equals sign and comments after values. The
    // mark in id#1 stays, having no blank before it. The quotes in the last password are plain
    // characters because the value doesn't begin with one.
    writeServices("; services\r\n"
                  "[recognition]\r\n"
                  "host=identify.example.com   ; your project's host\r\n"
                  "access_key = key\r\n"
                  "\r\n"
                  "[webapi]                               ; optional\n"
                  "client_id=id#1\n"
                  "# a comment line\n"
                  "client_secret=\"s ;e#c\" ; a quoted secret and a comment\n"
                  "[mail]\n"
                  "port=465\n"
                  "password=unclosed \"quote\n");
    const ServicesConfig cfg = ServicesConfig::load();
    EXPECT_EQ(cfg.value(QStringLiteral("recognition/host")), QStringLiteral("identify.example.com"));
    EXPECT_EQ(cfg.value(QStringLiteral("recognition/access_key")), QStringLiteral("key"));
    EXPECT_EQ(cfg.value(QStringLiteral("webapi/client_id")), QStringLiteral("id#1"));
    EXPECT_EQ(cfg.value(QStringLiteral("webapi/client_secret")), QStringLiteral("s ;e#c"));
    EXPECT_EQ(cfg.value(QStringLiteral("mail/port")), QStringLiteral("465"));
    EXPECT_EQ(cfg.value(QStringLiteral("mail/password")), QStringLiteral("unclosed \"quote"));
}
