#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "tests/game/sound/SoundTestSupport.h"

namespace {

using tarn::SoundManager;

class Effects : public tarn::test::SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        sound = MakeManager();
        sound->BGMVolume(1);
        sound->SEVolume(1);
    }
    // Which of the eight effect channels play, as a string of 0s and 1s.
    std::string Playing() const {
        std::string s;
        for (int i = 0; i < SoundManager::MaxSENum; ++i) s += sound->SESource(i)->isPlaying() ? '1' : '0';
        return s;
    }
    // Long effects on the given channels only.
    void PlayLongOn(std::initializer_list<int> channels) {
        for (int i = 0; i < SoundManager::MaxSENum; ++i) ASSERT_TRUE(sound->PlaySE("seLong"));
        for (int i = 0; i < SoundManager::MaxSENum; ++i)
            if (std::find(channels.begin(), channels.end(), i) == channels.end()) sound->SESource(i)->Stop();
    }
    SoundManager* sound = nullptr;
};

TEST_F(Effects, AnUnregisteredKeyIsRefusedWithItsLine) {
    eng::LogCapture log;
    EXPECT_FALSE(sound->PlaySE("seNope"));
    EXPECT_FALSE(sound->StopSE("seNope"));
    EXPECT_EQ(log.Count("not register se:seNope"), 2u);
    EXPECT_EQ(Playing(), "00000000");
}

TEST_F(Effects, ACueWithoutItsClipStartsSilentAndStillCounts) {
    eng::LogCapture log;
    // seMissing's clip does not exist; the cue is registered, so the start succeeds.
    EXPECT_TRUE(sound->PlaySE("seMissing"));
    EXPECT_TRUE(log.Contains("no sound at Sound/SE/none"));
    EXPECT_EQ(ClipName(sound->SESource(0)), "(none)");
    EXPECT_FALSE(sound->SESource(0)->isPlaying());
}

TEST_F(Effects, WithEveryChannelBusyAnEffectIsDroppedSilently) {
    ASSERT_TRUE(sound->PlaySE("seLong"));
    ASSERT_TRUE(sound->PlaySE("seLong"));
    ASSERT_TRUE(sound->PlaySE("seLong"));
    ASSERT_TRUE(sound->PlaySE("seShort"));  // channel 3
    for (int i = 4; i < SoundManager::MaxSENum; ++i) ASSERT_TRUE(sound->PlaySE("seLong"));
    EXPECT_EQ(Playing(), "11111111");
    eng::LogCapture log;
    EXPECT_FALSE(sound->PlaySE("seLong"));
    EXPECT_TRUE(log.Lines().empty());
    // As soon as the short effect has ended its channel is the lowest idle one.
    ASSERT_TRUE(RunUntil([&] { return !sound->SESource(3)->isPlaying(); }, 1.0f));
    EXPECT_EQ(Playing(), "11101111");
    ASSERT_TRUE(sound->PlaySE("seLoop"));
    EXPECT_TRUE(sound->SESource(3)->loop());
    EXPECT_EQ(Playing(), "11111111");
}

TEST_F(Effects, ALoopingEffectKeepsItsChannelUntilStopped) {
    ASSERT_TRUE(sound->PlaySE("seLoop"));
    Step(30);  // a second: the 0.05 s clip has gone round twenty times
    EXPECT_EQ(Playing(), "10000000");
    ASSERT_TRUE(sound->PlaySE("seShort"));
    EXPECT_EQ(Playing(), "11000000");
    EXPECT_TRUE(sound->StopSE("seLoop"));
    EXPECT_EQ(Playing(), "01000000");
}

// StopSE matches the cue's resource name against the clip name, the path below "Sound/", and stops
// the first such channel only.
TEST_F(Effects, StopSeStopsTheFirstChannelHoldingTheCuesClip) {
    ASSERT_TRUE(sound->PlaySE("seLong"));  // 0
    ASSERT_TRUE(sound->PlaySE("seLoop"));  // 1: clip "SE/short"
    ASSERT_TRUE(sound->PlaySE("seLong"));  // 2
    ASSERT_EQ(ClipName(sound->SESource(1)), "SE/short");
    struct Case {
        const char* key;
        bool stopped;
        const char* after;
    };
    const Case kCases[] = {
        {"seLong", true, "01100000"},
        {"seShort", true, "00100000"},  // another key with the same clip
                                        // stops the loop
        {"seShort", false, "00100000"},
        {"seLong", true, "00000000"},
        {"seLong", false, "00000000"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(sound->StopSE(c.key), c.stopped) << c.key << " before " << c.after;
        EXPECT_EQ(Playing(), c.after) << c.key;
    }
    EXPECT_EQ(ClipName(sound->SESource(0)), "(none)");  // a stopped channel's clip is cleared
}

TEST_F(Effects, StopAllSeStopsOnlyTheFirstPlayingChannel) {
    PlayLongOn({2, 5, 6});
    ASSERT_EQ(Playing(), "00100110");
    const char* kAfter[] = {"00000110", "00000010", "00000000"};
    for (const char* after : kAfter) {
        EXPECT_TRUE(sound->StopAllSE());
        EXPECT_EQ(Playing(), after);
    }
    EXPECT_FALSE(sound->StopAllSE());
}

TEST_F(Effects, ACueWithItsOwnSoundObjectPlaysAFrameLaterAndCleansUp) {
    sound->SEVolume(0.5f);
    ASSERT_TRUE(sound->PlaySE("seLong"));
    ASSERT_TRUE(sound->PlaySE("seOwn", 0.2f));
    // Held by handle: the object is freed at the end of the frame it goes in.
    eng::Ref<eng::GameObject> own = sound->CurrentSeObject(1);
    ASSERT_TRUE(own);
    EXPECT_EQ(Playing(), "10000000");
    Step();
    EXPECT_EQ(Playing(), "11000000");
    EXPECT_EQ(ClipName(sound->SESource(1)), "SE/short");
    EXPECT_FLOAT_EQ(sound->SESource(1)->volume(), 0.5f);  // the effect volume, not × 0.2
    EXPECT_TRUE(own);
    // When the channel has played out, the object goes.
    ASSERT_TRUE(RunUntil([&] { return !own; }, 1.0f));
    EXPECT_EQ(sound->CurrentSeObject(1), nullptr);
    EXPECT_EQ(Playing(), "10000000");
}

TEST_F(Effects, AnOwnSoundObjectWithoutASourcePlaysNothingAndGoes) {
    ASSERT_TRUE(sound->PlaySE("seOwnNoSource"));
    eng::Ref<eng::GameObject> own = sound->CurrentSeObject(0);
    ASSERT_TRUE(own);
    Step(2);
    EXPECT_FALSE(own);
    EXPECT_EQ(Playing(), "00000000");
}

}  // namespace
