// Kills an apply at random moments and checks what each kill left, after the next start:
//   - 150 FFmpeg-made files (MP3 and M4A) without artist, album or cover are loaded and analysed
//     by the real engine; the report's apply (the program's own apply thread code) gives each an
//     artist, an album and a 500 x 500 JPEG cover (the cover changes every file's size);
//   - a child process runs the apply and is killed (SIGKILL) at a random moment of it; then a
//     second child starts the engine as the program's next start does;
//   - every file must then hold its old tags or its new ones (never a mix or a damaged tag), its
//     audio bytes unchanged, and no new file of a save nor a journal may be left behind.
// Prints the figures; the exit code is 0 when every kill left every file whole.
//
//   killloop_apply [--kills N] [--files DIR]
#include "ReportRun.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

using namespace melodrix::test;

namespace {

constexpr int kTracks = 150;

QString fileName(int i)
{
    return QStringLiteral("t%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(i % 2 ? QStringLiteral("m4a") : QStringLiteral("mp3"));
}

int makeFiles(const QString& music)
{
    QDir().mkpath(music);
    for (int i = 0; i < kTracks; ++i) {
        AudioClip clip;
        clip.melody = i % 8;
        clip.seconds = 3.0;
        clip.bitrateKbps = 128;
        clip.format = i % 2 ? AudioFormat::M4a : AudioFormat::Mp3;
        const QString path = music + QLatin1Char('/') + fileName(i);
        if (!makeAudio(path, clip) || !writeTags(path, Tags {QStringLiteral("Title %1").arg(i), {}, {}, {}, 0}))
            return 1;
    }
    QFile cover(music + QStringLiteral("/../cover.jpg"));
    const QByteArray bytes = coverJpeg(qRgb(30, 120, 200));
    return cover.open(QIODevice::WriteOnly) && cover.write(bytes) == bytes.size() ? 0 : 1;
}

void useHome(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR", "XDG_MUSIC_DIR"})
        qunsetenv(v);
}

// The apply, as the program runs it: prints "applying" when the apply thread starts.
int runApply(int argc, char** argv, const QString& home)
{
    useHome(home);
    QApplication app(argc, argv);
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    CConfig* config = CConfig::instance();
    QDir().mkpath(config->GetLogFile());
    QDir().mkpath(config->GetDowndImgPath());
    CreateImage();
    RunOwner owner;
    auto link = std::make_unique<CMusicLink>(&owner);
    auto report = std::make_unique<CAnalyReport>(nullptr);
    report->SetMusicLink(link.get());
    QStringList paths;
    for (int i = 0; i < kTracks; ++i)
        paths << home + QStringLiteral("/music/") + fileName(i);
    if (!loadAndAnalyse(*link, owner, paths, 0x8010C00))
        return 2;
    fillReport(*link, *report, 0x8010C00);
    const QByteArray cover = QFile::encodeName(home + QStringLiteral("/cover.jpg"));
    link->DBTransaction(false);
    for (int i = 0; i < link->GetMusicCountAMode(nullptr, nullptr); ++i) {
        void* track = nullptr;
        int absence = 0, state = 0;
        long long group = 0;
        link->GetMusicListMusic(i, track, absence, state, group);
        const tagMMusicInfo* record = nullptr;
        link->GetMusicInfo(track, &record, MM_INFO_CURRENT);
        const QString n = QFileInfo(record->Location).completeBaseName().mid(1);
        const QByteArray artist = QStringLiteral("Artist %1").arg(n).toUtf8();
        const QByteArray album = QStringLiteral("Album %1").arg(n).toUtf8();
        const char* values[] = {artist.constData(), album.constData(), cover.constData()};
        link->SetUserMusicInfo(track, 0x400 | 0x800 | 0x8000000, values);
    }
    link->DBTransaction(true);
    report->PrepareApply();
    std::printf("applying\n");
    std::fflush(stdout);
    std::thread apply([&] { report->AppleyiTunes(); });
    apply.join();
    std::printf("applied %d failed\n", report->ApplyFailures());
    std::fflush(stdout);
    return 0;
}

// The next start: the engine is made as the program makes it (its journal completed, the new
// files a kill left removed).
int runStart(int argc, char** argv, const QString& home)
{
    useHome(home);
    QCoreApplication app(argc, argv);
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    RunOwner owner;
    auto link = std::make_unique<CMusicLink>(&owner);
    return 0;
}

// The bytes of a file that are not its tags: an MP3's frames (after its ID3v2 tag, before an
// ID3v1 tag), an M4A's "mdat" payload.
QByteArray audioOf(const QByteArray& bytes, bool mp4)
{
    if (mp4) {
        const qsizetype at = bytes.indexOf("mdat");
        if (at < 4)
            return {};
        const quint32 size = (quint32(quint8(bytes[at - 4])) << 24) | (quint32(quint8(bytes[at - 3])) << 16)
                             | (quint32(quint8(bytes[at - 2])) << 8) | quint32(quint8(bytes[at - 1]));
        return bytes.mid(at + 4, size - 8);
    }
    qsizetype start = 0;
    if (bytes.startsWith("ID3") && bytes.size() >= 10) {
        quint32 body = 0;
        for (int i = 6; i < 10; ++i)
            body = (body << 7) | (quint8(bytes[i]) & 0x7F);
        start = 10 + body + ((quint8(bytes[5]) & 0x10) ? 10 : 0);
    }
    qsizetype end = bytes.size();
    if (end - start >= 128 && bytes.mid(end - 128, 3) == "TAG")
        end -= 128;
    return bytes.mid(start, end - start);
}

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

enum class State { Old, New, Broken };

State stateOf(const QString& path, int i)
{
    tagMMusicInfo info;
    const int rc = GetMusicInfo_tag(QFile::encodeName(path).constData(), &info);
    if (rc < 0 || info.Name != QStringLiteral("Title %1").arg(i))
        return State::Broken;
    if (rc == 0 && info.Artist.isEmpty() && info.Album.isEmpty())
        return State::Old;
    const QString n = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    if (rc == 1 && info.Artist == QStringLiteral("Artist ") + n && info.Album == QStringLiteral("Album ") + n)
        return State::New;
    return State::Broken;
}

QStringList strays(const QString& music, const QString& journal)
{
    QStringList left;
    for (const QString& name : QDir(music).entryList(QDir::Files | QDir::Hidden))
        if (!name.startsWith(QLatin1Char('t')) || name.contains(QStringLiteral(".tagsave-")))
            left << name;
    for (const QString& name : QDir(journal).entryList(QDir::Files | QDir::Hidden))
        left << QStringLiteral("tagsaves/") + name;
    return left;
}

bool copyTree(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 && qstrcmp(argv[1], "--make") == 0) {
        QCoreApplication app(argc, argv);
        return makeFiles(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--apply") == 0)
        return runApply(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--start") == 0)
        return runStart(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int killsArg = args.indexOf(QStringLiteral("--kills"));
    const int kills = killsArg > 0 && killsArg + 1 < args.size() ? args.at(killsArg + 1).toInt() : 60;
    QTemporaryDir work;
    const int filesArg = args.indexOf(QStringLiteral("--files"));
    const QString made = filesArg > 0 && filesArg + 1 < args.size() ? args.at(filesArg + 1) : work.path() + QStringLiteral("/made");
    if (!QFileInfo::exists(made + QStringLiteral("/music"))
        && QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--make"), made + QStringLiteral("/music")}) != 0) {
        std::fprintf(stderr, "making the files failed\n");
        return 1;
    }
    std::vector<QByteArray> audio(kTracks);
    for (int i = 0; i < kTracks; ++i) {
        QFile f(made + QStringLiteral("/music/") + fileName(i));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        audio[i] = hashOf(audioOf(f.readAll(), i % 2 == 1));
    }
    const QString home = work.path() + QStringLiteral("/home");
    const QString music = home + QStringLiteral("/music");
    const QString journal = home + QStringLiteral("/.local/share/com.vornik.melodrix/tagsaves");
    const auto fresh = [&] {
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        return copyTree(made + QStringLiteral("/music"), music)
               && QFile::copy(made + QStringLiteral("/cover.jpg"), home + QStringLiteral("/cover.jpg"));
    };

    // One apply to its end: how long it takes, and that it writes every file.
    if (!fresh())
        return 1;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--apply"), home});
    if (!child.waitForReadyRead(600000) || !child.readLine().startsWith("applying"))
        return 1;
    QElapsedTimer clock;
    clock.start();
    while (!child.canReadLine() && child.waitForReadyRead(600000)) {
    }
    const qint64 applyMs = clock.elapsed();   // up to "applied", the end of the apply thread
    child.waitForFinished(600000);
    int whole = 0;
    for (int i = 0; i < kTracks; ++i)
        whole += stateOf(music + QLatin1Char('/') + fileName(i), i) == State::New ? 1 : 0;
    std::printf("Kill loop over the apply of %d files (MP3 and M4A, each given an artist, an album and a cover):\n", kTracks);
    std::printf("  an apply to its end: %lld ms, %d of %d files with their new tags\n", static_cast<long long>(applyMs), whole, kTracks);

    std::mt19937 random(std::random_device {}());
    int oldFiles = 0, newFiles = 0, broken = 0, audioChanged = 0, left = 0, leftByKills = 0, done = 0, killsMid = 0;
    for (int k = 0; k < kills; ++k) {
        if (!fresh())
            return 1;
        QProcess apply;
        apply.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        apply.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--apply"), home});
        if (!apply.waitForReadyRead(600000) || !apply.readLine().startsWith("applying")) {
            std::fprintf(stderr, "the apply did not start\n");
            return 1;
        }
        const int delay = std::uniform_int_distribution<int>(0, static_cast<int>(applyMs * 11 / 10))(random);
        QThread::msleep(static_cast<unsigned long>(delay));
        ::kill(static_cast<pid_t>(apply.processId()), SIGKILL);
        apply.waitForFinished(60000);
        leftByKills += strays(music, journal).size();
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--start"), home}) != 0) {
            std::fprintf(stderr, "the next start failed\n");
            return 1;
        }
        int kOld = 0, kNew = 0;
        for (int i = 0; i < kTracks; ++i) {
            const QString path = music + QLatin1Char('/') + fileName(i);
            const State s = stateOf(path, i);
            (s == State::Old ? kOld : s == State::New ? kNew : broken) += 1;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly) || hashOf(audioOf(f.readAll(), i % 2 == 1)) != audio[i])
                ++audioChanged;
        }
        oldFiles += kOld;
        newFiles += kNew;
        killsMid += kOld > 0 && kNew > 0 ? 1 : 0;
        const QStringList rest = strays(music, journal);
        left += rest.size();
        for (const QString& name : rest)
            std::printf("    left after the next start: %s\n", qPrintable(name));
        ++done;
        std::printf("  kill %d after %d ms: %d files old, %d new\n", done, delay, kOld, kNew);
    }
    std::printf("  %d kills (%d of them part way, with old and new files side by side): %d files found old, %d new, "
                "%d neither (goal 0); %d with changed audio bytes (goal 0)\n",
                done, killsMid, oldFiles, newFiles, broken, audioChanged);
    std::printf("  new files and journals: %d left by the kills, %d left after the next start (goal 0)\n", leftByKills, left);
    return broken == 0 && audioChanged == 0 && left == 0 ? 0 : 3;
}
