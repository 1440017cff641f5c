/*
 * Decides whether a track repeats an earlier one and which of the two copies to propose for
 * removal. RepeatMusicList_kvt walks the list, compares by fingerprint or by tags and location,
 * ties the pair together with a shared repeat id and lets ChooseCopyToRemove weigh damage, player
 * membership, duration and bitrate. The free functions depend on their arguments alone. The
 * CMusicManage methods share m_fingerprints and m_decodedLengths and rely on m_mutexTracks being
 * held on entry; it is held again when they return, though it may have been released in between.
 */
#include "duplicateopt.h"

#include "fingerprintsession.h"
#include "logfile.h"
#include "musicmm.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {

// The option bits that select a compared field. A new one also needs a case in fieldOf(), whose
// default hands back TotalTime.
constexpr int kTagFields[] = {MM_ATTR_NAME, MM_ATTR_ARTIST, MM_ATTR_ALBUM, MM_DUP_SIZE,
                              MM_DUP_DURATION};

const QString& fieldOf(const tagMMusicInfo& r, int bit)
{
    switch (bit) {
    case MM_ATTR_NAME:
        return r.Name;
    case MM_ATTR_ARTIST:
        return r.Artist;
    case MM_ATTR_ALBUM:
        return r.Album;
    case MM_DUP_SIZE:
        return r.Size;
    default:
        return r.TotalTime;
    }
}

// A decimal text as an integer; 0 when it is not a number.
long long decimal(const QString& text)
{
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

// Every selected field must be filled and exactly equal, case included, so two tracks that both
// lack an artist do not match on it. With name and size selected, equal names but sizes 5000 and
// 5001 fail. No selected field means no match, not a match with everything.
bool DuplicateTagsMatch(const tagMMusicInfo& current, const tagMMusicInfo& earlier, int options)
{
    bool selected = false;
    for (int bit : kTagFields) {
        if (!(options & bit))
            continue;
        selected = true;
        const QString& c = fieldOf(current, bit);
        if (c.isEmpty() || c != fieldOf(earlier, bit))
            return false;
    }
    return selected;
}

bool DuplicateByTagsOrLocation(const tagMMusicInfo& current, const tagMMusicInfo& earlier,
                               int options)
{
    if (DuplicateTagsMatch(current, earlier, options))
        return true;
    // The same file listed twice is a duplicate even when its tags differ or no field is selected;
    // two empty locations prove nothing.
    return !current.Location.isEmpty() && current.Location == earlier.Location;
}

DuplicateProposal ChooseByDurationAndBitrate(const tagMMusicInfo& current,
                                             const tagMMusicInfo& earlier)
{
    const long long dC = decimal(current.TotalTime);
    const long long dE = decimal(earlier.TotalTime);
    const long long bC = decimal(current.Bitrate);
    const long long bE = decimal(earlier.Bitrate);
    const auto shorter = dC <= dE ? DuplicateProposal::Current : DuplicateProposal::Earlier;
    // Times are milliseconds. From a gap of 150000 on, the shorter copy goes whatever the
    // bitrates: 240000 against 400000 proposes the first. With a smaller gap the lower bitrate
    // goes, and on equal bitrates the shorter copy. A full tie proposes the current track. Text
    // that is no number counts as 0.
    if (std::llabs(dC - dE) > 149999)
        return shorter;
    if (bC > bE)
        return DuplicateProposal::Earlier;
    if (bC < bE)
        return DuplicateProposal::Current;
    return shorter;
}

bool IsDamagedCopy(const QString& headerMs, const melodrix::fingerprint::DecodedLength& decoded)
{
    if (decoded.undecodable)
        return true;
    const long long claimed = decimal(headerMs);
    // Without both lengths there is nothing to compare, so the copy counts as undamaged.
    if (decoded.ms < 0 || claimed <= 0)
        return false;
    const long long shortfall = claimed - decoded.ms;
    // Damaged when more than 2 seconds or more than 5 percent is missing; the percentage decides
    // below 40 seconds. A claim of 200000 with 197500 decoded lacks 2500 and is damaged. A claim
    // of 30000 with 28600 decoded lacks 1400, and 1400 * 20 = 28000 stays within the claim. Audio
    // longer than claimed gives a negative shortfall and passes.
    return shortfall > 2000 || shortfall * 20 > claimed;
}

DuplicateProposal ChooseCopyToRemove(tagMusicRunMode earlierMode, bool currentInPlayer,
                                     bool earlierInPlayer, const tagMMusicInfo& current,
                                     const tagMMusicInfo& earlier, bool currentDamaged,
                                     bool earlierDamaged)
{
    // Damage outweighs the other criteria, but only when it tells the copies apart; two damaged
    // copies are judged like two sound ones.
    if (IsDuplicateRun(earlierMode) && currentDamaged != earlierDamaged)
        return currentDamaged ? DuplicateProposal::Current : DuplicateProposal::Earlier;
    switch (earlierMode) {
    case MM_RUN_FILE_DUPLICATE:
        // For file duplicates the copy the player knows is kept; duration and bitrate decide when
        // both or neither are known.
        if (currentInPlayer && !earlierInPlayer)
            return DuplicateProposal::Earlier;
        if (earlierInPlayer && !currentInPlayer)
            return DuplicateProposal::Current;
        return ChooseByDurationAndBitrate(current, earlier);
    case MM_RUN_ITUNES_DUPLICATE:
        return ChooseByDurationAndBitrate(current, earlier);
    default:
        return DuplicateProposal::Current;
    }
}

long long PersistentIDToGroupID(const QString& persistentId)
{
    bool ok = false;
    // Parsed as unsigned because 16 hexadecimal digits can set the top bit: FFFFFFFFFFFFFFFF
    // becomes -1, while 00000000000000FF becomes 255. A result of 0 stands for an unreadable id.
    const qulonglong v = persistentId.toULongLong(&ok, 16);
    return ok ? static_cast<long long>(v) : 0;
}

// Strict wins over the other bits, and loose counts only without normal. Normal and loose
// together, or no bit at all, give the middle level 2.
int FingerprintLevel(int options)
{
    if (options & MM_DUP_STRICT)
        return 1;
    if ((options & (MM_DUP_NORMAL | MM_DUP_LOOSE)) == MM_DUP_LOOSE)
        return 3;
    return 2;
}

// Every track of the list, fingerprinted up front on one thread per core for the search below;
// the helpers hold while the analysis is paused or stopping. Called with m_mutexTracks held.
std::unique_ptr<melodrix::fingerprint::Session> CMusicManage::StartFingerprints()
{
    std::vector<melodrix::fingerprint::Session::Track> tracks;
    tracks.reserve(m_vecMusicList.size());
    for (size_t k = 0; k < m_vecMusicList.size(); ++k) {
        const CMusicObj* t = m_vecMusicList[k];
        const tagMMusicInfo* r = nullptr;
        if (!t || (t->m_eRunMode != MM_RUN_FILE_DUPLICATE && t->m_eRunMode != MM_RUN_ITUNES_DUPLICATE)
            || t->GetMusicInfo(&r) != 0 || !r || r->Location.isEmpty())
            continue;
        // The cache path must be built exactly as in RepeatMusicList_kvt, which passes the same
        // pair of file and cache to the session.
        tracks.push_back({r->Location.toStdString(),
                          (m_strDowndImgPath + QLatin1Char('/') + r->PersistentID
                           + QStringLiteral("fingerprint.bin"))
                              .toStdString()});
    }
    // hardware_concurrency() may return 0 when the number is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::make_unique<melodrix::fingerprint::Session>(
        std::move(tracks),
        [this] { return !m_bExitState && m_gateAnalyze.mayProceed(); },
        cores);
}

