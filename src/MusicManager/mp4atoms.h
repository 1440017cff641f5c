// A bounded walk over the atoms of an MP4/M4A file, run before TagLib saves a tag into it.
//
// When TagLib's MP4 save moves data it rewrites every chunk-offset table ("stco", "co64") entry
// by entry, as many entries as the table's count says, without checking that they fit in the
// atom. A damaged count (0xF8000001 in a 2 KB file) makes the save loop for minutes and grow the
// file by gigabytes. This check refuses such a file before anything is written.
//
// The walk descends into the same container atoms TagLib parses, reads only atom headers and
// table counts (pread, no allocation proportional to the file), and gives up on deep nesting or
// very many atoms. Thread: any; no state.
#pragma once

#include <cstdint>

namespace melodrix::mp4 {

enum class OffsetTables {
    Fit,        // every chunk-offset table lies inside its atom and the file
    DoNotFit,   // a table's count runs past its atom, or an atom past the file
    Unreadable, // the file cannot be read, or its atoms nest too deep / are too many to check
};

// Checks the open file descriptor fd (size bytes long).
OffsetTables CheckOffsetTables(int fd, uint64_t size);
// Checks a file's size bytes held in memory at data.
OffsetTables CheckOffsetTables(const void* data, uint64_t size);
// Checks the file at path.
OffsetTables CheckOffsetTables(const char* path);

} // namespace melodrix::mp4
