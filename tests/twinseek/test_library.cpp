// The shipped libtwinseek.so: before anything is listed there is no engine; afterwards the
// exported functions reach it. Each test runs in its own process (ctest), so the engine is new.
#include "twinseek.h"

#include "ScanProbe.h"

#include <gtest/gtest.h>

TEST(TwinseekLibrary, NoEngineUntilFirstListingThenExportsWork)
{
    EXPECT_EQ(PauseDedupeThread(), -1);
    EXPECT_EQ(ContinueDedupeThread(), -1);
    EXPECT_EQ(QuitDedupeThread(), -1);
    EXPECT_EQ(GetLoadCounts(), -1);
    EXPECT_EQ(GetGroupIdCounts(), -1);
    EXPECT_EQ(DedupeDealloc(), -1);
    tagInMusicDedupInfo* rec = nullptr;
    int size = 0;
    EXPECT_EQ(GetGroupRef(0, &rec, &size, 0), -1);

    EXPECT_EQ(AddToDedupeLists("/nowhere/at/all.mp3", 1), -3); // creates the engine
    EXPECT_EQ(PauseDedupeThread(), 0);
    EXPECT_EQ(ContinueDedupeThread(), 0);
    ScanProbe probe;
    ASSERT_EQ(StartDedupeThread(&ScanProbe::callback, &probe, 0x1000000, 60, 80), 0);
    ASSERT_TRUE(probe.waitForStep(1));
    EXPECT_EQ(GetLoadCounts(), 0);
    EXPECT_EQ(GetGroupIdCounts(), 0);
    EXPECT_EQ(QuitDedupeThread(), 0);
    EXPECT_EQ(DedupeDealloc(), 0);
}
