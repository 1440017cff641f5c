// Shared fixture of the library controller's tests: an isolated home with the player's library
// document, the emulated player on it, a track owner that keeps what the load hands over, and a
// recorder of progress records.
#pragma once

#include "iTunesController_mac.h"
#include "operatingsqlite3.h"

#include <librarybridge.h>
#include <ScriptRunner.h>
#include <TestSupport.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace melodrix::test {

// A runner for which every script fails, as a player that cannot be reached.
class UnreachablePlayer final : public playerscript::ScriptRunner {
public:
    playerscript::ScriptResult run(const std::string&) override
    {
        // The script text is ignored, so a read and a write fail alike, with the same code.
        // TearDown takes this runner out again if a test has installed it.
        return playerscript::ScriptResult::failure(playerscript::errors::EventFailed, "unreachable");
    }
};

// Takes ownership of each track handed to it and keeps the arrival order, which
// Recorder::expectLoad relies on when it pairs record k with object k.
class Sink final : public CMusicTrackOwner {
public:
    CMusicObj* AddMusic(CMusicObj* obj) override
    {
        // The unique_ptr owns obj from here, so the pointer returned below stays valid only as
        // long as this Sink keeps it.
        objects.emplace_back(obj);
        return obj;
    }
    std::vector<std::unique_ptr<CMusicObj>> objects;
};

// Nothing here locks, so read the records only once no callback can still be running.
struct Recorder {
    struct Record {
        int type, state;
        void* music;
        int progress;
        // A deep copy, so the record stays readable after the caller's buffer is gone.
        QByteArray path;
        // A null and an empty pPath both give an empty path; this flag tells them apart.
        bool hasPath;
    };
    std::vector<Record> records;

    // Static, so it fits a plain function pointer; user must be the address of the Recorder, or
    // the cast below is invalid.
    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<Recorder*>(user);
        self->records.push_back({info->iType, info->iState, info->pMusic, info->iProgress,
                                 QByteArray(info->pPath), info->pPath != nullptr});
        return 0;
    }

    // One record per object in the owner's order with these progress values, then the final one.
    void expectLoad(const std::vector<int>& progress, const Sink& sink) const
    {
        // Guards the indexing and back() below. Progress {5000, 10000} needs three records: two
        // for tracks and the closing one. An empty list expects the closing record alone. A failed
        // ASSERT leaves only this function; the calling test goes on.
        ASSERT_EQ(records.size(), progress.size() + 1);
        // The owner may hold more objects than were reported; only the first ones are compared.
        ASSERT_GE(sink.objects.size(), progress.size());
        for (size_t k = 0; k < progress.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(records[k].type, 1);
            EXPECT_EQ(records[k].state, 1);
            EXPECT_EQ(records[k].music, sink.objects[k].get());
            EXPECT_EQ(records[k].progress, progress[k]);
            EXPECT_EQ(records[k].path, sink.objects[k]->m_stMusicInfo.Location.toUtf8());
        }
        const Record& last = records.back();
        EXPECT_EQ(last.type, 1);
        EXPECT_EQ(last.state, 0);
        EXPECT_EQ(last.music, nullptr);
        EXPECT_EQ(last.progress, 10000);
        EXPECT_FALSE(last.hasPath);
    }
};

// The texts go into the XML as they are, so a name with an ampersand must be given already
// escaped. No pointer may be null.
struct LibTrack {
    int id;
    const char* pid;
    const char* name;
    const char* artist;   // "" leaves the key out
    QString location;
};

class ControllerTest : public HomeTest {
protected:
    void SetUp() override
    {
        QDir().mkpath(QFileInfo(libraryPath()).absolutePath());
        QDir().mkpath(imageFolder());
        QDir().mkpath(home.path(QStringLiteral("music")));
        // The default runner: the emulated player on the default document under this HOME.
        playerscript::setScriptRunner(nullptr);
        // Fetched after the reset above, so it is the default runner and not one left by an
        // earlier test. The shared pointer keeps it alive while a test installs another.
        player = playerscript::scriptRunner();
    }
    void TearDown() override
    {
        // The runner, agent, databases and trash root outlive a fixture object, so they are reset
        // for the next test in the process. The sink's tracks are destroyed only after this.
        playerscript::setScriptRunner(nullptr);
        DestroyAgent_kvt();
        CloseSqlite3TempDB();
        CloseSqlite3DB();
        CiTunesCtl::SetTrashRoot(QString());
    }

