/*
 * Offers the music engine as plain C functions that check the handle and pass the call on to a
 * CMusicManage method. MMCreateManager makes the one engine of the process and keeps it in
 * g_pManag; the functions taking a handle accept just that pointer until MMDestroyManager clears
 * it. Calls made through guarded() turn an exception into a failure value, because C callers
 * cannot catch one. MMStopLibraryRead stands apart: it needs no handle.
 */
#include "arctic.h"

#include "logfile.h"
#include "musicmm.h"

#include <librarybridge.h>

#include <QDebug>

#include <cstring>
#include <exception>

namespace {

// The engine behind a handle: only the engine this process made.
CMusicManage* engine(CMusicManage* mm)
{
    // The pointer is compared and not dereferenced, so a handle left over from a destroyed engine
    // is refused without touching its memory.
    return (mm && mm == g_pManag) ? mm : nullptr;
}

// Runs f; an exception never crosses the interface (it becomes `failure`).
template <typename R, typename F>
R guarded(R failure, F&& f)
{
    // The result of f converts to R, which is deduced from the failure value: -1 makes it int.
    // Calls without a result of their own return a dummy 0 from their lambda.
    try {
        return f();
    } catch (const std::exception& e) {
        qDebug() << "engine call failed:" << e.what();
    } catch (...) {
        qDebug() << "engine call failed";
    }
    return failure;
}

// Copies a path with its terminating zero; -1 (and an empty string) when it does not fit.
int copyOut(const QString& path, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return -1;
    const QByteArray bytes = path.toUtf8();
    // The size counts UTF-8 bytes and the closing zero, so it is tested after the conversion. A
    // path of 10 bytes needs a buffer of 11; with 10 the caller gets an empty string and -1.
    if (bytes.size() + 1 > size) {
        buffer[0] = '\0';
        return -1;
    }
    // QByteArray keeps a zero behind its data, which the extra byte copies along.
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return 0;
}

} // namespace

extern "C" {

CMusicManage* MMCreateManager(const char* logPath, const char* downImgPath, const char* trashPath)
{
    // A second call returns the existing engine and ignores the paths it was given.
    if (g_pManag)
        return g_pManag;
    // R is named here because a bare nullptr would deduce std::nullptr_t instead of the pointer
    // type.
    return guarded<CMusicManage*>(nullptr, [&] {
        g_pManag = new CMusicManage(QString::fromUtf8(logPath), QString::fromUtf8(downImgPath),
                                    QString::fromUtf8(trashPath));
        return g_pManag;
    });
}

int MMInitManager(CMusicManage* mm, tagInitParam* param)
{
    return (engine(mm) && param) ? 0 : -1;
}

int MMSetProxy(CMusicManage* mm, tagProxySet* proxy)
{
    return (engine(mm) && proxy) ? 0 : -1;
}

void MMDestroyManager(CMusicManage* mm)
{
    if (!engine(mm))
        return;
    guarded(0, [&] {
        delete mm;
        return 0;
    });
    // Cleared after the delete, so code reached from the destructor still finds the engine in
    // g_pManag. A second destroy with the old handle then stops at the check above.
    g_pManag = nullptr;
}

// The engine's own code is passed through; -1 can also mean a refused handle or a caught
// exception. The same holds for the other guarded calls that fail with -1.
int MMLoadMusicLibrary(CMusicManage* mm, const char* xmlPath, const char* dbPath,
                       tagMusicRunMode mode)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->LoadMusicLibrary(xmlPath, dbPath, mode); });
}

void MMDestroyMusicLibrary(CMusicManage* mm)
{
    if (!engine(mm))
        return;
    guarded(0, [&] {
        mm->DestroyMusicLibrary();
        return 0;
    });
}

int MMLoadExMusicFiles(CMusicManage* mm, int count, const char** paths)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->LoadExMusicFiles(count, paths); });
}

int MMGetMusicCountAMode(CMusicManage* mm, int* count, tagMusicRunMode* mode)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->GetMusicCountAMode(count, mode); });
}

int MMGetMusicListMusic(CMusicManage* mm, int index, void** track, int* absence, int* state,
                        long long* repeatId)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->GetMusicListMusic(index, track, absence, state, repeatId); });
}

int MMGetMusicInfo(CMusicManage* mm, void* track, const tagMMusicInfo** out, tagInfoType type)
{
    if (!engine(mm) || !out)
        return -1;
    // Called without guarded(), like the other direct engine calls below: such a method must not
    // let an exception out, as nothing here would stop it.
    return mm->GetMusicInfo(track, out, type);
}

int MMGetMusicArtwork(CMusicManage* mm, void* track, char* buffer, int bufferSize)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] {
        QString path;
        // A failed lookup leaves the buffer as it was, whereas a path that does not fit empties
        // it; both return -1.
        if (mm->GetAWSImgPath(track, path) != 0)
            return -1;
        return copyOut(path, buffer, bufferSize);
    });
}

int MMControlCommand(CMusicManage* mm, tagCtlCmd cmd, tagCtlState state)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->CtlCmd(cmd, state); });
}

