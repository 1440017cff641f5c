// The preview player's default sound device (a QAudioSink on the default output) lives in a
// module of our own, libmelodrix_audio.so, loaded when a queue first starts: Qt Multimedia and
// the sound server's client libraries (PulseAudio, libsndfile and its codecs, about twenty
// shared objects) are then not loaded at program start.
//
// Only audioqueue.cpp and the module include this header.
#pragma once

#include "audioqueue.h"

#define MELODRIX_AUDIO_MODULE "libmelodrix_audio.so"
#define MELODRIX_AUDIO_ENTRY "melodrix_audio_output"
#define MELODRIX_AUDIO_API_VERSION 1u

// The module's one export: for MELODRIX_AUDIO_API_VERSION, a new output for format that the
// caller owns (null when it cannot be made); null for any other version.
extern "C" {
typedef melodrix::audio::AudioOutput* (*MelodrixAudioOutputEntry)(unsigned version,
                                                                  const QAudioFormat* format);
}
