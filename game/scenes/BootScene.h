// The boot scene: its canvas fits the screen's shape and the next scene of the build follows at once.
#pragma once

namespace eng {
class Scene;
}

namespace tarn {

void BuildBootScene(eng::Scene& scene);

}  // namespace tarn
