// The emulated music player: a stand-in for iTunes and its scripting on Linux.
//
// It accepts exactly the nine script forms the media-library agent sends (read an attribute,
// read a location as a POSIX path, test for artwork, delete, delete a list of persistent IDs in
// one repeat, add a file, set an attribute, get and set the artwork bytes), reads string literals by AppleScript's rules (\" \\ \n \r \t) and
// «data rdatHEX» literals, and answers with typed answers and the player's error numbers. Any
// other text is a syntax error (-2740).
//
// Its state is the player's library document itself: a set, add or delete rewrites the document
// atomically (temporary file, then rename) so the next parse sees it; artwork set through it lives
// as one file per track, "<persistent ID>.rdat", in the folder "Album Artwork" beside the
// document. A track without such a file shows the first picture its music file carries in its
// tags (read at every ask: the player keeps no tag cache).
//
// Cost: reads are answered from a read index made by one streaming pass over the document (the
// readable attributes of each track, a few hundred bytes); the first change parses the whole
// document, which then stays in memory while changes go on (about twelve times the file's size).
// Both are dropped when the file changes under the player; every change rewrites the whole
// document, and a list of deletes in one script rewrites it once.
//
// Where it differs from the real player (it says so once in the system log): it reads no tags
// but pictures, so an added track is named after its file and carries no time or bit rate; an integer
// property that is not set reads as "0"; it keeps no other library files.
//
// Threads: run() may be called from any thread. As with the one real player, calls of every
// instance in the process are serialised (one process-wide busy gate); a call that cannot get
// the player within the time-out fails with -1712. The cached document is guarded by that gate.
#pragma once

#include "ScriptRunner.h"

#include <chrono>
#include <memory>
#include <string>

namespace melodrix::playerscript {

class EmulatedPlayer final : public ScriptRunner {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{120000};

    // libraryPath empty: the default library document, looked up anew on every call.
    explicit EmulatedPlayer(std::string libraryPath = {},
                            std::chrono::milliseconds timeout = kDefaultTimeout);
    ~EmulatedPlayer() override;
    EmulatedPlayer(const EmulatedPlayer&) = delete;
    EmulatedPlayer& operator=(const EmulatedPlayer&) = delete;

    ScriptResult run(const std::string& source) override;

    // Keeps the player busy (as a modal dialog would) while the returned hold lives; calls made
    // meanwhile time out. For tests.
    std::shared_ptr<void> holdBusy();

    // The artwork folder that belongs to a library document.
    static std::string artworkFolderFor(const std::string& libraryPath);

    struct Library; // the cached document (EmulatedPlayer.cpp)

private:
    ScriptResult runLocked(const std::string& source);

    const std::string m_path;
    const std::chrono::milliseconds m_timeout;

    std::unique_ptr<Library> m_library; // guarded by the busy gate
};

} // namespace melodrix::playerscript
