// A redo journal for tag edits written into the music files themselves.
//
// An edit that keeps a file's size changes a few bytes of its tag; writing just those bytes is
// what a tag editor's in-place save does, and it costs a fraction of writing the whole file anew.
// Alone it is not crash safe: a crash part way leaves a torn tag. So the bytes of every such
// write of a batch go first into a journal in the program's own folder, made durable, and only
// then into the files; once the files are durable the journal goes. A journal still there at the
// next start means a crash came between: its writes are completed (Replay).
//
// A replay writes a file only when it is still the file the journal names (device, inode, and a
// size before or after the write) and each 512-byte block of the range holds either the bytes
// before (by their hash) or the bytes after the edit (or, past the old end, nothing written yet);
// a file changed since by anyone else is left alone.
//
// Thread: any; no state beyond the files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace melodrix::tagjournal {

// One write: the bytes at offset become after (before holds what was there, of the same length).
// A whole rewrite (a hard-linked file whose size changes keeps its inode) is offset 0, after the
// whole new file and newSize its size; its bytes before are known by their hashes alone.
struct Patch {
    std::string path;   // links resolved
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    bool whole = false;     // a whole rewrite
    uint64_t newSize = 0;   // the file's size after a whole rewrite
    uint64_t offset = 0;
    std::string before;
    std::string after;
    // What a journal keeps of before: a hash per block of the range (Parse fills it, and so does
    // a whole rewrite, over the whole old file, instead of before).
    std::vector<uint64_t> beforeBlocks;
    uint64_t finalSize() const { return whole ? newSize : size; }
};

// The hash per block of bytes that lie at offset in a file, as a journal keeps them.
std::vector<uint64_t> BlockHashes(const char* bytes, size_t n, uint64_t offset);

// Writes a journal of the patches into folder (created when missing) and makes it durable, name
// included. Returns its path, empty when it could not be written.
std::string Write(const std::string& folder, const std::vector<const Patch*>& patches);

// Removes a journal whose writes are durable, and makes the removal durable.
bool Remove(const std::string& journal);

// The patches a journal's bytes hold; false when the bytes are not a whole journal (a crash while
// it was written: none of its writes began).
bool Parse(const std::string& bytes, std::vector<Patch>& patches);

// Writes the n bytes of data at offset at of fd (pwrite, repeated until done); false on an error.
bool WriteAll(int fd, const char* data, size_t n, long long at);

// Completes the writes of every journal left in folder, then removes each. Returns the number of
// files written.
int Replay(const std::string& folder);

} // namespace melodrix::tagjournal
