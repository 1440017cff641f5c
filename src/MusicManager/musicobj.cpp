#include "musicobj.h"

namespace {

// The loader's record holds nothing but the five load-time values.
bool OnlyFiveValues(const tagMMusicInfo& r)
{
    return r.PersistentID.isEmpty() && r.TrackID.isEmpty() && r.TotalTime.isEmpty()
        && r.Size.isEmpty() && r.Location.isEmpty() && r.TrashPath.isEmpty() && r.Bitrate.isEmpty()
        && r.Purchased.isEmpty();
}

} // namespace

CMusicObj::CMusicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime)
{
    if (OnlyFiveValues(loadTime))
        m_stLoadValues = {loadTime.Name, loadTime.Artist, loadTime.Album, loadTime.Genre, loadTime.Year};
    else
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
    if (out)
        *out = &m_stMusicInfo;
    return 0;
}

int CMusicObj::GetiTunesMusicInfo(const tagMMusicInfo** out) const
{
    if (!m_pLoadInfo) {
        m_pLoadInfo = std::make_unique<tagMMusicInfo>();
        m_pLoadInfo->Name = m_stLoadValues.Name;
        m_pLoadInfo->Artist = m_stLoadValues.Artist;
        m_pLoadInfo->Album = m_stLoadValues.Album;
        m_pLoadInfo->Genre = m_stLoadValues.Genre;
        m_pLoadInfo->Year = m_stLoadValues.Year;
        m_stLoadValues = {};
    }
    if (out)
        *out = m_pLoadInfo.get();
    return 0;
}

void CMusicObj::SetAWSMusicInfo(const tagMMusicInfo* values)
{
    if (!values)
        return;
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

QString CMusicObj::GetNetPixPathList(int i) const
{
    if (i < 0 || i >= m_listPixPath.size())
        return QString();
    return m_listPixPath.at(i);
}

QString CMusicObj::GetCurPixPath()
{
    if (m_strCurPixPath.isEmpty() && !m_listPixPath.isEmpty())
        m_strCurPixPath = m_listPixPath.first();
    return m_strCurPixPath;
}

void CMusicObj::SetCurPixPath(const QString& path)
{
    if (!m_listPixPath.contains(path, Qt::CaseSensitive))
        m_listPixPath.append(path);
    m_strCurPixPath = path;
}

CMusicObj* CreateMuisicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime)
{
    return new CMusicObj(current, loadTime);
}