    QString libraryPath() const
    {
        return home.path(QStringLiteral("Music/iTunes/iTunes Music Library.xml"));
    }
    QString imageFolder() const { return home.path(QStringLiteral("Pictures/com.vornik.melodrix")); }
    // Returned by value: keep the result in a variable if its constData() is needed beyond one
    // expression.
    QByteArray db8() const { return home.path(QStringLiteral("MusicLibrary.db")).toUtf8(); }

    // The playlist is independent of tracks: it may omit a track, repeat one or name an id that
    // does not exist. The files at the locations are not touched.
    void writeLibrary(const std::vector<LibTrack>& tracks, const std::vector<int>& playlist)
    {
        QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<plist version=\"1.0\">\n<dict>\n"
            "\t<key>Major Version</key><integer>1</integer>\n"
            "\t<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n"
            "\t<key>Tracks</key>\n\t<dict>\n";
        for (const LibTrack& t : tracks) {
            xml += "\t\t<key>" + QByteArray::number(t.id) + "</key>\n\t\t<dict>\n";
            xml += "\t\t\t<key>Track ID</key><integer>" + QByteArray::number(t.id) + "</integer>\n";
            xml += "\t\t\t<key>Name</key><string>" + QByteArray(t.name) + "</string>\n";
            if (*t.artist)
                xml += "\t\t\t<key>Artist</key><string>" + QByteArray(t.artist) + "</string>\n";
            xml += "\t\t\t<key>Album</key><string>Album</string>\n"
                   "\t\t\t<key>Genre</key><string>Pop</string>\n"
                   "\t\t\t<key>Size</key><integer>4000</integer>\n"
                   "\t\t\t<key>Total Time</key><integer>20000</integer>\n"
                   "\t\t\t<key>Year</key><integer>2001</integer>\n"
                   "\t\t\t<key>Bit Rate</key><integer>128</integer>\n";
            xml += "\t\t\t<key>Persistent ID</key><string>" + QByteArray(t.pid) + "</string>\n";
            xml += "\t\t\t<key>Location</key><string>"
                + QUrl::fromLocalFile(t.location).toEncoded() + "</string>\n";
            xml += "\t\t</dict>\n";
        }
        xml += "\t</dict>\n\t<key>Playlists</key>\n\t<array>\n"
               "\t\t<dict>\n\t\t\t<key>Name</key><string>Music</string>\n"
               "\t\t\t<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
               "\t\t\t<key>Distinguished Kind</key><integer>4</integer>\n"
               "\t\t\t<key>All Items</key><true/>\n"
               "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n";
        for (int id : playlist)
            xml += "\t\t\t\t<dict><key>Track ID</key><integer>" + QByteArray::number(id)
                + "</integer></dict>\n";
        xml += "\t\t\t</array>\n\t\t</dict>\n\t</array>\n</dict>\n</plist>\n";
        QFile f(libraryPath());
        // Truncating lets a test call this again to replace the document. The folder must exist
        // already, which SetUp sees to.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(xml), xml.size());
    }

    static QByteArray dbValue(const char* pid, int type, const char* column)
    {
        char* out = nullptr;
        if (SelectValueFromDB(pid, type, column, &out) != 0)
            return QByteArray("<none>");
        QByteArray v(out);
        // The buffer belongs to the caller and is released with free, after v has copied it.
        std::free(out);
        return v;
    }

    std::shared_ptr<playerscript::ScriptRunner> player;
    Sink sink;
    Recorder recorder;
};

} // namespace melodrix::test