int MMLoadiTunesMusic(CMusicManage* mm, const tagCtlCmdParam* param)
{
    if (!engine(mm) || !param)
        return -1;
    return guarded(-1, [&] { return mm->LoadMusicList(param); });
}

int MMAnalyzeMusicInfo(CMusicManage* mm, const tagCtlCmdParam* param, int options)
{
    if (!engine(mm) || !param)
        return -1;
    return guarded(-1, [&] { return mm->AnalyzeMusicList(param, options); });
}

// A refused handle or missing param gives -21, an exception -1, so a caller can tell the two
// apart.
int MMDownloadMusicInfo(CMusicManage* mm, void* track, const char* name, int value,
                        const tagCtlCmdParam* param, tagFixType fixType)
{
    if (!engine(mm) || !param)
        return -21;
    return guarded(-1, [&] { return mm->StartDownload(track, name, value, param, fixType); });
}

int MMGetGNInfoState(CMusicManage* mm, void* track)
{
    if (!engine(mm))
        return -21;
    return mm->GetGNInfoState(track);
}

int MMGetGNArtworkState(CMusicManage* mm, void* track)
{
    if (!engine(mm))
        return -1;
    return mm->GetGNArtworkState(track);
}

// Flags of 0 select no field and are refused as an error before the engine is asked.
int MMSetUserMusicInfo(CMusicManage* mm, void* track, int flags, const char** values)
{
    if (!engine(mm) || flags == 0 || !values)
        return -1;
    return guarded(-1, [&] { return mm->SaveUserMusicInfo(track, flags, values); });
}

// A refused handle counts as no pictures, so a loop up to this count does not run.
int MMGetDowndArtworkCount(CMusicManage* mm, void* track)
{
    if (!engine(mm))
        return 0;
    return mm->GetDowndArtworkCount(track);
}

int MMGetDowndArtworkForItem(CMusicManage* mm, void* track, int i, char* buffer, int bufferSize)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] {
        const QString path = mm->GetDowndArtworkForItem(track, i);
        // An empty path means there is no picture for this index; the buffer is then left
        // untouched.
        if (path.isEmpty())
            return -1;
        return copyOut(path, buffer, bufferSize);
    });
}

int MMSetDowndArtworkForItem(CMusicManage* mm, void* track, int i)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->SetDowndArtworkForItem(track, i); });
}

int MMGetiTunesArtwork(CMusicManage* mm, void* track, void** data, int* length)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->GetiTunesArtwork(track, data, length); });
}

// Takes the address of the pointer that MMGetiTunesArtwork filled. A null pointer there, as when
// no data was obtained, gives -1 and does not reach the engine.
int MMReleaseiTunesArtwork(CMusicManage* mm, void** data)
{
    if (!engine(mm) || !data || !*data)
        return -1;
    return mm->ReleaseiTunesArtwork(data);
}

int MMApplyiTunesMusicInfo(CMusicManage* mm, void* track, int flags, int replace)
{
    if (!engine(mm) || !track)
        return -1;
    return guarded(-1, [&] { return mm->ApplyiTunesMusicInfo(track, flags, replace); });
}

// An empty list is refused with -1 rather than reported as a success with nothing to do.
int MMRemoveMissingTracks(CMusicManage* mm, void* const* tracks, int count, int* results)
{
    if (!engine(mm) || !tracks || !results || count <= 0)
        return -1;
    return guarded(-1, [&] { return mm->RemoveMissingTracks(tracks, count, results); });
}

int MMApplyMusicInfo(CMusicManage* mm, int index, int replace)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->ApplyMusicInfo(index, replace); });
}

int MMOpenApplyBatch(CMusicManage* mm)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->OpenApplyBatch(); });
}

int MMCommitApplyBatch(CMusicManage* mm)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->CommitApplyBatch(); });
}

int MMHandOverApplyBatch(CMusicManage* mm)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->HandOverApplyBatch(); });
}

// Goes to a free function instead of the engine, so it can be called when no engine exists.
void MMStopLibraryRead(int stop)
{
    StopParse_kvt(stop);
}

int MMSetExitState(CMusicManage* mm, int s)
{
    if (!engine(mm))
        return -1;
    // The engine's result is dropped: with a valid handle the caller gets 0, even after a caught
    // exception.
    guarded(0, [&] { return mm->SetExitState(s); });
    return 0;
}

// Repeat ids use the full 64 bits, so the result must not be narrowed to int.
long long MMGetMusicRepeatID(CMusicManage* mm, void* track)
{
    if (!engine(mm))
        return -1;
    return mm->GetMusicRepeatID(track);
}

int MMGetMusicState(CMusicManage* mm, void* track)
{
    if (!engine(mm))
        return -1;
    return mm->GetMusicState(track);
}

int MMSetMusicState(CMusicManage* mm, void* track, int state)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->SetMusicState(track, state); });
}

int MMChangeAllMusicState(CMusicManage* mm, int bits, int on)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->ChangeAllMusicState(bits, on); });
}

int MMDBTransaction(CMusicManage* mm, int commit)
{
    if (!engine(mm))
        return -1;
    return guarded(-1, [&] { return mm->DBTransaction(commit); });
}

} // extern "C"
