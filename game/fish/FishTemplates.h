// The fish templates: one per game kind (named as the kind, "LargeMouthBass" ..) and "SmallFish".
// A game fish carries Fish and SchoolChild, a trigger collider and a child "Model": the kind's model
// (Fish/<name>, with "Root/head", "Root/body" and "Root/body/tail") with its animator, motion
// controller and renderer. A small fish carries only SchoolChild and its model.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/fish/FishManager.h"

namespace tarn {

class FishTemplates {
  public:
    static constexpr const char* SmallFishName = "SmallFish";
    static constexpr const char* ControllerPath = "Anim/Fish";

    // A new fish object of the template, built in one build scope; null with an error line for an
    // unknown name.
    static eng::GameObject* Instantiate(const std::string& name);
    // The kind a template makes: its Fish's kind, or SmallFish for a template without one (and for
    // an unknown name).
    static FishManager::FishType KindOf(const std::string& name);
    // Whether a name is one of the templates.
    static bool Exists(const std::string& name);
};

}  // namespace tarn
