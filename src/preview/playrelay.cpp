/*
 * Passes the end of a playback to the CMusicLink behind the user pointer; other states and a null
 * pointer are ignored.
 */
#include "playrelay.h"

#include "musiclink.h"

int PlayCallBrakPlay(tagPlayUnitState state, void* user)
{
    if (state == PLAYUNIT_STATE_OVER && user)
        static_cast<CMusicLink*>(user)->CallPlayState(10000, 5, 0);
    return 0;
}
