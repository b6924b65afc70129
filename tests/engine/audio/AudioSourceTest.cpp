/*
 * Checks the playback state of AudioSource by stepping engine frames and reading position and
 * playing flag; no sound output is needed. Playback moves with real time, 1/30 s per default step,
 * so positions follow from the number of steps. Most tests play a half-second clip, which lasts 15
 * steps.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::AudioClip;
using eng::AudioSource;

class AudioSourceTest : public tarn::test::EngineFixture {
  protected:
    // Makes a new object for every source. Outside a BuildScope the source is already awake when
    // its clip is set, so it stays silent until Play is called.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* s = eng::GameObject::Create("sound")->AddComponent<AudioSource>();
        s->set_clip(std::move(clip));
        return s;
    }
    // Half a second: 500 frames at 1000 Hz.
    static std::shared_ptr<AudioClip> HalfSecond() { return AudioClip::Create("seReel", 500, 1, 1000); }
};

TEST_F(AudioSourceTest, VolumeIsHeldWithinZeroAndOne) {
    struct Case {
        float set, want;
    };
    // NaN has a row of its own because it compares false with both bounds; it must come out as 0.
    const Case kCases[] = {{-0.5f, 0}, {0, 0},    {0.25f, 0.25f},
                           {1, 1},     {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    AudioSource* s = MakeSource();
    for (const Case& c : kCases) {
        s->set_volume(c.set);
        EXPECT_EQ(s->volume(), c.want) << c.set;
    }
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAtItsEndOnRealTime) {
    AudioSource* s = MakeSource(HalfSecond());
    s->Play();
    eng::Time::set_timeScale(0);  // playback goes on in real time
    Step(14);                     // 14 / 30 s < 0.5 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 14.0f / 30.0f, 1e-4f);
    Step(1);  // 15 / 30 s: the end
    EXPECT_FALSE(s->isPlaying());
    // Reaching the end rewinds, so a stopped source reads zero and not the clip's length.
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAround) {
    AudioSource* s = MakeSource(HalfSecond());
    s->set_loop(true);
    s->Play();
    Step(20);  // 20 / 30 s = 0.5 s + 1 / 6 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0f / 6.0f, 1e-4f);
    // 1/6 s at 1000 Hz is 166.67 frames, cut down to a whole one.
    EXPECT_EQ(s->timeSamples(), 166);
}

TEST_F(AudioSourceTest, PauseHoldsThePlacePlayStartsOver) {
    AudioSource* s = MakeSource(HalfSecond());
    s->Play();
    Step(3);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // A full second passes while paused, twice the clip's length, and the place stays at 3/30 s.
    Step(30);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Step(3);
    EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
    // Play on a source that is already playing starts over, where UnPause went on from the held
    // place.
    s->Play();
    EXPECT_EQ(s->time(), 0.0f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipAndANewClipStopsTheOld) {
    AudioSource* s = MakeSource();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->set_clip(HalfSecond());
    s->Play();
    // The new clip does not take over the playback of the old one; it needs its own Play.
    s->set_clip(AudioClip::Create("bgmMenu", 1000, 2, 1000));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clip()->name(), "bgmMenu");
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    AudioSource* s = nullptr;
    {
        eng::BuildScope scope;  // the clip is set before the source wakes
        s = MakeSource(HalfSecond());
    }
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Cleared while the object is inactive, so that switching it on again has no reason to start.
    s->set_playOnAwake(false);
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, EverySourceIsListedForTheDevice) {
    AudioSource* a = MakeSource();
    AudioSource* b = MakeSource();
    const auto& all = AudioSource::All();
    EXPECT_NE(std::find(all.begin(), all.end(), a), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), b), all.end());
    eng::DestroyImmediate(a->gameObject());
    Step();
    // The list is fetched again after the destroyed source has had a frame to leave it.
    EXPECT_EQ(std::find(AudioSource::All().begin(), AudioSource::All().end(), a), AudioSource::All().end());
}

}  // namespace
