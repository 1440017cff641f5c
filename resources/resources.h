// The resource module of the program's pictures and style sheet.
#pragma once

namespace melodrix {

// Makes sure the module is registered. Linking melodrix_resources already does that (Qt links
// the module's objects whole); this is a cheap, idempotent guarantee for code that loads a
// resource before any window exists.
void initResources();

} // namespace melodrix
