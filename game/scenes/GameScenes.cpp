#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/scenes/BootScene.h"

namespace tarn {

namespace {
// Until a scene's own screens exist it holds what every scene has: the interface camera.
void BuildPlaceholder(eng::Scene&) {
    eng::GameObject* gui = eng::GameObject::Create("GUICamera");
    gui->AddComponent<eng::SpriteCamera>();
}
}  // namespace

void RegisterGameScenes() {
    eng::SceneManager::RegisterScene("Boot", BuildBootScene);
    eng::SceneManager::RegisterScene("Title", BuildPlaceholder);
}

}  // namespace tarn
