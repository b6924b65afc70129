// The builder of the pre-outing demo scene, and the course backdrop the menu scenes share with it.
#pragma once

#include "engine/core/SceneManager.h"

namespace eng {
class GameObject;
}

namespace tarn {

// The backdrop: StageParent with its placement table, camera, sky dome and rain, and the light.
eng::GameObject* BuildDemoBackdrop();
void BuildDemoScene(eng::Scene& scene);

}  // namespace tarn
