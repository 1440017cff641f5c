/* liblibrarybridge: the media-library agent.
 *
 * Reads the music player's library document ("iTunes Music Library.xml") into one attribute list
 * per track plus the track list of the Music playlist, and drives the player by script: read and
 * set artwork, set an attribute, add and delete tracks, test for artwork.
 *
 * Results: 0 success, -1 a null argument or no agent, -2 the player reported a script error,
 * -3 an unreadable library document or out of memory, -4 a library document that ended before
 * its playlists array closed. Every text is UTF-8 and NUL-terminated.
 *
 * Threads: the library state is global and unguarded. CreateAgent_kvt, DestroyAgent_kvt,
 * GetTrackCount_kvt, FindAttributeValue_kvt and ReleaseTrack_kvt must run on one thread at a
 * time. The player
 * functions use no library state; each blocks until the player has answered (the player
 * serialises its calls and times out).
 *
 * Example:
 *
 *     if (CreateAgent_kvt(NULL) == 0) {            // the default library document
 *         int n = GetTrackCount_kvt();
 *         for (int i = 0; i < n; ++i) {
 *             const char* name = NULL;              // reset before every look-up
 *             FindAttributeValue_kvt(&name, "Name", i);
 *             printf("%s\n", name ? name : "");
 *         }
 *     }
 *     DestroyAgent_kvt();                           // values above are now invalid
 */
#ifndef MELODRIX_LIBRARYBRIDGE_H
#define MELODRIX_LIBRARYBRIDGE_H

#include <stddef.h>

#define LIBRARYBRIDGE_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Destroys any existing agent and parses the library document at libraryXmlPath (NULL: the file
 * "Music/iTunes/iTunes Music Library.xml" under the home folder). 0, -3 unreadable, not
 * well-formed or out of memory, -4 the playlists array never closed, -5 stopped by
 * StopParse_kvt. After -3, -4 or -5 the tracks
 * read so far stay readable. Track values the document lacks for "Name", "Location" and
 * "Bit Rate" are asked from the player. */
LIBRARYBRIDGE_EXPORT int CreateAgent_kvt(const char* libraryXmlPath);

/* stop non-zero: a parse running now, or started later, stops at its next element and
 * CreateAgent_kvt returns -5; 0 lets parses run again. Any thread. */
LIBRARYBRIDGE_EXPORT void StopParse_kvt(int stop);

/* Frees the agent and every value handed out; always 0, also without an agent. */
LIBRARYBRIDGE_EXPORT int DestroyAgent_kvt(void);

/* Number of tracks of the Music playlist (what FindAttributeValue_kvt indexes); -1 without an
 * agent. */
LIBRARYBRIDGE_EXPORT int GetTrackCount_kvt(void);

/* Sets *outValue to the value of key for track index (0 .. count-1) of the Music playlist and
 * returns 0; the value may be NULL (absent) and belongs to the agent until DestroyAgent_kvt or
 * the next CreateAgent_kvt (or ReleaseTrack_kvt of the index). *outValue is set to NULL before the look-up, so a failed look-up
 * never leaves an earlier value there: -1 (and NULL) without an agent, for an index out of
 * range, a NULL key or a key the list does not hold. Keys: "Name", "Artist", "Album",
 * "TotalTime", "Size", "Location", "TrackID", "PersistentID", "Year", "Genre", "Bitrate". */
LIBRARYBRIDGE_EXPORT int FindAttributeValue_kvt(const char** outValue, const char* key, int index);

/* Releases track index (0 .. count-1) of the Music playlist once its values have been read: its
 * values handed out before are invalid from now on and later look-ups of the index give -1 and
 * NULL; the count stays. A track the playlist lists more than once is freed with its last
 * listing. A reader that goes through the list once keeps only one track's values at a time.
 * 0; -1 without an agent, for an index out of range or one already released. */
LIBRARYBRIDGE_EXPORT int ReleaseTrack_kvt(int index);

/* Deletes every player track with that persistent ID. 0, -1 NULL, -2 the player failed. */
LIBRARYBRIDGE_EXPORT int DeleteTrackFromITunes_kvt(const char* persistentId);

/* Deletes the player tracks of count persistent IDs in one command, so that the player saves its
 * library once rather than once per ID. outResults[i] gets 0 when the tracks of persistentIds[i]
 * were deleted, -2 when the player failed for it (no such track, or the command failed as a
 * whole), -1 for a NULL entry. 0 when every ID was deleted; -1 a NULL argument or count <= 0;
 * -2 when any ID failed. */
LIBRARYBRIDGE_EXPORT int DeleteTracksFromITunes_kvt(const char* const* persistentIds, int count,
                                                    int* outResults);

/* Adds the file at posixPath to the player and copies the new track's persistent ID (16
 * hexadecimal digits) and a terminating NUL into outPersistentId, which holds outSize bytes
 * (at least 17). 0; -1 a NULL argument or a buffer under 17 bytes; -2 the player failed or
 * answered with no persistent ID (the buffer is then untouched). */
LIBRARYBRIDGE_EXPORT int AddTrackToITunes_kvt(const char* posixPath, char* outPersistentId,
                                              size_t outSize);

/* Sets a track attribute in the player. attribute is one of "Name", "Artist", "Album", "Year",
 * "Genre", "Location", "Bit Rate" (any case); 0, -1 a NULL argument or another attribute name,
 * -2 the player failed. */
LIBRARYBRIDGE_EXPORT int SetAttributeValue_kvt(const char* persistentId, const char* attribute,
                                               const char* value);

/* Frees a buffer from GetArtworkData_kvt and sets *data to NULL; nothing for NULL. */
LIBRARYBRIDGE_EXPORT void ReleaseArtworkData_kvt(unsigned char** data);

/* The raw bytes of the track's first artwork in a new malloc'ed buffer that the caller frees
 * (ReleaseArtworkData_kvt or free). Both outs are set to NULL and 0 first. 0, -1 a NULL argument
 * (outs untouched), -2 the player failed or the track has no artwork, -3 out of memory. */
LIBRARYBRIDGE_EXPORT int GetArtworkData_kvt(const char* persistentId, unsigned char** outData,
                                            int* outLength);

/* Makes the bytes the track's first artwork. 0, -1 a NULL pointer or length <= 0 (the player is
 * not asked), -2 the player failed, -3 out of memory. */
LIBRARYBRIDGE_EXPORT int SetArtworkData_kvt(const char* persistentId, const unsigned char* data,
                                            int length);

/* 1 when the player returns the track's first artwork, 0 otherwise (also for NULL). */
LIBRARYBRIDGE_EXPORT int HasArtwork_kvt(const char* persistentId);

#ifdef __cplusplus
}
#endif

#endif /* MELODRIX_LIBRARYBRIDGE_H */
