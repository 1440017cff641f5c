// The counted sentences of the header's status line, shared by the main window (which rebuilds
// them on a language change) and the views that report them. Each count is its own message
// with the language's plural forms; a text of several counts is sentences put one after another.
// Thread: any (translation only).
#pragma once

#include <QString>

namespace fixtext {

// A category's line by the code the report hands on (-4 to -12, see CAnalyReport): what was
// scanned or fixed (`first`) and what is left (`second`).
QString CategoryText(int code, int first, int second);

// The line after a Fix All pass: songs fixed, problems fixed, problems left.
QString FixAllText(int songs, int problems, int open);

// After a duplicate scan: songs scanned and duplicates found.
QString DuplicatesFoundText(int songs, int duplicates);

// After a removal.
QString RemovedText(int removed);

// After undo of removals: songs put back since the last removal pass, and the duplicates there
// are now (copies beyond one per group).
QString UndoneText(int restored, int remaining);

} // namespace fixtext
