#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/AppInfo.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SpriteLocalization.h"
#include "game/scenes/BootScene.h"

namespace tarn {

namespace {
// Every scene after the boot scene brings the persistent managers; only the first copy of each stays.
void AddPersistentManagers() {
    eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    eng::GameObject::Create("EventManager")->AddComponent<EventManager>();
    eng::GameObject::Create("AppInfo")->AddComponent<AppInfo>();
    eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
}

// Until a scene's own screens exist it holds what every scene has: the interface camera and the
// persistent managers.
void BuildPlaceholder(eng::Scene&) {
    eng::GameObject* gui = eng::GameObject::Create("GUICamera");
    gui->AddComponent<eng::SpriteCamera>();
    AddPersistentManagers();
}
}  // namespace

void RegisterGameScenes() {
    // Every plain sprite made from here on shows the game language's variant.
    SpriteLocalization::Install();
    eng::SceneManager::RegisterScene("Boot", BuildBootScene);
    eng::SceneManager::RegisterScene("Title", BuildPlaceholder);
}

}  // namespace tarn
