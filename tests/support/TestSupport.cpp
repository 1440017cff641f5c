/*
 * Gives tests a private environment and the files they work on. TempHome redirects the home and
 * XDG variables for its lifetime, so it must exist before the code under test reads them. Audio
 * comes from ffmpeg and certificates from openssl, run as child processes with a time limit, while
 * tags are written with TagLib; when a tool fails, its output goes into a test failure and the
 * helper returns false. sharedTestPki() hands out a certificate folder that makeSharedTestPki()
 * fills through makeTestPki() and renames into place.
 */
#include "TestSupport.h"

#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <cstdlib>

namespace melodrix::test {

namespace {
// Marks a variable that was not set at all, so that the destructor removes it again instead of
// leaving it empty.
const char* const kUnset = "\x01";
// Every variable the constructor sets must be listed here, because only the listed ones are saved
// and restored.
const char* const kVars[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "XDG_MUSIC_DIR",
                             "XDG_PICTURES_DIR", "XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR",
                             "XDG_DOWNLOAD_DIR", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

QString envOr(const char* name, const QString& fallback)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}
} // namespace

TempHome::TempHome()
{
    if (!m_dir.isValid())
        ADD_FAILURE() << "cannot create a temporary home";
    for (const char* var : kVars) {
        const char* old = std::getenv(var);
        m_saved[var] = old ? old : kUnset;
    }
    const QByteArray root = QFile::encodeName(m_dir.path());
    QDir d(m_dir.path());
    for (const char* sub : {".local/share", ".config", ".cache", ".local/state", "run", "Music",
                            "Pictures", "Documents", "Desktop", "Downloads", "xdg-data",
                            "xdg-config"})
        d.mkpath(QString::fromLatin1(sub));
    // The XDG base directory rules ask for a runtime folder that only its owner can use, and
    // programs may refuse any other.
    QFile::setPermissions(m_dir.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
    setenv("XDG_STATE_HOME", (root + "/.local/state").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/run").constData(), 1);
    setenv("XDG_MUSIC_DIR", (root + "/Music").constData(), 1);
    setenv("XDG_PICTURES_DIR", (root + "/Pictures").constData(), 1);
    setenv("XDG_DOCUMENTS_DIR", (root + "/Documents").constData(), 1);
    setenv("XDG_DESKTOP_DIR", (root + "/Desktop").constData(), 1);
    setenv("XDG_DOWNLOAD_DIR", (root + "/Downloads").constData(), 1);
    // The system-wide search lists point at empty folders too, so installed data and settings are
    // not found through them.
    setenv("XDG_DATA_DIRS", (root + "/xdg-data").constData(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/xdg-config").constData(), 1);
}

TempHome::~TempHome()
{
    // Homes can be nested as long as they end in reverse order: the inner one puts back the values
    // of the outer one.
    for (const auto& [var, value] : m_saved) {
        if (value == kUnset)
            unsetenv(var.c_str());
        else
            setenv(var.c_str(), value.c_str(), 1);
    }
}

QString TempHome::path(const QString& relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

std::string TempHome::stdPath(const std::string& relative) const
{
    return QFile::encodeName(m_dir.path()).toStdString() + "/" + relative;
}

QString sourceDir()
{
    return envOr("MELODRIX_SOURCE_DIR", QStringLiteral(MELODRIX_TEST_SOURCE_DIR));
}

QString testDataDir()
{
    // The fallback uses the compiled-in folder, not sourceDir(), so setting MELODRIX_SOURCE_DIR
    // alone does not move the test data.
    return envOr("MELODRIX_TESTDATA_DIR",
                 QStringLiteral(MELODRIX_TEST_SOURCE_DIR) + QStringLiteral("/tests/data"));
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with ms 0,
    // and one that came true in the last round still counts. A time-out can be noticed a round
    // late.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

int runProgram(const QString& program, const QStringList& args, QByteArray* output, int timeoutMs)
{
    ChildProcess child;
    return runChild(child, program, args, output, timeoutMs);
}

namespace {
// Eight-note phrases; each melody number picks its own notes and note length.
QString melodyExpression(int melody, int channels)
{
    static const double scale[] = {261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88,
                                   523.25, 587.33, 659.25, 698.46, 783.99};
    // Unsigned arithmetic wraps, so a melody number gives the same notes on each run. The + 1
    // keeps melody 0 from starting with seed 0.
    unsigned seed = 2654435761u * static_cast<unsigned>(melody + 1);
    // Melody 1 gets notes of 0.30 s, so its eight-note phrase repeats every 2.4 s. Melody 5 gets
    // the same length but draws its notes from another seed.
    const double noteLen = 0.25 + 0.05 * (melody % 4);
    QString freq = QStringLiteral("0");
    // Each round wraps the expression so far as its else branch, so note 0 ends up outermost and
    // the starting "0" is only the last fallback. At t = 0.7 with notes of 0.30 s, floor(t/0.3) is
    // 2, which picks note 2.
    for (int i = 7; i >= 0; --i) {
        seed = seed * 1103515245u + 12345u;
        const double f = scale[(seed >> 16) % 12];
        freq = QStringLiteral("if(eq(mod(floor(t/%1),8),%2),%3,%4)")
                   .arg(noteLen).arg(i).arg(f).arg(freq);
    }
    // A fundamental and two harmonics with a short decay per note sound like a plucked melody.
    const QString env = QStringLiteral("exp(-3*mod(t,%1))").arg(noteLen);
    // The peak cannot exceed 0.4 * (1 + 0.4 + 0.2) = 0.64 of full scale, so the sum does not clip.
    // The decay leaves exp(-0.9), about 0.41, at the end of a 0.30 s note.
    const QString one = QStringLiteral("0.4*%1*(sin(2*PI*(%2)*t)+0.4*sin(4*PI*(%2)*t)+0.2*sin(6*PI*(%2)*t))")
                            .arg(env, freq);
    QStringList chans;
    for (int c = 0; c < channels; ++c)
        chans << one;
    return chans.join(QLatin1Char('|'));
}
} // namespace

bool makeAudio(const QString& path, const AudioClip& clip)
{
    // The single quotes are for ffmpeg's filter parser, as no shell is involved: without them the
    // commas in the expression would end the filter. -y replaces an existing file without asking.
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("aevalsrc=exprs='%1':s=%2:d=%3")
                         .arg(melodyExpression(clip.melody, clip.channels))
                         .arg(clip.sampleRate)
                         .arg(clip.seconds)};
    switch (clip.format) {
    case AudioFormat::Wav:
        args << QStringLiteral("-c:a") << QStringLiteral("pcm_s16le");
        break;
    case AudioFormat::Mp3:
        args << QStringLiteral("-c:a") << QStringLiteral("libmp3lame");
        break;
    case AudioFormat::M4a:
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-f")
             << QStringLiteral("ipod");
        break;
    case AudioFormat::Flac:
        args << QStringLiteral("-c:a") << QStringLiteral("flac");
        break;
    }
    // With 0 the encoder's own default applies. ffmpeg applies options to the output named after
    // them, so the path has to come last.
    if (clip.bitrateKbps > 0)
        args << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(clip.bitrateKbps);
    args << path;
    QByteArray out;
    const int rc = runProgram(QStringLiteral("ffmpeg"), args, &out, 120000);
    if (rc != 0) {
        ADD_FAILURE() << "ffmpeg failed for " << path.toStdString() << ": " << out.toStdString();
        return false;
    }
    return true;
}

bool makeSongCopy(const QString& path, const SongCopy& copy)
{
    if (copy.melodySeconds > 0) {
        AudioClip clip;
        // The same melody for every copy, so that files of different length or bit rate still hold
        // the same tune.
        clip.melody = 1;
        clip.seconds = copy.melodySeconds;
        clip.bitrateKbps = copy.kbps;
        if (!makeAudio(path, clip))
            return false;
    } else {
        // Filler bytes instead of audio, for callers that need no melody. This f closes at the end
        // of the block, so the data is on file before the size is read below.
        QFile f(path);
        const QByteArray noise(200000, '\x5a');
        if (!f.open(QIODevice::WriteOnly) || f.write(noise) != noise.size()) {
            ADD_FAILURE() << "cannot write " << path.toStdString();
            return false;
        }
    }
    QFile f(path);
    // Cuts bytes, not seconds: a keep of 0.5 leaves 100000 of the 200000 filler bytes, and 1
    // leaves the file whole. A fraction of a byte is dropped.
    if (!f.resize(qint64(f.size() * copy.keep))) {
        ADD_FAILURE() << "cannot cut " << path.toStdString();
        return false;
    }
    return true;
}

bool writeTags(const QString& path, const Tags& tags)
{
    TagLib::FileRef f(QFile::encodeName(path).constData());
    if (f.isNull() || !f.tag()) {
        ADD_FAILURE() << "TagLib cannot open " << path.toStdString();
        return false;
    }
    auto ts = [](const QString& s) { return TagLib::String(s.toStdString(), TagLib::String::UTF8); };
    // Every one of these fields is written, so an empty text or year 0 in tags clears what the
    // file held.
    f.tag()->setTitle(ts(tags.title));
    f.tag()->setArtist(ts(tags.artist));
    f.tag()->setAlbum(ts(tags.album));
    f.tag()->setGenre(ts(tags.genre));
    f.tag()->setYear(tags.year);
    if (!f.save()) {
        ADD_FAILURE() << "TagLib cannot save " << path.toStdString();
        return false;
    }
    return true;
}

namespace {
bool openssl(const QStringList& args, const QString& dir)
{
    QByteArray out;
    ChildProcess child;
    // The callers pass bare file names for keys, requests and certificates, so openssl must run in
    // their folder.
    child.setWorkingDirectory(dir);
    if (runChild(child, QStringLiteral("openssl"), args, &out, 60000) != 0) {
        ADD_FAILURE() << "openssl " << args.join(QLatin1Char(' ')).toStdString() << ": "
                      << out.toStdString();
        return false;
    }
    return true;
}

bool makeCa(const QString& dir, const QString& name, const QString& cn)
{
    // Self-signed, with the key left unencrypted (-nodes) so that no passphrase is asked for.
    // makeSharedTestPki() relies on the two days of validity when it reuses a folder.
    return openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + cn,
                    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                    QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"),
                    QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                    name + QStringLiteral(".pem")},
                   dir);
}

bool makeLeaf(const QString& dir, const QString& ca, const QString& name, const QString& san)
{
    // The .pem and .key of ca must already be in dir. The extensions go through a file because
    // openssl does not copy those of a request by default when signing it.
    QFile ext(dir + QLatin1Char('/') + name + QStringLiteral(".ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName=");
    ext.write(san.toLatin1());
    ext.write("\n");
    ext.close();
    return openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                    QStringLiteral("-nodes"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=localhost"), QStringLiteral("-keyout"),
                    name + QStringLiteral(".key"), QStringLiteral("-out"), name + QStringLiteral(".csr")},
                   dir)
           && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       name + QStringLiteral(".csr"), QStringLiteral("-CA"), ca + QStringLiteral(".pem"),
                       QStringLiteral("-CAkey"), ca + QStringLiteral(".key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-extfile"), name + QStringLiteral(".ext"), QStringLiteral("-out"),
                       name + QStringLiteral(".pem")},
                      dir);
}
} // namespace

bool makeTestPki(const QString& dir, TestPki& out)
{
    const QString localSan = QStringLiteral("DNS:localhost,IP:127.0.0.1");
    // Each CA comes before the leaves it signs, and the first failure ends the chain with out
    // untouched. The two bad servers differ from the good one in a single point: wronghost has the
    // right CA but another host name, otherserver the right names but another CA.
    if (!makeCa(dir, QStringLiteral("ca"), QStringLiteral("Melodrix Test CA"))
        || !makeLeaf(dir, QStringLiteral("ca"), QStringLiteral("server"), localSan)
        || !makeLeaf(dir, QStringLiteral("ca"), QStringLiteral("wronghost"),
                     QStringLiteral("DNS:not-localhost.invalid"))
        || !makeCa(dir, QStringLiteral("otherca"), QStringLiteral("Untrusted Test CA"))
        || !makeLeaf(dir, QStringLiteral("otherca"), QStringLiteral("otherserver"), localSan))
        return false;
    auto p = [&](const char* f) { return dir + QLatin1Char('/') + QLatin1String(f); };
    out.caCert = p("ca.pem");
    out.serverCert = p("server.pem");
    out.serverKey = p("server.key");
    out.wrongHostCert = p("wronghost.pem");
    out.wrongHostKey = p("wronghost.key");
    out.otherCaCert = p("otherca.pem");
    out.otherServerCert = p("otherserver.pem");
    out.otherServerKey = p("otherserver.key");
    return true;
}

namespace {
TestPki pkiIn(const QString& dir)
{
    // Only builds paths, whether or not the files exist. The names must stay the same as those
    // makeTestPki() writes.
    auto p = [&dir](const char* f) { return dir + QLatin1Char('/') + QLatin1String(f); };
    TestPki pki;
    pki.caCert = p("ca.pem");
    pki.serverCert = p("server.pem");
    pki.serverKey = p("server.key");
    pki.wrongHostCert = p("wronghost.pem");
    pki.wrongHostKey = p("wronghost.key");
    pki.otherCaCert = p("otherca.pem");
    pki.otherServerCert = p("otherserver.pem");
    pki.otherServerKey = p("otherserver.key");
    return pki;
}

bool pkiComplete(const TestPki& pki)
{
    for (const QString* f : {&pki.caCert, &pki.serverCert, &pki.serverKey, &pki.wrongHostCert,
                             &pki.wrongHostKey, &pki.otherCaCert, &pki.otherServerCert,
                             &pki.otherServerKey}) {
        if (!QFile::exists(*f))
            return false;
    }
    return true;
}
} // namespace

bool makeSharedTestPki(const QString& dir)
{
    // The certificates live two days: a folder made within the last day is still good for a
    // whole run. A new one is made in a scratch folder and renamed into place, so a reader sees
    // either the old complete folder or the new complete one.
    const QFileInfo made(dir + QStringLiteral("/ca.pem"));
    // The age is taken from ca.pem. A folder 20 hours old is reused with 28 hours of validity
    // left; one 30 hours old is replaced.
    if (pkiComplete(pkiIn(dir)) && made.lastModified().secsTo(QDateTime::currentDateTime()) < 86400)
        return true;
    const QString parent = QFileInfo(dir).absolutePath();
    QDir().mkpath(parent);
    // Made beside the target, so that the rename normally stays within one file system, where a
    // folder can be moved in one step.
    QTemporaryDir scratch(parent + QStringLiteral("/pki-scratch-XXXXXX"));
    TestPki ignored;
    if (!scratch.isValid() || !makeTestPki(scratch.path(), ignored))
        return false;
    if (QFileInfo::exists(dir)) {
        // This object serves to reserve a name: its empty folder is removed so that the old one
        // can be moved there, and its destructor then deletes what was moved.
        QTemporaryDir stale(parent + QStringLiteral("/pki-stale-XXXXXX"));
        QDir().rmdir(stale.path());
        if (!QDir().rename(dir, stale.path()) && pkiComplete(pkiIn(dir)))
            return true;   // another process replaced it first
    }
    // Fails when another process got there first; its folder is just as good.
    if (QDir().rename(scratch.path(), dir))
        scratch.setAutoRemove(false);
    // Decides for both outcomes of the rename, whether the folder now in place is ours or another
    // process's.
    return pkiComplete(pkiIn(dir));
}

bool sharedTestPki(TestPki& out)
{
    // Under CTest the setup test test_make_pki has made the folder once for every test process:
    // only read it here.
    const QString fixed = qEnvironmentVariable("MELODRIX_TEST_PKI_DIR");
    const QString dir = fixed.isEmpty() ? QStringLiteral(MELODRIX_TEST_PKI_DEFAULT_DIR) : fixed;
    // A folder named by the variable is neither made nor checked for age here; the test below only
    // notices files that are absent from it.
    if (fixed.isEmpty() && !makeSharedTestPki(dir))
        return false;
    out = pkiIn(dir);
    if (!pkiComplete(out)) {
        ADD_FAILURE() << "test PKI incomplete in " << dir.toStdString()
                      << " (made by the setup test test_make_pki)";
        return false;
    }
    return true;
}

} // namespace melodrix::test
