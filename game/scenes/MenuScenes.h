// Builders of the menu scenes: the title, the main menu with its screens and windows, and the shop.
#pragma once

namespace eng {
class Scene;
}

namespace tarn {

void BuildTitleScene(eng::Scene& scene);
void BuildMainMenuScene(eng::Scene& scene);
void BuildShopScene(eng::Scene& scene);

}  // namespace tarn
