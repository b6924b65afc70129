// A headless engine with the game's scenes registered and recording host services: the fixture of
// scenario tests that walk from scene to scene through the game manager.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {

class GameSceneFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        s_ActivatedFrame = 0;
        host = eng::Host::InstallRecorders();
        RegisterGameScenes();
    }

    // Boots the game and waits until the title is on screen (its fade-in over).
    void Boot() {
        eng::SceneManager::LoadSceneImmediate("Boot");
        ASSERT_TRUE(ArriveAt("Title", 1.0f));
    }
    // Runs until `scene` is active and settled.
    bool ArriveAt(const std::string& scene, float maxSeconds) {
        if (!RunUntil([&] { return ActiveScene() == scene && !gm()->IsSceneChanging(); }, maxSeconds))
            return false;
        s_ActivatedFrame = eng::Time::frameCount();
        return RunUntil(SceneSettled, 1.0f);
    }
    // The scene's screens have started and its fade-in is over; a player could tap now.
    static bool SceneSettled() {
        eng::GameObject* fader = Fade::Instance()->gameObject();
        return !gm()->IsSceneChanging() && eng::Tween::Count(fader) == 0 &&
               !Fade::Instance()->filter->activeSelf() && eng::Time::frameCount() > s_ActivatedFrame + 1;
    }

    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }
    // The music heard now: the clip of each sounding music channel ("BGM/bgmMenu").
    static std::vector<std::string> MusicHeard() {
        std::vector<std::string> heard;
        for (auto type : {SoundManager::BGMType::Primary, SoundManager::BGMType::Secondary}) {
            eng::AudioSource* channel = SoundManager::Instance()->BGMSource(type);
            if (channel && channel->isPlaying() && channel->volume() > 0.0f && channel->clip())
                heard.push_back(channel->clip()->name());
        }
        return heard;
    }
    static GameManager* gm() { return GameManager::Instance(); }
    static NCMBEventManager* backend() { return NCMBEventManager::Instance(); }
    static double Now() { return eng::Time::realtimeAsDouble(); }

    // One frame of a scene change as the player and the game manager see it.
    struct Sample {
        double time = 0;
        std::string scene;
        float filterAlpha = 0;
        bool filterShown = false;
        bool indicatorShown = false;
        float progress = -1;  // of the held load; -1 before it starts
        bool loadDone = false;
        bool inGame = false;
        float timeScale = 1;
    };
    static Sample Take(const eng::AsyncOperation* before) {
        Sample s;
        s.time = Now();
        s.scene = ActiveScene();
        eng::GameObject* filter = Fade::Instance()->filter.Get();
        s.filterAlpha = Fade::FilterAlpha(filter);
        s.filterShown = filter && filter->activeSelf();
        s.indicatorShown = backend()->IsSyncConnectingLoad();
        const eng::AsyncOperation* op = gm()->SceneLoadOperation();
        if (op && op != before) {
            s.progress = op->progress();
            s.loadDone = op->isDone();
        }
        s.inGame = gm()->IsInGameFlag();
        s.timeScale = eng::Time::timeScale();
        return s;
    }

    // Runs `start` and then frames until the change to `scene` is over (new scene active, its
    // screens started and faded in); the first sample is taken right after `start`.
    std::vector<Sample> Change(const std::function<void()>& start, const std::string& scene,
                               float maxSeconds = 4.0f) {
        const eng::AsyncOperation* before = gm()->SceneLoadOperation();
        std::vector<Sample> samples;
        start();
        samples.push_back(Take(before));
        const double end = Now() + maxSeconds;
        while (Now() < end) {
            Step();
            samples.push_back(Take(before));
            const Sample& s = samples.back();
            if (s.scene != scene) continue;
            if (samples[samples.size() - 2].scene != scene) s_ActivatedFrame = eng::Time::frameCount();
            if (SceneSettled()) break;
        }
        return samples;
    }

    eng::Host::Recorders host{};
    static inline int s_ActivatedFrame = 0;
};

}  // namespace tarn::test
