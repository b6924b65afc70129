#include "game/scenes/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ads/channel/JPrivacyPolicy.h"

namespace tarn {

void BuildBootScene(eng::Scene&) {
    eng::GameObject* boot = eng::GameObject::Create("Boot");
    boot->AddComponent<eng::ui::Canvas>();
    // The consent view is never seen: the boot scene gives way in its first frame.
    eng::GameObject* view = eng::GameObject::Create("view", boot->transform());
    view->SetActive(false);
    boot->AddComponent<JPrivacyPolicy>()->view = view;
}

}  // namespace tarn
