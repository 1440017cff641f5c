// The generated player library document of the engine and facade benchmarks: n tracks in the
// Music playlist, every tenth without an artist, files that do not exist.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace bench {

// Writes a property list in two passes over the same index range: first a dictionary of track
// records, then one playlist that refers to them by ID. Tracks go out one at a time, so the whole
// document is never built in memory. With n of 0 both loops are skipped and the document stays
// well formed, with no tracks.
inline bool writeLibrary(const QString& path, int n)
{
    // QFile does not create missing folders, and bench_manager passes a path two levels below an
    // empty temporary home.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "<key>Major Version</key><integer>1</integer>\n"
            "<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n"
            "<key>Tracks</key>\n<dict>\n");
    for (int i = 0; i < n; ++i) {
        const QByteArray id = QByteArray::number(i + 1000);
        QByteArray t = "<key>" + id + "</key>\n<dict>\n<key>Track ID</key><integer>" + id
            + "</integer>\n<key>Name</key><string>Track title number " + id + "</string>\n";
        // Testing for 9 rather than 0 makes the gaps exactly n / 10 rounded down, the count
        // bench_manager expects to be left: n = 25 gives two, at 9 and 19.
        if (i % 10 != 9)   // every tenth track misses its artist
            t += "<key>Artist</key><string>Artist " + QByteArray::number(i % 997) + "</string>\n";
        t += "<key>Album</key><string>Album " + QByteArray::number(i % 4999)
            + "</string>\n<key>Genre</key><string>Rock</string>\n<key>Year</key><integer>2004</integer>\n"
              "<key>Total Time</key><integer>215000</integer>\n<key>Size</key><integer>8601234</integer>\n"
              "<key>Bit Rate</key><integer>320</integer>\n<key>Persistent ID</key><string>"
            + QByteArray::number(0xB000000000000000ULL + static_cast<unsigned>(i), 16).toUpper()
            + "</string>\n<key>Location</key><string>file:///home/user/Music/Artist%20"
            + QByteArray::number(i % 997) + "/" + id + ".mp3</string>\n</dict>\n";
        f.write(t);
    }
    f.write("</dict>\n<key>Playlists</key>\n<array>\n<dict>\n<key>Name</key><string>Music</string>\n"
            "<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
            "<key>Distinguished Kind</key><integer>4</integer>\n<key>All Items</key><true/>\n"
            "<key>Playlist Items</key>\n<array>\n");
    // The offset of 1000 must match the first loop's, or the playlist items would point at IDs
    // without a record.
    for (int i = 0; i < n; ++i)
        f.write("<dict><key>Track ID</key><integer>" + QByteArray::number(i + 1000)
                + "</integer></dict>\n");
    f.write("</array>\n</dict>\n</array>\n</dict>\n</plist>\n");
    return f.error() == QFileDevice::NoError;
}

} // namespace bench
