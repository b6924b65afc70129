// A hooked fish on the underwater fight camera's grid, for the fight tests: the registry scene with
// the camera, the HUD's line length, the rod-button panel and one small largemouth bass (1000 g,
// life 100) that is fighting in the movement machine.
#pragma once

#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/RodButtonGUI.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "game/scenes/OutingSubscriptions.h"
#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn::test {

class FightFixture : public RegistryFixture {
  protected:
    using Sub = Fish::MoveSelectSubPhase;
    using Pattern = Fish::BehaviorPattern;

    void SetUp() override {
        RegistryFixture::SetUp();
        camera = UnderwaterFightCamera::Create();
        // The fight is tested on a still grid; the camera's own motion is tested with the cameras.
        camera->set_enabled(false);
        SubscribeOutingCameras(StageCameraManager::Instance());
        panel = eng::GameObject::Create("RodButtonGUI")->AddComponent<RodButtonGUI>();
        fm()->setRegisterRodButtonGUI(panel, &panel->Input());
        eng::GameObject::Create("CommonGUI")->AddComponent<CommonGUI>();
        SubscribeOutingScreens(eng::GameObject::Create("InGameGUIManager")->AddComponent<InGameGUIManager>(),
                               panel);
        Line(10.0f);
    }

    // A hooked fish of the size class at the grid's start point, in the movement machine.
    Fish* Hooked(S size = S::Small) {
        Fish* f = AddFish("LargeMouthBass", size, {0, -1, 5.5f});
        Step();  // its creation
        f->set_enabled(true);
        f->GetComponent<SchoolChild>()->set_enabled(false);
        f->setFishStateInit();
        Step();  // takes up the lure holder and the rod
        f->Weight(1000.0f);
        f->FishMaxtLife(100.0f);
        f->FishCurrentLife(100.0f);
        f->IsFight(true);
        f->FishPhase(Fish::Phase::FightMoveSelect);
        f->JumpAfterTimer(10.0f);
        fm()->FightFish(f->gameObject());
        fm()->IsFighting(true);
        fm()->IsFishSearch(false);
        return f;
    }

    static void Line(float metres) { CommonGUI::Instance()->FishDistanceMeter(metres); }
    static InGameGUIManager* hud() { return InGameGUIManager::Instance(); }

    UnderwaterFightCamera* camera = nullptr;
    RodButtonGUI* panel = nullptr;
};

}  // namespace tarn::test
