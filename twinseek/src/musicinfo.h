// The finder's helpers: one-level folder listing of supported audio files, tag reading with
// TagLib, path and text helpers and the GBK converter. Thread: any; no shared state.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <iconv.h>

namespace twinseek {

// The 19 supported extensions, each between semicolons.
inline constexpr const char* kSupportedExtensions =
    ";aac;alac;ac3;aif;aiff;ape;flac;m4a;mp4;mp3;mp2;mp1;mpa;mpc;ogg;tta;wav;wma;wv;";

struct DupMusicInfo {
    std::string strTitle;
    std::string strArtist;
    std::string strAlbum;
    std::string strGenre;
    int64_t iSize = 0;
    int64_t iDuration = 0; // milliseconds (whole seconds x 1000)
    int64_t iBitrate = 0;
};

// Called with each folder as the walk enters it and the number of files listed so far; false
// stops the walk (what was listed stays).
using FolderProgress = std::function<bool(const std::string& folder, size_t listed)>;
// Appends the full paths of the supported audio files in the folder and its sub-folders
// (regular files and symlinks to them; hidden entries and symlinked folders skipped; each
// folder walked once) and prints "load[<path>]" for each. Always 0.
int GetDirAllAudioFiles(const char* folder, std::vector<std::string>& out,
                        const FolderProgress& progress = {});
// The path made absolute against the working folder, without "." and empty parts.
std::string AbsolutePath(const std::string& path);
// 0 read; -1 not a regular, tagged audio file; -2 the reader threw. TagLib's text is taken as UTF-8 as it
// is: 8-bit tag text is not re-decoded as GBK.
int GetDupMusicInfo(const char* path, DupMusicInfo& info);
// The file name without its last extension. A backslash is a file-name byte on Linux.
void GetPathShortName(std::string& text);
std::string GetFilePosfix(const std::string& name); // lower-cased text after the last dot
bool IsSupportPos(const std::string& extension, const char* list = kSupportedExtensions);
void trim(std::string& text); // removes every space character
void string_replace(std::string& text, const std::string& search, const std::string& replacement);
std::string ANSIToUTF8(const std::string& text); // GBK to UTF-8, invalid bytes dropped

// An iconv descriptor, open for the object's lifetime.
class converter {
public:
    converter(const std::string& to, const std::string& from, bool ignoreErrors, size_t chunkSize);
    ~converter();
    converter(const converter&) = delete;
    converter& operator=(const converter&) = delete;
    void convert(const std::string& input, std::string& output) const;

private:
    iconv_t m_cd;
    bool m_ignoreErrors;
    size_t m_chunkSize;
};

} // namespace twinseek
