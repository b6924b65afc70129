/*
 * Awake swaps the skip text for the end button when the game is in preview, and a press on skip is
 * passed on to DemoManager's DemoEnd.
 */
#include "game/outing/DemoMenu.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/outing/DemoManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
bool DemoMenuInPreview() {
    return GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Preview;
}
}  // namespace

void DemoMenu::Awake() {
    if (!DemoMenuInPreview()) return;
    if (eng::GameObject* skip = m_SkipText.Get()) skip->SetActive(false);
    if (eng::GameObject* end = m_EndButton.Get()) end->SetActive(true);
}

void DemoMenu::TouchSkipDemo() {
    // The check is repeated here because DemoEnd would load the fishing scene, which must not
    // happen from the preview.
    if (DemoMenuInPreview()) return;
    DemoManager::Instance()->DemoEnd(true);
    gameObject()->SetActive(false);
    if (SoundManager::IsCreateAlive()) {
        SoundManager::Instance()->StopAllSE();
        SoundManager::Instance()->StopSE("seBoatmove");
    }
}

}  // namespace tarn
