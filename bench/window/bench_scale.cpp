// Memory of the program itself on a player-library run at scale: melodrix is started as a person
// starts it (offscreen, a temporary HOME holding a generated library document where the emulated
// player keeps it), its start page's library button is clicked (MELODRIX_BENCH=library), and it
// ends when the run has ended on its report. Printed per size: the peak resident memory, the
// document's size, their ratio (goal <= 3, linear from 20,000 tracks) and the memory per track
// above the program's start; the median of the rounds with their range. The documents are made of
// the real document's tracks (tests/data/itunes, about 2 KB each), repeated with their own track
// id, persistent id and file folder (no file exists, so every track is reported as missing).
//
// Usage: bench_scale [rounds] [tracks...]   (default 3 rounds of 20000 50000 200000)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    double peakKiB = -1;
    double seconds = -1;
};

Figures runProgram(const QString& home, const char* what)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("MELODRIX_BENCH"), QString::fromLatin1(what));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_MUSIC_DIR",
                             "XDG_PICTURES_DIR", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(BENCH_MELODRIX), {});
    Figures out;
    if (!p.waitForFinished(30 * 60 * 1000)) {
        p.kill();
        p.waitForFinished();
        return out;
    }
    out.seconds = clock.nsecsElapsed() / 1e9;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts[0] == "peak")
            out.peakKiB = parts[1].toDouble();
    }
    return out;
}

// n tracks cut from the real document's track entries, each with its own ids and folder, all in the
// Music playlist.
bool writeDocument(const QString& path, int n)
{
    QFile real(QStringLiteral(BENCH_REAL_DOCUMENT));
    if (!real.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(real.readAll());
    static const QRegularExpression entry(
        QStringLiteral("\n\t\t\t<key>\\d+</key>\n\t\t\t<dict>\n(.*?)\n\t\t\t</dict>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression trackId(QStringLiteral("(<key>Track ID</key>\\s*<integer>)\\d+"));
    static const QRegularExpression persistent(QStringLiteral("(<key>Persistent ID</key>\\s*<string>)[0-9A-F]+"));
    static const QRegularExpression folder(QStringLiteral("(<key>Location</key>\\s*<string>file://[^<]*)/"));
    QStringList entries;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QString body = it.next().captured(1);
        if (body.contains(QLatin1String("<key>Location</key>")))
            entries << body;
    }
    if (entries.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "<key>Major Version</key><integer>1</integer>\n"
            "<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n"
            "<key>Tracks</key>\n<dict>\n");
    for (int i = 0; i < n; ++i) {
        const QString id = QString::number(i + 1000);
        QString body = entries.at(i % entries.size());
        body.replace(trackId, QStringLiteral("\\1") + id);
        body.replace(persistent, QStringLiteral("\\1")
                                     + QString::number(0xB000000000000000ULL + unsigned(i), 16).toUpper());
        body.replace(folder, QStringLiteral("\\1/") + QString::number(i) + QLatin1Char('/'));
        f.write(QStringLiteral("\t\t\t<key>%1</key>\n\t\t\t<dict>\n%2\n\t\t\t</dict>\n").arg(id, body).toUtf8());
    }
    f.write("</dict>\n<key>Playlists</key>\n<array>\n<dict>\n<key>Name</key><string>Music</string>\n"
            "<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
            "<key>Distinguished Kind</key><integer>4</integer>\n<key>All Items</key><true/>\n"
            "<key>Playlist Items</key>\n<array>\n");
    for (int i = 0; i < n; ++i)
        f.write("<dict><key>Track ID</key><integer>" + QByteArray::number(i + 1000) + "</integer></dict>\n");
    f.write("</array>\n</dict>\n</array>\n</dict>\n</plist>\n");
    return f.error() == QFileDevice::NoError;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 3;
    std::vector<int> sizes;
    if (argc > 1)
        rounds = std::max(1, std::atoi(argv[1]));
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {20000, 50000, 200000};

    QTemporaryDir home;
    const QString document = home.path() + QStringLiteral("/Music/iTunes/iTunes Music Library.xml");

    // The program's own start (its window shown): what every run holds before any track.
    std::vector<double> base;
    for (int r = 0; r < rounds; ++r)
        base.push_back(runProgram(home.path(), "shown").peakKiB);
    const double baseKiB = median(base);

    std::printf("melodrix, player-library run to its report (offscreen, %d rounds per size; "
                "documents of the real document's tracks, no file present)\n",
                rounds);
    std::printf("  peak at the shown start page: %.1f MiB\n", baseKiB / 1024);
    std::printf("  %8s %10s %10s %22s %14s %8s\n", "tracks", "document", "peak", "peak/document [range]",
                "above start", "time");
    for (const int n : sizes) {
        if (!writeDocument(document, n)) {
            std::printf("  %8d: cannot write the document\n", n);
            continue;
        }
        const double docKiB = QFileInfo(document).size() / 1024.0;
        std::vector<double> peaks, ratios, times;
        for (int r = 0; r < rounds; ++r) {
            // Nothing of the last run's working database is left for this one to resume.
            QDir(home.path() + QStringLiteral("/.local")).removeRecursively();
            const Figures f = runProgram(home.path(), "library");
            peaks.push_back(f.peakKiB);
            ratios.push_back(f.peakKiB / docKiB);
            times.push_back(f.seconds);
        }
        const double peak = median(peaks);
        std::printf("  %8d %7.1f MiB %6.1f MiB %8.2f [%.2f-%.2f] %8.0f B/track %6.1f s\n", n, docKiB / 1024,
                    peak / 1024, median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()), (peak - baseKiB) * 1024 / n,
                    median(times));
        std::fflush(stdout);
    }
    return 0;
}