// What a file of this run decodes to: from the fingerprint pass when there is one (never a second
// decode), else from one counting decode per file and run. Called with m_mutexTracks held, which
// is let go around a decode.
melodrix::fingerprint::DecodedLength CMusicManage::DecodedLengthOf(const QString& location)
{
    // Unknown lengths and refused files are remembered too, so a failed decode is not repeated.
    if (const auto it = m_decodedLengths.find(location); it != m_decodedLengths.end())
        return it.value();
    melodrix::fingerprint::DecodedLength d;
    const QByteArray file = location.toUtf8();
    if (m_fingerprints) {
        d = m_fingerprints->Decoded(file.toStdString());
    } else {
        // Lets other threads at the list during the slow decode. The location is used again after
        // relocking, so the caller's string must stay valid and unchanged meanwhile.
        m_mutexTracks.unlock();
        d = melodrix::fingerprint::MeasureDecodedLength(file.constData());
        m_mutexTracks.lock();
    }
    m_decodedLengths.emplace(location, d);
    return d;
}

bool CMusicManage::IsDamagedTrack(const tagMMusicInfo& record)
{
    // The empty test comes first, so a track without a file is not decoded and counts as
    // undamaged.
    return !record.Location.isEmpty()
        && IsDamagedCopy(record.TotalTime, DecodedLengthOf(record.Location));
}

