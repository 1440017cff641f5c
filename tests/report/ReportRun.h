// A cleaning run over real files for the report's tests and benchmark: MP3 and M4A files made
// from the engine's audio templates with the tags and covers asked for, loaded and analysed by
// the real engine through the facade, then handed to the report the way the main window's
// analysis worker does (mask first, then one entry per problem track, in track order).
//
// Thread: GUI thread; the engine's threads report through the facade's queued hand-over.
#pragma once

#include "AudioTemplates.h"
#include "analyreport.h"
#include "musiclink.h"
#include "taglibio.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <atomic>

namespace melodrix::test {

class RunOwner : public CMusicLinkOwner {
public:
    int HomeCurrentPageIndex() const override { return 1; }
    int GetTotalDedupeIntput() const override { return total.load(); }
    void SetTotalDedupeIntput(int t) override { total.store(t); }
    void AcceptAnalyzeInfo() override { analysed = true; }

    std::atomic<int> total {0};
    bool analysed = false;
};

struct TrackPlan {
    QString file;     // name in the run's folder; ".m4a" makes an M4A file
    Tags tags;
    bool cover = false;
};

// A 500 x 500 JPEG in one colour.
inline QByteArray coverJpeg(QRgb colour = qRgb(200, 40, 40), int side = 500)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Makes the files in folder; their paths in order (empty on a failure).
inline QStringList makeTracks(const QString& folder, const std::vector<TrackPlan>& plans,
                              const QByteArray& cover = coverJpeg())
{
    QDir().mkpath(folder);
    QStringList paths;
    for (const TrackPlan& desc : plans) {
        AudioClip clip;
        clip.seconds = 1.0;
        clip.bitrateKbps = 128;
        clip.format = desc.file.endsWith(QStringLiteral(".m4a")) ? AudioFormat::M4a : AudioFormat::Mp3;
        const QString path = folder + QLatin1Char('/') + desc.file;
        if (!copyAudioTemplate(clip, path) || !writeTags(path, desc.tags))
            return {};
        if (desc.cover) {
            QByteArray bytes = cover;
            if (SetMusicArtwork_tag(QFile::encodeName(path).constData(), bytes.data(),
                                    static_cast<int>(bytes.size()), CPICTURE_JPEG) != 0)
                return {};
        }
        paths << path;
    }
    return paths;
}

// Loads and analyses paths (a file in `remove` is deleted between load and analysis); true when
// the analysis ended within the time.
inline bool loadAndAnalyse(CMusicLink& link, RunOwner& owner, const QStringList& paths,
                           int options, const QStringList& remove = {}, int ms = 600000)
{
    owner.analysed = false;
    if (link.InitParam(MM_RUN_FILES) != 0 || link.LoadExMusicFiles(paths) != 0)
        return false;
    QSignalSpy loaded(&link, &CMusicLink::SendLoadOK);
    if (link.LoadiTunesMusic() != 0 || !waitUntil([&] { return loaded.count() > 0; }, ms))
        return false;
    for (const QString& path : remove)
        QFile::remove(path);
    if (link.AnalyzeMusicInfo(options) != 0)
        return false;
    return waitUntil([&] { return owner.analysed; }, ms);
}

// Hands every track of the engine's list to the report as the analysis worker does; the number
// of tracks handed.
inline int fillReport(CMusicLink& link, CAnalyReport& report, int mask)
{
    report.m_iOptionMask = mask;
    const int n = link.GetMusicCountAMode(nullptr, nullptr);
    for (int i = 0; i < n; ++i) {
        void* track = nullptr;
        int absence = 0;
        int state = 0;
        long long group = 0;
        if (link.GetMusicListMusic(i, track, absence, state, group) != 0)
            continue;
        ++report.m_llListedCount;
        report.AddReportItem(track, absence, state, group, i, false);
    }
    return n;
}

// The engine's track whose file name is `file`, or null.
inline void* trackOf(CMusicLink& link, const QString& file)
{
    const int n = link.GetMusicCountAMode(nullptr, nullptr);
    for (int i = 0; i < n; ++i) {
        void* track = nullptr;
        int absence = 0, state = 0;
        long long group = 0;
        const tagMMusicInfo* record = nullptr;
        if (link.GetMusicListMusic(i, track, absence, state, group) == 0
            && link.GetMusicInfo(track, &record, MM_INFO_CURRENT) == 0 && record
            && record->Location.endsWith(QLatin1Char('/') + file))
            return track;
    }
    return nullptr;
}

} // namespace melodrix::test
