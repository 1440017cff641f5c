/*
 * Keeps one track's editable record while preserving its values as loaded. The constructor stores
 * a separate load record only when it holds something the current record cannot supply; otherwise
 * KeepLoadValues makes one just before the first edit, or when the load record is asked for. The
 * picture calls share one holder, which PixPathList makes on first use.
 */
#include "musicobj.h"

namespace {

// The loader's record holds only the current record's Name, Artist, Album, Genre and Year.
bool SameAsCurrent(const tagMMusicInfo& r, const tagMMusicInfo* current)
{
    // A value outside the five tag fields could not be recovered from the current record later, so
    // it forces a separate copy.
    if (!r.PersistentID.isEmpty() || !r.TrackID.isEmpty() || !r.TotalTime.isEmpty() || !r.Size.isEmpty()
        || !r.Location.isEmpty() || !r.TrashPath.isEmpty() || !r.Bitrate.isEmpty() || !r.Purchased.isEmpty())
        return false;
    if (!current)
        return r.Name.isEmpty() && r.Artist.isEmpty() && r.Album.isEmpty() && r.Genre.isEmpty()
            && r.Year.isEmpty();
    return r.Name == current->Name && r.Artist == current->Artist && r.Album == current->Album
        && r.Genre == current->Genre && r.Year == current->Year;
}

} // namespace

CMusicObj::CMusicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime)
{
    if (!SameAsCurrent(loadTime, current))
        m_pLoadInfo = std::make_unique<tagMMusicInfo>(loadTime);
    if (!current)
        return;
    m_stMusicInfo.PersistentID = current->PersistentID;
    m_stMusicInfo.Name = current->Name;
    m_stMusicInfo.TotalTime = current->TotalTime;
    m_stMusicInfo.Artist = current->Artist;
    m_stMusicInfo.Album = current->Album;
    m_stMusicInfo.Size = current->Size;
    m_stMusicInfo.Location = current->Location;
    m_stMusicInfo.Genre = current->Genre;
    m_stMusicInfo.Year = current->Year;
    m_stMusicInfo.Bitrate = current->Bitrate;
    m_stMusicInfo.Purchased = current->Purchased;
}

int CMusicObj::GetMusicInfo(const tagMMusicInfo** out) const
{
    // The pointer is to the object's own record, so it shows later edits and ends with the object.
    if (out)
        *out = &m_stMusicInfo;
    return 0;
}

void CMusicObj::KeepLoadValues() const
{
    // The first copy stays: with Name "A" edited to "B" and then to "C", the load record still
    // says "A".
    if (m_pLoadInfo)
        return;
    m_pLoadInfo = std::make_unique<tagMMusicInfo>();
    m_pLoadInfo->Name = m_stMusicInfo.Name;
    m_pLoadInfo->Artist = m_stMusicInfo.Artist;
    m_pLoadInfo->Album = m_stMusicInfo.Album;
    m_pLoadInfo->Genre = m_stMusicInfo.Genre;
    m_pLoadInfo->Year = m_stMusicInfo.Year;
}

int CMusicObj::GetiTunesMusicInfo(const tagMMusicInfo** out) const
{
    KeepLoadValues();
    if (out)
        *out = m_pLoadInfo.get();
    return 0;
}

void CMusicObj::SetAWSMusicInfo(const tagMMusicInfo* values)
{
    if (!values)
        return;
    // Must come before the fields are taken, or the copy would hold the new values.
    KeepLoadValues();
    auto take = [](QString& field, const QString& value) {
        if (!value.isEmpty())
            field = value;
    };
    take(m_stMusicInfo.Name, values->Name);
    take(m_stMusicInfo.Artist, values->Artist);
    take(m_stMusicInfo.Album, values->Album);
    take(m_stMusicInfo.Genre, values->Genre);
    take(m_stMusicInfo.Year, values->Year);
}

void CMusicObj::ChangedMusicPID(const QString& id)
{
    m_stMusicInfo.PersistentID = id;
}

QStringList& CMusicObj::PixPathList()
{
    if (!m_pPictures)
        m_pPictures = std::make_unique<Pictures>();
    return m_pPictures->candidates;
}

QString CMusicObj::GetNetPixPathList(int i) const
{
    // No holder, a negative index and an index past the end all give an empty string.
    if (!m_pPictures || i < 0 || i >= m_pPictures->candidates.size())
        return QString();
    return m_pPictures->candidates.at(i);
}

QString CMusicObj::GetCurPixPath()
{
    if (!m_pPictures)
        return QString();
    if (m_pPictures->current.isEmpty() && !m_pPictures->candidates.isEmpty())
        m_pPictures->current = m_pPictures->candidates.first();
    return m_pPictures->current;
}

void CMusicObj::SetCurPixPath(const QString& path)
{
    // PixPathList makes the holder when there is none, so m_pPictures can be dereferenced below.
    QStringList& candidates = PixPathList();
    if (!candidates.contains(path, Qt::CaseSensitive))
        candidates.append(path);
    m_pPictures->current = path;
}

CMusicObj* CreateMuisicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime)
{
    return new CMusicObj(current, loadTime);
}
