// Files the program makes for a moment beside the person's own (a tag save's new file, a
// project's temporary copy) are noted in a record in the program's folder before they exist, so
// that those a kill or a crash leaves behind are removed at the next start, and nothing else.
//
// A record belongs to one running program (it holds an exclusive lock on it while it lives) and
// lists each name before the file is made ("?"), once it is made with its device and inode ("+"),
// and when it is gone or renamed into place ("-"). A sweep removes a file a record names only
// when the record's program has ended and the file is still the one it made (device and inode;
// a name noted only before its making: an empty file of ours), so a same-named file of the
// person's is kept. The record is written without a flush: a killed program leaves it whole; a
// power cut may lose its last lines, and then a file stays (never one removed that was not ours).
//
// Thread: any; one record per process.
#pragma once

#include <string>

namespace melodrix::ownfiles {

// Keeps the record in folder (the program's own, created when missing), after removing what the
// records of ended runs there name. Returns the number of files removed. Empty: stops keeping a
// record (files made later are not noted). Opening the folder already open does nothing.
int Open(const std::string& folder);

// The folder the record is kept in; empty when none.
std::string Folder();

// Makes a new file from templ, whose "XXXXXX" before the last suffixLength characters becomes a
// random name, exclusively, mode 0600, noted in the record (when one is kept). Returns its open
// descriptor with the name in templ, or -1 (errno set).
int Create(std::string& templ, int suffixLength);

// The file at path (made by Create) is gone or took another name: drops it from the record.
void Done(const std::string& path);

} // namespace melodrix::ownfiles
