// Stand-in for the recognition service's extraction library (acr_init /
// create_fingerprint_by_file / acr_free).
//
// The vendor's fingerprint format cannot be produced here. The service also accepts a short
// audio excerpt (its data type "audio", under 15 s and 5 MB), so this stand-in decodes the
// requested seconds with the decoder layer and hands back a small WAV file instead: mono,
// 8 kHz, signed 16-bit. A request built on it must therefore name ACR_EXTRACT_DATA_TYPE
// ("audio") where the vendor library would be named with "fingerprint". acr_init says so once
// in the debug log.
//
// Thread: any. acr_init runs its work once however many threads call it; the other calls
// keep no shared state and block while the file is decoded.
//
// Example:
//   acr_init();
//   char* buf = nullptr;
//   const int n = create_fingerprint_by_file("/music/a.mp3", 0, 12, 0, &buf);
//   if (n > 0) { send(buf, n); acr_free(buf); }
#pragma once

#define ACR_EXTRACT_DATA_TYPE "audio"

#ifdef __cplusplus
extern "C" {
#endif

// Results of create_fingerprint_by_file besides a positive byte count.
enum {
    ACR_ERR_UNREADABLE = -1,   // no such regular file, or it cannot be opened for reading
    ACR_ERR_UNDECODABLE = -2,  // no audio could be decoded in the requested stretch
    ACR_ERR_ARGUMENT = -3,     // null buffer pointer, negative start, length not 1..60 s
    ACR_ERR_MEMORY = -4
};

int acr_init(void);

// Decodes seconds [start, start + length) of the local file at path (local 8-bit encoding;
// a relative path is taken from the working folder) and stores a malloc'd WAV in *buffer.
// is_db_fingerprint is accepted and ignored. Returns the WAV's size in bytes or an ACR_ERR_*.
int create_fingerprint_by_file(const char* path, int start_seconds, int length_seconds,
                               char is_db_fingerprint, char** buffer);

// Releases a buffer from create_fingerprint_by_file; null is allowed.
void acr_free(char* buffer);

#ifdef __cplusplus
}
#endif
