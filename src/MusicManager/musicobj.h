// The engine's track object (its record, tagMMusicInfo, is one of the public types).
//
// CMusicObj holds a track's load-time record, its current record, picture candidates, fix
// states, problem flags, the user's State mask and its duplicate group.
//
// Thread: none of its own. An object is built on the engine's load thread, written by the
// analysis thread and by interface calls, read and deleted by the save thread; the engine's
// threads take turns, the object takes no lock.
// Ownership: the manager owns every object in its track list; the object owns only its members.
#pragma once

#include "enginetypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class CMusicObj {
public:
    // current: the loader's record (TrackID and TrashPath are not taken over);
    // loadTime: the values as loaded, copied whole.
    CMusicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime);

    int GetMusicInfo(const tagMMusicInfo** out) const;
    int GetiTunesMusicInfo(const tagMMusicInfo** out) const;
    // Takes Name, Artist, Album, Genre and Year, each only when it is not empty.
    void SetAWSMusicInfo(const tagMMusicInfo* values);
    void ChangedMusicPID(const QString& id);

    void SetAbsenceType(int flags) { m_iAbsenceType = flags; }
    int GetAbsenceType() const { return m_iAbsenceType; }
    int GetGNInfoState() const { return m_iGNInfoState; }
    void SetArtworkState(tagDownloadState state) { m_iArtworkState = state; }
    int GetArtworkState() const { return m_iArtworkState; }
    void SetMusicArtwork(int has) { m_bHasArtwork = (has != 0); }
    int GetiTunesMusicArtwork() const { return m_bHasArtwork ? 1 : 0; }

    int GetPixCount() const { return static_cast<int>(m_listPixPath.size()); }
    QString GetNetPixPathList(int i) const;
    // With none current, the first candidate becomes current (stored, not only returned).
    QString GetCurPixPath();
    // Adds the path to the candidates unless held already, then makes it current.
    void SetCurPixPath(const QString& path);

    bool isApplyDelete() const { return m_bApplyDelete; }
    void SetApplyDelete(bool on) { m_bApplyDelete = on; }

    int m_iGNInfoState = MM_DOWNLOAD_NONE;
    int m_iArtworkState = MM_DOWNLOAD_NONE;
    tagMusicRunMode m_eRunMode = MM_RUN_NONE;   // written by the loader
    QStringList m_listPixPath;
    QString m_strCurPixPath;
    tagMMusicInfo m_stMusicInfo;
    int m_iAbsenceType = 0;
    int64_t m_llRepeatID = 0;                   // duplicate group, 0: none
    int m_iState = 0;                           // the user's State mask
    bool m_bHasArtwork = false;
    bool m_bApplyDelete = false;
    bool m_bChanged = false;                    // the save thread writes such tracks back

private:
    // The record as loaded holds only Name, Artist, Album, Genre and Year (their texts shared
    // with the current record's until those change): the five are kept, and the whole record
    // is made only when it is asked for (under the manager's track lock, like every access), or
    // at once when the loader gave more.
    struct LoadValues {
        QString Name, Artist, Album, Genre, Year;
    };
    mutable LoadValues m_stLoadValues;   // moved into m_pLoadInfo when that is made
    mutable std::unique_ptr<tagMMusicInfo> m_pLoadInfo;
};

// A new object; the caller owns it (and hands it to the manager at once).
CMusicObj* CreateMuisicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime);
