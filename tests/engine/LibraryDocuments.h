// Player library documents: generated ones of n tracks, and the real documents of tests/data
// made loadable (neither's Music playlist lists its tracks, so a variant with a Music playlist of
// every track is written).
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

namespace melodrix::test {

// A player library document at path with n tracks of the Music playlist; tracks for which
// complete(i) is false have no artist. Their files do not exist, except for the tracks of
// placed: (persistent ID, file path), appended after the n.
inline bool writePlayerLibrary(const QString& path, int n, const std::function<bool(int)>& complete,
                               const std::vector<std::pair<QByteArray, QString>>& placed = {})
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>Major Version</key><integer>1</integer>\n"
        "<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n<key>Tracks</key>\n<dict>\n";
    const int all = n + static_cast<int>(placed.size());
    for (int i = 0; i < all; ++i) {
        const QByteArray id = QByteArray::number(i + 100);
        xml += "<key>" + id + "</key>\n<dict>\n<key>Track ID</key><integer>" + id + "</integer>\n"
               "<key>Name</key><string>Song " + id + "</string>\n";
        if (i >= n) {
            const auto& [pid, file] = placed[static_cast<size_t>(i - n)];
            xml += "<key>Persistent ID</key><string>" + pid + "</string>\n<key>Location</key><string>"
                   + QUrl::fromLocalFile(file).toEncoded() + "</string>\n</dict>\n";
            continue;
        }
        if (complete(i))
            xml += "<key>Artist</key><string>Band</string>\n";
        xml += "<key>Album</key><string>Record</string>\n<key>Genre</key><string>Pop</string>\n"
               "<key>Year</key><integer>2001</integer>\n<key>Total Time</key><integer>200000</integer>\n"
               "<key>Bit Rate</key><integer>128</integer>\n<key>Size</key><integer>4000</integer>\n"
               "<key>Persistent ID</key><string>"
            + QByteArray::number(0xA000000000000000ULL + static_cast<unsigned>(i), 16).toUpper()
            + "</string>\n<key>Location</key><string>file:///nonexistent/music/"
            + id + ".mp3</string>\n</dict>\n";
    }
    xml += "</dict>\n<key>Playlists</key>\n<array>\n<dict>\n<key>Name</key><string>Music</string>\n"
           "<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
           "<key>Distinguished Kind</key><integer>4</integer>\n<key>All Items</key><true/>\n"
           "<key>Playlist Items</key>\n<array>\n";
    for (int i = 0; i < all; ++i)
        xml += "<dict><key>Track ID</key><integer>" + QByteArray::number(i + 100) + "</integer></dict>\n";
    xml += "</array>\n</dict>\n</array>\n</dict>\n</plist>\n";
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size();
}

// Neither document's Music playlist lists its tracks (one has none, the other only dangling
// ids): the variant gets a Music playlist of every track, in document order, and the original
// ones lose their kind. Returns the variant's path and the number of tracks.
inline QString withMusicPlaylist(const QString& original, const QString& folder, int* tracks)
{
    QFile in(original);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(in.readAll());
    const qsizetype playlists = text.indexOf(QStringLiteral("<key>Playlists</key>"));
    if (playlists < 0)
        return QString();
    QStringList ids;
    QSet<QString> seen;
    static const QRegularExpression trackId(QStringLiteral("<key>Track ID</key>\\s*<integer>(\\d+)</integer>"));
    auto it = trackId.globalMatch(text.left(playlists));
    while (it.hasNext()) {
        const QString id = it.next().captured(1);
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    static const QRegularExpression kind(
        QStringLiteral("<key>Distinguished Kind</key>\\s*<integer>4</integer>"));
    text.replace(kind, QStringLiteral("<key>Distinguished Kind</key><integer>40</integer>"));
    QString playlist = QStringLiteral("<dict><key>Name</key><string>Music</string>"
                                      "<key>Playlist Persistent ID</key><string>00000000000000FF</string>"
                                      "<key>Distinguished Kind</key><integer>4</integer>"
                                      "<key>All Items</key><true/><key>Playlist Items</key><array>");
    for (const QString& id : ids)
        playlist += QStringLiteral("<dict><key>Track ID</key><integer>%1</integer></dict>").arg(id);
    playlist += QStringLiteral("</array></dict>");
    const qsizetype array = text.indexOf(QStringLiteral("<array>"), playlists);
    if (array < 0)
        return QString();
    text.insert(array + 7, playlist);
    const QString path = folder + QStringLiteral("/library.xml");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) <= 0)
        return QString();
    *tracks = static_cast<int>(ids.size());
    return path;
}

} // namespace melodrix::test
