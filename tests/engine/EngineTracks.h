// Tracks in the real engine for the editor and Fix All tests: one-second MP3 files with known tags, loaded
// through the engine facade the way "open music files" loads them.
#pragma once

#include "AudioTemplates.h"
#include "config.h"
#include "credentialstore.h"
#include "musiclink.h"

#include <TestSupport.h>
#include <librarybridge.h>
#include <twinseek.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <memory>

namespace melodrix::test {

class TracksOwner : public CMusicLinkOwner {
public:
    int HomeCurrentPageIndex() const override { return 1; }
    int GetTotalDedupeIntput() const override { return 0; }
    void SetTotalDedupeIntput(int) override {}
    void AcceptAnalyzeInfo() override { ++analysed; }
    int analysed = 0;
};

class EngineTracks : public HomeTest {
protected:
    void SetUp() override
    {
        audioTemplateDir();
        CConfig::SetCredentialStore(std::make_shared<MemoryCredentialStore>());
        CConfig* config = CConfig::instance();
        QDir().mkpath(config->GetLogFile());
        QDir().mkpath(config->GetDowndImgPath());
        g_nPageIndex = 1;
        link = std::make_unique<CMusicLink>(&owner);
    }
    void TearDown() override
    {
        link.reset();
        DedupeDealloc();
        DestroyAgent_kvt();
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }

    // Loads n tracks titled "Track 1".. with artist "Artist", album "Album", year 2000, genre
    // "Rock"; their handles in tracks.
    void load(int n)
    {
        const QString folder = home.path(QStringLiteral("music"));
        QDir().mkpath(folder);
        QStringList paths;
        AudioClip clip;
        clip.seconds = 1.0;
        clip.bitrateKbps = 128;
        for (int i = 0; i < n; ++i) {
            paths << folder + QStringLiteral("/%1.mp3").arg(i);
            ASSERT_TRUE(copyAudioTemplate(clip, paths.last()));
            ASSERT_TRUE(writeTags(paths.last(), Tags{QStringLiteral("Track %1").arg(i + 1),
                                                     QStringLiteral("Artist"),
                                                     QStringLiteral("Album"),
                                                     QStringLiteral("Rock"), 2000}));
        }
        ASSERT_EQ(link->InitParam(MM_RUN_FILES), 0);
        ASSERT_EQ(link->LoadExMusicFiles(paths), 0);
        QSignalSpy loaded(link.get(), &CMusicLink::SendLoadOK);
        ASSERT_EQ(link->LoadiTunesMusic(), 0);
        ASSERT_TRUE(waitUntil([&] { return loaded.count() > 0; }, 60000));
        int count = 0;
        link->GetMusicCountAMode(&count, nullptr);
        for (int i = 0; i < count; ++i) {
            void* track = nullptr;
            int absence = 0, state = 0;
            long long repeat = 0;
            if (link->GetMusicListMusic(i, track, absence, state, repeat) == 0 && track)
                tracks.push_back(track);
        }
        ASSERT_EQ(static_cast<int>(tracks.size()), n);
    }

    // Runs the engine's analysis over the loaded tracks (options: the problem bits to look for).
    void analyse(int options)
    {
        ASSERT_EQ(link->AnalyzeMusicInfo(options), 0);
        ASSERT_TRUE(waitUntil([&] { return owner.analysed > 0; }, 60000));
    }

    tagMMusicInfo current(void* track) const
    {
        const tagMMusicInfo* info = nullptr;
        link->GetMusicInfo(track, &info, MM_INFO_CURRENT);
        return info ? *info : tagMMusicInfo();
    }

    TracksOwner owner;
    std::unique_ptr<CMusicLink> link;
    std::vector<void*> tracks;
};

} // namespace melodrix::test
