// The real player library documents of tests/data made loadable: neither document's Music
// playlist lists its tracks, so a variant with a Music playlist of every track is written.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace melodrix::test {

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
