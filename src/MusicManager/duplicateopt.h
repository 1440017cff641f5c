// Duplicate detection: the rules that decide whether two tracks are duplicates, which copy is
// proposed for removal, and the group id a duplicate group gets. The search over the track list
// itself is CMusicManage::RepeatMusicList_kvt (duplicateopt.cpp), which uses these rules.
//
// Thread: the functions keep no state; the search runs on the engine's analysis thread with the
// manager's track lock held.
#pragma once

#include "fingerprint.h"   // DuplicateCalculate: the comparison by audio fingerprint
#include "musicobj.h"

// Which copy of a duplicate pair is proposed for removal.
enum class DuplicateProposal {
    Current,   // the track being analysed (the later one)
    Earlier,   // the earlier track of the list that it matched
};

// Whether the selected tag fields (Name 0x1000000, Artist 0x400, Album 0x800, Size 0x10000000,
// TotalTime 0x20000000) are all non-empty in current and equal in both (exact text). A mask that
// selects none of them never matches: such a key matches only the same file (see
// DuplicateByTagsOrLocation).
bool DuplicateTagsMatch(const tagMMusicInfo& current, const tagMMusicInfo& earlier, int options);

// The comparison without fingerprints: the tags match, or both name the same non-empty Location.
bool DuplicateByTagsOrLocation(const tagMMusicInfo& current, const tagMMusicInfo& earlier,
                               int options);

// The tie-break: durations more than 149,999 ms apart propose the shorter; otherwise the lower
// bit rate, and with equal bit rates the shorter (the current one when equal).
DuplicateProposal ChooseByDurationAndBitrate(const tagMMusicInfo& current,
                                             const tagMMusicInfo& earlier);

// Whether the run mode is a duplicate run (4 files, 5 player library): the runs that weigh
// damaged copies.
inline bool IsDuplicateRun(tagMusicRunMode mode)
{
    return mode == MM_RUN_FILE_DUPLICATE || mode == MM_RUN_ITUNES_DUPLICATE;
}

// A damaged copy: it failed to decode, or it decodes more than 2 s or 5 % shorter than the
// length its header claims (headerMs; not a number or 0 claims nothing).
bool IsDamagedCopy(const QString& headerMs, const melodrix::fingerprint::DecodedLength& decoded);

// Which copy to propose, by the earlier track's run mode. In run modes 4 and 5 a damaged copy is
// proposed when the other is whole (with both damaged the rules below decide, so a group of
// damaged copies still keeps one). Then in run mode 4 a copy that is a track of the player
// library is kept when the other is not; run mode 5 uses the tie-break; every other run mode
// proposes the current track.
DuplicateProposal ChooseCopyToRemove(tagMusicRunMode earlierMode, bool currentInPlayer,
                                     bool earlierInPlayer, const tagMMusicInfo& current,
                                     const tagMMusicInfo& earlier, bool currentDamaged = false,
                                     bool earlierDamaged = false);

// A persistent ID read as an unsigned hexadecimal number; 0 when it is not one.
long long PersistentIDToGroupID(const QString& persistentId);

// The fingerprint tolerance level of an option mask: 1 strict, 2 normal, 3 loose.
int FingerprintLevel(int options);
