#include "game/screen/ButtonFix.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/GameManager.h"

namespace tarn {

void ButtonFix::Start() {
    mFixButton = GetComponent<eng::SpriteButton>();
}

void ButtonFix::Update() {
    eng::SpriteButton* button = mFixButton.Get();
    // A button is no reason to start the game manager (and its save files): without one, leave it.
    if (!button || !GameManager::IsCreateAlive()) return;
    eng::GameObject* gui = GameManager::Instance()->GUICamera();
    eng::SpriteCamera* camera = gui ? gui->GetComponent<eng::SpriteCamera>() : nullptr;
    if (button->viewCamera() != camera) button->set_viewCamera(camera);
}

}  // namespace tarn
