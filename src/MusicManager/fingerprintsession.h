// The fingerprint comparisons of one analysis run, kept in memory: every track's fingerprint is
// computed once, up front, on one thread per core, and the comparisons of the search then run
// without opening a file.
//
// Calculate gives exactly what DuplicateCalculate gives for the same calls in the same order:
// the session keeps, per cache path, what the cache file would hold (its first 200 values and
// the audio file it was written for) and writes the cache files as DuplicateCalculate does, so a
// fingerprint is used whole only in the comparison that computes it and as its first 200 values
// afterwards (the read-back rule), and the next run finds the same files.
//
// Thread: Calculate on one thread at a time (the analysis); the constructor starts the helper
// threads, which only decode and fingerprint the listed files. mayStart is asked before each
// file (false holds the helpers: a paused analysis decodes nothing new). The destructor stops
// the helpers (a decode in progress stops at its next block) and joins them.
// Locking: m_mutex guards the prefetched results; the cache state is the caller's thread's.
#pragma once

#include "fingerprint.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace melodrix::fingerprint {

class Session {
public:
    struct Track {
        std::string file;  // UTF-8 path of the audio file
        std::string cache; // its cache file path
    };
    using MayStart = std::function<bool()>;

    Session(std::vector<Track> tracks, MayStart mayStart, unsigned threads);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // DuplicateCalculate's arguments and results.
    int Calculate(const char* currentFile, const char* currentCache, const char* earlierFile,
                  const char* earlierCache, int options);

    // The decoded length of a file Calculate obtained (from its decode, or from the record of
    // its cache file); not known for a file not obtained yet.
    DecodedLength Decoded(const std::string& file) const;

    struct Values;   // a fingerprint with the format values
    struct Computed; // a computation of one file

private:
    struct CacheState;
    int obtain(const char* file, const char* cache, int decodeFailure, int memoryFailure,
               const Values** out);
    const Computed* computed(const std::string& file);
    void helper();
    void stopHelpers();

    std::vector<Track> m_tracks;
    MayStart m_mayStart;
    std::unordered_map<std::string, size_t> m_index; // file -> first track listing it
    std::map<std::string, CacheState> m_caches;       // cache path -> what the file holds
    std::unordered_map<std::string, DecodedLength> m_decoded; // file -> its last obtain
    std::vector<std::unique_ptr<Computed>> m_extra;   // files asked for but not listed
    std::atomic<bool> m_abort{false};                 // stops the helpers' decodes

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<unsigned char> m_state;    // per track: pending, running, done; m_mutex
    std::vector<Computed*> m_results;      // per track, owned; m_mutex
    size_t m_next = 0;                     // first track no thread claimed; m_mutex
    bool m_stop = false;                   // m_mutex
    std::vector<std::thread> m_threads;
};

} // namespace melodrix::fingerprint
