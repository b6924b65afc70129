#include "game/scenes/BootScene.h"

namespace tarn {

void BootLoader::Start() {
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex() + 1);
}

void BuildBootScene(eng::Scene&) {
    eng::GameObject::Create("Boot")->AddComponent<BootLoader>();
}

}  // namespace tarn
