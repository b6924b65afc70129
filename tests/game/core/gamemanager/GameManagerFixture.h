// A headless engine over a temporary data folder with one scene that holds the game manager, and
// recording host services (a Japanese device unless a test says otherwise).
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugManager.h"
#include "game/language/LanguageManager.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {

class GameManagerFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = eng::Host::InstallRecorders();
        eng::SceneManager::RegisterScene("GameManagerTest", [](eng::Scene&) {
            eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
        });
        eng::SceneManager::LoadSceneImmediate("GameManagerTest");
        gm = GameManager::Instance();
    }
    void TearDown() override {
        if (m_PreviousRandom) eng::Random::SetSource(std::move(m_PreviousRandom));
        EngineFixture::TearDown();
    }

    // Replaces the shared generator with scripted draws for the rest of the test.
    eng::ScriptedRandom& Script() {
        if (!m_Scripted) {
            auto scripted = std::make_unique<eng::ScriptedRandom>();
            m_Scripted = scripted.get();
            m_PreviousRandom = eng::Random::SetSource(std::move(scripted));
        }
        return *m_Scripted;
    }
    // The game language is chosen once a run, from the device: set the device and choose again.
    void English(bool english) {
        host.device->lang = english ? "en" : "ja";
        LanguageManager::Reset();
    }
    // Debug parameters with the master switch on.
    DebugParams& Debug() {
        auto params = std::make_shared<DebugParams>();
        params->isDebugMode = true;
        DebugManager::Instance()->debugParams = params;
        return *params;
    }

    eng::Host::Recorders host{};
    GameManager* gm = nullptr;

  private:
    eng::ScriptedRandom* m_Scripted = nullptr;
    std::unique_ptr<eng::RandomSource> m_PreviousRandom;
};

}  // namespace tarn::test
