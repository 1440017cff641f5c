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

    int GetPixCount() const { return m_pPictures ? static_cast<int>(m_pPictures->candidates.size()) : 0; }
    QString GetNetPixPathList(int i) const;
    // With none current, the first candidate becomes current (stored, not only returned).
    QString GetCurPixPath();
    // Adds the path to the candidates unless held already, then makes it current.
    void SetCurPixPath(const QString& path);
    // The candidates as held, made on first use.
    QStringList& PixPathList();
    // The current picture as stored (GetCurPixPath may first choose one).
    QString StoredCurPixPath() const { return m_pPictures ? m_pPictures->current : QString(); }

    bool isApplyDelete() const { return m_bApplyDelete; }
    void SetApplyDelete(bool on) { m_bApplyDelete = on; }

    // The current record. Its Name, Artist, Album, Genre and Year change only through
    // SetAWSMusicInfo, which keeps the values as loaded first.
    tagMMusicInfo m_stMusicInfo;
    int64_t m_llRepeatID = 0;                   // duplicate group, 0: none
    int m_iGNInfoState = MM_DOWNLOAD_NONE;
    int m_iArtworkState = MM_DOWNLOAD_NONE;
    tagMusicRunMode m_eRunMode = MM_RUN_NONE;   // written by the loader
    int m_iAbsenceType = 0;
    int m_iTypedMask = 0;                       // fields whose value the person typed
    int m_iState = 0;                           // the user's State mask
    bool m_bHasArtwork = false;
    bool m_bApplyDelete = false;
    bool m_bChanged = false;                    // the save thread writes such tracks back

private:
    // Keeps the five values as loaded before the current record's change them.
    void KeepLoadValues() const;

    // Few tracks ever get a picture: the candidates are held apart, made on first use.
    struct Pictures {
        QStringList candidates;
        QString current;
    };
    std::unique_ptr<Pictures> m_pPictures;
    // The record as loaded. Without one, the values as loaded are the current record's Name,
    // Artist, Album, Genre and Year (a large library holds every track, so no copy is kept until
    // those change or the record is asked for; always under the manager's track lock).
    mutable std::unique_ptr<tagMMusicInfo> m_pLoadInfo;
};

// A new object; the caller owns it (and hands it to the manager at once).
CMusicObj* CreateMuisicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime);
