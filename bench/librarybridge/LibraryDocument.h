// The generated player library document the library benchmarks read: tracks with the keys a
// real player writes, a hidden master playlist and the Music playlist over every track.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace melodrix::bench {

// Every varying value is computed from id, so the same count and folder give the same document on
// each run. For id 1000 the artist is 100, the album 1000, the genre 0, the track number 1000 % 14
// + 1 = 7 and the year 1960 + 40 = 2000.
inline void writeTrack(std::ofstream& out, int id, const std::string& musicFolder)
{
    char pid[17];
    // Sixteen hex digits and the terminator fill pid exactly. The offset is added before
    // formatting, so id 10 becomes 000000000100000A and different ids get different values.
    std::snprintf(pid, sizeof pid, "%016X", 0x1000000 + id);
    // The text goes out unescaped, so the ampersand in Name is already written as an entity and
    // the spaces in Location as %20. Location repeats the moduli of Artist and Album, so the path
    // agrees with those keys. In Size and Total Time the product is reduced before the base is
    // added: id 200000 gives 3000000 + 1400000 = 4400000 and 120000 + 200000 = 320000.
    out << "\t\t<key>" << id << "</key>\n\t\t<dict>\n"
        << "\t\t\t<key>Track ID</key><integer>" << id << "</integer>\n"
        << "\t\t\t<key>Name</key><string>Song number " << id << " &amp; friends</string>\n"
        << "\t\t\t<key>Artist</key><string>Artist " << id % 900 << "</string>\n"
        << "\t\t\t<key>Album Artist</key><string>Artist " << id % 900 << "</string>\n"
        << "\t\t\t<key>Composer</key><string>Composer " << id % 300 << "</string>\n"
        << "\t\t\t<key>Album</key><string>Album " << id % 4000 << "</string>\n"
        << "\t\t\t<key>Genre</key><string>Genre " << id % 25 << "</string>\n"
        << "\t\t\t<key>Kind</key><string>MPEG audio file</string>\n"
        << "\t\t\t<key>Size</key><integer>" << 3000000 + id * 7 % 5000000 << "</integer>\n"
        << "\t\t\t<key>Total Time</key><integer>" << 120000 + id * 13 % 240000 << "</integer>\n"
        << "\t\t\t<key>Disc Number</key><integer>1</integer>\n"
        << "\t\t\t<key>Disc Count</key><integer>1</integer>\n"
        << "\t\t\t<key>Track Number</key><integer>" << id % 14 + 1 << "</integer>\n"
        << "\t\t\t<key>Track Count</key><integer>14</integer>\n"
        << "\t\t\t<key>Year</key><integer>" << 1960 + id % 60 << "</integer>\n"
        << "\t\t\t<key>Date Modified</key><date>2015-06-01T10:00:00Z</date>\n"
        << "\t\t\t<key>Date Added</key><date>2015-06-01T10:00:00Z</date>\n"
        << "\t\t\t<key>Bit Rate</key><integer>256</integer>\n"
        << "\t\t\t<key>Sample Rate</key><integer>44100</integer>\n"
        << "\t\t\t<key>Play Count</key><integer>" << id % 50 << "</integer>\n"
        << "\t\t\t<key>Play Date</key><integer>3520000000</integer>\n"
        << "\t\t\t<key>Play Date UTC</key><date>2015-07-01T10:00:00Z</date>\n"
        << "\t\t\t<key>Persistent ID</key><string>" << pid << "</string>\n"
        << "\t\t\t<key>Track Type</key><string>File</string>\n"
        << "\t\t\t<key>Location</key><string>file://" << musicFolder << "/Artist%20" << id % 900
        << "/Album%20" << id % 4000 << "/" << id << "%20Song.mp3</string>\n"
        << "\t\t\t<key>File Folder Count</key><integer>5</integer>\n"
        << "\t\t\t<key>Library Folder Count</key><integer>1</integer>\n"
        << "\t\t</dict>\n";
}

// head is copied as it stands into the playlist's dict, so it must hold complete key and value
// lines, with their tabs and final newline.
inline void writePlaylist(std::ofstream& out, const char* head, int tracks)
{
    out << "\t\t<dict>\n" << head << "\t\t\t<key>All Items</key><true/>\n"
        << "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n";
    // The ids run from 1 to tracks, as in the loop of writeLibrary that writes the tracks, so each
    // item refers to an existing entry. The two ranges must change together.
    for (int id = 1; id <= tracks; ++id)
        out << "\t\t\t\t<dict>\n\t\t\t\t\t<key>Track ID</key><integer>" << id
            << "</integer>\n\t\t\t\t</dict>\n";
    out << "\t\t\t</array>\n\t\t</dict>\n";
}

// musicFolder: where the tracks' files would be (an absolute path, URL-safe).
inline bool writeLibrary(const std::string& path, int tracks,
                         const std::string& musicFolder = "/Users/me/Music/iTunes/iTunes%20Media/Music")
{
    // The stream is not tested here: if opening fails, the later writes do nothing and the failed
    // state lasts until the return value is formed.
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>Major Version</key><integer>1</integer>\n"
           "\t<key>Minor Version</key><integer>1</integer>\n"
           "\t<key>Library Persistent ID</key><string>0123456789ABCDEF</string>\n"
           "\t<key>Tracks</key>\n\t<dict>\n";
    for (int id = 1; id <= tracks; ++id)
        writeTrack(out, id, musicFolder);
    out << "\t</dict>\n\t<key>Playlists</key>\n\t<array>\n";
    // Master and a false Visible make this the hidden master playlist. Both playlists hold the
    // full track list, so the item entries grow by two for each track.
    writePlaylist(out, "\t\t\t<key>Name</key><string>Library</string>\n\t\t\t<key>Master</key><true/>\n"
                       "\t\t\t<key>Visible</key><false/>\n", tracks);
    writePlaylist(out, "\t\t\t<key>Name</key><string>Music</string>\n"
                       "\t\t\t<key>Distinguished Kind</key><integer>4</integer>\n", tracks);
    out << "\t</array>\n</dict>\n</plist>\n";
    // Closing flushes what is still buffered, so a write error at that point, such as a full disk,
    // sets the state before it is tested. On failure a partial file may remain at path.
    out.close();
    return static_cast<bool>(out);
}

} // namespace melodrix::bench
