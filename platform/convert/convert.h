// Audio decoder layer: the interface of the decoder library the engine and the duplicate finder
// call (CreateConverTask / DecoderAudio / DestroyConvertTask), implemented on FFmpeg in the
// decoding module, which the first call loads (decodemodule.h).
//
// DecoderAudio decodes a whole local file into interleaved signed 16-bit samples. It calls the
// format callback once, before any data, with (user, sample rate, channel count, bits per
// sample = 16), then the data callback with (user, samples, byte count) as often as needed, and
// returns only after the last data. A non-zero return from either callback stops decoding and
// DecoderAudio returns CONVERT_ERR_CALLBACK.
//
// A task delivers the source's own rate and channels unless SetConvertOutput asked for others;
// the resampler (swresample) then converts once, on the way out, and the format callback reports
// what is delivered.
//
// Only an absolute path of a local regular file whose content is an audio container is decoded:
// playlists, concat lists and anything that would open a second file or a network address are
// refused (CONVERT_ERR_OPEN). Decoding stops with CONVERT_ERR_TOO_LONG past 12 hours of audio.
//
// Thread: any; a task is used by one thread at a time. Blocks until the file is decoded.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef void* CONVERT_HANDLE;

typedef int (*ConvertFormatProc)(void* user, int sampleRate, int channels, int format);
typedef int (*ConvertDataProc)(void* user, const void* data, int bytes);

// Results of DecoderAudio: 0 success; negative values are our own, never FFmpeg's codes.
enum {
    CONVERT_OK = 0,
    CONVERT_ERR_ARGUMENT = -1, // null task, path or callback, or a relative path
    CONVERT_ERR_OPEN = -2,     // the file cannot be opened or is not a local audio file
    CONVERT_ERR_NO_AUDIO = -3, // no decodable audio stream
    CONVERT_ERR_DECODE = -4,   // decoding or resampling failed
    CONVERT_ERR_CALLBACK = -5, // a callback returned non-zero
    CONVERT_ERR_TOO_LONG = -6, // more decoded audio than the cap allows
    CONVERT_ERR_MEMORY = -7,
    CONVERT_ERR_UNAVAILABLE = -8 // the decoding module could not be loaded (decodemodule.h)
};

// type 1 = decode to 16-bit PCM (the only kind); flags must be 0. Null on failure.
CONVERT_HANDLE CreateConverTask(int type, int flags);
// Asks the task for another output: sampleRate in Hz (1000 .. 384000) and channels (1 .. 8);
// 0 keeps the source's value. Consumers that reduce the audio anyway (a fingerprint wants
// 11,025 Hz mono) save the decoding of samples they would throw away. A rate below the source's
// is made with a short filter (the kind Chromaprint uses for the same step). 0, or
// CONVERT_ERR_ARGUMENT for a null task or a value out of range (the task is then unchanged).
int SetConvertOutput(CONVERT_HANDLE task, int sampleRate, int channels);
int DecoderAudio(CONVERT_HANDLE* task, const char* utf8Path, ConvertFormatProc onFormat,
                 ConvertDataProc onData, void* user);
void DestroyConvertTask(CONVERT_HANDLE* task);

#ifdef __cplusplus
}
#endif
