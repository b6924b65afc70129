// The boot scene: it loads the next scene of the build at once.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace tarn {

class BootLoader : public eng::Behaviour {
  public:
    void Start() override;
};

void BuildBootScene(eng::Scene& scene);

}  // namespace tarn
