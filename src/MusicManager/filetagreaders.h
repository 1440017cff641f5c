// The tags of a run's chosen files read on a pool of threads, one reader per core, and handed
// out in the files' own order.
//
// Each reader takes the next file of the list, reads its tags (GetMusicInfo_tag, between the
// load's "begin num=" and "end num=" debug lines of the category "melodrix.engine.files", off by
// default) and prepares the UTF-8 texts of its database row,
// so the load thread only writes rows, makes track objects and reports progress. Readers run at
// most a window of files ahead of the file taken last, so a load holds a bounded number of reads.
//
// Pause and stop: before each file a reader passes the load's pause gate (the controller's
// m_gateLoad), so it holds while the load is paused, and it leaves once the load is stopped or the
// exit flag is set; a file being read when that happens is read to its end.
//
// Thread: constructed, taken from and destroyed on the load thread; the destructor stops the
// readers and waits for them.
#pragma once

#include "PauseGate.h"
#include "musicobj.h"
#include "sharedvalues.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One file's read: GetMusicInfo_tag's result, and the path and the record's texts in UTF-8.
// The texts share one buffer that a read hands back and forth between its reader and the load
// thread (take swaps), so a file's read allocates nothing that outlives it on a reader: the
// record's strings, which the track keeps, are made on the load thread (record()). A reader's
// memory then holds only what TagLib uses for the file being read, instead of growing with
// kept strings between TagLib's buffers.
struct CFileTagRead {
    enum Text { Path, PersistentId, Name, Artist, Album, TotalTime, Size, Year, Genre, Bitrate,
                TextCount };

    int code = 0;   // GetMusicInfo_tag's result; negative: the file is skipped
    std::string texts;                    // each text's bytes, then a NUL
    std::array<size_t, TextCount> at{};   // where each text starts in texts
    std::array<size_t, TextCount> size{}; // its length in bytes (it may hold a NUL of its own)
    unsigned nulls = 0;                   // bit t: text t's string was null

    // The text as the row binds it: up to its first NUL; "" for a null string.
    const char* text(Text t) const { return texts.data() + at[t]; }
    // The record GetMusicInfo_tag gave with the made-up persistent ID, each string as it was;
    // the values that tracks share (artist, album, year, genre, bit rate) taken from shared.
    void record(tagMMusicInfo& out, SharedValues& shared) const;
};

class CFileTagReaders {
public:
    // Starts reading files; readers 0 means one per core (never more than the files).
    CFileTagReaders(const QStringList& files, melodrix::PauseGate& gate,
                    const std::atomic<bool>& exit, int readers = 0);
    ~CFileTagReaders();
    CFileTagReaders(const CFileTagReaders&) = delete;
    CFileTagReaders& operator=(const CFileTagReaders&) = delete;

    // The read of file i, taken once each in order 0, 1, 2, ...: waits until it is read, then swaps
    // it with out (whose buffer a reader fills again). False when the readers left (stop or exit)
    // without reading it.
    bool take(int i, CFileTagRead& out);

    int readers() const { return static_cast<int>(m_threads.size()); }

private:
    void readLoop();
    static void readOne(int i, const QString& path, CFileTagRead& out);

    const QStringList m_files;
    melodrix::PauseGate& m_gate;
    const std::atomic<bool>& m_exit;
    const int m_window;

    std::mutex m_mutex;
    std::condition_variable m_room;    // a reader waits for the window to move
    std::condition_variable m_ready;   // the load thread waits for its next file
    std::vector<CFileTagRead> m_slots;   // file i in slot i % window
    std::vector<int> m_slotFile;         // which file a slot holds, -1 none
    std::vector<bool> m_slotRead;        // its read, or a reader left without reading it
    int m_next = 0;       // the next file a reader takes
    int m_taken = 0;      // files handed out so far
    int m_running = 0;    // readers still running
    int m_waitingFor = -1;     // the file the load thread waits for, -1 none
    int m_readersWaiting = 0;  // readers waiting for the window to move
    bool m_quit = false;
    std::vector<std::thread> m_threads;
};
