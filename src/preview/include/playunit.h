// The audio preview player: one file at a time, decoded and played through the audio queue
// (platform/audioqueue), the end of each playback reported to one registered callback.
//
// Call order of a preview: PlayUnit_Create(callback, user) (each client registers its pair again
// right before its own preview), PlayUnit_SetMediaFile(path), PlayUnit_Start(), any number of
// PlayUnit_Pause()/PlayUnit_Start(), then PlayUnit_Stop(), another PlayUnit_SetMediaFile or the
// end of the audio. A stop asked for is never reported; the end of the audio is reported once,
// with state 5, after the queued audio has played out. Files shorter than the three primed
// buffers play too.
//
// PlayUnit_SetMediaFile: 0 ready; -1 no path; -2 no file can be named by the path (relative, a
// folder); -3 nothing in the file can be decoded here; any other value the audio layer's status
// of the failed step. After -1 and -2 a playing file goes on playing; after any later failure
// nothing is open.
//
// Thread: GUI thread only, for every function and for the callback (it runs from the event
// loop). The one playback record is shared without a lock for that reason.
#pragma once

#include "audioqueue.h"

#include <cstdint>

enum tagPlayUnitState { PLAYUNIT_STATE_OVER = 5 };

using PlayUnitCallback = int (*)(tagPlayUnitState state, void* user);

int PlayUnit_Create(PlayUnitCallback callback, void* user);
int PlayUnit_SetMediaFile(const char* utf8Path);
int PlayUnit_Start();
int PlayUnit_Pause();
int PlayUnit_Stop();
int PlayUnit_Destroy();

// The buffer size and packet count for `seconds` of audio (16 KiB .. 64 KiB).
void CalculateBytesForTime(const CAStreamBasicDescription& format, uint32_t maxPacketSize,
                           double seconds, uint32_t* outBufferSize, uint32_t* outNumPackets);

// What tests look at: the open file's stream description and whether packet descriptions were
// made for it.
struct PlayUnitProbe {
    bool open = false;
    CAStreamBasicDescription format;
    uint32_t bufferSize = 0;
    uint32_t numPackets = 0;
    bool packetDescs = false;
};
PlayUnitProbe PlayUnit_Probe();
