// The track record and the engine's track object.
//
// tagMMusicInfo is a plain value record of 13 texts; numbers are decimal text, an absent value is
// the empty string. CMusicObj holds a track's load-time record, its current record, picture
// candidates, fix states, problem flags, the user's State mask and its duplicate group.
//
// Thread: none of its own. An object is built on the engine's load thread, written by the
// analysis thread and by interface calls, read and deleted by the save thread; the engine's
// threads take turns, the object takes no lock.
// Ownership: the manager owns every object in its track list; the object owns only its members.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Run mode of a load: the database column `Type`.
enum tagMusicRunMode {
    MM_RUN_NONE = 0,
    MM_RUN_ITUNES = 1,           // player library
    MM_RUN_FILES = 2,            // chosen music files and folders
    MM_RUN_PROJECT = 3,          // saved project or resume
    MM_RUN_FILE_DUPLICATE = 4,   // duplicates among files and folders
    MM_RUN_ITUNES_DUPLICATE = 5, // duplicates inside the player library
};

// Fix state of a track's details or artwork.
enum tagDownloadState {
    MM_DOWNLOAD_NONE = 0,
    MM_DOWNLOAD_RUNNING = 1,
    MM_DOWNLOAD_DONE = 2,
};

// Attribute and problem bits: one mask shared by the analysis options, a track's absence flags
// and the user's State mask.
enum tagMusicAttribute : int {
    MM_ATTR_ARTIST = 0x400,
    MM_ATTR_ALBUM = 0x800,
    MM_ATTR_DUPLICATE = 0x4000,
    MM_ATTR_DUPLICATE_FAILED = 0x8000,
    MM_ATTR_FILE_NOT_FOUND = 0x10000,
    MM_ATTR_RESTORE = 0x40000,
    MM_ATTR_ANALYSED = 0x100000,
    MM_ATTR_NAME = 0x1000000,
    MM_ATTR_GENRE = 0x2000000,
    MM_ATTR_YEAR = 0x4000000,
    MM_ATTR_ARTWORK = 0x8000000,
    MM_DUP_STRICT = 0x10,
    MM_DUP_NORMAL = 0x20,
    MM_DUP_LOOSE = 0x40,
    MM_DUP_FINGERPRINT = 0x20000,
    MM_DUP_SIZE = 0x10000000,
    MM_DUP_DURATION = 0x20000000,
};

struct tagMMusicInfo {
    QString PersistentID;
    QString TrackID;
    QString Name;
    QString TotalTime;   // milliseconds
    QString Artist;
    QString Album;
    QString Size;        // bytes
    QString Location;    // file path
    QString TrashPath;
    QString Genre;
    QString Year;
    QString Bitrate;     // kbit/s
    QString Purchased;

    tagMMusicInfo() = default;
    tagMMusicInfo(const tagMMusicInfo&) = default;
    tagMMusicInfo& operator=(const tagMMusicInfo&) = default;
    ~tagMMusicInfo() = default;
};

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

    tagMMusicInfo m_stLoadInfo;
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
};

// A new object; the caller owns it (and hands it to the manager at once).
CMusicObj* CreateMuisicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime);
