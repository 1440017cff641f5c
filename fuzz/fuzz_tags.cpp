// Tags and artwork in music files, read and written under several locales (the locale picks the
// code page 8-bit tag text is re-decoded from). A write that fails leaves the file byte for byte
// as it was and leaves no file behind, in a batch as well.
//
// Input: one byte picks the extension, one the locale, the rest is the file.
#include "FuzzSupport.h"

#include "mp4atoms.h"
#include "taglibio.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& home = melodrix::fuzz::setUpProcess();
    static const bool capped = [] {
        // A save that grows a file without end stops at 64 MiB (SIGXFSZ) and is reported.
        const rlimit cap{64 << 20, 64 << 20};
        return setrlimit(RLIMIT_FSIZE, &cap) == 0;
    }();
    (void)capped;
    static const char* const extensions[] = {"mp3", "m4a", "flac", "wav", "aiff", "tta",
                                             "wma", "asf", "MP3", "aif"};
    static const char* const locales[] = {"C.UTF-8", "en_US.ISO-8859-1", "zh_CN.GB18030",
                                          "ru_RU.KOI8-R", "ja_JP.EUC-JP", "el_GR.ISO-8859-7",
                                          "ar_SA.CP1256", "C"};
    melodrix::fuzz::Input in(data, size);
    const char* ext = extensions[in.byte() % std::size(extensions)];
    ::setenv("LC_ALL", locales[in.byte() % std::size(locales)], 1);
    const QByteArray bytes = in.rest();

    const QString folder = home + QStringLiteral("/tags");
    melodrix::fuzz::emptyFolder(folder);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/track.") + QLatin1String(ext);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(bytes);
    }
    const QByteArray p = path.toUtf8();

    tagMMusicInfo info;
    GetMusicInfo_tag(p.constData(), &info);
    HasMusicArtwork_tag(p.constData());
    void* picture = nullptr;
    int length = 0;
    if (GetMusicArtwork_tag(p.constData(), &picture, &length) == 0)
        std::free(picture);
    (void)melodrix::mp4::CheckOffsetTables(p.constData());

    tagMMusicInfo edit;
    edit.Location = path;
    edit.Name = QStringLiteral("Tïtle ") + info.Name.left(64);
    edit.Artist = QStringLiteral("Артист");
    edit.Album = QStringLiteral("アルバム");
    edit.Genre = QStringLiteral("Genre");
    edit.Year = QStringLiteral("1999");
    const int rc = SetMusicInfo_tag(&edit, 0x1000000 | 0x400 | 0x800 | 0x2000000 | 0x4000000);
    const QByteArray after = readAll(path);
    if (rc != 0 && after != bytes)
        __builtin_trap();   // a failed write changed the file
    static char jpeg[] = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00pic\xFF\xD9";
    const int art = SetMusicArtwork_tag(p.constData(), jpeg, sizeof jpeg - 1, CPICTURE_JPEG);
    if (art != 0 && readAll(path) != after)
        __builtin_trap();
    if (QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size() != 1)
        __builtin_trap();   // a temporary copy was left behind
    GetMusicInfo_tag(p.constData(), &info);

    // Two more edits in a batch, where an edit that keeps the file's size goes into the file itself
    // (journalled); a batch that does not land leaves the file as it was.
    const QString journal = home + QStringLiteral("/journal");
    static const bool journalled = SetTagSaveJournalFolder(journal.toStdString()) >= 0;
    (void)journalled;
    const QByteArray batchStart = readAll(path);
    OpenTagSaveBatch();
    edit.Name = QStringLiteral("Tïtle two ") + info.Name.left(64);
    const int first = SetMusicInfo_tag(&edit, 0x1000000);
    edit.Album = QStringLiteral("アルバム two");
    const int second = SetMusicInfo_tag(&edit, 0x800);
    const bool landed = CommitTagSaves().empty();
    if (((first != 0 && second != 0) || !landed) && readAll(path) != batchStart)
        __builtin_trap();
    if (QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size() != 1
        || !QDir(journal).isEmpty())
        __builtin_trap();   // a copy or a journal was left behind
    GetMusicInfo_tag(p.constData(), &info);
    return 0;
}
