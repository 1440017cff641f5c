// File moves that never overwrite and never lose a file. Every move of the program (into and out
// of the trash, back after a failed database update) goes through here.
//
// A move is a rename that refuses an existing target (renameat2 with RENAME_NOREPLACE, falling
// back to link + unlink where the file system lacks it). Across file systems the file is copied
// into a target created exclusively, the copy's size is checked against the source, and only
// then is the source removed; a failed copy removes its own partial target and leaves the source.
//
// Thread: any; the functions keep no state apart from the test seam, which tests set before any
// worker runs.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <sys/types.h>

namespace melodrix::filemove {

enum class MoveCode {
    Ok,
    SourceMissing,   // nothing at the source path (or it is not a regular file)
    TargetExists,    // something already sits at the target; nothing was moved
    ParentFailed,    // the target's folder could not be created
    CopyFailed,      // cross-device copy failed or did not verify; the source is untouched
    Failed,          // any other error of the file system
};

struct MoveResult {
    MoveCode code = MoveCode::Failed;
    QString detail;          // the system's error text, for the log
    QString finalPath;       // where the file now is (only set on Ok)
    bool ok() const { return code == MoveCode::Ok; }
};

// Seam for tests: the rename primitive and the write used by the copy. Each returns 0 / the
// count written, or -1 with errno set, like the system calls. Empty functions mean the real ones.
struct Ops {
    std::function<int(const char* from, const char* to)> renameNoReplace;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
};
void SetOpsForTest(const Ops& ops);
void ResetOpsForTest();

// Moves the regular file from -> to. Never replaces an existing target. The target's missing
// parent folders are created when createParent is true.
MoveResult MoveFile(const QString& from, const QString& to, bool createParent = false);

// Moves from -> wanted; while the name is taken, tries the next candidate of
// NextFreeCandidate. The result's finalPath names the file actually written. Gives up after
// maxTries names.
MoveResult MoveFileToFreeName(const QString& from, const QString& wanted, bool createParent = true,
                              int maxTries = 1000);

// The next name to try for a taken path: the counter (1, 2, 3, ...) is inserted before the last
// "." of the file name, into the name of the previous try (song.mp3, song1.mp3, song12.mp3, ...).
// A file name without a usable "." (none, or only a leading one) gets the counter at its end;
// the counter never lands in a folder name.
QString NextFreeCandidate(const QString& previousTry, int counter);

// A folder that takes many files in a row (the trash's day folder): opened once, each move a
// rename relative to it, so a file costs the path walk of its source only. The same rules as
// MoveFile: never over an existing file, copy and verify across file systems. The folder itself
// is never a symlink (the open refuses one). The descriptor stays valid when the folder is
// renamed meanwhile: owners close it at the end of each batch of moves.
// Thread: not safe for concurrent calls; its owner serialises them.
class TargetFolder {
public:
    explicit TargetFolder(const QString& path = QString());
    ~TargetFolder();
    TargetFolder(const TargetFolder&) = delete;
    TargetFolder& operator=(const TargetFolder&) = delete;

    // Sets the folder (closing the one open).
    void SetPath(const QString& path);
    const QString& Path() const { return m_path; }
    // Drops the descriptor; the next move opens the folder again, made with its parents when
    // missing.
    void Close();
    // Moves the regular file from into the folder as name; while that name is taken, as the
    // next candidates of NextFreeCandidate, maxTries names at most. finalPath is Path() + "/"
    // + the name used.
    MoveResult MoveIn(const QString& from, const QString& name, int maxTries);

private:
    bool open(MoveResult& r);

    QString m_path;
    QByteArray m_encodedPath;
    int m_fd = -1;
};

// A copy across file systems is written as "." + the target's name + this mark + six hex
// digits, beside the target, and renamed to the target once whole.
inline constexpr const char* kUnfinishedCopyMark = ".trashcopy-";
bool IsUnfinishedCopyName(const QString& name);
// Removes the copies a stopped program left unfinished in folder and in its sub-folders one
// level down (the trash root and its day folders); symlinks are never followed. Returns how
// many went.
int RemoveUnfinishedCopies(const QString& folder);

// Whether path (after resolving symlinks of its existing part) lies strictly inside folder.
bool IsInsideFolder(const QString& path, const QString& folder);

} // namespace melodrix::filemove
