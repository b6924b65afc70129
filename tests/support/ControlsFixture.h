// A headless engine with the recording host, a game manager over a fresh data folder and an
// interface camera, for the option controls and button components.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/language/LanguageManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace tarn::test {

class ControlsFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = eng::Host::InstallRecorders();
        feed = std::make_unique<TouchFeed>(engine());
        guiCamera = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        manager = eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
        LanguageManager::Instance().SetLanguage(SystemLanguage::Japanese);
    }
    void TearDown() override {
        LanguageManager::Reset();
        EngineFixture::TearDown();
    }

    bool VibrationOption() const { return manager->GetSaveData().commonSaveData->IsVibration(); }
    void SetVibrationOption(bool on) { manager->GetSaveData().commonSaveData->IsVibration(on); }

    eng::Host::Recorders host{};
    std::unique_ptr<TouchFeed> feed;
    eng::SpriteCamera* guiCamera = nullptr;
    GameManager* manager = nullptr;
};

}  // namespace tarn::test