// The search for an earlier duplicate of the track being analysed. Called by the analysis with
// m_mutexTracks held once; the lock is let go only around the fingerprint comparison, during
// which no other thread changes the list's structure (only the analysis thread removes tracks).
int CMusicManage::RepeatMusicList_kvt(const tagMMusicInfo* current, int lastIndex,
                                      int options, long long* groupId, bool& markCurrent)
{
    if (!current || !groupId || lastIndex < 0
        || lastIndex >= static_cast<int>(m_vecMusicList.size()))
        return 0;

    CMusicObj* match = nullptr;
    int earlierState = 0;
    for (int k = 0; k <= lastIndex; ++k) {
        // A stop request looks like "no duplicate" to the caller.
        if (m_bExitState)
            return 0;
        CMusicObj* e = m_vecMusicList[static_cast<size_t>(k)];
        // Skips tracks whose comparison failed and copies that are both grouped and proposed for
        // removal. When B was proposed as a duplicate of A, a third copy C is compared with A
        // alone and joins the group through it.
        if (!e || (e->m_iAbsenceType & MM_ATTR_DUPLICATE_FAILED)
            || ((e->m_iState & MM_ATTR_DUPLICATE) && (e->m_iAbsenceType & MM_ATTR_DUPLICATE)))
            continue;
        const int s = e->m_iState;
        const tagMMusicInfo* r = nullptr;
        if (e->GetMusicInfo(&r) != 0 || !r)
            continue;

        if (options & MM_DUP_FINGERPRINT) {
            if (!isFileExists(r->Location))
                continue;
            // All four paths are copied before the lock is released, so the comparison does not
            // read the records.
            const QByteArray cFile = current->Location.toUtf8();
            const QByteArray eFile = r->Location.toUtf8();
            const QByteArray cCache = (m_strDowndImgPath + QLatin1Char('/') + current->PersistentID
                                       + QStringLiteral("fingerprint.bin")).toUtf8();
            const QByteArray eCache = (m_strDowndImgPath + QLatin1Char('/') + r->PersistentID
                                       + QStringLiteral("fingerprint.bin")).toUtf8();
            // Built at the first comparison, while the lock still protects the list it reads.
            if (!m_fingerprints)
                m_fingerprints = StartFingerprints();
            m_mutexTracks.unlock();
            const int res = m_fingerprints->Calculate(cFile.constData(), cCache.constData(),
                                                      eFile.constData(), eCache.constData(),
                                                      options);
            m_mutexTracks.lock();
            if (res == 1) {
                match = e;
                // Read again because the state may have changed while the lock was free.
                earlierState = e->m_iState;
                break;
            }
            if (res == 0)
                continue;
            WriteLog(QStringLiteral("DuplicateCalculate:%1, %2 Failed:%3")
                         .arg(QString::fromUtf8(cFile), QString::fromUtf8(eFile))
                         .arg(res));
            // These two results end the whole search. The next two bar only the earlier track from
            // later searches, and other failures are just logged before the next candidate is
            // tried.
            if (res == -7 || res == -20)
                return -1;
            if (res == -11 || res == -21) {
                e->m_iAbsenceType |= MM_ATTR_DUPLICATE_FAILED;
                e->m_bChanged = true;
            }
            continue;
        }

        if (DuplicateByTagsOrLocation(*current, *r, options)) {
            match = e;
            earlierState = s;
            break;
        }
    }
    if (!match)
        return 0;

    const tagMMusicInfo* r = nullptr;
    match->GetMusicInfo(&r);
    // A group id already present is reused, so further copies join the same group. Otherwise it
    // comes from the match's persistent id, or from the current track's when that is unreadable.
    long long group = match->m_llRepeatID;
    if (group == 0) {
        if (earlierState & MM_ATTR_DUPLICATE)
            WriteLog(QStringLiteral("Old RepeatID is Zero and Failed!"));
        group = PersistentIDToGroupID(r->PersistentID);
        if (group == 0) {
            WriteLog(QStringLiteral("Frist %1 toULongLong Failed!").arg(r->PersistentID));
            group = PersistentIDToGroupID(current->PersistentID);
            if (group == 0)
                WriteLog(QStringLiteral("Second %1 toULongLong Failed!").arg(current->PersistentID));
        }
        match->m_llRepeatID = group;
        // In m_iAbsenceType the duplicate bit means "belongs to a group"; in m_iState it means
        // "proposed for removal". The match gets the first here and the second only if it is
        // chosen below.
        match->m_iAbsenceType |= MM_ATTR_DUPLICATE | MM_ATTR_ANALYSED;
        match->m_bChanged = true;
    }
    *groupId = group;

    bool currentInPlayer = false;
    bool earlierInPlayer = false;
    // The player is asked in file runs only, and 0 from FindPID counts as found.
    if (match->m_eRunMode == MM_RUN_FILE_DUPLICATE && m_piTunesZ) {
        currentInPlayer = m_piTunesZ->FindPID(current->Location.toUtf8().constData()) == 0;
        earlierInPlayer = m_piTunesZ->FindPID(r->Location.toUtf8().constData()) == 0;
    }
    // The record of the match is copied: the lock is let go while a length is measured.
    const tagMMusicInfo earlier = *r;
    const bool duplicateRun = IsDuplicateRun(match->m_eRunMode);
    // Testing the run first avoids decoding files in runs that do not weigh damage.
    const bool currentDamaged = duplicateRun && IsDamagedTrack(*current);
    const bool earlierDamaged = duplicateRun && IsDamagedTrack(earlier);
    if (ChooseCopyToRemove(match->m_eRunMode, currentInPlayer, earlierInPlayer, *current, earlier,
                           currentDamaged, earlierDamaged)
        == DuplicateProposal::Earlier) {
        match->m_iState = earlierState | MM_ATTR_DUPLICATE;
        // Marked once proposed: a copy proposed for removal is no candidate any more, so the
        // mark never keeps a group from growing.
        if (earlierDamaged)
            match->m_iAbsenceType |= MM_ATTR_DUPLICATE_FAILED;
        match->m_bChanged = true;
        // Just one copy of the pair is proposed: the match was marked here, so the current track
        // stays unmarked.
        markCurrent = false;
    } else {
        markCurrent = true;
    }
    return 1;
}
