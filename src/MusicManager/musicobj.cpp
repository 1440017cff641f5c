#include "musicobj.h"

CMusicObj::CMusicObj(const tagMMusicInfo* current, const tagMMusicInfo& loadTime)
    : m_stLoadInfo(loadTime)
{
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
    if (out)
        *out = &m_stLoadInfo;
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
