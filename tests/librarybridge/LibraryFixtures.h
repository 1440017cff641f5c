// Small builders for player library documents and a scripted runner that records every script.
#pragma once

#include "ScriptRunner.h"

#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace melodrix::test {

// Library documents are put together as plain text from the inside out: track and playlist
// fragments are joined by the caller, and libraryXml sets them between this head and the closing
// tags. The head leaves its plist and dict open for that. Its "Library Persistent ID" is needed,
// since the reference parser looks for tracks only after that key. Text is inserted without
// escaping, so callers pass it ready for XML.
inline const char kPlistHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n"
    "\t<key>Major Version</key><integer>1</integer>\n"
    "\t<key>Library Persistent ID</key><string>ABCDEF0123456789</string>\n";

// One track dictionary from raw "<key>..</key><type>..</type>" pairs.
inline std::string trackXml(int id, const std::string& pairs)
{
    // The same number serves as dictionary key and "Track ID". The ID goes before the pairs
    // because the reference parser starts a record there and ignores earlier keys.
    const std::string sid = std::to_string(id);
    return "\t\t<key>" + sid + "</key>\n\t\t<dict>\n\t\t\t<key>Track ID</key><integer>" + sid
           + "</integer>\n" + pairs + "\t\t</dict>\n";
}

// A complete track with every kept value.
inline std::string fullTrack(int id, const std::string& name, const std::string& pid)
{
    // With a name that is not blank, the name, location and bit rate are all present, so the
    // reference parser runs no script for this track. ID 7 gives "Artist 7" and the path
    // /music/7.mp3.
    return trackXml(id, "\t\t\t<key>Name</key><string>" + name + "</string>\n"
                        "\t\t\t<key>Artist</key><string>Artist " + std::to_string(id) + "</string>\n"
                        "\t\t\t<key>Total Time</key><integer>1000</integer>\n"
                        "\t\t\t<key>Persistent ID</key><string>" + pid + "</string>\n"
                        "\t\t\t<key>Size</key><integer>2000</integer>\n"
                        "\t\t\t<key>Location</key><string>file:///music/" + std::to_string(id)
                        + ".mp3</string>\n"
                        "\t\t\t<key>Bit Rate</key><integer>256</integer>\n");
}

// The extra pairs stand before "All Items" because the reference parser takes no more playlist
// attributes after that key. Without items the array is left out, not written empty.
inline std::string playlistXml(const std::string& name, const std::string& extraPairs,
                               const std::vector<int>& items)
{
    std::string s = "\t\t<dict>\n\t\t\t<key>Name</key><string>" + name + "</string>\n" + extraPairs
                    + "\t\t\t<key>All Items</key><true/>\n";
    if (!items.empty()) {
        s += "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n";
        for (int id : items)
            s += "\t\t\t\t<dict>\n\t\t\t\t\t<key>Track ID</key><integer>" + std::to_string(id)
                 + "</integer>\n\t\t\t\t</dict>\n";
        s += "\t\t\t</array>\n";
    }
    return s + "\t\t</dict>\n";
}

inline std::string musicPlaylist(const std::vector<int>& items)
{
    // Kind 4 is what makes the reference parser add the listed tracks to pMusicTracks.
    return playlistXml("Music", "\t\t\t<key>Distinguished Kind</key><integer>4</integer>\n", items);
}

// Without playlists the key is missing too, and the reference parser returns -4; an empty
// playlists string still writes the array, and it returns 0.
inline std::string libraryXml(const std::string& tracks, const std::string& playlists,
                              bool withPlaylists = true)
{
    std::string s = std::string(kPlistHead) + "\t<key>Tracks</key>\n\t<dict>\n" + tracks + "\t</dict>\n";
    if (withPlaylists)
        s += "\t<key>Playlists</key>\n\t<array>\n" + playlists + "\t</array>\n";
    return s + "</dict>\n</plist>\n";
}

inline void writeFile(const std::string& path, const std::string& text)
{
    // The temporary stream is destroyed at the end of the statement, so the file is closed before
    // a reader opens it.
    std::ofstream(path, std::ios::binary) << text;
}

// Records every script and answers through a function (default: fail with -1728).
class RecordingRunner : public playerscript::ScriptRunner {
public:
    using Answer = std::function<playerscript::ScriptResult(const std::string&)>;
    explicit RecordingRunner(Answer answer = {}) : m_answer(std::move(answer)) {}

    playerscript::ScriptResult run(const std::string& source) override
    {
        // The lock is held while the answer runs, so calls from several threads are answered one
        // by one, and an answer must not call run on the same runner.
        std::lock_guard lock(m_mutex);
        scripts.push_back(source);
        if (m_answer)
            return m_answer(source);
        return playerscript::ScriptResult::failure(playerscript::errors::NoSuchObject, "no");
    }

    // Read without the lock, so look at it only when no other thread can still be in run.
    std::vector<std::string> scripts;

private:
    std::mutex m_mutex;
    Answer m_answer;
};

} // namespace melodrix::test
