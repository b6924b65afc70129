// Mixing one source into the device's stereo stream: the clip's rate converted to the device's, the
// volume applied, a mono clip on both sides, a clip that does not loop ending, one that loops wrapping.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioMix : public tarn::test::EngineFixture {
  protected:
    eng::AudioSource* Source(std::vector<int16_t> samples, int channels, int rate) {
        auto* s = eng::GameObject::Create("Speaker")->AddComponent<eng::AudioSource>();
        s->set_clip(std::make_shared<eng::AudioClip>("tone", channels, rate, std::move(samples)));
        s->Play();
        return s;
    }
};

TEST_F(AudioMix, MonoAtHalfTheRatePlaysEachSampleTwiceOnBothSides) {
    eng::AudioSource* s = Source({1000, 2000, 3000}, 1, 22050);
    s->set_volume(0.5f);
    std::vector<int32_t> out(8 * 2, 0);
    eng::sdl::SdlAudio::MixSource(*s, 44100, 8, out);
    // Step 0.5 clip frames per output frame; three samples last six frames, then the clip has ended.
    const std::vector<int32_t> expected = {500,  500,  500,  500,  1000, 1000, 1000, 1000,
                                           1500, 1500, 1500, 1500, 0,    0,    0,    0};
    EXPECT_EQ(out, expected);
}

TEST_F(AudioMix, StereoLoopsAndAddsToWhatIsThere) {
    eng::AudioSource* s = Source({100, -100, 200, -200}, 2, 44100);
    s->set_loop(true);
    std::vector<int32_t> out(5 * 2, 7);
    eng::sdl::SdlAudio::MixSource(*s, 44100, 5, out);
    const std::vector<int32_t> expected = {107, -93, 207, -193, 107, -93, 207, -193, 107, -93};
    EXPECT_EQ(out, expected);
}

TEST_F(AudioMix, StoppedOrMutedSourcesAreSilent) {
    eng::AudioSource* s = Source({1000, 1000}, 1, 44100);
    s->set_mute(true);
    std::vector<int32_t> out(4, 0);
    eng::sdl::SdlAudio::MixSource(*s, 44100, 2, out);
    s->set_mute(false);
    s->Stop();
    eng::sdl::SdlAudio::MixSource(*s, 44100, 2, out);
    EXPECT_EQ(out, std::vector<int32_t>(4, 0));
}

}  // namespace
