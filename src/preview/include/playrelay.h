// The preview callback the report view and the duplicates view register with the player, with
// the engine facade as user pointer: the end of a playback becomes CMusicLink::SendPlayOver.
//
// Thread: the player calls it on the GUI thread; the facade hands it on queued.
#pragma once

#include "playunit.h"

int PlayCallBrakPlay(tagPlayUnitState state, void* user);
