// A fish landed as the fight hands it to the result panel, for tests that book catches in a real
// fishing scene: the fish kept inactive (none of its own steps run), the clock stopped, the result
// booked by the panel and the panel opened.
#pragma once

#include "engine/core/GameObject.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/SchoolChild.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/outing/StageFlow.h"

namespace tarn::test {

inline Fish* LandedFish(FishType kind, SchoolChild::SizeType size, float grams, float centimetres) {
    eng::GameObject* go = eng::GameObject::Create("LandedFish");
    go->SetActive(false);
    Fish* fish = go->AddComponent<Fish>();
    fish->m_FishType = kind;
    fish->SizeType(size);
    fish->Weight(grams);
    fish->CentimeterSize(centimetres);
    return fish;
}

inline void LandAsTheLandingDoes(Fish* fish) {
    StageFlow::Instance()->IsTimeTimer(false);
    FishManager::Instance()->FightFish(fish->gameObject());
    eng::FindObjectOfType<LandingGUI>()->SettingText(fish);
    InGameGUIManager::Instance()->ChangeLandingGUI();
}

}  // namespace tarn::test
