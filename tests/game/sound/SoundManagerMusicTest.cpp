/*
 * Pins how the sound manager plays music on its two channels: starting, refusing, fading and
 * changing cues. A start remembers the cue's name on its channel, and that name, not whether
 * anything is playing, decides if the same cue is refused later. Fades are only requested by a
 * call and then run one step per frame, so the tests call Step to move them on and read the
 * channel's volume and clip in between. A two-argument PlayBGM also picks the channel that later
 * fades act on, which is why the tests mix it with the three-argument form.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/sound/SoundTestSupport.h"

namespace {

using tarn::BGMType;
using tarn::SoundManager;

class Music : public tarn::test::SoundFixture {
  protected:
    // A new manager has both volumes at 0. Raising them to 1 gives the fade tests a known start: a
    // step of 0.5 then needs two frames to reach 0.
    void SetUp() override {
        SoundFixture::SetUp();
        sound = MakeManager();
        sound->BGMVolume(1);
        sound->SEVolume(1);
    }
    eng::AudioSource* Primary() const { return sound->BGMSource(BGMType::Primary); }
    eng::AudioSource* Secondary() const { return sound->BGMSource(BGMType::Secondary); }
    SoundManager* sound = nullptr;
};

// Ten is the two music channels plus the eight effect channels.
TEST_F(Music, ChannelsAreTenSourcesOnTheManagersObjectMadeOnce) {
    EXPECT_EQ(sound->gameObject()->GetComponents<eng::AudioSource>().size(), 10u);
    // A later copy destroys its own object and adds nothing to the kept one.
    auto* copy = eng::GameObject::Create("SoundManager");
    // No BuildScope is open here, so the new component wakes inside AddComponent and its object is
    // already gone on the next line. The returned pointer must not be used.
    copy->AddComponent<SoundManager>();
    EXPECT_FALSE(eng::IsAlive(copy));
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(sound->gameObject()->GetComponents<eng::AudioSource>().size(), 10u);
}

// The volume passed as third argument is only recorded, to be read back through BGMRequestVolume.
// The channel itself plays at the music volume, 0.6 here and not 0.2 or 0.6 × 0.2.
TEST_F(Music, PlayBgmLoadsTheCueAtTheMusicVolumeWhateverTheVolumeAsked) {
    sound->BGMVolume(0.6f);
    EXPECT_TRUE(sound->PlayBGM("bgmA", BGMType::Secondary, 0.2f));
    EXPECT_EQ(ClipName(Secondary()), "BGM/a");
    EXPECT_TRUE(Secondary()->isPlaying());
    EXPECT_TRUE(Secondary()->loop());
    EXPECT_FLOAT_EQ(Secondary()->volume(), 0.6f);
    EXPECT_FLOAT_EQ(sound->BGMRequestVolume(BGMType::Secondary), 0.2f);
    // The three-argument start does not choose the fading channel.
    EXPECT_EQ(sound->PlayBgmType(), BGMType::Primary);
    EXPECT_TRUE(sound->PlayBGM("bgmB", BGMType::Secondary));
    EXPECT_EQ(sound->PlayBgmType(), BGMType::Secondary);
}

// StopBGM clears the clip but not the remembered name, so the same cue is refused by both kinds of
// start although the channel is silent. Names are kept per channel, so the secondary can still
// take bgmA.
TEST_F(Music, ARememberedCueIsRefusedUntilBgmDeleteOrAnotherCue) {
    eng::LogCapture log;
    EXPECT_FALSE(sound->PlayBGM("bgmNope", BGMType::Primary));
    EXPECT_TRUE(log.Contains("not register bgm:bgmNope"));

    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    sound->StopBGM(BGMType::Primary);
    EXPECT_EQ(ClipName(Primary()), "(none)");
    // Stopped, but still remembered on its channel.
    EXPECT_FALSE(sound->PlayBGM("bgmA", BGMType::Primary));
    EXPECT_FALSE(sound->PlayFadeBGM("bgmA", BGMType::Primary, 0.1f));
    EXPECT_EQ(log.Count("bgmA is already playing."), 2u);
    EXPECT_FALSE(Primary()->isPlaying());
    // The other channel remembers its own cue.
    EXPECT_TRUE(sound->PlayBGM("bgmA", BGMType::Secondary, 1));

    sound->BGMDelete();
    EXPECT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    EXPECT_TRUE(Primary()->isPlaying());
    // Another cue on the channel makes the first one startable again.
    EXPECT_TRUE(sound->PlayBGM("bgmB", BGMType::Primary));
    EXPECT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
}

TEST_F(Music, BeforeTheVolumesAreSetCuesPlayAtZero) {
    // The manager from SetUp has to go first, or the new one would count as a later copy and
    // destroy itself. From here on `sound` points to a dead object, so only `fresh` may be used.
    eng::DestroyImmediate(sound->gameObject());
    SoundManager* fresh = MakeManager();
    EXPECT_FLOAT_EQ(fresh->BGMVolume(), 0.0f);
    EXPECT_FLOAT_EQ(fresh->SEVolume(), 0.0f);
    ASSERT_TRUE(fresh->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(fresh->PlaySE("seLong"));
    EXPECT_FLOAT_EQ(fresh->BGMSource(BGMType::Primary)->volume(), 0.0f);
    EXPECT_FLOAT_EQ(fresh->SESource(0)->volume(), 0.0f);
}

TEST_F(Music, VolumesAreHeldWithinZeroAndOne) {
    struct Case {
        float set, stored;
    };
    const Case kCases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
    for (const Case& c : kCases) {
        sound->BGMVolume(c.set);
        sound->SEVolume(c.set);
        EXPECT_FLOAT_EQ(sound->BGMVolume(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(sound->SEVolume(), c.stored) << c.set;
        // The music volume reaches both channels at once.
        EXPECT_FLOAT_EQ(Primary()->volume(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(Secondary()->volume(), c.stored) << c.set;
    }
}

// An effect's volume is worked out once, at its start, as effect volume × factor held to at most
// 1: 0.5 × 0.5 = 0.25. The later change to 0.2 therefore leaves channels 0 and 1 alone and shows
// only on channel 2, which has the default factor of 1.
TEST_F(Music, EffectVolumeIsForLaterEffectsOnly) {
    sound->SEVolume(0.5f);
    ASSERT_TRUE(sound->PlaySE("seLong", 0.5f));
    ASSERT_TRUE(sound->PlaySE("seLong", 4.0f));  // 0.5 × 4 is held at 1
    sound->SEVolume(0.2f);
    EXPECT_FLOAT_EQ(sound->SESource(0)->volume(), 0.25f);
    EXPECT_FLOAT_EQ(sound->SESource(1)->volume(), 1.0f);
    ASSERT_TRUE(sound->PlaySE("seLong"));
    EXPECT_FLOAT_EQ(sound->SESource(2)->volume(), 0.2f);
}

// A change of music takes the playing channel's volume down by the step each frame and starts the new
// cue in the frame where the volume is no longer above 0.
TEST_F(Music, AChangeFadesByAFixedStepPerFrame) {
    struct Case {
        float volume, step;
        int frames;  // frames until the new cue starts
    };
    // 1 − 10 × 0.1 reaches 0 on frame 10; 1 − 4 × 0.3 = −0.2 (0.1 after three); 0.5 − 2 × 0.25 = 0;
    // from 0 the first lowering is already at 0.
    const Case kCases[] = {{1.0f, 0.1f, 10}, {1.0f, 0.3f, 4}, {0.5f, 0.25f, 2}, {0.0f, 0.1f, 1}};
    for (const Case& c : kCases) {
        sound->BGMDelete();
        sound->BGMVolume(c.volume);
        ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
        ASSERT_TRUE(sound->PlayFadeBGM("bgmB", BGMType::Primary, c.step));
        // Stops one frame short of the change, where the old clip must still be in place and the
        // request pending. For the last row this is Step(0), so the single frame below does all
        // the work.
        Step(c.frames - 1);
        EXPECT_EQ(ClipName(Primary()), "BGM/a") << c.volume << " " << c.step;
        EXPECT_TRUE(sound->IsNextRequest());
        Step();
        EXPECT_EQ(ClipName(Primary()), "BGM/b") << c.volume << " " << c.step;
        EXPECT_TRUE(Primary()->isPlaying());
        // There is no fade in: the new cue is at the full music volume in the frame it starts.
        EXPECT_FLOAT_EQ(Primary()->volume(), c.volume);
        EXPECT_FALSE(sound->IsNextRequest());
    }
}

TEST_F(Music, FadeToSilenceStopsTheChannelAndKeepsItsName) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(sound->FadeBGM(BGMType::Primary, 0.1f));
    // Nine steps leave 1 − 9 × 0.1 = 0.1. The repeated subtraction gathers rounding error, hence
    // the tolerance.
    Step(9);
    EXPECT_TRUE(Primary()->isPlaying());
    EXPECT_NEAR(Primary()->volume(), 0.1f, 1e-5);
    Step();
    EXPECT_FALSE(Primary()->isPlaying());
    EXPECT_EQ(ClipName(Primary()), "(none)");
    EXPECT_FALSE(sound->IsFadeBgmRequest());
    // The fade ends like StopBGM, with the name still remembered, so bgmA needs a BGMDelete before
    // it can start again.
    EXPECT_FALSE(sound->PlayBGM("bgmA", BGMType::Primary));
    sound->BGMDelete();
    EXPECT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
}

TEST_F(Music, FadesActOnTheChannelLastChosenWhateverTheirType) {
    // Primary chosen by the two-argument start; the secondary plays bgmA, started with three.
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Secondary, 1));
    // The refusal looks at the channel asked for, the fade and the new cue go to the primary.
    ASSERT_TRUE(sound->PlayFadeBGM("bgmB", BGMType::Secondary, 0.5f));
    Step(2);
    EXPECT_EQ(ClipName(Primary()), "BGM/b");
    EXPECT_EQ(ClipName(Secondary()), "BGM/a");
    EXPECT_FLOAT_EQ(Secondary()->volume(), 1.0f);

    // Asking for the secondary still fades the primary, because the three-argument start above did
    // not change the chosen channel. The secondary stays at 1 throughout.
    ASSERT_TRUE(sound->FadeBGM(BGMType::Secondary, 0.5f));
    Step(2);
    EXPECT_FALSE(Primary()->isPlaying());
    EXPECT_TRUE(Secondary()->isPlaying());
    EXPECT_FLOAT_EQ(Secondary()->volume(), 1.0f);
}

TEST_F(Music, PlayFadeIsRefusedByTheChannelAskedFor) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(sound->PlayBGM("bgmB", BGMType::Secondary, 1));
    EXPECT_FALSE(sound->PlayFadeBGM("bgmB", BGMType::Secondary, 0.1f));
    EXPECT_FALSE(sound->PlayFadeBGM("bgmA", BGMType::Primary, 0.1f));
    // The primary accepts bgmB although the secondary is playing it, since only the name on the
    // channel asked for is compared.
    EXPECT_TRUE(sound->PlayFadeBGM("bgmB", BGMType::Primary, 0.1f));
}

TEST_F(Music, PlayFadeForTheSecondaryChannelRestartsThePrimary) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(sound->PlayFadeBGM("bgmB", BGMType::Secondary, 0.1f));
    Step(10);
    EXPECT_EQ(ClipName(Primary()), "BGM/b");
    EXPECT_TRUE(Primary()->isPlaying());
    EXPECT_FALSE(Secondary()->isPlaying());
    // The name is remembered where the cue really started, not on the channel asked for. A channel
    // that has had no cue gives a null name.
    EXPECT_EQ(*sound->BGMName(BGMType::Primary), "bgmB");
    EXPECT_EQ(sound->BGMName(BGMType::Secondary), nullptr);
}

TEST_F(Music, PlayFadeOfTheRememberedCueWorksAfterBgmDelete) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    EXPECT_FALSE(sound->PlayFadeBGM("bgmA", BGMType::Primary, 0.5f));
    Step(3);
    EXPECT_FLOAT_EQ(Primary()->volume(), 1.0f);  // nothing was requested
    sound->BGMDelete();
    ASSERT_TRUE(sound->PlayFadeBGM("bgmA", BGMType::Primary, 0.5f));
    Step();
    EXPECT_FLOAT_EQ(Primary()->volume(), 0.5f);
    // The volume goes 1 → 0.5 → 0, and bgmA restarts within the frame that reaches 0, so the 0
    // itself is never seen from outside.
    Step();
    EXPECT_FLOAT_EQ(Primary()->volume(), 1.0f);
    EXPECT_TRUE(Primary()->isPlaying());
}

// Both requests can be pending at once. The fade to silence waits for the change to finish and
// does not add its step to it, or the first two frames would fall twice as fast.
TEST_F(Music, AChangeGoesBeforeAFadeToSilence) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(sound->PlayFadeBGM("bgmB", BGMType::Primary, 0.5f));
    ASSERT_TRUE(sound->FadeBGM(BGMType::Primary, 0.5f));
    Step(2);  // 1 → 0.5 → 0: bgmB starts at full volume
    EXPECT_EQ(ClipName(Primary()), "BGM/b");
    EXPECT_TRUE(Primary()->isPlaying());
    Step(2);  // then the fade to silence takes bgmB out
    EXPECT_FALSE(Primary()->isPlaying());
    EXPECT_FALSE(sound->IsFadeBgmRequest());
}

// BGMVolume writes straight to the channel and leaves the pending change in place, so the fade
// carries on from the new value. The change takes six frames in all where 1 / 0.25 = 4 would have
// done.
TEST_F(Music, SettingTheMusicVolumeMidFadeRaisesTheChannel) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(sound->PlayFadeBGM("bgmB", BGMType::Primary, 0.25f));
    Step(2);
    EXPECT_FLOAT_EQ(Primary()->volume(), 0.5f);
    sound->BGMVolume(1);
    EXPECT_FLOAT_EQ(Primary()->volume(), 1.0f);
    Step(3);  // four more steps from 1 instead of two from 0.5
    EXPECT_EQ(ClipName(Primary()), "BGM/a");
    Step();
    EXPECT_EQ(ClipName(Primary()), "BGM/b");
}

// A direct start does not cancel a pending change. The refusal at the end uses the request up, and
// since no start follows, nothing lifts the volume from 0 again.
TEST_F(Music, ARefusedChangeLeavesTheChannelSilent) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    ASSERT_TRUE(sound->PlayFadeBGM("bgmB", BGMType::Primary, 0.5f));
    // bgmB gets remembered on the channel while the fade runs, so its start at the end is refused.
    ASSERT_TRUE(sound->PlayBGM("bgmB", BGMType::Primary));
    eng::LogCapture log;
    Step(2);
    EXPECT_TRUE(log.Contains("bgmB is already playing."));
    EXPECT_FLOAT_EQ(Primary()->volume(), 0.0f);
    EXPECT_FALSE(sound->IsNextRequest());
}

TEST_F(Music, LoadAndPause) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    sound->PauseBGM(BGMType::Primary);
    EXPECT_TRUE(Primary()->isPaused());
    // Loading swaps the clip without starting it and leaves the remembered name alone, so name and
    // clip can differ on a channel.
    EXPECT_TRUE(sound->LoadBGM("bgmB", BGMType::Primary));
    EXPECT_EQ(ClipName(Primary()), "BGM/b");
    EXPECT_FALSE(Primary()->isPlaying());
    EXPECT_EQ(*sound->BGMName(BGMType::Primary), "bgmA");  // loading does not remember
    eng::LogCapture log;
    EXPECT_FALSE(sound->LoadBGM("bgmNope", BGMType::Primary));
    EXPECT_TRUE(log.Contains("not register bgm:bgmNope"));
}

// bgmOwn has an empty resource name, so its clip BGM/b and its loop flag come from the object its
// prehab builds. They reach the primary one frame after the start, even though the secondary was
// asked for.
TEST_F(Music, ACueWithItsOwnSoundObjectPlaysOnThePrimaryChannelAFrameLater) {
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Primary));
    sound->BGMVolume(0.8f);
    ASSERT_TRUE(sound->PlayBGM("bgmOwn", BGMType::Secondary));
    ASSERT_NE(sound->CurrentBgmObject(), nullptr);
    EXPECT_FALSE(Secondary()->isPlaying());
    Step();
    EXPECT_EQ(ClipName(Primary()), "BGM/b");
    EXPECT_TRUE(Primary()->isPlaying());
    EXPECT_TRUE(Primary()->loop());
    EXPECT_FLOAT_EQ(Primary()->volume(), 0.8f);
    EXPECT_FALSE(Secondary()->isPlaying());
    // The next music start on a channel destroys the object.
    eng::GameObject* own = sound->CurrentBgmObject();
    ASSERT_TRUE(sound->PlayBGM("bgmA", BGMType::Secondary));
    EXPECT_FALSE(eng::IsAlive(own));
    EXPECT_EQ(sound->CurrentBgmObject(), nullptr);
}

}  // namespace
