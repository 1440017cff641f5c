// A watch over the file-system calls of the whole process, for the saved-project target: while
// it is on, a call that would create, write, move or delete anything outside the allowed folders
// stops the process (abort, before the call runs), which the fuzzer reports as a crash.
//
// The watch replaces libc's entry points (open, fopen, rename, link, unlink, mkdir, ...) in the
// fuzz executable; the real functions are found with dlsym(RTLD_NEXT). Paths are made absolute,
// "." and ".." are resolved by name and the existing part is resolved through symlinks, so a
// link out of an allowed folder counts as outside. Creating a folder that already exists
// changes nothing and passes. Deterministic: the verdict depends only on the path and the
// folders. Thread: any (the engine's threads run inside the watch); set it up before it is on.
#pragma once

#include <string>
#include <vector>

namespace melodrix::fuzz::fswatch {

// Folders (absolute, existing) below which changes are allowed. Call while the watch is off.
void setAllowed(const std::vector<std::string>& folders);
void setActive(bool on);

} // namespace melodrix::fuzz::fswatch
