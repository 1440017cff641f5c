// Modules of our own that the program loads on first use (decoding, sound output, the update
// check's HTTP client), so that the libraries behind them are not loaded before main. A module
// lies beside the program's libraries: in the folder of the object that holds this code (a
// library in lib/) or in ../lib from it (a program in bin/); the build tree has the install
// tree's layout. Each module exports one versioned entry; a module stays loaded once its entry
// was handed out.
//
// Thread: any; each call is independent (callers load once with std::call_once).
#pragma once

#include <string>
#include <vector>

namespace melodrix::modules {

// Where a module with this file name is looked for, in order.
std::vector<std::string> ModuleFiles(const std::string& fileName);

// Opens the module file at path and returns the address of its entry, or null with the reason
// (naming the file) in *error. The module is closed again when it has no such entry.
void* OpenEntry(const std::string& path, const char* entry, std::string* error);

// OpenEntry over ModuleFiles(fileName): the first file that gives the entry, or null with every
// file's reason in *error.
void* FindEntry(const std::string& fileName, const char* entry, std::string* error);

} // namespace melodrix::modules
